#pragma once
// The last stage of the monthly run: the result panels (`Rechenergebnis`), the
// flat tax on the direct insurance, net pay and pay-out, the employer side,
// the personnel cost, the net-share gauge, the pie-chart values and the
// colour scheme of the (hidden) calculator window.
//
// Policies:
//  - Every `Rechenergebnis` field this stage writes carries its caption (a
//    `Geldtext`) and, as its number, exactly the amount the caption shows, so
//    a reader gets the same value from either.
//  - The run's own values (`NettoWert`, `Personalkostenwert`, ...) keep their
//    full precision in `LohnLaufwerte`.
//  - Nothing at the end of the run is allowed to fail quietly: a net-share
//    gauge without a gross keeps its previous value, which is the only case
//    the program skipped on purpose.
#include <string>

#include "engine/lohn_zustand.h"

namespace mv::engine {

// Flat wage tax with surcharge and church tax on the flat-taxed direct-
// insurance contribution (§ 40b EStG), each truncated to the cent.
float PauschsteuerDirektversicherung(float pauschalBAVBeitrag, int pauschSteuerSatz, float soliSatz,
                                     float kirchensteuersatzPauschal, int pauschKirchensteuerPflicht);

// A pie-chart value as chart data: the plain number text with "." as the
// decimal point, whatever the locale. Singles keep their own short form.
std::string Tortenwerttext(double wert);
std::string Tortenwerttext(float wert);

// Colour scheme 0..4, or 5 for the user's own colours from the settings
// ([Farben] "0".."11", defaults for missing keys). A user value that is not a
// whole number ends the scheme there: the entries from it on and every
// panel colour stay as they were. Any other index re-applies the table.
void Farben_zuweisen(RechnerGrafik& a, int index);

// Redraws the chart from the pie values unless `GrafikSperre` is 1.
void Chart_Zeigen(LohnZustand& z);

// The stage (see the class comment). Runs ArbeitgeberkostenBerechnen.
void ErgebnisBerechnen(LaufKontext& k);

}  // namespace mv::engine
