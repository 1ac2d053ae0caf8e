/*
 * Prints the older result form in one pass. drucken gets the data from the results template
 * through the Sammler and sets the printer up for the current target on the printer's own paper.
 * AltesFormularDrucken then decodes the chart, lays the pages out with the device's metrics, loads
 * the logos and paints all pages in one job. A failed setup or job returns its error text; a
 * cancelled PDF dialog returns not printed with an empty text.
 */
#include "printouts/qt/altes_formular_drucker.h"

#include <QCoreApplication>
#include <map>

#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::printouts {

Druckausgang AltesFormularDrucken(const AltesFormularDaten& daten, const std::vector<std::uint8_t>& diagramm,
                                  QPrinter& drucker, const std::string& auftragsname, UserDialogs& hinweise) {
  Sanduhr sanduhr;
  Druckausgang ausgang;
  const QRectF bereich = Druckbereich(drucker, auftragsname);
  QtSchriftmesser messer(drucker);
  // Copied so the chart flag can be switched off without touching the caller's data.
  AltesFormularDaten d = daten;
  std::map<std::string, QImage> bilder;
  if (d.DiagrammBild) {
    QImage bild;
    // The chart must decode as PNG. Empty bytes or unreadable data clear DiagrammBild, so the
    // layout leaves the chart out.
    if (!diagramm.empty() && bild.loadFromData(diagramm.data(), static_cast<int>(diagramm.size()), "PNG")) {
      bilder.emplace(kDiagrammQuelle, std::move(bild));
    } else {
      d.DiagrammBild = false;
    }
  }
  const std::vector<Seite> seiten = AltesFormularSetzen(d, messer, bereich.width(), bereich.height());
  LogosLaden(seiten, bilder, hinweise, auftragsname);
  if (const Auftragsergebnis job = SeitenDrucken(drucker, seiten, bilder); !job.gedruckt()) {
    ausgang.fehler = Auftragsfehlertext(job, 482);
    return ausgang;
  }
  ausgang.gedruckt = true;
  // The form is always laid out once; there is no shrinking loop.
  ausgang.durchlaeufe = 1;
  return ausgang;
}

AltesFormularDrucker::AltesFormularDrucker(Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                                           UserDialogs& dialoge, Sammler sammeln)
    : ziel_(ziel), drucker_(drucker), dateien_(dateien), dialoge_(dialoge), sammeln_(std::move(sammeln)) {}

results::ErgebnisDrucker::Ergebnis AltesFormularDrucker::drucken(const results::Druckvorlage& vorlage,
                                                                 const results::Druckauftrag& auftrag) {
  const AltesFormularDaten daten = sammeln_(vorlage);
  QPrinter drucker(QPrinter::HighResolution);
  const Druckereinrichtung einrichtung = DruckerEinrichten(
      drucker, ziel_, drucker_, dateien_, "Übersicht als PDF-Datei speichern", auftrag.name, Papier::WieAmDrucker);
  // A cancelled PDF dialog arrives here with an empty fehler, so nothing is reported.
  if (!einrichtung.bereit) return {false, einrichtung.fehler};
  // Pending repaints run once before the job and once after it; the user's
  // input waits until the print command has returned.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const Druckausgang ausgang = AltesFormularDrucken(daten, auftrag.diagrammbild, drucker, auftrag.name, dialoge_);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return {ausgang.gedruckt, ausgang.fehler};
}

}  // namespace mv::printouts
