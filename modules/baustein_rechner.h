#pragma once
// The live recalculation of the benefit-module window, as a hook.
//
// The window's input handlers store their value and then ask for the module
// sums again: `BrMindRech` (module amounts, flat taxes, pay reduction,
// converted pay, the largest tax-favoured BAV amount, the lock check and the
// module list) and `BAVSummenbildung` (the employee and employer parts of the
// new company pension). Both belong to the result driver, which implements
// this interface; the window only calls it, at the points where each
// handler has stored its value.
//
// Policies:
//  - The implementation reads the window's inputs and the shared state
//    through the `Cafe` it is given and writes the module state; what the
//    window shows of a result it hands over as numbers
//    (`Cafe::NeuberechnungZeigen`, `Cafe::BAVSummenZeigen`), and the window
//    makes the text. It must end `BrMindRech` with `Cafe::SperrPruefung()`
//    (the one lock check) and must bound its own re-entry (showing the
//    commuting amount or the largest tax-favoured BAV amount runs their
//    change handlers, which call `BrMindRech` again).
//  - `KeinBausteinRechner` does nothing; the window uses it until the driver
//    is wired in, and tests of single handlers use it or a recording fake.
#include "platform/currency.h"

namespace mv::modules {

class Cafe;

// The amounts of a recalculation that the window shows in its display boxes.
struct Neuberechnungsanzeige {
  Currency Esspauschumw;           // flat-taxed meals: converted part
  Currency EssSachbezANSach;       // meals in kind: the employee's own share
  Currency EssenScheckUmwandlung;  // meals in kind: converted part
  Currency EssenPauschANAnteil;    // flat-taxed meals: the flat-taxed value
  Currency Entfernungsgeld;        // commuting allowance (not shown beside a job ticket)
  Currency VerPflFreiGeld;         // travel meal allowance, tax-free
  Currency VerPflPauGeld;          // travel meal allowance, flat-taxed
  Currency PauschsteuerAN;         // flat taxes the employee bears
  Currency PauschsteuerAG;         // flat taxes the employer bears
  Currency Barlohnminderung;       // the modules' sum with the own share of meals in kind
  Currency ProzBarlohnminderung;
  Currency Barlohnumwandlung;
  Currency ZusatzBausteinSumme;    // the modules paid on top
  Currency BAVHoechstbetrag;       // the largest tax-favoured BAV payment
};

// The totals of the new company pension that the window shows.
struct BAVSummenanzeige {
  Currency Gesamt;
  Currency AGBetrag;
  Currency ANBetrag;
  Currency Prozentzuschuss;  // the employer's percentage subsidy
};

class BausteinRechner {
 public:
  virtual ~BausteinRechner() = default;
  virtual void BrMindRech(Cafe& cafe) = 0;
  virtual void BAVSummenbildung(Cafe& cafe) = 0;
};

class KeinBausteinRechner final : public BausteinRechner {
 public:
  void BrMindRech(Cafe&) override {}
  void BAVSummenbildung(Cafe&) override {}
};

}  // namespace mv::modules
