#pragma once
// The steps a result run adds around its passes: the module list, the
// employer's view of the passes Vorher and Nachher and the equal-payout
// search (`Laufergaenzung`). The program's driver and the tools run with it.
//
// Policies:
//  - The module list is built from the run's own inputs after the pass
//    Vorher, before the employer rows that price its fee; it is a pure
//    function of the inputs, so it equals the list the result button builds
//    before its checks.
//  - The employer rows of the pass Vorher come before that pass's rows are
//    stored; those of the pass Nachher after the value-account run, whose
//    employer shares replace the pass Nachher's when there was one.
//  - The search follows every pass Nachher and never ends the run.
#include "driver/baustein_liste.h"
#include "driver/treiber.h"
#include "driver/treiber_eingaben.h"

namespace mv::driver {

// The module list's inputs as the run holds them.
BausteinListenEingaben BausteinListenEingabenAus(const TreiberEingaben& e);

class Laufschritte final : public Laufergaenzung {
 public:
  void NachPassVorher(Laufkontext& k) override;
  void NachPassNachher(Laufkontext& k) override;
  void Vergleich(Laufkontext& k) override;
};

}  // namespace mv::driver
