#include "printouts/qt/tabelle_drucken.h"

#include <QPainter>

#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"
#include "printouts/tabellen_seite.h"

namespace mv::printouts {

calc::DruckAusgang TabelleDrucken(const calc::TabellenDruckblatt& blatt, QPrinter& drucker) {
  calc::DruckAusgang ausgang;
  drucker.setFullPage(false);
  drucker.setDocName(QString::fromStdString(blatt.Fenstertitel));
  const QRectF bereich = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
  QtSchriftmesser messer(drucker);
  const Tabellensatz satz = TabellenSeiteSetzen(blatt, messer, bereich.width(), bereich.height());
  if (!satz.passt) {
    ausgang.fehlernummer = 482;
    ausgang.fehler = satz.fehler;
    return ausgang;
  }
  QPainter painter;
  if (!painter.begin(&drucker)) {
    ausgang.fehlernummer = 482;
    ausgang.fehler = "Der Druckauftrag kann nicht begonnen werden";
    return ausgang;
  }
  SeiteMalen(painter, satz.seite, {});
  if (!painter.end() || drucker.printerState() == QPrinter::Error) {
    ausgang.fehlernummer = 482;
    ausgang.fehler = "Der Drucker hat den Auftrag nicht angenommen";
    return ausgang;
  }
  ausgang.gedruckt = true;
  return ausgang;
}

calc::DruckAusgang QtTabellenDrucker::drucken(const calc::TabellenDruckblatt& blatt) {
  QPrinter drucker(QPrinter::HighResolution);
  if (!einrichten_ || !einrichten_(drucker)) return {true, 0, {}};
  return TabelleDrucken(blatt, drucker);
}

}  // namespace mv::printouts
