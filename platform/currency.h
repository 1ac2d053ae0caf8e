#pragma once
// Fixed-point money and the numeric conversions of the original's language.
//
// Currency: a signed 64-bit count of ten-thousandths (four decimals), range
// ±922 337 203 685 477.5807. Policies:
//  - Sums and differences are exact; leaving the range throws std::overflow_error.
//  - Currency × Currency is computed exactly and rounded to four decimals, ties
//    to even (banker's rounding), as the original's currency multiply does.
//  - Conversion from a double (CCur) rounds to the nearest ten-thousandth,
//    ties to even. There is no implicit conversion from or to floating point:
//    every such step is spelled out at the call site.
//  - Parsing reads exact decimal text ("." as decimal point); digits past the
//    fourth decimal round ties to even.
// Rates and percentages are plain `float` (the original's Single) at the call
// sites that say so; `double` where the original computes in Double.
#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;

  static constexpr Currency fromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  // Whole units (euro or DM), exact.
  static Currency fromWhole(std::int64_t units);
  // The original's CCur: nearest ten-thousandth, ties to even.
  static Currency fromDouble(double value) {
    const double scaled = std::rint(value * kScale);  // default rounding mode: ties to even
    // False for NaN and infinities too.
    if (!(scaled < 9.2233720368547758e18 && scaled >= -9.2233720368547758e18)) ueberlauf();
    return Currency(static_cast<std::int64_t>(scaled));
  }
  // Exact decimal text with "." as decimal point, optional sign; nullopt for anything else.
  static std::optional<Currency> parse(std::string_view text);

  constexpr std::int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  // Plain decimal text with "." and exactly four decimals, e.g. "-12.5000" (for tests and tools).
  std::string toPlainString() const;

  Currency operator-() const;
  // Sums run in every step of a calculation, so they stay inline; only
  // leaving the range goes out of line.
  Currency& operator+=(Currency other) {
    std::int64_t summe;
    if (__builtin_add_overflow(raw_, other.raw_, &summe)) ueberlauf();
    raw_ = summe;
    return *this;
  }
  Currency& operator-=(Currency other) {
    std::int64_t differenz;
    if (__builtin_sub_overflow(raw_, other.raw_, &differenz)) ueberlauf();
    raw_ = differenz;
    return *this;
  }
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  // Exact product rounded to four decimals, ties to even.
  friend Currency operator*(Currency a, Currency b);
  friend Currency operator*(Currency a, std::int64_t n);
  friend Currency operator*(std::int64_t n, Currency a) { return a * n; }

  friend constexpr auto operator<=>(Currency, Currency) = default;
  friend constexpr bool operator==(Currency, Currency) = default;

 private:
  constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
  // Throws std::overflow_error("Überlauf im Währungsbetrag").
  [[noreturn]] static void ueberlauf();
  std::int64_t raw_ = 0;
};

// The original language's numeric conversions, by their own names so the code
// reads like the rules it implements.
namespace vb {

// Int(): the largest whole number not above the value.
inline double Int(double value) { return std::floor(value); }
Currency Int(Currency value);
// Fix(): the whole part, truncated toward zero.
double Fix(double value);
Currency Fix(Currency value);
// CLng()/CInt(): nearest whole number, ties to even; out of range throws std::overflow_error.
std::int32_t CLng(double value);
std::int16_t CInt(double value);
// CCur(): see Currency::fromDouble.
inline Currency CCur(double value) { return Currency::fromDouble(value); }
// CSng(): to single precision (nearest float).
inline float CSng(double value) { return static_cast<float>(value); }
// A Single widened to Double keeps its binary value: CDbl(0.1f) is 0.100000001490116...
inline double CDbl(float value) { return static_cast<double>(value); }

}  // namespace vb
}  // namespace mv
