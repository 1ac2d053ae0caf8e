#pragma once
// The live recalculation and the BAV sums bound to the benefit-module window
// (`cafe.BrMindRech`, `cafe.BAVSummenbildung`): reads the window's boxes and
// the shared state, computes with driver/bausteine_rechnen.h and
// driver/bav_summen.h, writes the module state, hands the window the
// amounts it shows as numbers, runs the lock check and keeps the module list.
//
// Policies:
//  - The recalculation ends with the window's one lock check
//    (`Cafe::SperrPruefung`) and the module list; the BAV sums run the same
//    lock check after their totals, so the result button always reflects the
//    BAV totals of the last input, not those of the input before.
//  - No re-entry: writing a display box whose change handler asks for the
//    recalculation (the commuting amount, the largest tax-favoured BAV amount)
//    runs no nested recalculation. The variables are written after the boxes,
//    so a change handler cannot leave its own first value behind; BAV sums
//    asked for meanwhile run once, after the recalculation, on its results.
//  - The window makes the display text; nothing here writes a box.
//  - The module list of the last recalculation is kept here for the window
//    (`Liste()`); the result run builds its own from the run's inputs.
#include "driver/bausteine_rechnen.h"
#include "driver/baustein_liste.h"
#include "driver/treiber_eingaben.h"
#include "modules/baustein_rechner.h"

namespace mv::modules {
class Cafe;
}

namespace mv::driver {

// The amounts of a recalculation that the window shows.
modules::Neuberechnungsanzeige NeuberechnungsanzeigeAus(const Neuberechnung& r, Currency bavHoechstbetrag);
// The module captions and the further module's name as the window shows them.
Bausteintexte BausteintexteAus(const modules::Cafe& cafe);
// The window's controls the result driver reads.
Cafefelder CafefelderAus(const modules::Cafe& cafe);
// The recalculation's inputs as the window holds them.
Neuberechnungseingaben NeuberechnungseingabenAus(modules::Cafe& cafe);
// The module list's inputs as the window holds them (after a recalculation).
BausteinListenEingaben BausteinListenEingabenAus(modules::Cafe& cafe);

class CafeRechner final : public modules::BausteinRechner {
 public:
  void BrMindRech(modules::Cafe& cafe) override;
  void BAVSummenbildung(modules::Cafe& cafe) override;

  const BausteinListe& Liste() const { return liste_; }

 private:
  void Schreiben(modules::Cafe& cafe, const Neuberechnung& r);

  BausteinListe liste_;
  bool rechnet_ = false;        // a recalculation is writing its boxes
  bool summiert_ = false;       // the BAV sums are writing their boxes
  bool summenOffen_ = false;    // BAV sums were asked for during the recalculation
};

}  // namespace mv::driver
