#pragma once
// German number text, independent of the host locale: "," as decimal
// separator and "." for thousands, always.
//
// Format() implements the subset of the original's named and picture formats
// that the program uses. It rounds halves away from zero on the value's
// decimal form: a Currency exactly, a double from its 15 significant digits
// (so 2.675 formats as "2,68", as the original does, not as the binary value
// would). A result that rounds to zero carries no minus sign.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"

namespace mv::vb {

// Supported formats: "Standard" (grouped, two decimals), "Fixed" (two decimals),
// "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "#0.0", "#0.00", "#0.0000", "#.00"
// (no leading zero), "0,000" (whole, grouped, at least four digits: 58.018,
// 0.000), "Percent" (value × 100, two decimals, "%").
// An unknown format throws std::invalid_argument.
std::string Format(double value, std::string_view format);
std::string Format(Currency value, std::string_view format);
// Format(value, format) followed by `suffix` (a currency sign), made as one
// string.
std::string FormatWithSuffix(double value, std::string_view format, std::string_view suffix);
std::string FormatWithSuffix(Currency value, std::string_view format, std::string_view suffix);

// |value| × 10^decimals (decimals 0 to 4) rounded half away from zero from
// the value's 15 significant digits, as Format rounds, but without producing
// the digits. nullopt where only the digits can tell: from 1e9 on (1e8 for
// three decimals, 1e7 for four), and within 1e-4 of a half. Inline: made out
// of line, the returned optional went through memory and stalled every money
// caption.
//
// Below 1e9 / 10^(decimals - 2) the 15 significant digits differ from the
// binary value by less than 5e-5 units, so every value whose scaled rest lies
// further than 1e-4 from a half rounds the same from its exact binary value.
// The binary value is taken apart into a whole mantissa and a power of two,
// so the scaling and the rest are exact integer arithmetic.
inline std::optional<std::uint64_t> RoundedUnits(double value, int decimals) {
  static constexpr double kLimit[] = {1e9, 1e9, 1e9, 1e8, 1e7};
  static constexpr unsigned kScale[] = {1, 10, 100, 1000, 10000};
  const double magnitude = std::fabs(value);
  if (decimals < 0 || decimals > 4 || !(magnitude < kLimit[decimals])) return std::nullopt;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return 0;  // zero or subnormal
  using Exact = unsigned __int128;
  const Exact mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // magnitude = mantissa / 2^shift, shift > 22 below 1e9
  if (decimals <= 2) {
    // The money captions: scaled by at most 100 the mantissa stays below
    // 2^60, so plain 64-bit arithmetic is exact; from shift 62 on the value
    // is below a quarter unit, far from a half.
    if (shift >= 62) return 0;
    const std::uint64_t scaled = static_cast<std::uint64_t>(mantissa) * kScale[decimals];
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled - (whole << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const std::uint64_t distance = rest > half ? rest - half : half - rest;
    // distance × 10000 ≤ 2^shift, without leaving 64 bits.
    if (distance <= (std::uint64_t{1} << shift) / 10000) return std::nullopt;
    return whole + (rest > half ? 1 : 0);
  }
  if (shift >= 72) return 0;  // below 2^-19: far from half a unit
  const Exact scaled = mantissa * kScale[decimals];  // below 2^67
  const Exact whole = scaled >> shift;
  const Exact rest = scaled - (whole << shift);
  const Exact half = Exact{1} << (shift - 1);
  const Exact distance = rest > half ? rest - half : half - rest;
  if (distance * 10000 <= (Exact{1} << shift)) return std::nullopt;
  return static_cast<std::uint64_t>(whole) + (rest > half ? 1 : 0);
}

// The amount a money caption ("Standard", "Fixed") shows, as money: half away
// from zero to cents, a double from its 15 significant digits, exactly as
// Format rounds. Readers of a result keep this number beside the caption
// instead of reading the caption back. A value outside the range of Currency
// (or not finite) throws std::overflow_error.
Currency ShownCents(double value);
Currency ShownCents(Currency value);

// The original's CStr of a Single: up to 7 significant digits, shortest form,
// German decimal comma ("14,6", "0,35", "1,95583").
std::string SingleText(float value);
// CStr of a Double: up to 15 significant digits, shortest form, decimal comma.
std::string DoubleText(double value);

// Reads German number text as the original's CDbl does with a German locale:
// optional sign, "." thousands separators ignored, "," as decimal separator,
// surrounding blanks allowed. nullopt for anything else (empty text included).
std::optional<double> ParseGerman(std::string_view text);
std::optional<Currency> ParseGermanCurrency(std::string_view text);

// Val(): reads a leading number with "." as decimal point and stops at the
// first character that does not fit; blanks are skipped; no number gives 0.
double Val(std::string_view text);

}  // namespace mv::vb
