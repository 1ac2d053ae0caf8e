#pragma once
// The employer side of the month: the employer's shares of health, pension,
// unemployment and care insurance on the pay and on a one-off payment, the
// flat contributions of mini-jobs, the employer's flat taxes, the levies U1,
// U2 (AAG) and U3 (insolvency, § 358 SGB III) and the accident insurance; and
// the one-off payment panels that the employer side reads.
//
// Policies:
//  - `ArbeitgeberkostenBerechnen` recomputes everything from the state of the
//    last run and may be called again at any time (overview, printout) with
//    the same result. It clears none of its outputs in advance; each keeps
//    what the last call assigned on the paths that do not write it.
//  - The one-off values are read as numbers from `RechnerAnsicht::EinmalWert`,
//    never back from panel captions; in bracket mode (`DVGrenze` (1) = -1)
//    those numbers are the net one-off search's, which it writes there.
//  - Under the March clause the employer's shares on a one-off payment use the
//    employer's own composition of the previous year's rates in every year:
//    the plain previous-year care rate (no childless surcharge, which the
//    employee bears alone) and the previous-year health rate (no 0.9 % special
//    contribution, which the employee bore alone).
//  - Nothing here fails silently: a value that cannot be computed stops the
//    caller's run (see lohn.h), which then keeps the previous result.
#include "engine/lohn_zustand.h"
#include "platform/currency.h"

namespace mv::engine {

// Insolvency levy rate of the year in percent (§ 360 SGB III and the yearly
// ordinances); 0 for an employer exempt from the levy (`InsolvenzumlageBefreit` 1).
float InsolvenzUmlageSatzDesJahres(int jahrescode, int insolvenzumlageBefreit);

// The employee's mini-job pension top-up as the employer side shows it
// (`ANAnteilRV` in the flat-contribution cases 0, 1 and 5).
double MinijobAufstockungANAnteil(Currency entgelt, float rvSatz, int jahrescode, int rechenMonat,
                                  int minijobAbgabenart);

// One-off payment panels `Lohn.Einmal` (0..7): payment, its wage tax,
// surcharge, church tax and the four employee contributions on it ("Fixed"
// texts without currency; panel 0 ends in " +"); hidden and 0 without a payment.
void EinmalFelderZeigen(LohnZustand& z);

// The employer side of the month (see the class comment).
void ArbeitgeberkostenBerechnen(LohnZustand& z);

// Right button on a result panel: enters bracket mode when panel 0 shows a
// bracketed net one-off result, then recomputes the employer side. Returns
// whether the contribution overview is to be shown (the right button only).
bool AbgabenUebersichtZeigen(LohnZustand& z, int maustaste);

}  // namespace mv::engine
