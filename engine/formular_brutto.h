#pragma once
// The one way a gross typed or computed in money goes onto the engine form's
// two bars (the typed entry places its gross itself, rounded to the cent
// first).
#include "engine/lohn_formular.h"

namespace mv::engine {

// Whole units on `GeldEingabe`, the hundredths, rounded to the nearest
// (ties to even; 0.996 gives 100), on `PfgEingabe`, in that order. Both parts
// are computed before either bar is written: the first write's handler
// rewrites `BruttoMonat` from the bars. For a gross up to 30000.99; a bar
// that cannot take its part throws.
void BruttoAufBalken(LohnFormular& form, double brutto);

}  // namespace mv::engine
