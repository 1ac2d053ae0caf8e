#pragma once
// Gathers what the statements read from the program's state at the moment of
// printing: the results window (its cells in the view shown, the values it
// computed, the logo it loaded), the inputs and kept values of the result run
// it shows, the module amounts, the settings and the captions of the
// benefit-module and main windows.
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
#include "results/ergebnis_form.h"

namespace mv::modules {
class Cafe;
}

namespace mv::printouts {

// Captions of the windows that the statements print as they stand.
struct Fenstertexte {
  std::array<std::string, 14> SachLbl{};  // cafe.SachLbl
  std::string GutscheinTxT;               // cafe.GutscheinTxT
  std::string SonstHaushalt;              // cafe.SonstHaushalt
  std::string SonstBauTxt;                // cafe.SonstBauTxt
  std::string CafeCombo3;                 // cafe.Combo3: route of the new company pension
  std::string VerdienstCombo3;            // Verdienst.Combo3: route of the existing one
};

Fenstertexte FenstertexteAus(const modules::Cafe& cafe, const std::string& verdienstCombo3);

struct Nachweisquellen {
  const results::ErgebnisForm& fenster;
  const fall::BausteinZustand& bausteine;
  const driver::TreiberEingaben& lauf;      // the inputs of the run the window shows
  const driver::Ergebnisse& ergebnisse;     // what that run kept
  Fenstertexte texte;
  int BausteinAnzahlKosten = 0;             // fee-bearing entries of the module list
  std::string heute;                        // today, "dd.mm.yyyy"
};

Nachweisdaten NachweisdatenSammeln(const Nachweisquellen& q);

}  // namespace mv::printouts
