/*
 * Checks the fixed-point Currency type, which holds amounts as integer ten-thousandths: 1234 is
 * raw 12340000 and 0.0001 is raw 1. The tests cover parsing decimal text, converting from double,
 * rounding products, reporting overflow by exception, the vb Int, Fix, CLng and CInt conversions,
 * and the four-decimal plain text.
 */
#include "platform/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace mv {
namespace {

// Only for texts the parser accepts, since the optional is dereferenced without a check.
Currency C(const char* text) { return *Currency::parse(text); }

TEST(CurrencyParse, ExactDecimalText) {
  struct Row {
    const char* name;
    const char* text;
    std::int64_t raw;
  };
  // Text is read as decimal, not through double, so 2.675 yields exactly 26750. A fifth decimal
  // rounds half to even: 0.00005 is half of raw 1 and goes to 0, 0.00015 is raw 1.5 and goes to 2,
  // while 0.000051 lies above the half and goes to 1.
  const Row rows[] = {
      {"whole", "1234", 12340000},
      {"fourDecimals", "0.0001", 1},
      {"negative", "-12.5", -125000},
      {"plusSign", "+3.25", 32500},
      {"noLeadingDigit", ".5", 5000},
      {"fifthDecimalTieToEvenDown", "0.00005", 0},
      {"fifthDecimalTieToEvenUp", "0.00015", 2},
      {"fifthDecimalAboveTie", "0.000051", 1},
      {"binaryTrapStaysExact", "2.675", 26750},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto value = Currency::parse(row.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->raw(), row.raw);
  }
}

TEST(CurrencyParse, RefusesNonNumbers) {
  // The list holds empty text, a lone sign or point, a comma, trailing letters, a second point, a
  // leading space and a value beyond the int64 range of ten-thousandths. Each gives no value
  // rather than a partial number.
  for (const char* text : {"", "-", ".", "1,5", "12a", "1.2.3", " 1", "99999999999999999999"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Currency::parse(text).has_value());
  }
}

TEST(CurrencyConversion, FromDoubleRoundsTiesToEven) {
  // 0.5 ten-thousandths are exact binary halves only at these scales.
  EXPECT_EQ(Currency::fromDouble(0.00125).raw(), 12);  // 12.5 -> 12
  EXPECT_EQ(Currency::fromDouble(0.00375).raw(), 38);  // 37.5 -> 38
  EXPECT_EQ(Currency::fromDouble(-0.00125).raw(), -12);
  EXPECT_EQ(Currency::fromDouble(1234.5).raw(), 12345000);
  // NaN, infinities and amounts beyond the int64 range throw rather than saturate.
  EXPECT_THROW(Currency::fromDouble(1e300), std::overflow_error);
  EXPECT_THROW(Currency::fromDouble(std::nan("")), std::overflow_error);
  EXPECT_THROW(Currency::fromDouble(-HUGE_VAL), std::overflow_error);
  // The largest amount below the range's edge still converts; the edge does not.
  EXPECT_EQ(Currency::fromDouble(-922337203685477.5808).raw(), INT64_MIN);
  // Once scaled, the negative edge lands on INT64_MIN, but the positive one is 2^63, one past
  // INT64_MAX.
  EXPECT_THROW(Currency::fromDouble(922337203685477.5808), std::overflow_error);
}

TEST(CurrencyArithmetic, ProductRoundsToFourDecimalsTiesToEven) {
  EXPECT_EQ((C("0.0001") * C("0.5")).raw(), 0);   // 0.00005 -> even 0
  EXPECT_EQ((C("0.0003") * C("0.5")).raw(), 2);   // 0.00015 -> even 0.0002
  // 5512.5 × 0.036 is exactly 198.45, so no rounding is involved: raw 1984500.
  EXPECT_EQ((C("5512.5") * C("0.036")).raw(), 1984500);
  // Negative ties round like positive ones: -0.00015 goes to the even -0.0002.
  EXPECT_EQ((C("-0.0003") * C("0.5")).raw(), -2);
  // Multiplying by an int scales the amount: 1.25 × 3 = 3.75, raw 37500.
  EXPECT_EQ((C("1.25") * 3).raw(), 37500);
}

// Sum, negation, product and difference throw std::overflow_error instead of wrapping; INT64_MIN
// has no positive counterpart to negate into.
TEST(CurrencyArithmetic, OverflowIsReportedNotWrapped) {
  const Currency big = Currency::fromRaw(INT64_MAX);
  EXPECT_THROW(big + Currency::fromRaw(1), std::overflow_error);
  EXPECT_THROW(-Currency::fromRaw(INT64_MIN), std::overflow_error);
  EXPECT_THROW(big * C("2"), std::overflow_error);
  EXPECT_THROW(Currency::fromRaw(INT64_MIN) - Currency::fromRaw(1), std::overflow_error);
  // A sum that fails leaves the amount as it was.
  Currency summe = big;
  EXPECT_THROW(summe += Currency::fromRaw(1), std::overflow_error);
  EXPECT_EQ(summe, big);
  Currency differenz = Currency::fromRaw(INT64_MIN);
  EXPECT_THROW(differenz -= Currency::fromRaw(1), std::overflow_error);
  EXPECT_EQ(differenz, Currency::fromRaw(INT64_MIN));
}

// Int rounds towards negative infinity and Fix towards zero, for doubles and Currency alike, so
// -0.0001 floors to -1. CLng rounds half to even (2.5→2, 3.5→4). CInt throws once the rounded
// value leaves the 16-bit range: 32767.5 rounds to the even 32768 and throws.
TEST(VbConversions, IntFloorsFixTruncatesCLngTiesToEven) {
  EXPECT_EQ(vb::Int(-2.5), -3.0);
  EXPECT_EQ(vb::Fix(-2.5), -2.0);
  EXPECT_EQ(vb::Int(C("-0.0001")), C("-1"));
  EXPECT_EQ(vb::Int(C("7.9999")), C("7"));
  EXPECT_EQ(vb::Fix(C("-7.9999")), C("-7"));
  EXPECT_EQ(vb::CLng(2.5), 2);
  EXPECT_EQ(vb::CLng(3.5), 4);
  EXPECT_EQ(vb::CLng(-2.5), -2);
  EXPECT_EQ(vb::CInt(32767.4), 32767);
  EXPECT_THROW(vb::CInt(32767.5), std::overflow_error);
  EXPECT_THROW(vb::CLng(1e12), std::overflow_error);
}

// Plain text always has exactly four decimals after a point and a leading minus for negatives; a
// default-constructed Currency is zero.
TEST(CurrencyText, PlainFormHasFourDecimals) {
  EXPECT_EQ(C("-12.5").toPlainString(), "-12.5000");
  EXPECT_EQ(C("0.0001").toPlainString(), "0.0001");
  EXPECT_EQ(Currency().toPlainString(), "0.0000");
}

}  // namespace
}  // namespace mv
