#pragma once
// The employee's social-insurance contributions of the month (§§ 249, 58 SGB XI,
// 168, 346 SGB III and § 20 Abs. 2 SGB IV for the transition zone) and the
// contributions on a one-off payment (§ 23a SGB IV).
//
// Order of the run's later stages. `Gesamtberechnung` calls, after the stage
// that forms `SVPflichtBrutto`:
//   1. BeitraegeANBerechnen(k)        contributions of the month (this file)
//   2. EinmalBeitraegeANBerechnen(k)  contributions on a one-off payment (this file)
//   3. ErgebnisBerechnen(k)           result panels, net pay, the employer side,
//                                     personnel cost, chart values and colours
//                                     (engine/lauf_ergebnis.h; it runs
//                                     ArbeitgeberkostenBerechnen itself)
//
// Policies:
//  - The stages work on the run's state; what a branch does not write keeps
//    the value of the last run that wrote it, as the readers expect, except
//    where that left a stale value in the result: a mini-job run clears
//    `LAZArbeitgeberSV`, and a mini-job contribution case outside 0..5 is
//    treated like case 0 instead of keeping the previous case's shares.
//  - `SVPflichtBrutto` leaves the stage unreduced; the transition zone's
//    reduced bases are kept in `GleitzoneBemessung` and `GleitzoneBemessungAN`.
//  - The stage ends by refilling the year tables for the current month, since
//    the March clause of the one-off stage reads previous-year entries.
#include "engine/lohn_zustand.h"
#include "platform/currency.h"

namespace mv::engine {

// Upper limit of the transition zone (Gleitzone to June 2019, Übergangsbereich
// from July 2019) in the month: 800 to 2012, 850 from 2013 (800 when the case
// reckons by the law of 2012), 1300 from July 2019, 1600 from October 2022,
// 2000 from 2023.
float GleitzonengrenzeBestimmen(int jahrescode, int rechenMonat, int gleitzoneAltAktiv);

// The reduced contribution bases of the transition zone for a pay E of the
// month, each rounded half up to the cent.
struct Uebergangsbemessung {
  Currency Bemessung;             // base of the total contribution (R)
  bool MitANBemessung = false;    // from October 2022 the employee has a base of his own
  Currency BemessungAN;           // the employee's base (from October 2022 only)
};

// The formula of the period (factor F of the year). Months before April 2003
// have no transition zone: the base is the pay itself.
Uebergangsbemessung UebergangsbereichBemessung(Currency entgelt, int jahrescode, int rechenMonat, int gleitzoneAltAktiv);

// The employee's top-up of the mini-job pension contribution to the full rate
// `rvSatz` (§ 168 Abs. 1 Nr. 1b SGB VI): the difference to the employer's flat
// rate, at least on the minimum base (300 DM, 155 € to 2012, 175 € from 2013).
// Private households (case 5) use the employer rate 5 % from 2002.
double MinijobAufstockungAN(Currency entgelt, float rvSatz, int jahrescode, int rechenMonat, int minijobAbgabenart);

// Recomputes the voluntary/private health and care amounts of the case by
// `SVAutomatik` into the case variables.
void PKVZuschussAktualisieren(LohnZustand& z);

// Contributions of the month.
void BeitraegeANBerechnen(LaufKontext& k);

// Contributions on the month's one-off payment, added to the monthly shares.
// Does nothing without a payment.
void EinmalBeitraegeANBerechnen(LaufKontext& k);

}  // namespace mv::engine
