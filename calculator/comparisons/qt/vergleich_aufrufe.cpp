/*
 * Runs the before/after pension comparison and prints its result. VorherNachherAltersvorsorge
 * computes the data behind a wait cursor and reads the last chosen route from the settings file.
 * It then builds a Vornach2 model whose callbacks save the route, loads and opens the model, and
 * shows a Vornach2Dialog. That dialog's print action goes through VergleichDruckenAuf to
 * VergleichDrucken.
 */
#include "calculator/comparisons/qt/vergleich_aufrufe.h"

#include <QCursor>
#include <QGuiApplication>
#include <exception>
#include <map>

#include "calculator/comparisons/qt/vornach2_dialog.h"
#include "platform/druckerproblem.h"
#include "platform/profile_file.h"
#include "platform/qt/fensterhilfen.h"
#include "platform/qt/qt_ports.h"
#include "printouts/qt/druckziel_einrichten.h"
#include "printouts/qt/qt_schriftmesser.h"
#include "printouts/qt/seite_malen.h"

namespace mv::rechner {

// The Sanduhr object spans exactly the call of eingabe.
Suchergebnis MitSanduhr(const std::function<Suchergebnis()>& eingabe) {
  Sanduhr sanduhr;
  return eingabe();
}

// Returns an error text. An exception while laying out the page becomes problem message 13 with
// the exception's text; otherwise the print result is turned into text by Auftragsfehlertext,
// given 482.
std::string VergleichDrucken(Vornach2& fenster, const Druckfuss& fuss, QPrinter& drucker) {
  Sanduhr sanduhr;
  const QRectF bereich = printouts::Druckbereich(drucker, "Vorher-Nachher-Vergleich");
  printouts::QtSchriftmesser messer(drucker);
  printouts::Seite seite;
  try {
    seite = VergleichDruckseite(fenster, fuss, messer, bereich.width(), bereich.height());
  } catch (const std::exception& fehler) {
    return DruckerProblemMeldung(13, fehler.what()).text;
  }
  return printouts::Auftragsfehlertext(printouts::SeiteDrucken(drucker, seite), 482);
}

std::string VergleichDruckenAuf(Vornach2& fenster, const Druckfuss& fuss, const printouts::Druckziel& ziel,
                                const PrinterList& liste, FileDialogs& dateien) {
  QPrinter drucker(QPrinter::HighResolution);
  const printouts::Druckereinrichtung einrichtung = printouts::DruckerEinrichten(
      drucker, ziel, liste, dateien, "Vergleich als PDF-Datei speichern", "Vorher-Nachher-Vergleich");
  // When the setup is not ready, its error text is returned and nothing is printed.
  if (!einrichtung.bereit) return einrichtung.fehler;
  return VergleichDrucken(fenster, fuss, drucker);
}

bool VorherNachherAltersvorsorge(VergleichsRahmen& r) {
  std::optional<Vornachdaten> daten;
  {
    Sanduhr sanduhr;
    VorherNachher lauf(r.formular, r.dialoge, r.spalten, r.schalter);
    daten = lauf.mnuvornach_Click();
  }
  if (!daten) return false;
  // Without a settings file the route is "0". Otherwise at most three characters are read,
  // defaulting to "0".
  const std::string wahl = r.einstellungsdatei.empty()
                               ? std::string("0")
                               : readIniString(r.einstellungsdatei, "VorNach", "Wahl", "0", MaxChars{3});
  Vornach2Umgebung umgebung{r.dialoge,
                            r.ablage,
                            r.spalten,
                            wahl,
                            [&r](int route) {
                              // The callback saves a newly chosen route, does nothing without a
                              // settings file, and reports a failed write as a warning.
                              if (r.einstellungsdatei.empty()) return;
                              const FileResult ergebnis =
                                  writeIniString(r.einstellungsdatei, "VorNach", "Wahl", std::to_string(route));
                              if (!ergebnis) r.dialoge.warn(ergebnis.error, "Einstellungen");
                            },
                            &r.VergleichMerken,
                            &r.VergleichName,
                            &r.VergleichUeberschrift};
  Vornach2 modell(std::move(*daten), std::move(umgebung));
  // The model is loaded before it is opened.
  modell.Laden();
  modell.Oeffnen();
  Vornach2Dialog dialog(modell, r.ablage,
                        [&r](Vornach2& w) {
                          // These fall back to the system printers and an empty print target when
                          // the frame supplies none; both are locals that live only for this print
                          // call.
                          const QtPrinterList systemdrucker;
                          const printouts::Druckziel keinesGewaehlt;
                          return VergleichDruckenAuf(w, r.fuss, r.druckziel ? *r.druckziel : keinesGewaehlt,
                                                     r.drucker ? *r.drucker : systemdrucker, r.dateien);
                        },
                        r.eltern);
  if (r.gezeigt) r.gezeigt(dialog);
  // The callback may already have closed the model, in which case the dialog is not run. True is
  // returned either way once data existed.
  if (!modell.geschlossen) dialog.exec();
  return true;
}

}  // namespace mv::rechner
