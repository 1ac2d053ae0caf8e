#pragma once
// The calculator's link items on its engine: the three values it offers
// (wage tax, surcharge, church tax as every run writes them) and the three
// boxes that take a linked value (gross, tax class, child allowances), with
// the handling a link update of those boxes runs.
//
// Policies:
//  - A gross above 99.999,99 is refused with the program's message and
//    changes nothing. A gross up to 30.000,99 is placed on the two scroll bars
//    with its whole part and hundredths both computed from the entered amount
//    before either bar is written (the first bar's handler rewrites the gross
//    with the old hundredths); a larger gross is computed as entered, after
//    the scroll-bar warning.
//  - A tax class outside 1..6 is limited, never refused; a text that is no
//    number leaves the class but still applies it.
//  - The messages appear again at every linked change that calls for them.
//  - Each write ends with exactly one calculation on the final inputs.
#include <array>
#include <string>

#include "calculator/fernsteuerung/verknuepfung.h"
#include "engine/lohn_formular.h"

namespace mv::calc {

class MotorVerknuepfung : public Verknuepfungsquelle {
 public:
  // `dialoge` shows the gross messages; nullptr shows none.
  MotorVerknuepfung(engine::LohnFormular& formular, UserDialogs* dialoge);

  std::optional<std::string> lesen(std::string_view element) const override;
  bool nurLesen(std::string_view element) const override;
  void schreiben(std::string_view element, std::string_view text) override;

  // The link handlers of the boxes `DDE`, `DDEStK` and `MehrKind`.
  void BruttoUebernehmen(std::string_view text);
  void SteuerklasseUebernehmen(std::string_view text);
  void KinderUebernehmen(std::string_view text);

  // The texts of the two hidden boxes (the child box is the engine's `MehrKind`).
  const std::string& DDE() const { return dde_; }
  const std::string& DDEStK() const { return ddeStK_; }

 private:
  engine::LohnFormular& formular_;
  UserDialogs* dialoge_;
  std::string dde_;
  std::string ddeStK_;
};

}  // namespace mv::calc
