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
//  - The implementation reads and writes the shared state and the window's
//    controls through the `Cafe` it is given; it must end `BrMindRech` with
//    `Cafe::SperrPruefung()` (the one lock check) and must bound its own
//    re-entry (writing `EntfernGeldTxt` or `BAVfähigTxt` runs their change
//    handlers, which call `BrMindRech` again).
//  - `KeinBausteinRechner` does nothing; the window uses it until the driver
//    is wired in, and tests of single handlers use it or a recording fake.
namespace mv::modules {

class Cafe;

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
