#pragma once
// The result driver's inputs taken from the program's shared state and the
// two input windows, and what a click of the driver leaves for the program.
//
// Policies:
//  - Copies of the shared state and the module variables as whole objects:
//    nothing is computed here. The few control values the driver reads come
//    from the controls themselves, as shown.
//  - Write-back takes only what the driver writes on a click (its prologue
//    and the end of a run); everything else the driver only reads.
#include "driver/treiber_eingaben.h"
#include "fall/fall_nebenwerte.h"
#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"

namespace mv::mainwindow {
class Verdienst;
}
namespace mv::modules {
class Cafe;
}

namespace mv::app {

driver::TreiberEingaben TreiberEingabenAus(const fall::GemeinsamerZustand& z,
                                           const fall::BausteinZustand& b, const fall::FallNebenwerte& n,
                                           mainwindow::Verdienst& verdienst, modules::Cafe& cafe);

void TreiberWerteZurueck(const driver::TreiberEingaben& e, fall::GemeinsamerZustand& z,
                         fall::BausteinZustand& b, fall::FallNebenwerte& n);

}  // namespace mv::app
