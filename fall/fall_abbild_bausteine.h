#pragma once
// The items of the case file that stand for the module state
// (`BausteinZustand`), beside the case state's side (fall/fall_abbild.h);
// and the whole case from both.
//
// Policies: as on the main window's side, one list serves writer and reader;
// the reader's side takes every item of this window into its variable.
#include "fall/baustein_zustand.h"
#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "fall/fall_zustand.h"

namespace mv::fall {

void BausteineErfassen(const BausteinZustand& b, Berechnungsfall& fall);
void BausteineUebernehmen(const Berechnungsfall& fall, BausteinZustand& b);

// The whole case as the variables of the program hold it.
Berechnungsfall GanzerFall(const GemeinsamerZustand& z, const BausteinZustand& b, const FallNebenwerte& n);

}  // namespace mv::fall
