/*
 * Holds the print rules of the results window: the job name built from the person's names, birth
 * date and save date, the statement chosen by view and form setting, and when the December 2015
 * warning applies.
 */
#include "results/druckauftrag.h"

#include "fall/berechnungsfall.h"
#include "platform/utf8.h"

namespace mv::results {

const char* const kDezember2015Warnung =
    "Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte Berücksichtigung der im Laufe des "
    "Jahres beschlossenen rückwirkenden Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des "
    "Entlastungsbetrages für Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine "
    "Lohnabrechnung aus dem Dezember 2015 nicht für in die Zukunft gerichtete Aussagen geeignet. Ausdruck und "
    "Verwendung im Rahmen einer Beratung wird nicht empfohlen! Soll trotzdem gedruckt werden?";

std::string Auftragsname(const AuftragsnamenAngaben& a) {
  const std::string geburt = fall::AuftragsGeburtsdatum(a.KundeGeburtsdatum);
  const std::string name = fall::AuftragsNamensteil(a.ANName);
  const std::string vorname = fall::AuftragsNamensteil(a.ANVorname);
  std::string titel;
  if (a.DateiNameDatum == 0) {
    // Without a birth date the name ends with the surname, not with a "_"
    // (a name of neither keeps the "_", never an empty job or a hidden file).
    titel = utf8::left(name, 20);
    if (!geburt.empty() || titel.empty()) titel += "_" + geburt;
  } else {
    // The "_" between surname and first name counts toward the 22, so a long surname crowds out
    // the first name.
    titel = utf8::left(name + "_" + vorname, 22) + (a.arbeitnehmerSicht ? "_E_" : "_G_") + a.SpeichDatum;
  }
  // Cleaning runs last, over the date and separators too.
  return fall::DateinameBereinigen(titel);
}

Ergebnisformular FormularFuer(bool arbeitnehmerSicht, int altesFormular) {
  // Form 1 wins over the view, so both views print the personnel-cost form.
  if (altesFormular == 1) return Ergebnisformular::Personalkosten;
  return arbeitnehmerSicht ? Ergebnisformular::Arbeitnehmer : Ergebnisformular::Arbeitgeber;
}

bool DruckWarnungNoetig(int jahrescode, int rechenMonat) { return jahrescode == 115 && rechenMonat == 12; }

}  // namespace mv::results
