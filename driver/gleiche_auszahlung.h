#pragma once
// The equal-payout search of a result run: the monthly gross at which the
// employee, without the other benefit modules but with the new company
// pension (BAV) contributions in the gross, is paid out what the pass Nachher
// pays plus his new BAV contribution. Each comparison pass stores its rows as
// `ErgebnisVergleich`; the search ends with the comparison gross in
// `VergleichsBrutto`.
//
// Policies:
//  - Start: the gross of the pass Vorher plus the employee's new BAV
//    contribution; the engine receives that plus the employer's BAV part,
//    with the social-insurance gross of the search, the health add-on rate of
//    the pass Nachher and the pass Nachher's tax-free part.
//  - Step: half the distance between target and reached value (formed in
//    double precision, back to money with four decimals).
//  - Stop: when the reached value lies within half a cent of the target (both
//    are cent values, so when they are equal), or after 31 comparison passes.
//    The search cannot run longer.
//  - The search shows nothing and decides nothing the windows show, so it
//    never ends the run: a comparison gross outside the engine's range, a
//    failed comparison pass or an unreadable result ends only the search, and
//    the comparison keeps its last complete pass. The rows and inputs of the
//    pass Nachher are never touched; the statements read those.
#include "driver/bausteinwirkung.h"
#include "driver/treiber.h"
#include "driver/treiber_eingaben.h"
#include "platform/currency.h"

namespace mv::driver {

inline constexpr int kVergleichHoechstIterationen = 31;

// The gross the search starts from.
Currency VergleichsBruttoStart(const TreiberEingaben& e);
// The social-insurance gross of a comparison pass at `vergleichsBrutto`.
float VergleichSVBrutto(const TreiberEingaben& e, const Laufwerte& w, Currency vergleichsBrutto);
// Whether the reached value `ist` meets the target `ziel`.
bool VergleichErreicht(Currency ist, Currency ziel);
// The comparison gross of the next pass.
Currency VergleichSchritt(Currency vergleichsBrutto, Currency ziel, Currency ist);

// The search after the pass Nachher (whose rows set the target); writes the
// comparison column and values into `k.ergebnisse`.
void GleicheAuszahlungSuchen(Laufkontext& k);

}  // namespace mv::driver
