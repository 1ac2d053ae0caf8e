#pragma once
// The employee expense lump sum and the minimum church tax of the case.
//
// Policies:
//  - Both are pure: the engine passes the case values it holds and stores
//    the results; no value from an earlier case is ever carried over.
//  - The lump sum includes the lump sum for pension payments (§ 9a Satz 1
//    Nr. 1 Buchst. b EStG, 102 €) whenever the wage contains pension payments.
#include "platform/currency.h"

namespace mv::engine {

struct WerbungskostenEingaben {
  int AktSteuerklasse = 1;
  int Jahrescode = 0;
  int RechenMonat = 1;
  Currency Steuerbrutto{};               // taxable gross of the month
  float Versorgungsbezuege = 0;        // pension payments contained in the gross
  int KonstanterSteuersatzModus = 0;   // non-zero: wage tax by a constant rate
};

// `Werbungskostenpauschale`: the annual employee expense lump sum (Arbeitnehmer-
// Pauschbetrag, § 9a EStG) of the year and class in the currency of the year,
// with the lump sum for pension payments added. Class 6 and the constant-rate
// mode have none. When the whole taxable gross is pension (or the pension
// payments exceed it) only the pension lump sum applies. Negative pension
// payments count as none.
float Werbungskostensetzen(const WerbungskostenEingaben& e);

// Region codes of `Neuland`.
inline constexpr int kAlteLaender = 0;
inline constexpr int kNeueLaender = 1;

struct Mindestkirchensteuer {
  float Mindestkirchensteuer = 0;       // per month when church tax is due (0 = none)
  double MindestkirchensteuerAlt = 0;   // second amount, kept for Schleswig-Holstein
};

// Minimum church tax per month of the region (`Neuland`), the state position
// in the region's list (`BundeslandIndex`) and the year. A region other than
// 0 or 1 changes nothing and returns `bisher`; a state position outside the
// region's list has no minimum.
Mindestkirchensteuer Kirchenminipassung(int neuland, int bundeslandIndex, int jahrescode, const Mindestkirchensteuer& bisher);

}  // namespace mv::engine
