#include "effects/qt/auswirkung_drucker.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <map>

#include "platform/druckerproblem.h"
#include "platform/qt/fensterhilfen.h"
#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::effects {

namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Problemtext(const std::string& beschreibung) { return DruckerProblemMeldung(482, beschreibung).text; }

}  // namespace

printouts::Druckausgang AuswirkungDrucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art, QPrinter& drucker,
                                          const std::string& auftragsname, UserDialogs& hinweise) {
  printouts::Druckausgang ausgang;
  // Repaints, not the user's input: a click now (closing the effects window
  // under its own print handler, a second print) waits until the job is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  {
    Sanduhr sanduhr;
    drucker.setDocName(q(auftragsname));
    drucker.setFullPage(false);
    const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
    printouts::QtSchriftmesser messer(drucker);
    const std::vector<printouts::Seite> seiten =
        AuswirkungBerichtSetzen(art, d, messer, bereich.width(), bereich.height());
    std::map<std::string, QImage> bilder;
    if (const printouts::Bild* logo = seiten.front().bild()) {
      std::string grund;
      if (auto bild = printouts::LogoLaden(logo->quelle, grund)) {
        bilder.emplace(logo->quelle, std::move(*bild));
      } else {
        hinweise.warn("Das Logo wird nicht gedruckt.\n" + grund, auftragsname);
      }
    }
    QPainter painter;
    if (!painter.begin(&drucker)) {
      ausgang.fehler = Problemtext("Der Druckauftrag kann nicht begonnen werden");
    } else {
      bool angenommen = true;
      for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0 && !drucker.newPage()) angenommen = false;
        printouts::SeiteMalen(painter, seiten[i], bilder);
      }
      if (!painter.end() || !angenommen || drucker.printerState() == QPrinter::Error) {
        ausgang.fehler = Problemtext("Der Drucker hat den Auftrag nicht angenommen");
      } else {
        ausgang.gedruckt = true;
      }
    }
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return ausgang;
}

AuswirkungDrucker::AuswirkungDrucker(printouts::Druckziel& ziel, const PrinterList& drucker, FileDialogs& dateien,
                                     UserDialogs& dialoge)
    : ziel_(ziel), drucker_(drucker), dateien_(dateien), dialoge_(dialoge) {}

std::string AuswirkungDrucker::drucken(const AuswirkungBerichtDaten& d, Auswirkungsbericht art,
                                       const std::string& auftragsname) {
  QPrinter drucker(QPrinter::HighResolution);
  const printouts::Druckereinrichtung einrichtung = printouts::DruckerEinrichten(
      drucker, ziel_, drucker_, dateien_, "Sozialversicherungsauswirkung als PDF-Datei speichern", auftragsname,
      printouts::Papier::WieAmDrucker);
  if (!einrichtung.bereit) return einrichtung.fehler;
  return AuswirkungDrucken(d, art, drucker, auftragsname, dialoge_).fehler;
}

}  // namespace mv::effects
