#pragma once
// The items of the case file whose variables the benefit-module window
// holds (`BausteinZustand`), beside the main window's side
// (mainwindow/fall_abbild.h); and the whole case from both.
//
// Policies: as on the main window's side, one list serves writer and reader;
// the reader's side takes every item of this window into its variable.
#include "mainwindow/berechnungsfall.h"
#include "mainwindow/fall_nebenwerte.h"
#include "mainwindow/fall_zustand.h"
#include "modules/baustein_zustand.h"

namespace mv::modules {

void BausteineErfassen(const BausteinZustand& b, mainwindow::Berechnungsfall& fall);
void BausteineUebernehmen(const mainwindow::Berechnungsfall& fall, BausteinZustand& b);

// The whole case as the variables of the program hold it.
mainwindow::Berechnungsfall GanzerFall(const mainwindow::GemeinsamerZustand& z, const BausteinZustand& b,
                                       const mainwindow::FallNebenwerte& n);

}  // namespace mv::modules
