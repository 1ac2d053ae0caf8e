#include "results/druckauftrag.h"

#include "fall/berechnungsfall.h"
#include "platform/utf8.h"

namespace mv::results {

namespace {

// The first three blanks, from the left, become "_"; a fourth stays.
std::string BlankeErsetzen(std::string text) {
  int ersetzt = 0;
  for (char& c : text) {
    if (ersetzt == 3) break;
    if (c == ' ') {
      c = '_';
      ++ersetzt;
    }
  }
  return text;
}

// A date written day.month.year has its points at characters 3 and 6.
std::string GeburtsdatumFuerNamen(const std::string& datum) {
  if (datum.empty()) return datum;
  const std::size_t laenge = utf8::length(datum);
  std::string ergebnis;
  for (std::size_t i = 1; i <= laenge; ++i) {
    ergebnis += (i == 3 || i == 6) ? std::string("_") : utf8::mid(datum, i, 1);
  }
  return ergebnis;
}

}  // namespace

const char* const kDezember2015Warnung =
    "Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte Berücksichtigung der im Laufe des "
    "Jahres beschlossenen rückwirkenden Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des "
    "Entlastungsbetrages für Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine "
    "Lohnabrechnung aus dem Dezember 2015 nicht für in die Zukunft gerichtete Aussagen geeignet. Ausdruck und "
    "Verwendung im Rahmen einer Beratung wird nicht empfohlen! Soll trotzdem gedruckt werden?";

std::string Auftragsname(const AuftragsnamenAngaben& a) {
  const std::string geburt = GeburtsdatumFuerNamen(a.KundeGeburtsdatum);
  const std::string name = BlankeErsetzen(a.ANName);
  const std::string vorname = BlankeErsetzen(a.ANVorname);
  std::string titel;
  if (a.DateiNameDatum == 0) {
    titel = utf8::left(name, 20) + "_" + geburt;
  } else {
    titel = utf8::left(name + "_" + vorname, 22) + (a.arbeitnehmerSicht ? "_E_" : "_G_") + a.SpeichDatum;
  }
  return fall::DateinameBereinigen(titel);
}

Ergebnisformular FormularFuer(bool arbeitnehmerSicht, int altesFormular) {
  if (altesFormular == 1) return Ergebnisformular::Personalkosten;
  return arbeitnehmerSicht ? Ergebnisformular::Arbeitnehmer : Ergebnisformular::Arbeitgeber;
}

bool DruckWarnungNoetig(int jahrescode, int rechenMonat) { return jahrescode == 115 && rechenMonat == 12; }

}  // namespace mv::results
