#pragma once
// Values that the input handlers of the main window `Verdienst` take from the
// calculation period and the federal state: the general health rate, the care
// rate of the private-insurance estimate and of the status choice, the text of
// the health-rate display and the church-tax and chamber values of each state.
//
// Policies:
//  - Pure functions of their arguments; year arguments are year codes
//    (calendar year - 1900), months 1..12.
//  - "Keeps the value" is an empty optional: the caller leaves its variable as
//    it was (the window's own rules change some values only in some years).
#include <optional>
#include <string>
#include <string_view>

#include "rules/sv_tabellen.h"

namespace mv::rules {

// The number in a box's text as the window's handlers read it: German number
// text, blanks and a trailing euro sign ("0,00 €") ignored; empty when the
// text is no number.
std::optional<double> ZahlImText(std::string_view text);
// The original's CInt for a value typed into a box: nearest whole number, ties
// to even, held to the Integer range instead of failing with an overflow.
int GanzzahlVonText(double wert);

// From July 2023 the care contribution depends on the number of children
// (§ 55 Abs. 3 SGB XI as amended by the PUEG).
bool KinderabhaengigePflege(int jahrescode, int rechenMonat);

// General health rate (without add-on and without the 0.9 special
// contribution) after a choice of year resp. of month; empty = unchanged.
std::optional<float> KVAllgSatzNachJahrwahl(int jahrescode, int rechenMonat);
std::optional<float> KVAllgSatzNachMonatwahl(int jahrescode, int rechenMonat);

// Which handler builds the health-rate display: each uses its own number
// formats and separator text.
enum class SatzanzeigeAnlass { Jahrwahl, Monatwahl, ZusatzGetippt, ZusatzGewaehlt };

// Caption of the health-rate display `GesamtKKB` for the input year: total
// rate and the employer's and employee's shares.
std::string KVSatzanzeige(SatzanzeigeAnlass anlass, int eingabeJahrescode, float kvAllgSatz, float kvZusatzbeitrag);

// The add-on box is shown from 2015 on; before, the employee paid the fixed
// special contribution of 0.9 points instead.
inline bool KVZusatzfeldSichtbar(int eingabeJahrescode) { return eingabeJahrescode >= 115; }

// Care rate (both shares) that the private-insurance estimate sets: the
// window's own values for 2006-2023, from 2024 the rate of the year table (so
// that 2025 and 2026 use the statutory 3.6 %); empty before 2006 (the rate
// then stays as it is).
std::optional<float> PVSatzSchaetzung(int jahrescode, int rechenMonat, const rules::SVTabellen& tabellen);
// Employee surcharge (or, from July 2023, child discount) of the estimate;
// empty outside 2006-2023.
std::optional<float> PVZuschlagSatzSchaetzung(int jahrescode, int rechenMonat, int pvKinderKennung);

// Care rate (both shares) that the choice of "Arbeiter/Angestellter" or
// "Auszubildende" sets. From 2024 the rate of the year table, so that the
// private-care estimate of 2025 and 2026 uses the statutory 3.6 %.
float PVSatzNachStatus(int jahrescode, int rechenMonat, const rules::SVTabellen& tabellen);

// Church-tax, capping and chamber values of a federal state.
struct KirchenLandwerte {
  float KappungSatz = 0;                // percent of taxable income
  float KirchensteuerSatz = 9;          // percent of wage tax
  float KirchensteuersatzPauschal = 0;  // percent of flat wage tax
  float Mindestkirchensteuer = 0;       // per month
  double MindestkirchensteuerAlt = 0;   // only Schleswig-Holstein, for the calculator's settings box
  bool Kammerbeitrag = false;           // Bremen and Saarland levy the employees' chamber contribution
};

// neuland 0 = old states (index 0..10 of their list), 1 = new states (0..5);
// before 2002 (year code below 102) the minimum church tax is in DM.
// Anything outside the lists throws std::out_of_range.
KirchenLandwerte KirchenwerteLand(int neuland, int bundeslandIndex, int jahrescode);

}  // namespace mv::rules
