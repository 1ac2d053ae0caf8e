#pragma once
// The social-benefit effects of a case after its result run, and their
// NAME=VALUE lines.
//
// The case values the driver does not carry come from the case file: the
// birth date, the care child code (the care surcharge rate follows from it as
// the main window sets it), the saving and annuity rates, the retirement age,
// the pension reduction and the unisex weighting.
#include <string>
#include <vector>

#include "driver/ergebnis_zeilen.h"
#include "driver/treiber_eingaben.h"
#include "effects/bav_rente.h"
#include "effects/sv_auswirkung.h"
#include "engine/lohn_zustand.h"
#include "fall/berechnungsfall.h"

namespace mv::effectsprobe {

struct Effekte {
  effects::SVAuswirkungEingaben eingaben;
  effects::SVAuswirkungErgebnis auswirkung;
  effects::RentenblockEingaben renteEingaben;
  effects::Rentenblock rente;
};

Effekte EffekteRechnen(const fall::Berechnungsfall& fall, const driver::TreiberEingaben& e,
                       const driver::Ergebnisse& ergebnisse, const engine::LohnZustand& nachDemLauf);

std::vector<std::string> Ausgabe(const Effekte& effekte);

}  // namespace mv::effectsprobe
