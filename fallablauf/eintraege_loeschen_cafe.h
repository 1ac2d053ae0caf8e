#pragma once
// Resetting the entries ("Einträge &Löschen", menu "&Neue Berechnung"): the
// whole sequence, the main window's share (fallablauf/eintraege_loeschen.h,
// with the policies) followed by the benefit-module window's variables and
// boxes. The benefit-module window is loaded hidden when it is not loaded
// yet, never shown; its module boxes return to 0.
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"

namespace mv::fallablauf {

// True when the user answered Yes and the entries were reset.
bool EintraegeLoeschen(mainwindow::Verdienst& v, modules::Cafe& cafe, fall::BausteinZustand& b, fall::FallNebenwerte& n);

}  // namespace mv::fallablauf
