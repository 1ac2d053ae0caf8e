#pragma once
// What one engine pass of a result run was given and what of the engine's
// state the later readers need from it.
//
// Policies:
//  - Types follow the program: the pass gross is money, the tax-free part and
//    the social-insurance gross are Singles (each the money result of its
//    formula converted to Single), rates are percentages as Singles.
//  - A pass that did not run leaves every value 0.
#include "platform/currency.h"

namespace mv::driver {

struct Passwerte {
  Currency GesamtbruttoLauf;      // total monthly gross handed to the engine
  float SteuerfreiAnteil = 0;     // part of it free of wage tax
  float SVBrutto = 0;             // social-insurance gross used instead of the engine's own
  float KVZusatzbeitrag = 0;      // health add-on rate of the pass, %
  Currency BAValtSteuerfrei;      // tax-free part of the existing BAV
  Currency BAValtSVfrei;          // social-insurance-free part of the existing BAV
  Currency BAVneuSVfrei;          // social-insurance-free part of the new BAV (pass Nachher)
  float DVBeitrag = 0;            // existing §40b direct insurance handed to the engine
  float DVBeitragPauschal = 0;    // its flat-taxed part as the engine computed it

  // The engine's rates and ceilings in effect for the pass.
  float RVSatz = 0;
  float AVSatz = 0;
  float PVSatz = 0;
  float BBGRente = 0;
  float BBGKranken = 0;

  friend bool operator==(const Passwerte&, const Passwerte&) = default;
};

}  // namespace mv::driver
