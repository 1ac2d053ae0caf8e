#pragma once
// Contribution ceilings for one-off payments (§ 23a SGB IV): a one-off
// payment is liable only as far as the pro-rata annual ceiling of the branch
// still leaves room after the regular pay.
//
// Policies:
//  - Pure functions of one branch at a time; the caller chooses the branch by
//    the ceiling, rate and liable pay so far that it passes.
//  - Variante 0 (simplified) measures the room as Monat × (Grenze − pay) and
//    does not cap the pay; Variante 1 (exact) uses the social-insurance days
//    and the liable pay of the year so far with the pay capped at the
//    ceiling; any other value makes the whole payment liable.
//  - A negative payment (the flat-taxed direct-insurance part exceeds it) is
//    not liable at all and carries no contribution.
#include "platform/currency.h"

namespace mv::engine {

struct EinmalGrenzenEingaben {
  float Einmalbetrag = 0;      // the one-off payment to test
  Currency Monatsentgelt{};      // regular liable pay of the month (0 under the March clause)
  float Satz = 0;              // rate in the doubled convention of HalberBeitrag
  float Grenze = 0;            // monthly ceiling of the branch
  int Monat = 1;               // month number (12 under the March clause)
  int Variante = 0;            // 0 simplified, 1 exact
  int SVTage = 0;              // social-insurance days of the year up to the end of the month
  float BisherPflichtig = 0;   // liable pay of the year so far in this branch
};

// The part of the payment above the room left under the pro-rata annual
// ceiling; negative when room is left over.
float Einmalueberhang(const EinmalGrenzenEingaben& e);

// The contribution share (one half of Satz percent) on the liable part.
double EinmalBeitragBerechnen(const EinmalGrenzenEingaben& e);

// The liable part of the payment.
float EinmalSVPflichtigBerechnen(const EinmalGrenzenEingaben& e);

}  // namespace mv::engine
