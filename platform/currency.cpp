/*
 * Implements the out-of-line parts of the fixed-point Currency type and the vb Int, Fix, CLng and
 * CInt conversions. Results are first formed exactly in __int128 and then narrowed through
 * checked, which throws std::overflow_error outside the int64 range; parse reports failure as
 * nullopt instead. divideHalfEven supplies the ties-to-even rounding both for surplus decimals in
 * parse and for the Currency product.
 */
#include "platform/currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace mv {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t checked(__int128 value) {
  if (value > kMax || value < kMin) throw std::overflow_error("Überlauf im Währungsbetrag");
  return static_cast<std::int64_t>(value);
}

// Divide by a positive divisor, rounding the quotient to nearest with ties to even.
__int128 divideHalfEven(__int128 numerator, __int128 divisor) {
  // C++ division truncates toward zero, so a negative numerator leaves a negative remainder here.
  __int128 q = numerator / divisor;
  __int128 r = numerator % divisor;
  // Moving to floor division keeps 0 <= r < divisor, so the half test below works for both signs:
  // -25/10 gives q=-2, r=-5, then q=-3, r=5.
  if (r < 0) {  // floor division
    q -= 1;
    r += divisor;
  }
  const __int128 twice = 2 * r;
  // A tie goes to the even quotient: 25/10 stays 2, 35/10 becomes 4, and -25/10 goes from -3 to
  // -2.
  if (twice > divisor || (twice == divisor && (q & 1) != 0)) q += 1;
  return q;
}

}  // namespace

// Multiplying in 128 bits makes a count of whole units beyond about 922 trillion throw instead of
// wrapping.
Currency Currency::fromWhole(std::int64_t units) { return Currency(checked(static_cast<__int128>(units) * kScale)); }

void Currency::ueberlauf() { throw std::overflow_error("Überlauf im Währungsbetrag"); }

std::optional<Currency> Currency::parse(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  __int128 units = 0;
  __int128 fraction = 0;  // in units of 10^-digits
  int fractionDigits = 0;
  bool anyDigit = false;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // A second point is not skipped here, so it fails the digit test below and rejects the text.
    if (c == '.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    anyDigit = true;
    if (!seenPoint) {
      units = units * 10 + (c - '0');
      // Bounding the whole part by kMax on every digit keeps units, and later units * kScale, well
      // inside __int128.
      if (units > static_cast<__int128>(kMax)) return std::nullopt;
    } else if (fractionDigits < 30) {
      fraction = fraction * 10 + (c - '0');
      ++fractionDigits;
    }
  }
  // Text such as "", "-" or "." has no digit and is rejected.
  if (!anyDigit) return std::nullopt;
  __int128 raw = units * kScale;
  // "1.5" gives fraction 5 and one digit, padded to 5000; "1.23456" divides 23456 by 10, giving
  // 2346 by half-even.
  if (fractionDigits <= 4) {
    __int128 f = fraction;
    for (int d = fractionDigits; d < 4; ++d) f *= 10;
    raw += f;
  } else {
    __int128 divisor = 1;
    for (int d = 4; d < fractionDigits; ++d) divisor *= 10;
    raw += divideHalfEven(fraction, divisor);
  }
  if (negative) raw = -raw;
  // The range test comes after the sign, so -922337203685477.5808 still parses.
  if (raw > kMax || raw < kMin) return std::nullopt;
  return Currency(static_cast<std::int64_t>(raw));
}

std::string Currency::toPlainString() const {
  const bool negative = raw_ < 0;
  // Negating in 128 bits gives even the smallest raw value a magnitude.
  const unsigned __int128 magnitude = negative ? -static_cast<__int128>(raw_) : static_cast<__int128>(raw_);
  std::string units = std::to_string(static_cast<unsigned long long>(magnitude / kScale));
  std::string frac = std::to_string(static_cast<unsigned long long>(magnitude % kScale));
  // Pads the remainder to four digits: raw 5 becomes "0.0005".
  frac.insert(0, 4 - frac.size(), '0');
  return (negative ? "-" : "") + units + "." + frac;
}

Currency Currency::operator-() const { return Currency(checked(-static_cast<__int128>(raw_))); }

Currency operator*(Currency a, Currency b) {
  // The raw product has eight decimals; dividing by kScale with ties to even brings it back to
  // four: 1.5 * 0.0001 is 15000/10000, a tie on odd 1, giving 0.0002.
  return Currency(checked(divideHalfEven(static_cast<__int128>(a.raw_) * b.raw_, Currency::kScale)));
}

// A whole-number factor keeps the scale, so this product is exact and only range-checked.
Currency operator*(Currency a, std::int64_t n) { return Currency(checked(static_cast<__int128>(a.raw_) * n)); }

namespace vb {

Currency Int(Currency value) {
  std::int64_t whole = value.raw() / Currency::kScale;
  // Integer division truncates, so a negative remainder steps down once more: raw -15000 gives -1,
  // then -2.
  if (value.raw() % Currency::kScale < 0) whole -= 1;
  return Currency::fromWhole(whole);
}

double Fix(double value) { return std::trunc(value); }

Currency Fix(Currency value) { return Currency::fromWhole(value.raw() / Currency::kScale); }

std::int32_t CLng(double value) {
  const double r = std::rint(value);  // ties to even
  // The negated form also rejects NaN, for which both comparisons are false.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("Überlauf bei Ganzzahlumwandlung");
  return static_cast<std::int32_t>(r);
}

std::int16_t CInt(double value) {
  const double r = std::rint(value);  // ties to even
  if (!(r >= -32768.0 && r <= 32767.0)) throw std::overflow_error("Überlauf bei Ganzzahlumwandlung");
  return static_cast<std::int16_t>(r);
}

}  // namespace vb
}  // namespace mv
