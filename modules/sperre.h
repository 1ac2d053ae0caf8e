#pragma once
// The lock of the benefit-module window: while the setting `Sperre` is 1 the
// result button stays disabled as long as the pay converted into modules
// exceeds the non-tariff part of the pay, or the company-pension payment
// exceeds its largest tax-favoured amount.
//
// Policies:
//  - One rule for every caller (the live recalculation and the window's
//    focus handlers): the decision here, its display in `Cafe::SperrPruefung`.
//  - Exact comparisons of currency values; equality is free.
//  - The converted pay N deducts the modules paid on top of the pay; the red
//    colour of the converted-pay display compares the gross module total
//    (without that deduction), so on-top modules can colour it red while the
//    case is locked by the BAV total alone.
#include "fall/einstellungen.h"
#include "fall/baustein_zustand.h"
#include "platform/currency.h"

namespace mv::modules {

// The sum of the modules paid on top of the pay (each amount x its flag).
Currency ZusatzBausteinSummeBerechnen(const fall::Einstellungen& e, const fall::BausteinZustand& b);

struct SperrEingaben {
  int Sperre = 1;
  Currency NichtTarifEntgelt;
  Currency BausteinSumme;
  Currency ProzBarlohnminderung;
  Currency FixBarlohnminderung;
  Currency ZusatzBausteinSumme;
  Currency BAVANBetrag;
  Currency BAVAGBetrag;
  Currency BAVHoechstbetrag;
};

struct SperrErgebnis {
  bool frei = true;               // result button enabled
  bool BarUmwandRot = false;      // converted-pay display red
  bool BAVgesRot = false;         // BAV total display red
  Currency Umwandlung;            // N = modules + reductions - on-top modules
};

SperrErgebnis SperrPruefen(const SperrEingaben& e);

}  // namespace mv::modules
