/*
 * Implements the dialog's field rules as pure text functions. Every numeric test goes through
 * FeldZahl, which wraps the German number reader and rejects NaN, infinities and amounts beyond
 * kGroessterBetrag. The change rules cut or replace text until it passes that test, and FeldWert
 * reads 0 for anything rejected.
 */
#include "calculator/settings/op_feldregeln.h"

#include <cmath>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::rechner {

std::optional<double> FeldZahl(std::string_view text) {
  const std::optional<double> zahl = vb::ParseGerman(text);
  // Rejecting out-of-range amounts here means that every text the rules keep numeric also converts
  // when the dialog closes.
  if (!zahl || !std::isfinite(*zahl) || std::fabs(*zahl) > kGroessterBetrag) return std::nullopt;
  return zahl;
}

double FeldWert(std::string_view text) { return FeldZahl(text).value_or(0.0); }

int TasteK1(int zeichen) {
  if (zeichen >= '0' && zeichen <= '9') return zeichen;
  if (zeichen == 8 || zeichen == ',' || zeichen == '.') return zeichen;
  return 0;
}

int TasteK2(int zeichen) { return zeichen == '"' ? '\'' : zeichen; }

int TasteMitVorzeichen(int zeichen) { return zeichen == '-' ? zeichen : TasteK1(zeichen); }

std::string RegelC1(std::string_view text) { return text.empty() ? std::string("0") : std::string(text); }

namespace {

// Cuts characters from the end while the text is not numeric; `halt` stops
// the cut at a text that may stand although it is not a number.
template <typename Halt>
std::string Zurueckschneiden(std::string_view text, Halt halt) {
  std::string t(text);
  while (!t.empty() && !halt(t) && !IstNumerisch(t)) t = utf8::dropRight(t, 1);
  return t.empty() ? std::string("0") : t;
}

}  // namespace

std::string RegelC2(std::string_view text) {
  return Zurueckschneiden(text, [](const std::string&) { return false; });
}

std::string RegelC4(std::string_view text) { return IstNumerisch(text) ? std::string(text) : std::string("0"); }

std::string RegelMitVorzeichen(std::string_view text) {
  // The halt keeps a lone "-" from being cut away, so "-x" becomes "-" and then "-0".
  std::string t = Zurueckschneiden(text, [](const std::string& s) { return s == "-"; });
  if (t == "." || t == "," || t == "-") t = "-0";
  return t;
}

std::string NameBereinigen(std::string_view text) {
  std::string t;
  t.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    t.push_back(c == '"' ? '\'' : c);
  }
  return t;
}

std::optional<Auswahl> NamensfeldAuswahl(std::string_view text) {
  const auto laenge = static_cast<int>(utf8::length(text));
  if (laenge == 0) return std::nullopt;
  // Counts characters, not bytes, so "Name:" gives {0, 4} and leaves the colon unselected.
  return Auswahl{0, laenge - 1};
}

}  // namespace mv::rechner
