/*
 * Checks the VB-style number text functions under German separators. Format is tested with named
 * formats and digit pictures, on double and on Currency, along with FormatWithSuffix, ShownCents,
 * the shortest forms of float and double, and the parsers ParseGerman, ParseGermanCurrency and
 * Val. Several tests tie two functions together: ShownCents must equal what ParseGermanCurrency
 * reads back from the Standard text, so the amount stored beside a caption is the amount it shows.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace mv::vb {
namespace {

TEST(Format, NamedAndPictureFormatsWithGermanSeparators) {
  struct Row {
    const char* name;
    double value;
    const char* format;
    const char* expected;
  };
  // A point groups thousands and a comma marks decimals. Doubles round half away from zero on
  // their decimal form, so 2.675, stored slightly below, still shows 2,68. The picture "0,000"
  // gives at least four whole digits with a group point, so 123.4 shows 0.123.
  const Row rows[] = {
      {"standardGroups", 1234567.891, "Standard", "1.234.567,89"},
      {"standardSmall", 0.5, "Standard", "0,50"},
      {"standardNegative", -1234.5, "Standard", "-1.234,50"},
      {"fixedNoGrouping", 1234.5, "Fixed", "1234,50"},
      {"wholeRoundsHalfAwayFromZero", 2.5, "0", "3"},
      {"wholeNegativeHalf", -2.5, "0", "-3"},
      {"decimalFormOfDouble", 2.675, "0.00", "2,68"},
      {"decimalFormOfDouble2", 1.005, "0.00", "1,01"},
      {"oneDecimal", 14.65, "0.0", "14,7"},
      {"threeDecimals", 0.0005, "0.000", "0,001"},
      {"hashOneDecimal", 0.25, "#0.0", "0,3"},
      {"hashFourDecimals", 1.23456, "#0.0000", "1,2346"},
      {"noLeadingZero", 0.5, "#.00", ",50"},
      {"noLeadingZeroLarge", 12.345, "#.00", "12,35"},
      {"wholeGroupedFourDigits", 58018.5, "0,000", "58.019"},
      {"wholeGroupedPadsZero", 0.0, "0,000", "0.000"},
      {"wholeGroupedPadsSmall", 123.4, "0,000", "0.123"},
      {"wholeGroupedMillions", -1234567.0, "0,000", "-1.234.567"},
      {"percent", 0.1234, "Percent", "12,34%"},
      {"percentRounds", 0.0196, "Percent", "1,96%"},
      {"carryIntoNewDigit", 999.995, "Standard", "1.000,00"},
      {"negativeRoundsToZero", -0.001, "0.00", "0,00"},
      {"zero", 0.0, "Standard", "0,00"},
      {"large", 12345678901.0, "Standard", "12.345.678.901,00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Format(row.value, row.format), row.expected);
  }
}

// Currency is formatted from its exact decimal value: 2.345 rounds half away from zero to 2,35,
// -0.0049 becomes 0,00 without a sign, and 58018.2188 rounds down to 58.018.
TEST(Format, CurrencyIsFormattedExactly) {
  EXPECT_EQ(Format(*Currency::parse("2.345"), "Standard"), "2,35");
  EXPECT_EQ(Format(*Currency::parse("-2.345"), "Standard"), "-2,35");
  EXPECT_EQ(Format(*Currency::parse("1234.5"), "Standard"), "1.234,50");
  EXPECT_EQ(Format(*Currency::parse("1234.56"), "0"), "1235");
  EXPECT_EQ(Format(*Currency::parse("-0.0049"), "Standard"), "0,00");
  EXPECT_EQ(Format(*Currency::parse("58018.2188"), "0,000"), "58.018");
}

// The money captions are made in one piece; every path must give the
// formatted text followed by the sign, the long group runs, the largest
// amounts and the digit path near a half included.
TEST(Format, WithSuffixIsTheTextFollowedByTheSign) {
  // The values cover zero, a negative near zero, halves, long group runs, the edge of the int64
  // range and 1e300. Each goes through every format and every suffix, one of them longer than
  // sixteen bytes.
  const double werte[] = {0.0, -0.004, 0.005, 2.675, -1234.5, 999.995, 1234567.891, 999999999.99, 12345678901.0,
                          -9.2e18, 1e300};
  const char* formate[] = {"Standard", "0", "Fixed", "Percent", "0.000"};
  for (const double wert : werte) {
    for (const char* format : formate) {
      SCOPED_TRACE(std::string(format) + " " + std::to_string(wert));
      for (const std::string_view zeichen : {"  €", " DM", "EUR", "", "ein Anhang länger als sechzehn Bytes"})
        EXPECT_EQ(FormatWithSuffix(wert, format, zeichen), Format(wert, format) + std::string(zeichen));
    }
  }
  const Currency groesster = Currency::fromRaw(INT64_MAX);
  const Currency kleinster = Currency::fromRaw(INT64_MIN);
  // Raw INT64_MIN is -922337203685477.5808, shown to two decimals as ,58; under "0", INT64_MAX's
  // .5807 rounds the whole part up to 478.
  EXPECT_EQ(FormatWithSuffix(kleinster, "Standard", "  €"), "-922.337.203.685.477,58  €");
  EXPECT_EQ(FormatWithSuffix(groesster, "0", " DM"), "922337203685478 DM");
  EXPECT_EQ(FormatWithSuffix(*Currency::parse("1234.5"), "0.000", "EUR"), "1234,500EUR");
}

// A picture outside the known set throws invalid_argument.
TEST(Format, UnknownFormatIsRefused) { EXPECT_THROW(Format(1.0, "##,##0.00 €"), std::invalid_argument); }

// The number kept beside a money caption must be the amount the caption
// shows, or a statement prints one figure and sums another.
TEST(ShownCents, IsTheAmountTheStandardCaptionShows) {
  // The values include some beside a half cent, binary near-misses such as 0.1 + 0.2 and 4.35 *
  // 100, and a tiny one.
  const double werte[] = {0.0,     0.004,      0.005,     -0.005,    2.675,       1.005,        -2.675,
                          1.015,   0.125,      -0.125,    1234.565,  29999.995,   4.35 * 100,   1e-9,
                          0.1 + 0.2, 2614.284999999, 2614.285000001, -1e-7, 123456789.125, 99999999.995};
  for (const double wert : werte) {
    const std::string text = Format(wert, "Standard");
    EXPECT_EQ(ShownCents(wert), ParseGermanCurrency(text)) << wert << " shows " << text;
  }
  // Every third of a cent around whole amounts, the halves included.
  for (int i = -30000; i <= 30000; ++i) {
    // i / 3000 runs from -10 to 10, so wert spans 2 to 22.
    const double wert = i / 3000.0 + 12.0;
    EXPECT_EQ(ShownCents(wert), ParseGermanCurrency(Format(wert, "Standard"))) << wert;
  }
  // Raw 50 is 0.0050, exactly half a cent, and 49 lies just below it; 26142850 is the half cent
  // 2614.2850.
  for (const std::int64_t raw : {0LL, 49LL, 50LL, -50LL, -49LL, 12345LL, -12350LL, 26142850LL, -26142849LL}) {
    const Currency betrag = Currency::fromRaw(raw);
    EXPECT_EQ(ShownCents(betrag), ParseGermanCurrency(Format(betrag, "Standard"))) << raw;
  }
  // Values outside the Currency range, and NaN, throw instead of giving an amount.
  EXPECT_THROW(ShownCents(1e300), std::overflow_error);
  EXPECT_THROW(ShownCents(std::nan("")), std::overflow_error);
}

TEST(ShortestText, SingleShowsItsDecimalNotItsBinaryValue) {
  // SingleText gives the shortest decimal that reads back as the same float, so 14.6f shows 14,6;
  // whole values show no comma.
  EXPECT_EQ(SingleText(14.6f), "14,6");
  EXPECT_EQ(SingleText(0.35f), "0,35");
  EXPECT_EQ(SingleText(1.95583f), "1,95583");
  EXPECT_EQ(SingleText(-2.0f), "-2");
  EXPECT_EQ(SingleText(0.0f), "0");
  EXPECT_EQ(DoubleText(0.1 + 0.2), "0,3");
  EXPECT_EQ(DoubleText(1234.5), "1234,5");
}

TEST(ParseGerman, ReadsGermanNumberText) {
  struct Row {
    const char* text;
    double expected;
  };
  // Points group thousands and a comma marks the decimals, so "1.000" is a thousand; surrounding
  // spaces and a plus sign are accepted. A second comma, a currency sign or a point after the
  // comma is refused.
  const Row rows[] = {{"1.234,56", 1234.56}, {"-12,00", -12.0}, {" 7 ", 7.0}, {"0,5", 0.5}, {"+3", 3.0}, {"1.000", 1000.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const auto value = ParseGerman(row.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, row.expected);
  }
  for (const char* bad : {"", "-", "abc", "1,2,3", "12 €", "1,5.0"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseGerman(bad).has_value());
  }
  // ParseGermanCurrency keeps all four decimals exactly, giving raw 12345678.
  EXPECT_EQ(ParseGermanCurrency("1.234,5678")->raw(), 12345678);
}

TEST(Val, ReadsLeadingNumberAndStops) {
  // Val skips spaces, even between digits, and stops at the first other character, so "1,5" gives
  // 1. An exponent without digits is ignored, and one that overflows gives 0.
  EXPECT_DOUBLE_EQ(Val("12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(Val(" 1 2 3"), 123.0);
  EXPECT_DOUBLE_EQ(Val("-0.25"), -0.25);
  EXPECT_DOUBLE_EQ(Val("1e3"), 1000.0);
  EXPECT_DOUBLE_EQ(Val("1e"), 1.0);
  EXPECT_DOUBLE_EQ(Val("abc"), 0.0);
  EXPECT_DOUBLE_EQ(Val(""), 0.0);
  EXPECT_DOUBLE_EQ(Val("1,5"), 1.0);
  EXPECT_DOUBLE_EQ(Val("1e999"), 0.0);
}

// The shown amount must be the amount the text shows, also where the binary
// value lies a hair beside a half cent and only the 15 digits decide.
TEST(ShownCents, IsTheAmountTheStandardTextShowsBesideAHalfCent) {
  const struct {
    double wert;
    const char* betrag;
  } faelle[] = {
      {3021.92, "3021.92"},     {0.125, "0.13"},         {2.675, "2.68"},  // 2.67499999... in binary
      {1.005, "1.01"},          {-1.005, "-1.01"},       {999.995, "1000.00"},
      {-0.004, "0.00"},         {-1234.5, "-1234.50"},   {12345678901.0, "12345678901.00"},
      {0.1 + 0.2, "0.30"},      {4864.145, "4864.15"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    EXPECT_EQ(ShownCents(f.wert), *Currency::parse(f.betrag));
    EXPECT_EQ(ShownCents(f.wert), *ParseGermanCurrency(Format(f.wert, "Standard")));
  }
  // A sweep of thirds and sevenths of a cent around the halves.
  for (int i = -30000; i <= 30000; i += 7) {
    // Every seventh i moves wert through thirds of a unit offset by half a cent, from -9999.995 to
    // 10000.005.
    const double wert = i / 3.0 + 0.005;
    ASSERT_EQ(ShownCents(wert), *ParseGermanCurrency(Format(wert, "Standard"))) << wert;
  }
  EXPECT_THROW(ShownCents(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

}  // namespace
}  // namespace mv::vb
