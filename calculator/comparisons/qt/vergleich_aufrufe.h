#pragma once
// How the calculator window runs the comparison and the solvers on Qt.
//
//  - The solvers: a `Loeser` (loeser.h) per calculator window over its
//    engine form and dialog port; its four entries are the commands
//    "Direkteingabe &Netto" (also a click on the net panel), "Direkteingabe
//    Netto (E&UR)", "Netto&einmalzahlung" and "&Personalkosten" (also a click
//    on the cost panel). `MitSanduhr` shows the wait pointer around one.
//  - "Vor&her/Nachher Altersvorsorge": `VorherNachherAltersvorsorge` runs the
//    comparison and, when it finished, shows `Vornach2` modally.
#include <QPrinter>
#include <filesystem>
#include <functional>
#include <string>

#include "calculator/comparisons/loeser.h"
#include "calculator/comparisons/vergleich_druckseite.h"
#include "calculator/comparisons/vergleichsspalten.h"
#include "calculator/comparisons/vorher_nachher.h"
#include "calculator/comparisons/vornach2.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"
#include "printouts/druckerauswahl.h"

class QWidget;

namespace mv::rechner {

// What the calculator window keeps for the comparison (one per window).
struct VergleichsRahmen {
  VergleichsRahmen(engine::LohnFormular& f, UserDialogs& d, Clipboard& a, FileDialogs& fd, Vergleichsspalten& s)
      : formular(f), dialoge(d), ablage(a), dateien(fd), spalten(s) {}
  engine::LohnFormular& formular;
  UserDialogs& dialoge;
  Clipboard& ablage;
  FileDialogs& dateien;
  Vergleichsspalten& spalten;
  VergleichsSchalter schalter;
  std::filesystem::path einstellungsdatei;  // where [VorNach] "Wahl" is read and written
  Druckfuss fuss;
  // Where "&Drucken" prints: the calculator's printer target (the printer
  // chosen in its file menu, else the system's default, else a PDF file);
  // null: no printer chosen, the system's printers.
  const printouts::Druckziel* druckziel = nullptr;
  const PrinterList* drucker = nullptr;
  // Kept with the calculator's income profile.
  int VergleichMerken = 0;
  std::string VergleichName;
  std::string VergleichUeberschrift;
  QWidget* eltern = nullptr;
  // Called with the window before it is shown modally (tests and the
  // screenshot tool close or photograph it); empty: the user closes it.
  std::function<void(class Vornach2Dialog&)> gezeigt;
};

// Runs one solver entry with the wait pointer.
Suchergebnis MitSanduhr(const std::function<Suchergebnis()>& eingabe);

// "Vor&her/Nachher Altersvorsorge". True when the window was shown.
bool VorherNachherAltersvorsorge(VergleichsRahmen& rahmen);

// Lays the page out on the printer and paints it; the printer-problem text
// when it fails ("" when printed).
std::string VergleichDrucken(Vornach2& fenster, const Druckfuss& fuss, QPrinter& drucker);

// The print button: the printer target's printer, or a PDF file the user
// names when there is none (cancelling prints nothing and reports nothing).
std::string VergleichDruckenAuf(Vornach2& fenster, const Druckfuss& fuss, const printouts::Druckziel& ziel,
                                const PrinterList& drucker, FileDialogs& dateien);

}  // namespace mv::rechner
