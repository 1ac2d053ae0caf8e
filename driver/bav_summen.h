#pragma once
// The monthly payments into the new company pension (BAV) that the BAV tab of
// the benefit-module window collects (`cafe.BAVSummenbildung`): the employee
// part `BAVANBetrag` (pay conversion and the employee's capital-forming
// payments moved into the BAV) and the employer part `BAVAGBetrag` (the
// employer's capital-forming share moved into it, the fixed subsidy, the
// percentage subsidy and a former capital-forming obligation).
//
// Policies:
//  - The percentage subsidy is the employer-subsidy rule of the main window
//    (with the BRSG option the statutory minimum subsidy of § 1a Abs. 1a
//    BetrAVG), handed in as a function. It may lower the working conversion W
//    in place (BRSG caps the base at 4 % of the pension ceiling); the
//    employee part is always taken from the conversion as entered, so that
//    lowering never reaches `BAVANBetrag`.
//  - The subsidy shown beside the BRSG box is computed whether or not the
//    employer subsidy is ticked, by a second call with W as the first call
//    left it.
//  - Money sums are exact; the percentage subsidy keeps its four decimals
//    (it is not rounded to cents).
#include <functional>

#include "platform/currency.h"

namespace mv::driver {

struct BAVSummenEingaben {
  Currency Umwandlung;               // numeric value of the conversion box `Text3`
  int EntgeltumwandlungAktiv = 0;
  int VWLInBAV = 0;
  Currency VWLGesamtEingabe;
  Currency VWLAGAnteilEingabe;
  int AGZuschussAktiv = 0;
  Currency AGZuschussFix;
  Currency AGVWLAnspruch;
};

struct BAVSummen {
  Currency BAVANBetrag;
  Currency BAVAGBetrag;
  Currency Prozentzuschuss;          // shown in `label59`
  Currency Gesamt() const { return BAVANBetrag + BAVAGBetrag; }
  friend bool operator==(const BAVSummen&, const BAVSummen&) = default;
};

// The percentage subsidy on the working conversion `w` (which it may lower).
using Prozentzuschussregel = std::function<Currency(Currency& w)>;

BAVSummen BAVSummenBilden(const BAVSummenEingaben& e, const Prozentzuschussregel& prozentzuschuss);

}  // namespace mv::driver
