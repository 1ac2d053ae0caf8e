#pragma once
// Child benefit and the small contribution helpers shared by the engine and
// the input windows.
//
// Policies:
//  - Money amounts are monthly, in the currency of the year (DM before 2002).
//  - Rates are Single percentages (14.6 means 14.6 %); a levy or flat rate of
//    r percent is passed to HalberBeitrag as 2 × r.
//  - Contribution halves keep the four-decimal currency intermediate before
//    they are rounded half up to the cent; results never go below 0 for a
//    negative rate (the care discount relies on that).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/currency.h"

namespace mv::rules {

// Official value of one meal per day (Sozialversicherungsentgeltverordnung,
// § 2 Abs. 1: one third of the monthly value for lunch) of 2009 to 2026;
// nullopt for other years.
std::optional<Currency> SachbezugMahlzeit(int jahrescode);

// Whether the commuting benefit is flat-taxed (1) or not (0). Without a job
// ticket (`jobticketModus` other than 1) it always is. A job ticket was
// flat-taxed until 2018 and tax-free in 2019; from 2020 it is tax-free when
// paid on top of the pay (§ 3 Nr. 15 EStG, setting `entfernZus` = 1) and
// flat-taxed when financed by converting pay (§ 40 Abs. 2 Satz 2 EStG).
int EntfernungPauschsteuerPflicht(int jobticketModus, int jahrescode, int entfernZus);

// Value of a ticked check box (the original's True).
inline constexpr int kAngekreuzt = -1;

// Monthly child benefit (§ 66 EStG, BKGG before 1996) for `kinderfreibetragZahl`
// child allowances; half allowances count as a whole child. Paid only when
// `kindergeldAlsNettobezug` is exactly kAngekreuzt. `rechenMonat` splits 2019.
// Year codes below 92 give 0. A count that is not a finite number, or that
// rounds to more than 99 children, throws std::invalid_argument.
std::int64_t KindergeldMonat(float kinderfreibetragZahl, int kindergeldAlsNettobezug, int jahrescode, int rechenMonat);

// Short text of the employee's care surcharge or child discount for result
// pages, e.g. " PV-AN: + 0,6%" or " PV-AN: -0,25%"; discounts only from July 2023.
std::string PVZuschlagText(float pvZuschlagAN, int jahrescode, int rechenMonat);

// Percentage points added to the employee's care rate for a care child code
// (0 childless, n ≥ 1 a parent with n − 1 children counted), § 55 Abs. 3 SGB XI
// from July 2023. Codes outside 0..6 give 0.
float PVKinderAnpassung(int pvKinderKennung);

// One half of a contribution: min(basis, grenze) × satz / 200, held in
// currency, rounded half up to the cent, times the sign of satz.
double HalberBeitrag(Currency basis, float grenze, float satz);

// A full contribution at satz percent on min(basis, grenze), cut down to the
// cent; never negative (the employees' chamber contribution).
double BeitragAusBasis(Currency basis, float grenze, float satz);

// Option index of the settings dialog's choice for voluntary and private
// health insurance ("individuell", "1", "2", "norm.").
inline constexpr int kSVAutomatikIndividuell = 0;
inline constexpr int kSVAutomatikSchema1 = 1;
inline constexpr int kSVAutomatikSchema2 = 2;
inline constexpr int kSVAutomatikNormal = 3;

// The values of the run that the private-insurance subsidies read.
struct PKVZuschussEingaben {
  int Jahrescode = 0;
  float BBGKranken = 0;  // monthly health ceiling
  float BBGPflege = 0;   // monthly care ceiling
  float KVSatz = 0;
  float KVZusatzSatz = 0;
  float PVSatz = 0;
  int PVSachsen = 1;     // 1 normal, 2 Saxony
  float PVZuschlagAN = 0;
  int PVZuschlagAnwenden = 0;
  int PVZuschlagJahr = 0;
  int SonderbeitragVor2015 = 0;
  int SonderbeitragAbJuli2005 = 0;
};

// Monthly contributions of a voluntarily or privately insured employee and the
// employer's subsidies to them (§ 257 SGB V, § 61 SGB XI).
struct PKVZuschuss {
  float ErstattungKranken = 0;
  float FreiKVBeitrag = 0;
  float ErstattungPflege = 0;
  float PrivatPVBeitrag = 0;
};

// Computes the four values by rounding scheme `svAutomatik`. Scheme 0
// ("individuell") returns `bisher` unchanged (the amounts are entered by
// hand); schemes outside 0..3 recompute only the care values. While care
// insurance is off (PVSatz 0) there is neither a care contribution nor a
// subsidy to it.
PKVZuschuss PKVZuschussBerechnen(int svAutomatik, const PKVZuschussEingaben& e, const PKVZuschuss& bisher);

}  // namespace mv::rules
