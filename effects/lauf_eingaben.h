#pragma once
// The inputs of the social-benefit computation taken from a finished result
// run: the rows the driver stored, the case values the driver read, the
// engine's values of the run (rates, Vorsorgepauschale inputs, special table,
// child allowance of the year) and the few case values the driver does not
// carry (birth date, care child code and surcharge rate).
#include <string>

#include "driver/ergebnis_zeilen.h"
#include "driver/treiber_eingaben.h"
#include "effects/sv_auswirkung.h"
#include "engine/lohn_zustand.h"

namespace mv::effects {

struct Personenwerte {
  std::string KundeGeburtsdatum;
  int PVKinderKennung = 0;   // care child code of the case (0 childless)
  float PVZuschlagSatz = 0;  // the case's care surcharge or discount, percentage points
};

// The nets that cap the sick pay, from the payout row 19 without what the
// modules and the private covers moved out of the pay (the results window
// computes the same when it loads).
struct KGNettoWerte {
  Currency Vorher;
  Currency Nachher;
};
KGNettoWerte KGNettoAusLauf(const driver::Ergebnisse& ergebnisse, const driver::TreiberEingaben& e);

// The amount of employer row 19 as its caption shows it (cents); the
// exact amount when the row has no text.
Currency PersonalkostenBetrag(const driver::Ergebniszelle& zelle);

// `nachDemLauf`: the engine's state after the run (its last pass).
SVAuswirkungEingaben EingabenAusLauf(const driver::TreiberEingaben& e, const driver::Ergebnisse& ergebnisse,
                                     const engine::LohnZustand& nachDemLauf, const Personenwerte& person,
                                     const KGNettoWerte& netto);

}  // namespace mv::effects
