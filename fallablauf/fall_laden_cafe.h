#pragma once
// Loading a case ("&Berechnungs&fall laden"): the whole sequence over the
// main window and the benefit-module window, in its fixed order. The main
// window's steps and the policies (read whole before anything changes, each
// box's handler stores its value, a failed step is passed over) are in
// fallablauf/fall_laden.h.
//
// The benefit-module window is loaded hidden by its first field write and is
// never shown; its activation later copies the variables back into its boxes.
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"
#include "fall/baustein_zustand.h"
#include "modules/cafe.h"

namespace mv::fallablauf {

// True when a case was loaded; false when the user cancelled or the file was
// refused (the program is then unchanged).
bool FallLaden(mainwindow::Verdienst& v, modules::Cafe& cafe, fall::BausteinZustand& b, fall::FallNebenwerte& n);

}  // namespace mv::fallablauf
