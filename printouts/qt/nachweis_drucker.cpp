/*
 * Prints an employee or employer statement through Qt. drucken sends the older personnel-cost form
 * to its own printer. Otherwise it collects the statement data, refuses an employer statement
 * without a voucher name, sets up a high-resolution printer and hands it to NachweisDrucken.
 * NachweisDrucken measures fonts on that same printer, lays the page out, and loads logos and
 * paints only when the page fits; every failure comes back as a text.
 */
#include "printouts/qt/nachweis_drucker.h"

#include <map>

#include "printouts/arbeitgeber_nachweis.h"
#include "printouts/arbeitnehmer_nachweis.h"
#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::printouts {

Druckausgang NachweisDrucken(const Nachweisdaten& daten, results::Ergebnisformular formular, QPrinter& drucker,
                             const std::string& auftragsname, UserDialogs& hinweise) {
  Sanduhr sanduhr;
  Druckausgang ausgang;
  // Druckbereich must run before the layout: it names the job and leaves full-page mode, so the
  // setter gets the printable area in millimetres.
  const QRectF bereich = Druckbereich(drucker, auftragsname);
  QtSchriftmesser messer(drucker);
  // Only Arbeitgeber selects the employer setter; any other form value is laid out as the employee
  // statement.
  const Satzergebnis satz =
      formular == results::Ergebnisformular::Arbeitgeber
          ? ArbeitgeberNachweisSetzen(daten, messer, bereich.width(), bereich.height())
          : ArbeitnehmerNachweisSetzen(daten, messer, bereich.width(), bereich.height());
  ausgang.durchlaeufe = satz.durchlaeufe;
  ausgang.koerpergroesse = satz.koerpergroesse;
  if (!satz.passt) {
    ausgang.fehler = satz.fehler;
    return ausgang;
  }
  std::map<std::string, QImage> bilder;
  LogosLaden(satz.seite, bilder, hinweise, auftragsname);
  // Logos load only after the page fits, so a statement that does not fit raises no logo warnings;
  // a logo that could not be read is missing from bilder and is skipped when painting.
  if (const Auftragsergebnis job = SeiteDrucken(drucker, satz.seite, bilder); !job.gedruckt()) {
    // 482 is passed as the message number of the printer-problem text; a PDF file error comes back
    // as its own message.
    ausgang.fehler = Auftragsfehlertext(job, 482);
    return ausgang;
  }
  ausgang.gedruckt = true;
  return ausgang;
}

NachweisDrucker::NachweisDrucker(Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                                 UserDialogs& dialoge, Sammler sammeln, results::ErgebnisDrucker* altesFormular)
    : ziel_(ziel),
      drucker_(drucker),
      dateien_(dateien),
      dialoge_(dialoge),
      sammeln_(std::move(sammeln)),
      altesFormular_(altesFormular) {}

results::ErgebnisDrucker::Ergebnis NachweisDrucker::drucken(const results::Druckvorlage& vorlage,
                                                            const results::Druckauftrag& auftrag) {
  if (auftrag.formular == results::Ergebnisformular::Personalkosten) {
    if (altesFormular_ != nullptr) return altesFormular_->drucken(vorlage, auftrag);
    return {false, "Das alte Formular der Personalkostenübersicht kann nicht gedruckt werden."};
  }
  const Nachweisdaten daten = sammeln_(vorlage);
  // The guard comes before anything is asked or opened.
  if (auftrag.formular == results::Ergebnisformular::Arbeitgeber && daten.Warengutscheinname.empty()) {
    return {false, kMeldungGutscheinname};
  }
  QPrinter drucker(QPrinter::HighResolution);
  const Druckereinrichtung einrichtung =
      DruckerEinrichten(drucker, ziel_, drucker_, dateien_, "Nachweis als PDF-Datei speichern", auftrag.name);
  // A cancelled file dialog or a failed setup returns einrichtung.fehler as it is, before the
  // statement is laid out.
  if (!einrichtung.bereit) return {false, einrichtung.fehler};
  const Druckausgang ausgang = NachweisDrucken(daten, auftrag.formular, drucker, auftrag.name, dialoge_);
  return {ausgang.gedruckt, ausgang.fehler};
}

}  // namespace mv::printouts
