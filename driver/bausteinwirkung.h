#pragma once
// How the case and the chosen modules become the money values a pass hands to
// the engine: the pass gross `GesamtbruttoLauf`, its tax-free part
// `SteuerfreiAnteil`, the social-insurance gross `SVBrutto`, the existing and
// new company pension (BAV) and the health add-on rate.
//
// Policies:
//  - The engine sees the cash pay only. A module financed by converting pay
//    lowers the gross by its amount; a module the employer pays on top of the
//    unchanged pay leaves the gross as it is; tax-free and flat-taxed modules
//    stay outside the engine. The new BAV, the value account and the tax-free
//    supplements stay inside the gross and are declared tax-free and, within
//    the 4 % limit of § 1 Abs. 1 Nr. 9 SvEV, free of social insurance.
//  - Sums are exact money sums. A Single (benefit in kind, the additional
//    tax-free BAV amount) enters a sum converted to money (four decimals);
//    `SteuerfreiAnteil` and `SVBrutto` are the money results converted to
//    Single. On-top flags and active flags weigh amounts as whole numbers.
//  - Pure functions of the driver's inputs and the year tables; the module
//    sums are taken as the live recalculation and the BAV sums left them.
#include "driver/passwerte.h"
#include "driver/treiber_eingaben.h"
#include "platform/currency.h"
#include "rules/sv_tabellen.h"

namespace mv::driver {

// Values fixed once per run, before the pass Vorher.
struct Laufwerte {
  // From 2022 the converted tax-free travel-meal allowance and private phone
  // costs stay liable to social insurance; 0 before.
  Currency UmwandlungSVpflichtig;
  // 4 % of the pension ceiling of the input year (West; miners' ceiling for
  // members of the miners' fund): the social-insurance-free BAV limit.
  Currency SVFreiGrenzeBAV;
  // The existing BAV, the same in every pass.
  Currency BAValtSteuerfrei;
  Currency BAValtSVfrei;
  // The engine's direct-insurance inputs: `DVBeitrag` is 0 unless the
  // existing BAV is a §40b direct insurance; the three switches are written
  // only for routes 0 to 3 (other routes leave the engine's values).
  float DVBeitrag = 0;
  bool DVSchalterSetzen = false;
  int DVNeuesRecht = 0;
  int DVBegrenzungAn = 0;
  int DVSchalter1 = 0;  // 1 = the employee bears the flat tax
};

Currency UmwandlungSVpflichtigBerechnen(const TreiberEingaben& e);
Currency SVFreiGrenzeBAVBerechnen(const TreiberEingaben& e, const rules::SVTabellen& tabellen);
// All run-wide values; `tabellen` filled for the run's month.
Laufwerte LaufwerteBerechnen(const TreiberEingaben& e, const rules::SVTabellen& tabellen);

// The gross of the pass Vorher (also the start of the equal-payout search
// without the new BAV conversion).
Currency GesamtbruttoVorher(const TreiberEingaben& e);
// The gross of the pass Nachher: pay with the new BAV's employer part, the
// taxable benefits and pay changes, less the converted pay.
Currency GesamtbruttoNachher(const TreiberEingaben& e);
// The total gross the employee receives in the month, the one figure shown
// as "Gesamtbrutto:" in the results and on both statements: the gross the
// pass handed to the engine, the benefit in kind entered with the case (taxed
// beside that gross) and, with `mitBausteinen`, every module the employer
// provides beside the cash pay, paid on top or financed by converting pay
// (tax-free or flat-taxed, so outside the engine). A further module that
// rents advertising space from the employee is rent, not pay.
Currency GesamtbruttoMonat(const TreiberEingaben& e, const Passwerte& pass, bool mitBausteinen);
// The sum of the twelve modules weighed by their on-top flags.
Currency ZusatzBausteinSumme(const TreiberEingaben& e);
// The social-insurance-free part of the new BAV beside the existing one.
Currency BAVneuSVfreiBerechnen(const TreiberEingaben& e, const Laufwerte& laufwerte);

// Engine inputs of the pass without modules and of the pass with them.
Passwerte PassVorherWerte(const TreiberEingaben& e, const Laufwerte& laufwerte);
Passwerte PassNachherWerte(const TreiberEingaben& e, const Laufwerte& laufwerte);

// The health add-on rate of the pass Nachher and the comparison passes: the
// new statutory insurer's when chosen, else the current insurer's.
float KVZusatzbeitragNachher(const TreiberEingaben& e);

}  // namespace mv::driver
