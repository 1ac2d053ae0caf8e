#pragma once
// The module sums of a case as the benefit-module window leaves them after
// loading it: its activation shows the case's amounts in the boxes and runs
// the live recalculation and the BAV sums.
#include "driver/treiber_eingaben.h"
#include "fall/berechnungsfall.h"

namespace mv::caseprobe {

// Fills the module amounts, sums, flat taxes and the two BAV parts of `e`
// (whose case values FallNachTreiber has set) from the case.
void BausteinsummenRechnen(const fall::Berechnungsfall& fall, driver::TreiberEingaben& e);

}  // namespace mv::caseprobe
