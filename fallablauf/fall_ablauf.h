#pragma once
// The case commands of the program in one place, for the menus and buttons
// of the windows to call: save and save under (from any of the four main
// windows), load, reset, the two imports and the value row.
//
// Policies:
//  - One object per program run; it holds the main window, the benefit-module
//    window (reached through a function, since that window's object may be
//    made anew after an unload), the module variables and `FallNebenwerte`.
//  - Saving from the main window or the benefit-module window shows a failed
//    write in a message box and sets that window's caption after a save. The
//    results and effects windows get the result back and do both themselves.
//  - Each command is one of the sequences in mainwindow/ and modules/; this
//    file adds only this: loading and the imports first settle unsaved
//    changes of the current case (the ports' `UnsavedChanges`), and
//    "Abbrechen" there leaves everything as it was.
#include <functional>
#include <string>

#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "fallablauf/fall_speichern.h"
#include "fall/mitarbeiterdatei.h"
#include "mainwindow/verdienst.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"

namespace mv::fallablauf {

// Stores the four benefit amounts of an employee file in `b` (the employee
// import's share of this window).
std::function<void(const fall::Mitarbeiterdatei&)> MitarbeiterBausteinwerte(fall::BausteinZustand& b);

class Fallablauf {
 public:
  Fallablauf(mainwindow::Verdienst& verdienst, std::function<modules::Cafe&()> cafe, fall::BausteinZustand& bausteine,
             fall::FallNebenwerte& nebenwerte);

  // The whole case as the variables hold it.
  fall::Berechnungsfall Erfassen() const;

  // "Berechnungsfall &speichern" (false) and "... speichern &unter" (true).
  fallablauf::Speicherergebnis Speichern(fallablauf::Speicherfenster fenster, bool unterNeuemNamen);
  // "&Berechnungs&fall laden"; true when a case was loaded.
  bool Laden();
  // "Einträge &Löschen" and "&Neue Berechnung"; true when the user said Yes.
  bool EintraegeLoeschen();
  // "&Import Brevanto-Datei"; true when a profile was imported.
  bool ProfilImportieren();
  // "Import &Mitarbeiter-Datei"; true when an employee was imported.
  bool MitarbeiterImportieren();
  // "Köpfe für Wertereihe kopieren" and "Wertereihe kopieren": the text put on the clipboard.
  std::string WertereiheKoepfeKopieren();
  std::string WertereiheKopieren();

 private:
  // True when the current case may be given up.
  bool AenderungenGeklaert();
  mainwindow::Verdienst& v_;
  std::function<modules::Cafe&()> cafe_;
  fall::BausteinZustand& b_;
  fall::FallNebenwerte& n_;
};

}  // namespace mv::fallablauf
