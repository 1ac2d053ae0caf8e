#pragma once
// A case file turned into the result driver's inputs, as loading the case
// into the main window and the benefit-module window leaves them.
//
// Policies:
//  - The values the windows' handlers derive from the period and the state
//    (general health rate, church-tax, capping and chamber values, the care
//    data) come from the main window's own rules (mainwindow/
//    verdienst_eingaberegeln.h); settings not kept in the case are the
//    defaults of an empty settings file.
//  - Module sums: the live recalculation and the BAV sums of the benefit-
//    module window, run on the case's amounts as its activation shows them
//    (fall_bausteine.h). `Bausteinsummen` says so.
#include <string>

#include "driver/treiber_eingaben.h"
#include "fall/berechnungsfall.h"
#include "fall/einstellungen.h"

namespace mv::caseprobe {

inline constexpr const char* Bausteinsummen = "live";

driver::TreiberEingaben FallNachTreiber(const fall::Berechnungsfall& fall,
                                        const fall::Einstellungen& einstellungen);

}  // namespace mv::caseprobe
