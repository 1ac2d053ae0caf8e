/*
 * Builds and reads money texts whose last three characters are a currency suffix, rounds amounts
 * half up, pads text to fixed columns and names months. The suffix comes from `waehrung`: the year
 * code is checked first, then the display switch. So every writer through `BetragMitWaehrung` and
 * `BetragGanzMitWaehrung` ends in three characters, which `GeldtextWert` cuts off again.
 * `DMTextInEuro` chooses its own suffix and never writes " DM". Column widths are counted in UTF-8
 * characters, so "€" counts as one.
 */
#include "rules/geldtext.h"

#include <array>
#include <cmath>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::rules {
namespace {

// "5,00  €" is 7 characters, so Spalte12 puts 5 blanks in front of it.
std::string rechtsbuendig(std::string_view text, std::size_t breite) {
  const std::size_t laenge = utf8::length(text);
  if (laenge >= breite) return std::string(text);
  return std::string(breite - laenge, ' ') + std::string(text);
}

// Int(value × f + 0.5) / f with f = 1, 100, ..., 100000; 0 for any other n.
std::int64_t faktor(int stellen) {
  switch (stellen) {
    case 0: return 1;
    case 2: return 100;
    case 3: return 1000;
    case 4: return 10000;
    case 5: return 100000;
    default: return 0;
  }
}

}  // namespace

namespace {

std::string_view waehrung(const Waehrungsanzeige& anzeige) {
  // A DM year gives " DM" whatever the display switch says.
  if (anzeige.Jahrescode < 102) return " DM";
  if (anzeige.EURStattZeichen != 0) return "EUR";
  return "  €";
}

}  // namespace

std::string Waehrungstext(const Waehrungsanzeige& anzeige) { return std::string(waehrung(anzeige)); }

std::string BetragMitWaehrung(Currency betrag, const Waehrungsanzeige& anzeige) {
  return vb::FormatWithSuffix(betrag, "Standard", waehrung(anzeige));
}

std::string BetragMitWaehrung(double betrag, const Waehrungsanzeige& anzeige) {
  return vb::FormatWithSuffix(betrag, "Standard", waehrung(anzeige));
}

std::string BetragGanzMitWaehrung(Currency betrag, const Waehrungsanzeige& anzeige) {
  return vb::FormatWithSuffix(betrag, "0", waehrung(anzeige));
}

std::string BetragGanzMitWaehrung(double betrag, const Waehrungsanzeige& anzeige) {
  return vb::FormatWithSuffix(betrag, "0", waehrung(anzeige));
}

std::optional<Currency> GeldtextWert(std::string_view geldtext) {
  if (utf8::length(geldtext) < 3) return std::nullopt;
  // dropRight counts characters, so the multibyte "€" goes with its two blanks: "12,50  €" gives
  // "12,50".
  return vb::ParseGermanCurrency(utf8::dropRight(geldtext, 3));
}

std::string DMTextInEuro(std::string_view dmText, const Waehrungsanzeige& anzeige) {
  if (utf8::length(dmText) < 3) return std::string(dmText);
  const auto dm = vb::ParseGerman(utf8::dropRight(dmText, 3));
  if (!dm) return std::string(dmText);
  const double euro = *dm / vb::CDbl(DMKurs);
  // The suffix here is chosen without the year check, so the result never ends in " DM".
  return vb::Format(euro, "Standard") + (anzeige.EURStattZeichen != 0 ? "EUR" : "  €");
}

double Runden(double wert, int stellen) {
  const std::int64_t f = faktor(stellen);
  if (f == 0) return 0.0;
  const double fd = static_cast<double>(f);
  // Runden(3.456, 2): 345.6 + 0.5 = 346.1, Int gives 346, result 3.46.
  return vb::Int(wert * fd + 0.5) / fd;
}

double Runden(Currency wert, int stellen) {
  const std::int64_t f = faktor(stellen);
  if (f == 0) return 0.0;
  // fromRaw(kScale / 2) is half a unit, so 0.5 is added in Currency arithmetic before Int cuts to
  // a whole number.
  const Currency skaliert = vb::Int(wert * f + Currency::fromRaw(Currency::kScale / 2));
  return skaliert.toDouble() / static_cast<double>(f);
}

std::string BisNullzeichen(std::string_view text) {
  const auto pos = text.find('\0');
  // A text without any NUL gives the empty text, not the whole text.
  if (pos == std::string_view::npos || pos == 0) return {};
  return std::string(text.substr(0, pos));
}

std::string Spalte12(std::string_view text) { return rechtsbuendig(text, 12); }
std::string Spalte14(std::string_view text) { return rechtsbuendig(text, 14); }
std::string Spalte24(std::string_view text) { return rechtsbuendig(text, 24); }
std::string Spalte28(std::string_view text) { return rechtsbuendig(text, 28); }
std::string Spalte48(std::string_view text) { return rechtsbuendig(text, 48); }

std::string Spalte32Links(std::string_view text) {
  const std::size_t laenge = utf8::length(text);
  if (laenge >= 32) return std::string(text);
  return std::string(text) + std::string(32 - laenge, ' ');
}

std::string MonatsName(int monat) {
  static const std::array<const char*, 12> namen = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  // Out-of-range months give the empty text instead of indexing outside the array.
  if (monat < 1 || monat > 12) return {};
  return namen[static_cast<std::size_t>(monat - 1)];
}

}  // namespace mv::rules
