#pragma once
// The employer's subsidy to the new company pension (BAV) and the largest
// tax-favoured BAV payment of a month.
//
// Policies:
//  - `BAVBetragBegrenzen` is the percentage subsidy. Without the BRSG option
//    it is the percentage of the employee's contribution. With it (the
//    statutory minimum subsidy of § 1a Abs. 1a BetrAVG) the base is capped at
//    4 % of the pension ceiling and the subsidy follows the zone of the
//    contribution-liable gross G with the modules against the ceilings, the
//    first zone that holds deciding: the pay after the conversion still at
//    or above the pension ceiling R gives nothing; G between the health
//    ceiling K and R gives the half pension-plus-unemployment rate on the
//    base; G below K gives the percentage.
//  - The zone where G reaches R but the pay after the conversion lies below
//    it gives the half rate on the part of the base below R: the employer
//    saves contributions only there. The rule is thereby continuous at both
//    ends of the zone (0 at G - B = R, the full half rate at G = R).
//  - Money is Currency with four decimals; products with rates are formed in
//    double precision and converted back (ties to even), never rounded to
//    cents. The employee amount is lowered in place and `BAValtSVfrei` is set
//    on every call, as the callers rely on.
//  - Year tables are read with checked indexes: a year code outside 91..126
//    or a region outside 0..1 throws std::out_of_range.
#include <optional>

#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/currency.h"

namespace mv::modules {

// 4 % of the monthly pension ceiling of the input year (region West, the
// miners' fund ceiling for its members): the BRSG cap and the tax- and
// contribution-free part of § 3 Nr. 63 EStG.
Currency VierProzentGrenze(const fall::GemeinsamerZustand& z);

// The contribution-liable gross G of the case with the chosen modules; sets
// `b.BAValtSVfrei` to the smaller of the existing BAV and the 4 % cap.
Currency BeitragspflichtigesBrutto(const fall::GemeinsamerZustand& z, fall::BausteinZustand& b, Currency basisentgelt);

// The subsidy per month. `arbeitnehmerBetrag` is lowered to the cap with BRSG.
Currency BAVBetragBegrenzen(int jahrescode, int neuland, Currency basisentgelt, Currency& arbeitnehmerBetrag,
                            float prozent, int aufVWL, int brsg, const fall::GemeinsamerZustand& z,
                            fall::BausteinZustand& b);

// The largest tax-favoured BAV payment per month by the route of the
// existing BAV (`BAValtWeg`: -1 none, 0 direct insurance § 40b, 1..3 § 3
// Nr. 63 routes, 4 support fund) and of the new one (`BAVDurchfuehrungsweg`:
// -1 none, 0..2 § 3 Nr. 63 routes, 3..5 support fund and others): the 8 % of
// § 3 Nr. 63 EStG (4 % cap plus `ZusatzSteuerfreiMonat`) less what the
// existing contract uses, the base pay for a support fund (no tax limit), 0
// without a new route. Empty for a route value outside these lists (the
// caller keeps the previous amount).
std::optional<Currency> BAVHoechstbetragBerechnen(const fall::GemeinsamerZustand& z);

}  // namespace mv::modules
