/*
 * Trims blanks and accepts only an exact "dd.mm.yyyy" shape with a year in 1900..2099. It returns
 * the year only when std::chrono confirms a real calendar date, so "29.02.2023" is refused while
 * "29.02.2024" passes.
 */
#include "effects/geburtsdatum.h"

#include <chrono>

namespace mv::effects {

namespace {

// Any character other than 0..9, including a sign or blank, rejects the whole slice. The slices
// passed here are always two or four characters long.
std::optional<int> Zahl(std::string_view ziffern) {
  int wert = 0;
  for (char c : ziffern) {
    if (c < '0' || c > '9') return std::nullopt;
    wert = wert * 10 + (c - '0');
  }
  return wert;
}

}  // namespace

std::optional<int> GeburtsjahrAusDatum(std::string_view datum) {
  while (!datum.empty() && datum.front() == ' ') datum.remove_prefix(1);
  while (!datum.empty() && datum.back() == ' ') datum.remove_suffix(1);
  // Fixes the dots at positions 2 and 5 of exactly ten characters, so short forms such as "1.2.70"
  // fail here.
  if (datum.size() != 10 || datum[2] != '.' || datum[5] != '.') return std::nullopt;
  const auto tag = Zahl(datum.substr(0, 2));
  const auto monat = Zahl(datum.substr(3, 2));
  const auto jahr = Zahl(datum.substr(6, 4));
  if (!tag || !monat || !jahr) return std::nullopt;
  if (*jahr < 1900 || *jahr > 2099) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*jahr}, std::chrono::month{static_cast<unsigned>(*monat)},
                                        std::chrono::day{static_cast<unsigned>(*tag)}};
  if (!ymd.ok()) return std::nullopt;
  return *jahr;
}

}  // namespace mv::effects
