/*
 * Turns a driver run into ordered NAME=VALUE text lines, and the sums the run started from into
 * six more. Zeilenname gives each result row its key part. Spalte and AGSpalte walk a column and
 * write only rows whose cell is filled. Zahl writes every amount with "." as decimal sign and two
 * places. Ausgabe fixes the line order: status, passes, before and after columns, single values,
 * employer view, module list, and last the equal-payout search with its column.
 */
#include "ausgabe.h"

#include <array>

#include "platform/number_text.h"

namespace mv::caseprobe {

std::string_view Zeilenname(int zeile) {
  // Indexed by row number. The empty entries are rows with no output name, and Spalte skips them
  // even when their cell is filled. If the list is shorter than kZeilenAnzahl, the remaining
  // entries are empty views as well.
  static constexpr std::array<std::string_view, driver::kZeilenAnzahl> kNamen{
      "Basisentgelt",       "Zuschlaege",      "AGVWLZuschuss",         "TarifEntgelt",
      "GeldwerterVorteil",  "EingesetzteBausteine", "Gesamtbrutto",    "SteuerpflBrutto",
      "SVBrutto",           "Lohnsteuer",      "ANPauschalsteuern",     "Solidaritaetszuschlag",
      "Kirchensteuer",      "Krankenversicherung", "Rentenversicherung", "Arbeitslosenversicherung",
      "Pflegeversicherung", "SonstBeAbzuege",  "UeberweisungVWL",       "Ueberweisung",
      "",                   "Lohnerhoehung",   "BAVAGZuschuss",         "Lohnaenderung",
      "BAVANUmwandlung",    "Wertkonto",       "BausteineVorher",       "Verfuegbar",
      "",                   ""};
  // A row outside 0 to kZeilenAnzahl-1 gets an empty name instead of reading past the array, so
  // callers treat it like an unnamed row.
  if (zeile < 0 || zeile >= driver::kZeilenAnzahl) return {};
  return kNamen[static_cast<std::size_t>(zeile)];
}

namespace {

std::string Zahl(Currency betrag) {
  // German text with "." thousands and "," decimals, turned into plain digits.
  std::string text = vb::Format(betrag, "0.00");
  // Only the decimal comma is swapped. The "0.00" pattern writes no thousands separator, so 1234.5
  // becomes "1234,50" and then "1234.50".
  for (char& zeichen : text)
    if (zeichen == ',') zeichen = '.';
  return text;
}

void Spalte(std::vector<std::string>& zeilen, const char* name, const driver::Ergebnisspalte& spalte, bool texte) {
  for (int i = 0; i < driver::kZeilenAnzahl; ++i) {
    const driver::Ergebniszelle& zelle = spalte[static_cast<std::size_t>(i)];
    // With texte each written row adds a second line carrying the cell's display text, as in
    // "vorher.Lohnsteuer=..." followed by "vorher.Lohnsteuer.text=...".
    if (!zelle.belegt() || Zeilenname(i).empty()) continue;
    const std::string schluessel = std::string(name) + "." + std::string(Zeilenname(i));
    zeilen.push_back(schluessel + "=" + Zahl(zelle.Betrag));
    if (texte) zeilen.push_back(schluessel + ".text=" + zelle.Text);
  }
}

void AGSpalte(std::vector<std::string>& zeilen, const char* name, const driver::Ergebnisspalte& spalte) {
  static constexpr std::array<std::string_view, 7> kNamen{"AGAnteilKV",     "AGAnteilRV",       "AGAnteilAV",
                                                          "AGAnteilPV",     "SonstigeKosten",   "BAValtAGZuschuss",
                                                          "Personalkosten"};
  // i - 13 maps the first employer row, row 13, to the first name. The seven names must therefore
  // stay in the order of the rows from AGAnteilKV to Personalkosten. Unfilled cells are left out.
  for (int i = driver::AGSichtZeilen::AGAnteilKV; i <= driver::AGSichtZeilen::Personalkosten; ++i) {
    const driver::Ergebniszelle& zelle = spalte[static_cast<std::size_t>(i)];
    if (!zelle.belegt()) continue;
    zeilen.push_back(std::string(name) + "." + std::string(kNamen[static_cast<std::size_t>(i - 13)]) + "=" +
                     Zahl(zelle.Betrag));
  }
}

std::string_view Ende(driver::Vergleichsende ende) {
  switch (ende) {
    case driver::Vergleichsende::Erreicht:
      return "erreicht";
    case driver::Vergleichsende::Grenze:
      return "grenze";
    case driver::Vergleichsende::BruttoAusserhalb:
      return "brutto_ausserhalb";
    case driver::Vergleichsende::Fehler:
      return "fehler";
    case driver::Vergleichsende::NichtGelaufen:
      break;
  }
  // NichtGelaufen and any value the switch does not list both give "keiner".
  return "keiner";
}

}  // namespace

std::vector<std::string> SummenAusgabe(const driver::TreiberEingaben& e) {
  const fall::BausteinZustand& b = e.bausteine;
  return {"summen.BausteinSumme=" + Zahl(b.BausteinSumme),
          "summen.ProzBarlohnminderung=" + Zahl(b.ProzBarlohnminderung),
          "summen.PauschsteuerAN=" + Zahl(b.PauschsteuerAN),
          "summen.PauschsteuerAG=" + Zahl(b.PauschsteuerAG),
          "summen.BAVANBetrag=" + Zahl(b.BAVANBetrag),
          "summen.BAVAGBetrag=" + Zahl(b.BAVAGBetrag)};
}

std::vector<std::string> Ausgabe(const driver::Laufausgang& lauf, bool texte) {
  std::vector<std::string> zeilen;
  // A run that did not finish yields only its status and message. None of its result fields are
  // read.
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

  // The employer's view.
  AGSpalte(zeilen, "agvorher", r.AGSichtVorher);
  AGSpalte(zeilen, "agnachher", r.AGSichtNachher);
  zeilen.push_back("BAValtPauschsteuerAG=" + Zahl(r.BAValtPauschsteuerAG));
  zeilen.push_back("ZuschlagPauschsteuerAG=" + Zahl(r.ZuschlagPauschsteuerAG));
  zeilen.push_back("BGBeitragVorher=" + Zahl(r.BGBeitragVorher));
  zeilen.push_back("BGBeitragNachher=" + Zahl(r.BGBeitragNachher));
  zeilen.push_back("GutscheinKartenKosten=" + Zahl(r.GutscheinKartenKosten));
  zeilen.push_back("BKVSVAufPraemie=" + Zahl(r.BKVSVAufPraemie));
  zeilen.push_back("BKVPauschsteuerAG=" + Zahl(r.BKVPauschsteuerAG));
  zeilen.push_back("AGSonstKostenDiff=" + Zahl(r.AGSonstKostenDiff));
  zeilen.push_back("EssenschecksGenutzt=" + std::to_string(r.EssenschecksGenutzt));

  // The module list.
  zeilen.push_back("BausteinAnzahl=" + std::to_string(r.Bausteine.BausteinAnzahl));
  zeilen.push_back("BausteinAnzahlKosten=" + std::to_string(r.Bausteine.BausteinAnzahlKosten));
  // Modules are numbered from 1 in the keys, so the first text becomes "baustein.1".
  for (std::size_t i = 0; i < r.Bausteine.BausteinTexte.size(); ++i)
    zeilen.push_back("baustein." + std::to_string(i + 1) + "=" + r.Bausteine.BausteinTexte[i]);

  // The equal-payout search.
  zeilen.push_back("vergleich.ende=" + std::string(Ende(r.VergleichEnde)));
  zeilen.push_back("vergleich.iterationen=" + std::to_string(r.VergleichIterationen));
  zeilen.push_back("VergleichsBrutto=" + Zahl(r.VergleichsBrutto));
  zeilen.push_back("VergleichIstwert=" + Zahl(r.VergleichIstwert));
  Spalte(zeilen, "vergleich", r.ErgebnisVergleich, texte);
  return zeilen;
}

}  // namespace mv::caseprobe
