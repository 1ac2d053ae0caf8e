/*
 * Implements the helpers both statements share: reading table cells, capping amounts at the
 * year-table ceilings, and building percent and caption texts.
 */
#include "printouts/nachweis_hilfen.h"

#include "platform/number_text.h"
#include "printouts/nachweisrahmen.h"
#include "rules/geldtext.h"

namespace mv::printouts {

Currency TabellenBetrag(const results::Tabellenzelle& zelle) {
  // An unoccupied cell throws Nachweisfehler instead of yielding zero.
  if (!zelle.belegt) throw Nachweisfehler(kFehlerTyp, "Typen unverträglich: \"\"");
  return zelle.Betrag;
}

Currency Gedeckelt(Currency betrag, float grenze) {
  // The float ceiling becomes Currency before the comparison; for example, 6000 against a ceiling
  // of 5175 gives 5175.
  const Currency decke = vb::CCur(static_cast<double>(grenze));
  return betrag > decke ? decke : betrag;
}

float KrankenGrenze(const Nachweisdaten& d) { return d.SVTabellen.BBGKranken(d.rahmen.EingabeJahr, 0); }

float RentenGrenze(const Nachweisdaten& d) {
  return d.SVTabellen.BBGRente(d.rahmen.EingabeJahr, d.LandgruppeWahl, 0);
}

std::string ProzentText(float prozent) {
  std::string text = vb::Format(static_cast<double>(prozent), "0.000");
  const auto komma = text.find(',');
  while (text.size() > komma + 2 && text.back() == '0') text.pop_back();
  // The zero before the comma goes, also after a minus sign: "-0,5" becomes "-,5".
  if (text.rfind("0,", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0,", 0) == 0) text.erase(1, 1);
  return text;
}

std::string BRSGZuschussBeschriftung(const Nachweisdaten& d, const std::string& geldtextBasis) {
  if (d.BRSGBegrenzung == 1) return "AG-Zuschuss, neue Betriebsrente, gemäß BRSG:";
  return "AG-Zuschuss, neue Betriebsrente, " + ProzentText(d.AGZuschussProzent) + "% von " + geldtextBasis + ":";
}

// A text shorter than the prefix comes back whole from substr and so compares unequal.
bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

bool Werbebaustein(const Nachweisdaten& d) {
  return BeginntMit(d.SonstBauTxt, "Werb") && d.WeitererBausteinBetrag > Currency();
}

}  // namespace mv::printouts
