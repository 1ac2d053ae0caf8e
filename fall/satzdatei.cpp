/*
 * Splits the program's value files into records and reads their numbers strictly. SatzzeilenLesen
 * walks the bytes once to count items and find line ends outside quotes. It hands each line's
 * bytes to zeileLesen, which runs its own ValueReader over them unless the count is over the
 * limit. The strict readers build on IstZahltext and StrengDoppelt. An empty item reads as 0, and
 * text that is not a complete number, or lies outside the target type, gives nullopt.
 * EinfachFuerDatei prepares a Single for writing as the Double of its shortest decimal text.
 */
#include "fall/satzdatei.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/number_text.h"

namespace mv::fall {
namespace {

// CR and LF act as item separators here just like a comma; the scan in SatzzeilenLesen decides
// which of them end a record.
bool istTrenner(char c) { return c == ',' || c == '\r' || c == '\n'; }
bool istLeer(char c) { return c == ' ' || c == '\t'; }
bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Only blanks and tabs are trimmed, the same set the scanner skips.
std::string ohneLeerraum(std::string_view text) {
  std::size_t anfang = 0;
  std::size_t ende = text.size();
  while (anfang < ende && istLeer(text[anfang])) ++anfang;
  while (ende > anfang && istLeer(text[ende - 1])) --ende;
  return std::string(text.substr(anfang, ende - anfang));
}

// The items of a line the reader takes, or only their count when there are
// more than it takes.
Satzzeile zeileLesen(std::string_view bytes, bool abgeschlossen, std::size_t anzahl, std::size_t hoechstensWerte) {
  Satzzeile zeile;
  zeile.abgeschlossen = abgeschlossen;
  zeile.anzahl = anzahl;
  // An over-long line returns only its count, with werte left empty, so no item of it is ever
  // allocated.
  if (anzahl > hoechstensWerte) return zeile;
  zeile.werte.reserve(anzahl);
  ValueReader leser(bytes);
  while (auto item = leser.next()) zeile.werte.push_back(std::move(*item));
  return zeile;
}

}  // namespace

std::vector<Satzzeile> SatzzeilenLesen(std::string_view bytes, std::size_t hoechstensZeilen,
                                       std::size_t hoechstensWerte) {
  std::vector<Satzzeile> zeilen;
  // A limit of zero lines returns at once, without scanning.
  if (hoechstensZeilen == 0) return zeilen;
  const std::size_t n = bytes.size();
  std::size_t pos = 0;
  std::size_t zeilenAnfang = 0;
  std::size_t anzahl = 0;
  // Walks the items the way ValueReader takes them, to count them and to find
  // the line ends that lie outside quotes.
  while (pos < n) {
    while (pos < n && istLeer(bytes[pos])) ++pos;
    if (pos < n && bytes[pos] == '"') {
      // An unclosed quote runs to the end of the bytes: the rest of the file becomes one item of
      // an open last line.
      const std::size_t schluss = bytes.find('"', pos + 1);
      pos = schluss == std::string_view::npos ? n : schluss + 1;
    }
    while (pos < n && !istTrenner(bytes[pos])) ++pos;
    // Empty items count too: "a,\r\n" is a line of 2 items.
    ++anzahl;
    // The last item had no separator after it, so the line is left open and added after the loop
    // with abgeschlossen false.
    if (pos >= n) break;
    const char trenner = bytes[pos++];
    if (trenner == ',') continue;
    // CR LF is one line end, and a lone CR or LF ends a line too: "1,2\r\n3" gives a closed line
    // of 2 items, then an open line of 1.
    if (trenner == '\r' && pos < n && bytes[pos] == '\n') ++pos;
    zeilen.push_back(zeileLesen(bytes.substr(zeilenAnfang, pos - zeilenAnfang), true, anzahl, hoechstensWerte));
    zeilenAnfang = pos;
    anzahl = 0;
    // Once the limit is reached, the rest of the bytes is not scanned.
    if (zeilen.size() == hoechstensZeilen) return zeilen;
  }
  // A file that ends right after a line end adds no empty line; only leftover bytes form an open
  // last line.
  if (zeilenAnfang < n)
    zeilen.push_back(zeileLesen(bytes.substr(zeilenAnfang), false, anzahl, hoechstensWerte));
  return zeilen;
}

bool EnthaeltNullbyte(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

// Worked cases: "-1.5E+07" and " 01 " pass; ".", "+", "1E", "12a" and "1.2.3" fail.
bool IstZahltext(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && istLeer(text[i])) ++i;
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  bool ziffer = false;
  bool punkt = false;
  for (; i < n; ++i) {
    if (istZiffer(text[i])) {
      ziffer = true;
    } else if (text[i] == '.' && !punkt) {
      punkt = true;
    } else {
      break;
    }
  }
  // A lone sign or dot has no digit and is no number.
  if (!ziffer) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t anfang = i;
    while (i < n && istZiffer(text[i])) ++i;
    // An exponent letter must be followed by at least one digit.
    if (i == anfang) return false;
  }
  while (i < n && istLeer(text[i])) ++i;
  // Only trailing blanks may follow the number.
  return i == n;
}

double EinfachFuerDatei(float wert) {
  char text[32];
  // to_chars without a precision gives the shortest text that reads back as the same float, e.g.
  // 18.6f as "18.6"; parsing that text as a double gives 18.6 instead of 18.6000003814697.
  const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert);
  if (fehler != std::errc()) return 0.0;
  double doppelt = 0.0;
  std::from_chars(text, ende, doppelt);
  return doppelt;
}

std::optional<double> StrengDoppelt(const ValueItem& item) {
  // An empty item is 0, matching the policy for empty number positions.
  if (item.kind == ValueItem::Kind::Empty) return 0.0;
  if (!IstZahltext(item.text)) return std::nullopt;
  const double wert = vb::Val(item.text);
  // Val gives 0 for a number beyond the range of a Double.
  if (wert == 0.0 && std::strtod(ohneLeerraum(item.text).c_str(), nullptr) != 0.0) return std::nullopt;
  return wert;
}

std::optional<float> StrengEinfach(const ValueItem& item) {
  const auto wert = StrengDoppelt(item);
  if (!wert) return std::nullopt;
  return singleFromDouble(*wert);
}

std::optional<int> StrengGanzzahl(const ValueItem& item) {
  const auto wert = StrengDoppelt(item);
  if (!wert) return std::nullopt;
  try {
    // vb::CInt throws overflow_error outside the Integer range, so "40000" gives nullopt.
    return vb::CInt(*wert);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

std::optional<Currency> StrengGeld(const ValueItem& item) {
  if (item.kind == ValueItem::Kind::Empty) return Currency();
  if (!IstZahltext(item.text)) return std::nullopt;
  // The trimmed text is first tried as an exact Currency; only when that gives nothing does the
  // value go through a Double and vb::CCur.
  if (auto genau = Currency::parse(ohneLeerraum(item.text))) return genau;
  const auto wert = StrengDoppelt(item);
  if (!wert) return std::nullopt;
  try {
    return vb::CCur(*wert);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

}  // namespace mv::fall
