#pragma once
// Everything the result driver reads: copies of the program's shared state
// (the case variables, the rules values, the settings and the program's own
// values, `fall::GemeinsamerZustand`), of the module variables of the
// benefit-module window (`fall::BausteinZustand`), and the few control
// values of both windows it reads directly.
//
// Policies:
//  - The driver reads the state under the names and in the types the program
//    keeps it, so the binding copies whole objects, never field by field.
//    Copies, not references: a run reads one consistent state even while a
//    window changes, and the printouts read the inputs of the run they show.
//  - Kept beside the state, with their reason at the field: the control
//    values of the windows and the one case value that lives outside the
//    shared state.
//  - The driver writes back only what the program writes in its prologue and
//    at the end of a run (see treiber.h); everything else is read only.
//  - A default-constructed object is a plain case: 2026, January, class I,
//    West, employee, no modules, no company pension.
#include <array>
#include <string>

#include "driver/baustein_liste.h"
#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/currency.h"

namespace mv::driver {

// Controls of the main window the driver reads.
// (Its box "AG übernimmt Pauschalsteuern" is `Check2`; the case holds it as
// `fall::FallZustand::PauschsteuerDurchAN`(0) = 0.)
struct Verdienstfelder {
  int Check4 = 0;            // "&individuell": the four private amounts below apply
  std::string Erstatt;       // employer refund of private health insurance
  std::string FreiBeitrag;   // private health contribution
  std::string FreiPflege;    // private care contribution
  std::string ErstPflege;    // employer refund of private care insurance
};

// Controls of the benefit-module window the driver reads.
struct Cafefelder : Bausteintexte {
  std::array<int, 2> EntfPauChk{};      // who bears the commuting flat tax: (0) employer, (1) employee
  std::string Text5;                    // fixed employer subsidy to the new BAV
  std::string Text4 = "0";              // employee share of the VWL (display box)
  int Combo3ListIndex = -1;             // route of the new BAV, -1 none chosen
};

struct TreiberEingaben {
  TreiberEingaben();

  // The case variables. `EingabeJahrMonat`(1) is the month chosen for the
  // calculation (`regeln.RechenMonat`), not the input window's: the binding
  // sets it so, and the engine's period is read from here.
  fall::FallZustand fall;
  fall::RegelWerte regeln;
  fall::Einstellungen einstellungen;
  fall::ProgrammZustand programm;        // route of the new BAV; the data folder a run restores
  fall::BausteinZustand bausteine;
  // The employer-subsidy percentage of the last run, kept with the case
  // (`fall::FallNebenwerte`, of which the driver needs nothing else).
  double AGZuschussProzentFall = 0;
  Verdienstfelder verdienst;
  Cafefelder cafe;
};

}  // namespace mv::driver
