#pragma once
// German number text, independent of the host locale: "," as decimal
// separator and "." for thousands, always.
//
// Format() implements the subset of the original's named and picture formats
// that the program uses. It rounds halves away from zero on the value's
// decimal form: a Currency exactly, a double from its 15 significant digits
// (so 2.675 formats as "2,68", as the original does, not as the binary value
// would). A result that rounds to zero carries no minus sign.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/currency.h"

namespace mv::vb {

// Supported formats: "Standard" (grouped, two decimals), "Fixed" (two decimals),
// "0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "#0.0", "#0.00", "#0.0000", "#.00"
// (no leading zero), "Percent" (value × 100, two decimals, "%").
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
// three decimals, 1e7 for four), and within 1e-4 of a half.
std::optional<std::uint64_t> RoundedUnits(double value, int decimals);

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
