/*
 * Tests the money and text helpers: amounts with a three-character currency suffix chosen by a
 * Waehrungsanzeige, reading such texts back, DM texts turned into euro, half-up rounding, cutting
 * at a NUL, padding columns by characters, and German month names. The format tests compare
 * BetragMitWaehrung and BetragGanzMitWaehrung with Referenz, which rounds half away from zero on a
 * decimal digit string. That string holds 15 significant digits of a double or the four decimals
 * of a Currency. Further tests hold vb::Format percent texts, vb::DoubleText and vb::SingleText to
 * printf's output, and vb::ParseGerman to strtod. The long loops stop after ten failures, or at
 * the first failed ASSERT.
 */
#include "rules/geldtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::rules {
namespace {

// The first value picks the currency by year code and the second is a switch. Code 101 gives " DM"
// whatever the switch (see dmWinsOverSwitch). Code 102 gives two blanks and the euro sign with
// switch 0, and "EUR" with no blank with switch 1.
const Waehrungsanzeige dm{101, 0};
const Waehrungsanzeige euroZeichen{102, 0};
const Waehrungsanzeige euroText{102, 1};

// Dereferences the parse result without a check, so pass only literals that parse.
Currency C(const char* text) { return *Currency::parse(text); }

TEST(Geldtext, SuffixIsExactlyThreeCharactersChosenByYearThenSwitch) {
  struct Row {
    const char* name;
    double betrag;
    Waehrungsanzeige anzeige;
    const char* erwartet;
  };
  const Row rows[] = {
      {"dmYear", 1234.5, dm, "1.234,50 DM"},
      {"euroSign", 1234.5, euroZeichen, "1.234,50  €"},
      {"euroTextNoBlank", 1234.5, euroText, "1.234,50EUR"},
      {"dmWinsOverSwitch", 1234.5, {101, 1}, "1.234,50 DM"},
      {"negativeKeepsSign", -12.0, euroZeichen, "-12,00  €"},
      {"zero", 0.0, euroZeichen, "0,00  €"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(BetragMitWaehrung(row.betrag, row.anzeige), row.erwartet);
    // utf8::length counts characters, not bytes: "  €" is three characters although the euro sign
    // takes three bytes in UTF-8.
    EXPECT_EQ(utf8::length(Waehrungstext(row.anzeige)), 3u);
  }
}

TEST(Geldtext, EveryTextCutByThreeCharactersReadsBackToItsAmount) {
  for (const Waehrungsanzeige& anzeige : {dm, euroZeichen, euroText}) {
    for (const char* betrag : {"0", "0.01", "-0.01", "999.99", "1000", "-1234.56", "1234567.89", "29999.99"}) {
      SCOPED_TRACE(betrag);
      // GeldtextWert drops the three-character suffix and reads the rest, so every format must
      // read back to exactly the same Currency.
      const auto gelesen = GeldtextWert(BetragMitWaehrung(C(betrag), anzeige));
      ASSERT_TRUE(gelesen.has_value());
      EXPECT_EQ(*gelesen, C(betrag));
    }
  }
  // A lone "€" is shorter than any suffix, and "abc  €" leaves text that is not a number; neither
  // gives a value.
  EXPECT_FALSE(GeldtextWert("€").has_value());
  EXPECT_FALSE(GeldtextWert("abc  €").has_value());
}

TEST(Geldtext, WholeUnitsVariant) {
  // Whole units round 1234.56 up to 1235 with no grouping dot, and -0.5 rounds away from zero to
  // -1. Year code 105 shows the euro sign just as 102 does.
  EXPECT_EQ(BetragGanzMitWaehrung(1234.56, Waehrungsanzeige{105, 0}), "1235  €");
  EXPECT_EQ(BetragGanzMitWaehrung(1234.56, Waehrungsanzeige{101, 0}), "1235 DM");
  EXPECT_EQ(BetragGanzMitWaehrung(C("-0.5"), euroText), "-1EUR");
}

TEST(DMTextInEuro, DividesByTheSingleRate) {
  // The DM text is read, converted and formatted again to cents: 195,58 DM lands on 100,00 only
  // after rounding, while 1.955,83 DM maps straight to 1.000,00.
  EXPECT_EQ(DMTextInEuro("195,58 DM", euroZeichen), "100,00  €");
  EXPECT_EQ(DMTextInEuro("1.955,83 DM", euroText), "1.000,00EUR");
  EXPECT_EQ(DMTextInEuro("0,00 DM", euroZeichen), "0,00  €");
}

TEST(DMTextInEuro, ShortOrNonNumericTextComesBackUnchanged) {
  // The original failed the caller here; a text it cannot convert is shown as it is.
  EXPECT_EQ(DMTextInEuro("DM", euroZeichen), "DM");
  // Empty text is returned unchanged, like the other texts that cannot be read.
  EXPECT_EQ(DMTextInEuro("", euroZeichen), "");
  EXPECT_EQ(DMTextInEuro("abc DM", euroZeichen), "abc DM");
}

TEST(Runden, HalfUpAlsoForNegativesOnlyForDefinedPlaces) {
  // With the exact decimal 2.345 the tie goes up to 2.35. With -2.345 it goes up towards zero, to
  // -2.34, and likewise -1.5 gives -1 and -2.5 gives -2.
  EXPECT_DOUBLE_EQ(Runden(C("2.345"), 2), 2.35);
  EXPECT_DOUBLE_EQ(Runden(C("-2.345"), 2), -2.34);
  EXPECT_DOUBLE_EQ(Runden(-1.5, 0), -1.0);
  EXPECT_DOUBLE_EQ(Runden(-2.5, 0), -2.0);
  EXPECT_DOUBLE_EQ(Runden(-1.6, 0), -2.0);
  EXPECT_DOUBLE_EQ(Runden(2.5, 0), 3.0);
  EXPECT_DOUBLE_EQ(Runden(1.23456, 3), 1.235);
  // Five places: 1.234566 becomes 1.23457.
  EXPECT_DOUBLE_EQ(Runden(1.234566, 5), 1.23457);
  EXPECT_DOUBLE_EQ(Runden(C("7.1235"), 3), 7.124);
  // Place counts 1 and 6 are not among those handled (0, 2, 3 and 5 are exercised) and give 0.0,
  // for a double and for a Currency alike.
  EXPECT_DOUBLE_EQ(Runden(7.5, 1), 0.0);
  EXPECT_DOUBLE_EQ(Runden(7.5, 6), 0.0);
  EXPECT_DOUBLE_EQ(Runden(C("7.5"), 1), 0.0);
}

TEST(BisNullzeichen, CutsAtTheFirstNul) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL; a plain char literal would already end at it when it
  // becomes a std::string.
  EXPECT_EQ(BisNullzeichen("abc\0def"s), "abc");
  // A text with no NUL gives an empty result, not the whole text.
  EXPECT_EQ(BisNullzeichen("abc"), "");
  EXPECT_EQ(BisNullzeichen("\0abc"s), "");
}

TEST(Spalten, AlignByCharactersNotBytes) {
  // "12,00  €" is 8 characters but 10 bytes, so padding to 14 adds six blanks on the left.
  EXPECT_EQ(Spalte14("12,00  €"), "      12,00  €");
  EXPECT_EQ(Spalte12("Lohn"), "        Lohn");
  EXPECT_EQ(Spalte24("x").size(), 24u);
  EXPECT_EQ(Spalte28("x").size(), 28u);
  EXPECT_EQ(Spalte48("x").size(), 48u);
  // Left-aligned padding adds 28 blanks after the four characters of "März".
  EXPECT_EQ(Spalte32Links("März"), "März" + std::string(28, ' '));
  // Text longer than the column is returned whole, not cut.
  EXPECT_EQ(Spalte12("a very long text here"), "a very long text here");
}

TEST(MonatsName, GermanNamesAndEmptyOutsideTheYear) {
  EXPECT_EQ(MonatsName(1), "Januar");
  EXPECT_EQ(MonatsName(3), "März");
  EXPECT_EQ(MonatsName(12), "Dezember");
  // Only 1 to 12 have names; 0 and 13 give an empty text.
  EXPECT_EQ(MonatsName(0), "");
  EXPECT_EQ(MonatsName(13), "");
}

// Money captions are formatted straight from the amount. The reference here
// takes the way they were always formatted: the decimal digits (15
// significant ones of a double, the four decimals of a currency amount),
// rounded half away from zero on the digit string, thousands grouped.
std::string Referenz(bool minus, std::string ziffern, int skala, int stellen, bool gruppe) {
  // A negative scale means the digits stand for a whole number times a power of ten. Appending
  // that many zeros sets the scale to 0, so digits "1" with scale -3 become "1000".
  if (skala < 0) {
    ziffern.append(static_cast<std::size_t>(-skala), '0');
    skala = 0;
  }
  // Leading zeros ensure at least one integer digit before the decimals: "5" with scale 3 becomes
  // "0005", which is 0.005.
  if (static_cast<int>(ziffern.size()) <= skala) ziffern.insert(0, static_cast<std::size_t>(skala + 1) - ziffern.size(), '0');
  // Too many decimals: keep all but the extra digits and round on the first dropped digit alone.
  // For "0005" with scale 3 and two places, three digits are kept and the dropped '5' rounds "000"
  // up to "001", which is 0,01.
  if (skala > stellen) {
    const std::size_t behalten = ziffern.size() - static_cast<std::size_t>(skala - stellen);
    const bool auf = ziffern[behalten] >= '5';
    ziffern.resize(behalten);
    if (auf) {
      std::size_t i = behalten;
      while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
      if (i == 0) ziffern.insert(0, "1");
      else ++ziffern[i - 1];
    }
  } else {
    // Too few decimals: pad with zeros up to the wanted places.
    ziffern.append(static_cast<std::size_t>(stellen - skala), '0');
  }
  // The last stellen digits are the decimals and everything before them is the integer part.
  std::string ganz = ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen));
  const std::string bruch = ziffern.substr(ganz.size());
  // Strips leading zeros but keeps at least one digit, so "000" stays "0".
  ganz.erase(0, std::min(ganz.find_first_not_of('0'), ganz.size() - 1));
  // An amount that rounds to zero loses its minus sign, so -0.001 gives "0,00" and not "-0,00".
  const bool null = ganz == "0" && bruch.find_first_not_of('0') == std::string::npos;
  std::string text = minus && !null ? "-" : "";
  for (std::size_t i = 0; i < ganz.size(); ++i) {
    // A dot goes before each group of three counted from the right: "1234567" becomes "1.234.567".
    if (gruppe && i > 0 && (ganz.size() - i) % 3 == 0) text += '.';
    text += ganz[i];
  }
  // Zero places write no comma at all.
  return stellen > 0 ? text + "," + bruch : text;
}

std::string Referenz(double betrag, int stellen) {
  // Comparing with 0 also catches -0.0, which therefore prints without a sign.
  if (betrag == 0) return Referenz(false, "0", 0, stellen, stellen == 2);
  char text[40];
  // "%.14e" writes 15 significant digits as d.dddddddddddddde±XX. The first digit and the 14 after
  // the point make the digit string, and the scale is 14 minus the exponent. For example, 1234.5
  // gives "123450000000000" with scale 11.
  std::snprintf(text, sizeof text, "%.14e", std::fabs(betrag));
  const std::string t = text;
  const std::size_t e = t.find('e');
  return Referenz(betrag < 0, t.substr(0, 1) + t.substr(2, e - 2), 14 - std::stoi(t.substr(e + 1)), stellen,
                  stellen == 2);
}

std::string Referenz(Currency betrag, int stellen) {
  // Drops any sign and the decimal point and treats the digits after the point as four decimals,
  // matching the scale of 4 passed on.
  std::string text = betrag.toPlainString();
  const bool minus = text[0] == '-';
  if (minus) text.erase(0, 1);
  text.erase(text.find('.'), 1);
  return Referenz(minus, text, 4, stellen, stellen == 2);
}

template <typename Betrag>
std::string Erwartet(Betrag betrag, const Waehrungsanzeige& anzeige) {
  // Two decimals are always grouped with dots and zero decimals never are, because grouping
  // follows stellen == 2.
  return Referenz(betrag, 2) + Waehrungstext(anzeige);
}
template <typename Betrag>
std::string ErwartetGanz(Betrag betrag, const Waehrungsanzeige& anzeige) {
  return Referenz(betrag, 0) + Waehrungstext(anzeige);
}

TEST(GeldtextFormat, EveryThousandthAndItsNeighboursAsTheDecimalPathFormatsThem) {
  // Every amount of three decimals to ±300 (the half-cent ties among them),
  // each with the doubles right beside it, in all three currency texts.
  int fehler = 0;
  // Covers k/1000 from -300 to 300. Because C++ % keeps the sign of k, negative k give 0, -1 or
  // -2, so any negative k not divisible by three uses euroText.
  for (std::int64_t k = -300000; k <= 300000 && fehler < 10; ++k) {
    const double mitte = static_cast<double>(k) / 1000;
    const Waehrungsanzeige& anzeige = k % 3 == 0 ? dm : k % 3 == 1 ? euroZeichen : euroText;
    // A half-cent such as 0.005 has no exact double. Its two neighbours check that each side of
    // the true tie rounds as its own digits say.
    for (const double betrag : {std::nextafter(mitte, -1e300), mitte, std::nextafter(mitte, 1e300)}) {
      const std::string neu = BetragMitWaehrung(betrag, anzeige);
      // Times 100, the same ties fall on half units, which tests the whole-unit rounding.
      const std::string ganz = BetragGanzMitWaehrung(betrag * 100, anzeige);
      if (neu != Erwartet(betrag, anzeige) || ganz != ErwartetGanz(betrag * 100, anzeige)) {
        ++fehler;
        ADD_FAILURE() << std::hexfloat << betrag << ": " << neu << " != " << Erwartet(betrag, anzeige) << " or "
                      << ganz << " != " << ErwartetGanz(betrag * 100, anzeige);
      }
    }
  }
  // Edge cases: tiny values that round to zero and must lose the sign, negative zero, values just
  // below a tie, and magnitudes where 15 digits no longer reach the cents, up to 1.7e308 with a
  // long run of grouped digits.
  for (const double betrag : {0.005, -0.005, 0.015, 2.675, -2.675, 1.005, 999.995, -999.995, 1e-300, -1e-300, 0.0,
                              -0.0, 0.0049999999999999, 123456789.125, 999999999.995, 1e9, -1e9 - 0.005, 1e15 + 0.5,
                              4.5e15, -9.9e17, 1.7e308}) {
    EXPECT_EQ(BetragMitWaehrung(betrag, euroText), Erwartet(betrag, euroText)) << betrag;
    EXPECT_EQ(BetragGanzMitWaehrung(betrag, dm), ErwartetGanz(betrag, dm)) << betrag;
  }
}

TEST(GeldtextFormat, RandomAmountsOfEveryMagnitudeAsTheDecimalPathFormatsThem) {
  // A fixed seed makes every run check the same amounts.
  std::mt19937_64 zufall(20261212);
  std::uniform_real_distribution<double> exponent(-8, 16);
  std::uniform_int_distribution<std::int64_t> cents(-300000000, 300000000);
  int fehler = 0;
  for (int i = 0; i < 300000 && fehler < 10; ++i) {
    // Wide spread of magnitudes, and amounts that are sums of cents with a
    // float's or a product's error on them, as the run produces.
    const double weit = std::pow(10.0, exponent(zufall)) * (i % 2 == 0 ? 1 : -1);
    const double c = static_cast<double>(cents(zufall)) / 100;
    // Adds a 19% product to the float-rounded amount, so the result carries binary error like the
    // computed sums it imitates.
    const double summe = c * 0.19 + static_cast<double>(static_cast<float>(c));
    // c / 2 + 0.005 lands on or beside half-cent ties.
    for (const double betrag : {weit, c, summe, c / 2 + 0.005}) {
      const std::string neu = BetragMitWaehrung(betrag, euroZeichen);
      const std::string ganz = BetragGanzMitWaehrung(betrag, euroText);
      if (neu != Erwartet(betrag, euroZeichen) || ganz != ErwartetGanz(betrag, euroText)) {
        ++fehler;
        ADD_FAILURE() << std::hexfloat << betrag << ": " << neu << " != " << Erwartet(betrag, euroZeichen) << " or "
                      << ganz << " != " << ErwartetGanz(betrag, euroText);
      }
    }
  }
}

TEST(GeldtextFormat, CurrencyAmountsAsTheDecimalPathFormatsThem) {
  int fehler = 0;
  // Every ten-thousandth to ±200: every tie at the half cent, both signs.
  for (std::int64_t roh = -2000000; roh <= 2000000 && fehler < 10; ++roh) {
    // The raw value counts ten-thousandths, as the range of ±200 over ±2000000 shows.
    const Currency betrag = Currency::fromRaw(roh);
    const Waehrungsanzeige& anzeige = roh % 3 == 0 ? euroText : roh % 3 == 1 ? dm : euroZeichen;
    if (BetragMitWaehrung(betrag, anzeige) != Erwartet(betrag, anzeige) ||
        BetragGanzMitWaehrung(betrag, anzeige) != ErwartetGanz(betrag, anzeige)) {
      ++fehler;
      ADD_FAILURE() << betrag.toPlainString() << ": " << BetragMitWaehrung(betrag, anzeige) << " / "
                    << BetragGanzMitWaehrung(betrag, anzeige);
    }
  }
  std::mt19937_64 zufall(33);
  for (int i = 0; i < 200000; ++i) {
    // Shifting by 0 to 59 bits spreads the random raw values over every magnitude, and the right
    // shift keeps the sign of negative values.
    const Currency betrag = Currency::fromRaw(static_cast<std::int64_t>(zufall()) >> (i % 60));
    ASSERT_EQ(BetragMitWaehrung(betrag, dm), Erwartet(betrag, dm)) << betrag.toPlainString();
    ASSERT_EQ(BetragGanzMitWaehrung(betrag, euroText), ErwartetGanz(betrag, euroText)) << betrag.toPlainString();
  }
  // The int64 limits test sign handling and the longest digit strings. A raw ±50 is the half-cent
  // tie, ±49 lies just below it, and ±9999950 rounds up and carries into a new thousands group.
  for (const std::int64_t roh : {INT64_MIN, INT64_MIN + 1, INT64_MAX, std::int64_t{-50}, std::int64_t{-49},
                                 std::int64_t{49}, std::int64_t{50}, std::int64_t{9999950}, std::int64_t{-9999950}}) {
    const Currency betrag = Currency::fromRaw(roh);
    EXPECT_EQ(BetragMitWaehrung(betrag, euroZeichen), Erwartet(betrag, euroZeichen)) << betrag.toPlainString();
    EXPECT_EQ(BetragGanzMitWaehrung(betrag, euroZeichen), ErwartetGanz(betrag, euroZeichen)) << betrag.toPlainString();
  }
}

// The tax quota is the amount's hundredths of a percent, rounded on its digits.
TEST(GeldtextFormat, PercentTextsAsTheDigitsRoundThem) {
  // A scale of 12 minus the exponent, not 14, reads the digits at a hundred times their value. For
  // example, 0.12345 becomes 12.345 and rounds to "12,35%", with no grouping.
  const auto referenz = [](double quote) {
    if (quote == 0) return std::string("0,00%");
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(quote));
    const std::string t = text;
    const std::size_t e = t.find('e');
    return Referenz(quote < 0, t.substr(0, 1) + t.substr(2, e - 2), 12 - std::stoi(t.substr(e + 1)), 2, false) + "%";
  };
  std::mt19937_64 zufall(7);
  // Five decimals of a quota become three decimals of a percent, so ties at half a hundredth of a
  // percent occur.
  std::uniform_int_distribution<std::int64_t> hunderttausendstel(-2000000, 2000000);
  std::uniform_real_distribution<double> exponent(-9, 9);
  for (int i = 0; i < 300000; ++i) {
    const double mitte = static_cast<double>(hunderttausendstel(zufall)) / 100000;
    const double weit = std::pow(10.0, exponent(zufall)) * (i % 2 == 0 ? 1 : -1);
    // Dividing by three gives digits that never end, next to the exact five-decimal values and
    // their neighbouring doubles.
    for (const double quote : {mitte, std::nextafter(mitte, 1.0), std::nextafter(mitte, -1.0), weit, mitte / 3}) {
      ASSERT_EQ(vb::Format(quote, "Percent"), referenz(quote)) << std::hexfloat << quote;
    }
  }
}

// The plain number texts of the run (CStr of a Double and of a Single) are
// what printf's "%.15g" and "%.7g" write, with a decimal comma.
TEST(GeldtextFormat, NumberTextsAsPrintfWritesThem) {
  // Replaces printf's point with a comma and its 'e' with 'E'. Zero, negative zero included, is
  // expected as "0", where %g would write "-0" for negative zero.
  const auto printf = [](double wert, int stellen) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", stellen, wert);
    std::string t = text;
    for (char& c : t) {
      if (c == '.') c = ',';
      if (c == 'e') c = 'E';
    }
    return wert == 0 ? std::string("0") : t;
  };
  std::mt19937_64 zufall(15);
  std::uniform_real_distribution<double> exponent(-20, 20);
  for (int i = 0; i < 200000; ++i) {
    const double wert = std::pow(10.0, exponent(zufall)) * (i % 2 == 0 ? 1 : -1);
    const double cent = std::round(wert * 100) / 100;
    ASSERT_EQ(vb::DoubleText(wert), printf(wert, 15)) << std::hexfloat << wert;
    ASSERT_EQ(vb::DoubleText(cent), printf(cent, 15)) << std::hexfloat << cent;
    const float einfach = static_cast<float>(wert);
    // The float is widened back to double before printf, so the expected text shows the float's
    // value to 7 significant digits.
    ASSERT_EQ(vb::SingleText(einfach), printf(static_cast<double>(einfach), 7)) << std::hexfloat << wert;
  }
  // 1e15 and 1e16 lie on either side of where %.15g switches to exponent form; 5e-324 is the
  // smallest subnormal double.
  for (const double wert : {0.0, -0.0, 1e15, 1e16, 123456789012345.6, 0.1, 1e-5, 1e-4, 5e-324, 1.7976931348623157e308}) {
    EXPECT_EQ(vb::DoubleText(wert), printf(wert, 15)) << wert;
  }
}

// German number text reads as strtod reads the same number, for short texts
// (read without strtod) and long ones alike.
TEST(GeldtextFormat, GermanNumbersReadAsStrtodReadsThem) {
  std::mt19937_64 zufall(99);
  for (int i = 0; i < 300000; ++i) {
    // The integer part is up to 12 digits, shifted right by up to 39 bits, so short parts and 0
    // come up often.
    std::string ganz = std::to_string(zufall() % 1000000000000ULL >> (zufall() % 40));
    std::string bruch = std::to_string(zufall() % 100000000ULL);
    // The fraction gets up to 11 leading zeros and a random prefix of the digits, possibly empty;
    // an empty fraction writes no comma.
    bruch = std::string(zufall() % 12, '0') + bruch.substr(0, zufall() % (bruch.size() + 1));
    const bool minus = zufall() % 2 == 0;
    const std::string deutsch = (minus ? "-" : "") + ganz + (bruch.empty() ? "" : "," + bruch);
    const std::string c = (minus ? "-" : "") + ganz + (bruch.empty() ? "" : "." + bruch);
    const auto gelesen = vb::ParseGerman(deutsch);
    ASSERT_TRUE(gelesen.has_value()) << deutsch;
    const double erwartet = std::strtod(c.c_str(), nullptr);
    // Comparing signbit catches "-0" read as +0, which operator== alone would let pass.
    ASSERT_EQ(std::signbit(*gelesen), std::signbit(erwartet)) << deutsch;
    ASSERT_EQ(*gelesen, erwartet) << deutsch;
  }
  EXPECT_EQ(*vb::ParseGerman("0,912"), 0.912);
  EXPECT_EQ(*vb::ParseGerman("1,7"), 1.7);
  // A dot is read as a thousands separator.
  EXPECT_EQ(*vb::ParseGerman("1.234,5"), 1234.5);
}

}  // namespace
}  // namespace mv::rules
