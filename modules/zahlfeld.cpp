/*
 * Reads a box's text as a German number after trimming blanks and stripping one trailing unit, and
 * writes a value back only when the shown number differs, so that change handlers do not run
 * needlessly. Typed keys are filtered per box. The two setters call changed() only when the value
 * really changes.
 */
#include "modules/zahlfeld.h"

#include <cmath>

#include "platform/number_text.h"

namespace mv::modules {

// Each filter admits the keys of the one before it plus more; 8 is backspace, 13 is Enter, and a
// value outside the enum lets everything pass.
bool TasteErlaubt(Tastenfilter filter, char32_t zeichen) {
  const bool ziffer = zeichen >= U'0' && zeichen <= U'9';
  switch (filter) {
    case Tastenfilter::Keiner:
      return true;
    case Tastenfilter::Standard:
      return ziffer || zeichen == 8 || zeichen == U',';
    case Tastenfilter::MitPunkt:
      return ziffer || zeichen == 8 || zeichen == U',' || zeichen == U'.';
    case Tastenfilter::Registerleiste:
      return ziffer || zeichen == 8 || zeichen == U',' || zeichen == U'.' || zeichen == 13;
  }
  return true;
}

Zahlfeld::Zahlfeld(Anzeigeformat anzeige, Tastenfilter tasten) : Anzeige(anzeige), Tasten(tasten) {
  Haken.setVisible(false);
}

void Zahlfeld::setReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  changed();
}

void Zahlfeld::setMaxLength(int maxLength) {
  if (maxLength == maxLength_) return;
  maxLength_ = maxLength;
  changed();
}

// An empty or non-numeric text reads as 0, so "abc" and "" both give 0.
double Zahlfeld::Wert() const { return ZahlAusText(text()).value_or(0.0); }

Currency Zahlfeld::Geldwert() const { return vb::CCur(Wert()); }

// Writing the value already shown runs no change handler, because setText is skipped.
void Zahlfeld::WertSetzen(double wert) {
  const auto gezeigt = ZahlAusText(text());
  if (gezeigt && *gezeigt == wert) return;
  setText(Zahltext(wert));
}

// Compares at currency precision, so a shown number that converts to the same Currency counts as
// unchanged and no text is written.
void Zahlfeld::WertSetzen(Currency wert) {
  const auto gezeigt = ZahlAusText(text());
  if (gezeigt && vb::CCur(*gezeigt) == wert) return;
  setText(Zahltext(wert));
}

void Zahlfeld::LeerAufNull() {
  if (text().empty()) setText("0");
}

void Zahlfeld::ListeErgaenzen(const std::vector<std::string>& eintraege) {
  for (const auto& eintrag : eintraege) addItem(eintrag);
}

void KlickLabel::click() {
  if (enabled() && visible()) runHandler(onClick);
}

// Trims blanks and tabs, strips only the first matching unit of €, EUR or %, then trims again: "
// 2,5 % " becomes "2,5" before vb::ParseGerman reads it.
std::optional<double> ZahlAusText(std::string_view text) {
  std::string_view t = text;
  auto blankWeg = [&t] {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  };
  blankWeg();
  for (std::string_view einheit : {std::string_view("€"), std::string_view("EUR"), std::string_view("%")}) {
    if (t.size() >= einheit.size() && t.substr(t.size() - einheit.size()) == einheit) {
      t.remove_suffix(einheit.size());
      blankWeg();
      break;
    }
  }
  return vb::ParseGerman(t);
}

std::string Zahltext(Currency betrag) {
  // Four decimals at most: the double of a currency value prints back exactly
  // within fifteen significant digits.
  return vb::DoubleText(betrag.toDouble());
}

std::string Zahltext(double wert) { return vb::DoubleText(wert); }

}  // namespace mv::modules
