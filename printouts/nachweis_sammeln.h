#pragma once
// Gathers what the statements read at the moment of printing: the table of
// the result run as numbers in the view shown and the logo the results window
// loaded (`results::Druckvorlage`), the inputs and kept values of that run,
// the module amounts, the settings and the module names as the windows show
// them (handed in as plain texts).
//
// Policies:
//  - Values the result run used come from the run's own inputs, so the
//    statement prints what the passes computed even when a window was
//    changed since.
//  - The logo is the chosen one (logo 1 or logo 2), and only when the results
//    window could load it.
#include <array>
#include <string>

#include "driver/ergebnis_zeilen.h"
#include "driver/treiber_eingaben.h"
#include "fall/baustein_zustand.h"
#include "printouts/nachweis_daten.h"
#include "results/druckvorlage.h"

namespace mv::printouts {

// Module names that the statements print as the windows show them.
struct Fenstertexte {
  std::array<std::string, 14> SachLbl{};  // cafe.SachLbl
  std::string GutscheinTxT;               // cafe.GutscheinTxT
  std::string SonstHaushalt;              // cafe.SonstHaushalt
  std::string SonstBauTxt;                // cafe.SonstBauTxt
  std::string CafeCombo3;                 // cafe.Combo3: route of the new company pension
  std::string VerdienstCombo3;            // Verdienst.Combo3: route of the existing one
};

struct Nachweisquellen {
  results::Druckvorlage vorlage;
  const fall::BausteinZustand& bausteine;
  const driver::TreiberEingaben& lauf;      // the inputs of the run the window shows
  const driver::Ergebnisse& ergebnisse;     // what that run kept
  Fenstertexte texte;
  int BausteinAnzahlKosten = 0;             // fee-bearing entries of the module list
  std::string heute;                        // today, "dd.mm.yyyy"
};

Nachweisdaten NachweisdatenSammeln(const Nachweisquellen& q);

}  // namespace mv::printouts
