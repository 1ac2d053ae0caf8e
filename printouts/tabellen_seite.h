#pragma once
// The printed wage-tax table of the calculator's table window as a page:
// the window caption and the two titles in Arial 12 bold, an empty line,
// then the header row (bold) and the rows in Courier New, at 1000 twips from
// the left and from 300 twips below the top of the printable area.
//
// Policies:
//  - The page is laid out with the device's metrics and painted only when it
//    fits. The rows start at 12 point; a printable area too short for them at
//    12 point gets them one point smaller, down to 8 point; a page that does
//    not fit even then is not printed and the reason is given.
#include <string>

#include "calculator/tabelle/tabelle_ausgabe.h"
#include "printouts/schriftmesser.h"
#include "printouts/seite.h"

namespace mv::printouts {

inline constexpr double kMmJeTwip = 25.4 / 1440.0;

struct Tabellensatz {
  Seite seite;
  bool passt = false;
  double zeilengroesse = 12;  // point size of the rows
  std::string fehler;         // German, when it does not fit
};

Tabellensatz TabellenSeiteSetzen(const calc::TabellenDruckblatt& blatt, Schriftmesser& messer, double breite,
                                 double hoehe);

}  // namespace mv::printouts
