#pragma once
// The texts of the results window's header and of its not-applicable frame,
// as pure functions of the case values.
#include <optional>
#include <string>

#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::results {

// "Steuerklasse: 3/1,5", with "/1,050" appended when the class-IV factor is
// not exactly 1. The child allowances are written as the original writes a
// Single; the factor with three decimals.
std::string StKlasseText(int steuerklasse, float kinderfreibetraege, double stFaktor);

// What the health-insurance text depends on.
struct KrankenversicherungsAngaben {
  int Beschaeftigtenstatus = 0;  // 0 employee, 1 managing shareholder, 2 apprentice
  int EingabeJahr = 126;         // year code of the input window
  int PKVPrivat = 0;
  double PKVPVGesamt = 0;        // private health and care premium
  float KVAllgSatz = 0;          // %
  float KVZusatzbeitrag = 0;     // %
  float GKVZusatzNeu = 0;        // add-on rate of a new insurer, %
  int GKVZusatzNeuJa = 0;
  float PVZuschlagSatz = 0;      // care surcharge (+) or child reduction (-), percentage points
};

// The header's health-insurance text (first rule that applies): not liable,
// private, the general rate with the fixed "+0,9%" before 2015, the change to
// a new insurer, or the rate with its add-on rate and, from 2023, the care
// surcharge or reduction of the employee.
std::string GKVsatzText(const KrankenversicherungsAngaben& a, const rules::Waehrungsanzeige& anzeige);

// "Kirchensteuersatz: 9%" or "nicht kirchensteuerpflichtig".
std::string KirchsatzText(int kirchensteuerpflicht, float kirchensteuerSatz);

// The federal state's name; the old states follow the six new ones in the
// name table. The empty text for a state the table does not hold.
std::string BundlandText(int neuland, int bundeslandIndex);

// "März - 2026".
std::string MonatStaffText(int rechenMonat, int jahrescode);

// Whether the program refuses the case, and the message of the frame that
// then covers the table: an employee (status 0) whose social-insurance gross
// after the modules is not above the mini-job limit (compared in single
// precision, as the limit is held), or an apprentice at or below 325.
// A managing shareholder (status 1) is never refused.
std::optional<std::string> GehtnichtText(int beschaeftigtenstatus, Currency svBruttoNachher, float geringGrenze,
                                         const rules::Waehrungsanzeige& anzeige);

}  // namespace mv::results
