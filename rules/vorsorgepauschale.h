#pragma once
// Vorsorgepauschale (§ 39b Abs. 2 Satz 5 Nr. 3 EStG and its predecessors):
// the lump sum for provision expenses that the wage-tax calculation deducts
// from the annual wage, for every rule from 1992 to 2026.
//
// Policies:
//  - Stateless. Everything the rules read besides their four arguments comes
//    in `VorsorgeEingaben`, the values in effect for the run (the caller
//    fills them from its year switch and case data).
//  - The procedure may rewrite the caller's wage (the original passes it by
//    reference): floored to cents in 2004, +900 and capped in 2005-2009,
//    capped at the pension ceiling in 2010-2025. The rewritten wage comes back
//    in `VorsorgeErgebnis::lohn`; a caller that relies on the rewrite (the
//    engine reuses it for its second call) takes it from there.
//  - Amounts are in the currency of the year (DM to 2001). Arithmetic is in
//    double; rates that the program keeps as Single are read as their float
//    value, so the small fractions they cause (2026: 9672.0001) stay.
//  - A year code outside 92..126 gives 0 and leaves the wage unchanged.
#include <cstdint>

namespace mv::rules {

// The module-level values the Vorsorgepauschale reads (names as the program
// keeps them). Units: monthly amounts for `BBGRente`, `PKVGesamtBeitrag`,
// the two subsidies and `Versorgungsbezuege`; rates in percent.
struct VorsorgeEingaben {
  int Jahrescode = 126;          // calculation year − 1900 (rounding of 2002/2003)
  int RechenMonat = 1;           // 1..12 (rate changes within 2023 and 2024)
  int AktSteuerklasse = 1;       // 1..6
  float BBGRente = 0.0f;         // pension ceiling in effect, per month
  float RVSatz = 0.0f;           // pension rate, percent (2026)
  float AVSatz = 0.0f;           // unemployment rate, percent (2026)
  float KVSatz = 0.0f;           // general health rate, percent (2026)
  float KVZusatzSatz = 0.0f;     // health add-on rate, percent (from 2015)
  int PVSachsen = 1;             // 1 normal, 2 Saxony
  int PVKinderlos = 0;           // 1 = childless care surcharge
  float PVZuschlagAN = 0.0f;     // care surcharge (+) or child discount (−), percentage points
  int PrivatVersichert = 0;      // non-zero = privately health-insured
  double PKVGesamtBeitrag = 0.0; // private health + care premium per month
  float ErstattungKranken = 0.0f;  // employer subsidy to the private health premium, per month
  float ErstattungPflege = 0.0f;   // employer subsidy to the private care premium, per month
  float Versorgungsbezuege = 0.0f; // pension payments contained in the wage, per month (2005-2009)
};

struct VorsorgeErgebnis {
  double betrag = 0.0;  // annual Vorsorgepauschale
  double lohn = 0.0;    // the wage argument as the rule left it
};

// Table kind: 0 general wage-tax table, 1 special table (no statutory pension insurance).
// Factor: 1, or 2 for the doubled amounts of married couples (class III).
VorsorgeErgebnis VorsorgepauschaleBerechnen(int faktor, double lohn, int tabellenart, int jahrescode,
                                            const VorsorgeEingaben& ein);

// The comparison amount: for 2005-2009 the amount under the 2004 rule (most-
// favourable test), for 2010-2025 the health and care partial amount; 0 for
// other years. Does not change the wage.
double VorsorgeKVPVTeil(int faktor, double lohn, int tabellenart, int jahrescode, const VorsorgeEingaben& ein);

}  // namespace mv::rules
