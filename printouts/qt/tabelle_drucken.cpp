/*
 * Prints the wage-tax table. QtTabellenDrucker sets up the printer or PDF target, then
 * TabelleDrucken lays the sheet out with the device's own metrics. It paints the sheet only when
 * it fits and returns failures as a numbered message in calc::DruckAusgang.
 */
#include "printouts/qt/tabelle_drucken.h"

#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"
#include "printouts/tabellen_seite.h"

namespace mv::printouts {

calc::DruckAusgang TabelleDrucken(const calc::TabellenDruckblatt& blatt, QPrinter& drucker) {
  calc::DruckAusgang ausgang;
  const QRectF bereich = Druckbereich(drucker, blatt.Fenstertitel);
  QtSchriftmesser messer(drucker);
  const Tabellensatz satz = TabellenSeiteSetzen(blatt, messer, bereich.width(), bereich.height());
  if (!satz.passt) {
    ausgang.fehlernummer = 482;
    ausgang.fehler = satz.fehler;
    return ausgang;
  }
  // A failed job hands back both the printer reason and the PDF file message; no combined text is
  // formed here.
  if (Auftragsergebnis job = SeiteDrucken(drucker, satz.seite); !job.gedruckt()) {
    ausgang.fehlernummer = 482;
    ausgang.fehler = std::move(job.grund);
    ausgang.dateifehler = std::move(job.dateifehler);
    return ausgang;
  }
  ausgang.gedruckt = true;
  return ausgang;
}

calc::DruckAusgang QtTabellenDrucker::drucken(const calc::TabellenDruckblatt& blatt) {
  QPrinter drucker(QPrinter::HighResolution);
  const Druckereinrichtung einrichtung =
      DruckerEinrichten(drucker, ziel_, drucker_, dateien_, "Tabelle als PDF-Datei speichern", "Lohnsteuertabelle");
  if (!einrichtung.bereit) {
    // An empty reason means the user cancelled, which counts as done so that no error is shown.
    if (einrichtung.grund.empty()) return {true, 0, {}, {}};  // the user cancelled
    return {false, einrichtung.fehlernummer, einrichtung.grund, {}};
  }
  return TabelleDrucken(blatt, drucker);
}

}  // namespace mv::printouts
