#pragma once
// Company-pension (BAV) capital, the monthly annuity it buys, and the
// statutory pension gap the lower pension-liable pay causes.
//
// Policies:
//  - Pure functions over plain values; the effects window keeps the state.
//  - Types follow the program: money Currency, interest rates Single
//    percentages, the capital and annuity computed in double and rounded to
//    the Currency's four decimals (ties to even).
//  - The annuity per 1000 of capital comes from a fitted coefficient table
//    (men and women, rates 2.0 to 5.5 % in half points) with linear
//    interpolation between the rates. The rate is clamped to the table:
//    2.0 and below count as 2.0, above 5.5 as 5.5, and the clamped rate is
//    handed back (the caller stores it, as it stores the raised 2.0). A rate
//    that is not a number counts as 2.0. No rate ever reads outside the table.
//  - The position between two grid rates is taken from the grid point the
//    rate snapped to, so a rate just below a whole-number grid point (2,99 %)
//    gives a value next to that point instead of the half point below it.
//  - A person older than the chosen retirement age gives negative years,
//    payments, capital and annuity, without a message (the window shows them
//    as they are). Saving years beyond what a working life allows, or a
//    capital beyond the money range, are refused with a German message.
#include <array>
#include <optional>
#include <string>

#include "platform/currency.h"

namespace mv::effects {

// ---- Years and payments ----------------------------------------------------------------

struct Einzahljahre {
  int RentenStartJahr = 0;     // calendar year in which the BAV pension starts
  int BAVEinzahlJahre = 0;     // RentenStartJahr - calculation year
  int LaufzeitJahre = 0;       // years of saving: chosen age - age in the calculation year
  Currency EinzahlungenSumme;  // 12 x BAVEinzahlJahre x monthly contribution
  int GesetzJahre = 0;         // years until the statutory age 67
};

// rentenbeginnAb60: chosen retirement age - 60 (0..7); rechenJahr the four-digit
// calculation year of the main window; beitragMonat the new monthly BAV
// contribution (employee + employer part).
Einzahljahre JahreEinsetzen(int geburtsjahr, int rechenJahr, int rentenbeginnAb60, Currency beitragMonat);

// ---- Capital -----------------------------------------------------------------------------

// Capital after n years of monthly payments r made at the start of each month,
// with yearly compound interest i and simple interest within the year:
// ((1 + i)^n - 1) x r x (12 + 6.5 i) / i. For i <= 0 the sum of payments.
// `kapitalZinsSatz` is the fraction ZinsSpar / 100 (a Single).
// Throws std::overflow_error when the capital is beyond the money range.
Currency Kapital(float kapitalZinsSatz, int laufzeitJahre, Currency beitragMonat, Currency einzahlungenSumme);

// ---- Annuity -----------------------------------------------------------------------------

inline constexpr int kRentWertZinsStufen = 8;  // 2.0, 2.5, ... 5.5 %
inline constexpr float kRentWertZinsMin = 2.0f;
inline constexpr float kRentWertZinsMax = 5.5f;

// One row: monthly annuity per 1000 = (a3 A^3 + a2 A^2 + a1 A + a0) x (b3 G^3 + b2 G^2 + b1 G + b0)
// for the retirement age A and the four-digit year of birth G.
struct RentWertZeile {
  double a3, a2, a1, a0, b3, b2, b1, b0;
};
// Rows 0..7 men, 8..15 women, each at 2.0, 2.5, ... 5.5 %.
extern const std::array<RentWertZeile, 2 * kRentWertZinsStufen> RentWertKoeffizienten;

struct RentWertErgebnis {
  double wert = 0;  // monthly annuity per 1000 of capital
  float zins = 0;   // the rate as the caller's variable holds it afterwards (clamped to 2.0..5.5)
};

// sex: 1 men, 0 women; any other value gives 0.
RentWertErgebnis RentWert(int alter, int geburtsjahr, float zins, int geschlecht);

struct BAVRenteErgebnis {
  Currency BAVRente;      // monthly company pension
  Currency MehrRente;     // BAVRente - Rentenluecke
  bool MehrRenteNegativ;  // shown in red below 0, dark green at 0 or above
  float BAVRentenZins;    // the annuity rate after the table's clamp
  double RentWertMann;    // per 1000, for the detail window
  double RentWertFrau;
};

// uniSexMann + uniSexFrau = 100 (percent weights); rentMinSatz the pension
// reduction as a fraction (0 to 0.03).
BAVRenteErgebnis BAVRenteBerechnen(Currency kapital, int alter, int geburtsjahr, float bavRentenZins, int uniSexMann,
                                   int uniSexFrau, float rentMinSatz, Currency rentenluecke);

// ---- Statutory pension gap ---------------------------------------------------------------

// The effects window's values: value of a pension point 39.32 (held as a
// Single) and the average pay 50493.
inline constexpr float kRentenwertEffekte = 39.32f;
inline constexpr double kDurchschnittsentgeltEffekte = 50493;
// The pension-gap detail window's own values (it never reads the ones above):
// point value 40.79 (Single), average pay 51944 (provisional 2026).
inline constexpr float kRentenwertDetail = 40.79f;
inline constexpr double kDurchschnittsentgeltDetail = 51944;

// Monthly statutory pension lost per year of reduced pay:
// 12 x SVBruttoMinderung / 50493 pension points x 39.32, rounded to Currency.
Currency LueckeJeJahr(Currency svBruttoMinderung);
// The gap over the years until the chosen BAV start age.
inline Currency Rentenluecke(int laufzeitJahre, Currency lueckeJeJahr) { return lueckeJeJahr * laufzeitJahre; }
// Pension points per year of the detail window: 12 x (after - before) / 51944.
double RentenpunkteJahrDetail(Currency svEntgeltRVVorher, Currency svEntgeltRVNachher);

// ---- The whole pension block ---------------------------------------------------------------

struct RentenblockEingaben {
  std::string KundeGeburtsdatum;  // "dd.mm.yyyy"
  int RechenJahr = 2026;          // EingabeJahrMonat(0) + 1900
  int RentenbeginnAb60 = 7;       // 0..7
  Currency BAVANBetrag;           // new monthly contribution, employee part
  Currency BAVAGBetrag;           // ... employer part
  float ZinsSpar = 0;             // saving interest, % (the window accepts 0 to 10)
  float BAVRentenZins = 2;        // annuity interest, %
  int UniSexMann = 100;
  int UniSexFrau = 0;
  float RentMinSatz = 0;       // fraction
  Currency SVBruttoMinderung;  // from the social-benefit record
};

struct Rentenblock {
  std::string meldung;  // empty when computed; else why nothing was computed
  Einzahljahre jahre;
  int Geburtsjahr = 0;
  Currency LueckeJeJahr;
  Currency Rentenluecke;
  Currency BAVKapital;
  BAVRenteErgebnis rente{};
  bool berechnet() const { return meldung.empty(); }
};

// What the effects window computes at its load and on every change of a rate
// or the retirement age, in the window's order: years, gap, capital, annuity.
Rentenblock RentenblockBerechnen(const RentenblockEingaben& e);

}  // namespace mv::effects
