#include "ausgabe.h"

#include <array>

#include "platform/number_text.h"

namespace mv::caseprobe {

std::string_view Zeilenname(int zeile) {
  static constexpr std::array<std::string_view, driver::kZeilenAnzahl> kNamen{
      "Basisentgelt",       "Zuschlaege",      "AGVWLZuschuss",         "TarifEntgelt",
      "GeldwerterVorteil",  "EingesetzteBausteine", "Gesamtbrutto",    "SteuerpflBrutto",
      "SVBrutto",           "Lohnsteuer",      "ANPauschalsteuern",     "Solidaritaetszuschlag",
      "Kirchensteuer",      "Krankenversicherung", "Rentenversicherung", "Arbeitslosenversicherung",
      "Pflegeversicherung", "SonstBeAbzuege",  "UeberweisungVWL",       "Ueberweisung",
      "",                   "Lohnerhoehung",   "BAVAGZuschuss",         "Lohnaenderung",
      "BAVANUmwandlung",    "Wertkonto",       "BausteineVorher",       "Verfuegbar",
      "",                   ""};
  if (zeile < 0 || zeile >= driver::kZeilenAnzahl) return {};
  return kNamen[static_cast<std::size_t>(zeile)];
}

namespace {

std::string Zahl(Currency betrag) {
  // German text with "." thousands and "," decimals, turned into plain digits.
  std::string text = vb::Format(betrag, "0.00");
  for (char& zeichen : text)
    if (zeichen == ',') zeichen = '.';
  return text;
}

void Spalte(std::vector<std::string>& zeilen, const char* name, const driver::Ergebnisspalte& spalte, bool texte) {
  for (int i = 0; i < driver::kZeilenAnzahl; ++i) {
    const driver::Ergebniszelle& zelle = spalte[static_cast<std::size_t>(i)];
    if (!zelle.belegt() || Zeilenname(i).empty()) continue;
    const std::string schluessel = std::string(name) + "." + std::string(Zeilenname(i));
    zeilen.push_back(schluessel + "=" + Zahl(zelle.Betrag));
    if (texte) zeilen.push_back(schluessel + ".text=" + zelle.Text);
  }
}

}  // namespace

std::vector<std::string> Ausgabe(const driver::Laufausgang& lauf, bool texte) {
  std::vector<std::string> zeilen;
  if (!lauf.fertig) {
    zeilen.push_back("status=abgebrochen");
    zeilen.push_back("meldung=" + lauf.meldung);
    return zeilen;
  }
  const driver::Ergebnisse& r = lauf.ergebnisse;
  zeilen.push_back("status=berechnet");
  zeilen.push_back("durchlaeufe=" + std::to_string(lauf.durchlaeufe));
  Spalte(zeilen, "vorher", r.ErgebnisVorher, texte);
  Spalte(zeilen, "nachher", r.ErgebnisNachher, texte);
  zeilen.push_back("NettoVorher=" + Zahl(r.NettoVorher));
  zeilen.push_back("KammerbeitragVorher=" + Zahl(r.KammerbeitragVorher));
  zeilen.push_back("KammerbeitragNachher=" + Zahl(r.KammerbeitragNachher));
  zeilen.push_back("VergleichZielwert=" + Zahl(r.VergleichZielwert));
  return zeilen;
}

}  // namespace mv::caseprobe
