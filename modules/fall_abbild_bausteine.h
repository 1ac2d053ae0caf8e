#pragma once
// The items of the case file whose variables the benefit-module window
// holds (`BausteinZustand`), beside the main window's side
// (fall/fall_abbild.h); and the whole case from both.
//
// Policies: as on the main window's side, one list serves writer and reader;
// the reader's side takes every item of this window into its variable.
#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "fall/fall_zustand.h"
#include "modules/baustein_zustand.h"

namespace mv::modules {

void BausteineErfassen(const BausteinZustand& b, fall::Berechnungsfall& fall);
void BausteineUebernehmen(const fall::Berechnungsfall& fall, BausteinZustand& b);

// The whole case as the variables of the program hold it.
fall::Berechnungsfall GanzerFall(const fall::GemeinsamerZustand& z, const BausteinZustand& b,
                                       const fall::FallNebenwerte& n);

}  // namespace mv::modules
