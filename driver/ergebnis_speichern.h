#pragma once
// Stores one column of the before/after table after an engine pass
// (`cafe.WerteNehmen`): the engine's result panels and the case, module and
// settings values turned into the rows of `ErgebnisZeilen`, and the values
// kept beside them.
//
// Policies:
//  - Argument 0 is the pass Vorher (`ErgebnisVorher`), 1 the pass Nachher
//    (`ErgebnisNachher`), 2 a comparison pass of the equal-payout search
//    (`ErgebnisVergleich`); any other argument changes nothing.
//  - A pass writes only its own rows. Each row's number is the amount its
//    caption shows (cents): an engine panel's number, the Single where the
//    program holds a Single (rows 2, 4 before, 8, 18), else the money amount,
//    each rounded as its caption rounds. The text beside it is made from that
//    number; nothing is read back from a text.
//  - Payouts are built from the net pay as its panel shows it (cents), so the
//    kept target and actual values of the equal-payout search are cents too.
//  - A panel number that is no amount (not finite, out of range) stops the
//    storing with `Ablesefehler`; the caller ends the run and keeps the
//    previous results.
#include <stdexcept>

#include "driver/ergebnis_zeilen.h"
#include "driver/passwerte.h"
#include "driver/treiber_eingaben.h"
#include "engine/lohn_zustand.h"

namespace mv::driver {

class Ablesefehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a pass leaves for the storing besides the driver's inputs.
struct PassAblesung {
  const engine::Rechenergebnis& panels;   // the engine's result panels of the pass
  float KammerbeitragBetrag = 0;          // the employee's chamber contribution of the pass
  const Passwerte& pass;                  // gross, tax-free part, SV gross, flat-taxed direct insurance
  float VWLGesamt = 0;                    // as handed to the engine
  float VWLArbeitgeberAnteil = 0;
  float KirchensteuersatzPauschal = 0;    // church rate of flat taxes, %
  float KirchensteuerHebesatz = 0;        // full church rate, %; 0 when not liable
};

void WerteNehmen(int i, const TreiberEingaben& e, const PassAblesung& a, Ergebnisse& ziel);

// The employee's flat tax on the flat-taxed pay supplements (solidarity
// surcharge and church tax included): 0 for a supplement whose flat tax the
// employer bears.
Currency PauschsteuerZuschlaegeAN(const TreiberEingaben& e, float kirchensteuersatzPauschal);

// The flat tax of an existing §40b direct insurance that the employee bears,
// on at most 146 a month, with surcharge and church tax at the full rate.
Currency F40BBerechnen(const TreiberEingaben& e, float kirchensteuerHebesatz);

}  // namespace mv::driver
