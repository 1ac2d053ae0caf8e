#pragma once
// The employer's view of a result run (`AGSichtVorher`, `AGSichtNachher` in
// the row layout `AGSichtZeilen`): the employer's social-insurance shares,
// his other costs, the subsidy within the existing company pension and the
// personnel costs of the passes Vorher and Nachher, with the amounts kept
// beside them for the statements and the chart.
//
// Policies:
//  - Sums are exact money sums; Single and Double terms are converted to
//    money (four decimals, ties to even) before they are added. Rounding and
//    truncation to cents happen only where the rule says so (`Runden` half up;
//    the § 40b flat tax cut down to cents at each step).
//  - Other costs of the pass Nachher: those of the pass Vorher, the change of
//    the accident-insurance contribution, the modules' flat taxes the employer
//    bears, the fees per module, per employee and for meal vouchers, the
//    voucher card, the employer's shares of the private covers, of the value
//    account and of the company health insurance (bKV) with, for a premium he
//    flat-taxes, that flat tax and, before 2020, the social insurance on it.
//  - The bKV flat tax and its social insurance count only while the bKV is
//    chosen, like the premium itself.
//  - The personnel costs add the pay, the modules and the group accident
//    insurance and leave out the employer's premiums that are already part
//    of the pay of the pass Nachher.
#include "driver/ergebnis_zeilen.h"
#include "driver/passwerte.h"
#include "driver/treiber_eingaben.h"
#include "engine/rechenfall.h"
#include "platform/currency.h"

namespace mv::driver {

// The flat tax (20 %, 5.5 % surcharge, church tax at the flat church rate,
// each cut down to cents) the employer bears on an existing § 40b direct
// insurance; 0 for any other route or when the employee bears it.
Currency BAValtPauschsteuerAGBerechnen(const TreiberEingaben& e, float kirchensteuersatzPauschal);
// The flat tax the employer bears on the two flat-taxed pay supplements.
Currency ZuschlagPauschsteuerAGBerechnen(const TreiberEingaben& e, float kirchensteuersatzPauschal);
// The accident-insurance contribution of a pass with that social-insurance gross.
Currency BGBeitragBerechnen(const TreiberEingaben& e, float svBrutto);

// The company health insurance in the employer's costs of the pass Nachher.
struct BKVKosten {
  Currency SVAufPraemie;     // social insurance on the premium (before 2020, kind 1)
  Currency Bemessung;        // the premium, grossed up by the employee's share before 2020
  Currency Pauschsteuer;     // kind 1: flat tax + surcharge and church tax on it
};
// `pass`: the pass whose social-insurance gross, ceilings and rates apply.
BKVKosten BKVKostenBerechnen(const TreiberEingaben& e, const Passwerte& pass, float kirchensteuersatzPauschal);

// Rows of the pass Vorher and the values kept beside them.
void AGSichtVorherFuellen(const TreiberEingaben& e, const engine::Arbeitgeberwerte& anteile, const Passwerte& vorher,
                          float kirchensteuersatzPauschal, Ergebnisse& r);

// Rows of the pass Nachher. `anteile`: the employer's shares of the pass
// Nachher, or of the value-account run when there was one; `r` holds the
// rows of the pass Vorher and the module list of the run.
void AGSichtNachherFuellen(const TreiberEingaben& e, const engine::Arbeitgeberwerte& anteile,
                           const Passwerte& nachher, float kirchensteuersatzPauschal, Ergebnisse& r);

}  // namespace mv::driver
