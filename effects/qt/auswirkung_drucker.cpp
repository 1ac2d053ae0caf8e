/*
 * Prints an effects report in two stages. AuswirkungDrucker::drucken sets up a high-resolution
 * QPrinter from the stored print target, the printer list and the file dialogs. Only when that
 * set-up is ready does it hand the printer to AuswirkungDrucken. That function measures text with
 * the printer's own fonts, lays the pages out to the printable area, loads their logos and paints
 * them, turning a failed job into a message. The caller gets back either the set-up's message or
 * the job's message.
 */
#include "effects/qt/auswirkung_drucker.h"

#include <QCoreApplication>
#include <map>

#include "platform/qt/fensterhilfen.h"
#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::effects {

printouts::Druckausgang AuswirkungDrucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art, QPrinter& drucker,
                                          const std::string& auftragsname, UserDialogs& hinweise) {
  printouts::Druckausgang ausgang;
  // Repaints, not the user's input: a click now (closing the effects window
  // under its own print handler, a second print) waits until the job is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  {
    // The hourglass lives only inside this block, so it is gone before the second processEvents
    // runs.
    Sanduhr sanduhr;
    const QRectF bereich = printouts::Druckbereich(drucker, auftragsname);
    // Measuring with the printer's metrics keeps the layout in the same units and fonts the pages
    // are later painted with.
    printouts::QtSchriftmesser messer(drucker);
    const std::vector<printouts::Seite> seiten =
        AuswirkungBerichtSetzen(art, d, messer, bereich.width(), bereich.height());
    // Logos are keyed by name; a logo that cannot be read is reported through hinweise and left
    // out of the page.
    std::map<std::string, QImage> bilder;
    printouts::LogosLaden(seiten, bilder, hinweise, auftragsname);
    if (const Auftragsergebnis job = printouts::SeitenDrucken(drucker, seiten, bilder); !job.gedruckt()) {
      ausgang.fehler = printouts::Auftragsfehlertext(job, 482);
    } else {
      ausgang.gedruckt = true;
    }
  }
  // Runs the pending repaints once more after the job, still holding back the user's input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return ausgang;
}

AuswirkungDrucker::AuswirkungDrucker(printouts::Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                                     UserDialogs& dialoge)
    : ziel_(ziel), drucker_(drucker), dateien_(dateien), dialoge_(dialoge) {}

std::string AuswirkungDrucker::drucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art,
                                       const std::string& auftragsname) {
  // HighResolution gives layout and painting the printer's full device resolution.
  QPrinter drucker(QPrinter::HighResolution);
  const printouts::Druckereinrichtung einrichtung = printouts::DruckerEinrichten(
      drucker, ziel_, drucker_, dateien_, "Sozialversicherungsauswirkung als PDF-Datei speichern", auftragsname,
      printouts::Papier::WieAmDrucker);
  // When the set-up is not ready, nothing is laid out and the set-up's own message is returned.
  if (!einrichtung.bereit) return einrichtung.fehler;
  return AuswirkungDrucken(d, art, drucker, auftragsname, dialoge_).fehler;
}

}  // namespace mv::effects
