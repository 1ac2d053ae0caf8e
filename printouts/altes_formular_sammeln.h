#pragma once
// Gathers what the older result form reads at the moment of printing: the
// table of the result run in the view shown (row captions, and the cells made
// into text here, where they are printed), the header texts, logo and chart
// the results window holds (`results::Druckvorlage`), the inputs and module
// list of that run, the settings, and the occupational status and
// company-pension route as the main window lists them.
//
// Policies:
//  - Case values that the run used come from the run's own inputs, as for
//    the statements, so the header describes the case the table was computed
//    for even when a window was changed since.
//  - The logo is the picture the results window loaded (none when it found
//    no file or could not read it).
#include <string>

#include "driver/ergebnis_zeilen.h"
#include "driver/treiber_eingaben.h"
#include "printouts/altes_formular.h"
#include "results/druckvorlage.h"

namespace mv::printouts {

// The main window's lists the form names as they stand.
struct Hauptfenstertexte {
  int StatusIndex = 0;         // Verdienst.StatusCash: list index, -1 none chosen
  std::string StatusText;      // its chosen entry
  std::string BAValtWeg;       // Verdienst.Combo3: route of the existing company pension
};

struct AltesFormularQuellen {
  results::Druckvorlage vorlage;
  const driver::TreiberEingaben& lauf;   // the inputs of the run the window shows
  const driver::Ergebnisse& ergebnisse;  // what that run kept
  Hauptfenstertexte texte;
  std::string heute;                     // "dd.mm.yyyy"
};

AltesFormularDaten AltesFormularSammeln(const AltesFormularQuellen& q);

}  // namespace mv::printouts
