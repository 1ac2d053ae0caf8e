#pragma once
// Which variable each item of the case file stands for, for the items whose
// variables the main window, the settings, the program state and
// `FallNebenwerte` hold. The module state (`BausteinZustand`) is mapped
// beside them (fall/fall_abbild_bausteine.h); together the two
// cover all 228 items.
//
// Policies:
//  - `FallErfassen` is the writer's side: it copies the variables as they
//    stand (the save sequence takes the snapshot of the inputs first).
//  - `FallUebernehmen` is the reader's side: the case that the reader built
//    (from the file, the previous case and the item rules) goes into the
//    variables, except the items that reach the program only through a box:
//    the care-insurance child code (11), the caption of the further module
//    (106) and the children entitled to child benefit (55), which the loading
//    sequence writes in its own step. The benefit in kind (38) goes into the
//    engine's copy `GeldwerterVorteil`; the main window's own variable follows
//    its box. The five amount texts keep the money text the reader made.
#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "fall/fall_zustand.h"

namespace mv::fall {

void FallErfassen(const GemeinsamerZustand& z, const FallNebenwerte& n, Berechnungsfall& fall);
void FallUebernehmen(const Berechnungsfall& fall, GemeinsamerZustand& z, FallNebenwerte& n);

// What the reader needs of the program: the unit of the amount texts, the
// settings that replace a 0 in items 101 and 102, and the route limit of the
// edition (edition 3 keeps routes above 3).
FallLeseumfeld Leseumfeld(const GemeinsamerZustand& z);

}  // namespace mv::fall
