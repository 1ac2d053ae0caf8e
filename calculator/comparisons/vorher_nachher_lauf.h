#pragma once
// One before/after comparison in progress, shared by its steps: the questions
// (vorher_nachher.cpp), the computation (vorher_nachher_rechnung.cpp), the
// collection (vergleichsspalten.h) and the presentation
// (vorher_nachher_anzeige.cpp). Private to the library.
#include <optional>
#include <string>

#include "calculator/comparisons/vorher_nachher.h"
#include "engine/lohn_zustand.h"
#include "engine/rechenfall.h"
#include "rules/geldtext.h"

namespace mv::rechner {

struct Vornachlauf {
  int vwlBeibehalten = 1;
  rules::Waehrungsanzeige anzeige;
  int datenGeaendert = 0;          // the unsaved-changes flag before the comparison
  double brutto = 0;               // the gross the bars hold
  double bruttoMonat = 0;          // the case's gross (a direct entry above the bars counts)
  float kvSatz = 0;                // health rates of the case
  float kvZusatz = 0;
  std::string kvPlusText;          // the add-on box as the user left it
  std::optional<float> kvSatzNeu;  // the after side's health insurer, when the user changes
  std::optional<float> kvZusatzNeu;
  double anlage = 0;               // the monthly investment amount
  double vwlAnteilStart = 0;       // the employer's capital-forming share before the comparison
  double bruttoUmgewandelt = 0;    // whole units of the gross left after the conversion
  double bruttoNachher = 0;        // the after side's gross
  engine::LohnFall gesichert;      // the case before the runs, for the restore
  int zusatzSchalter = 0;          // the calculator's company-pension switch before the runs
};

// 4 % of the pension ceiling (West, or the miners' column) of a year, whole
// units: the free company-pension amount of the routes.
double VierProzent(const engine::LohnZustand& z, int jahrescode);

// Presentation: the texts the window shows, made from the case, the answers
// and the before run's settlement.
void VorherZeigen(Vornachdaten& d, const engine::Abrechnung& vorher, const engine::LohnFall& f, double anlage,
                  const rules::Waehrungsanzeige& anzeige);
void KopfZeigen(Vornachdaten& d, const engine::LohnFall& f, const rules::Waehrungsanzeige& anzeige);
// The case and the year values the window reads besides the texts.
void FallUebergeben(Vornachdaten& d, const engine::LohnZustand& z);

}  // namespace mv::rechner
