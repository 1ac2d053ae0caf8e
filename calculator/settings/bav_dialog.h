#pragma once
// The support-fund sub-dialog `BAV` ("Arbeitnehmerfinanzierte
// Unterstützungskasse"): takes the monthly amount an employee converts into
// one of four company-pension routes and writes it into the company-pension
// tab of the settings dialog.
//
// Policies:
//  - One object is one opening: the constructor does what the route button
//    and the window's load do (texts, size, route tag); "&Übernehmen" or
//    "&Abbrechen" closes it. Nothing survives to the next opening.
//  - "&Übernehmen" writes the fields of `Op`, whose own change rules then
//    run (net deduction 2 stores at once; the route's tax-free field runs its
//    sum check with the route that was in effect before). The opener runs
//    the limit derivation after the dialog has closed.
//  - An empty amount resets the route. Text that is not a number is refused
//    with a message and the dialog stays open.
#include <array>
#include <string>

#include "platform/change_notifier.h"
#include "platform/controls.h"

namespace mv::rechner {

class Op;

class BAVDialog {
 public:
  // route: 0 support fund, 1 working-time account, 2 pension scheme, 3 pension fund.
  BAVDialog(Op& op, int route);
  BAVDialog(const BAVDialog&) = delete;
  BAVDialog& operator=(const BAVDialog&) = delete;

  const std::string& Titel() const { return titel_; }
  int Tag() const { return tag_; }
  // Outer window height in twips: the design height, or enlarged so that
  // the dark-red 4 % lines below the design area show.
  int HoeheTwips() const { return hoeheTwips_; }
  bool vergroessert() const { return vergroessert_; }
  bool geschlossen() const { return geschlossen_; }

  // The key rule of the amount field (digits, backspace, "," and ".").
  static int TasteFiltern(int zeichen);

  std::array<Label, 6> Bezeichnung1;
  TextBox BAVwert;
  Label Label1, Label2;
  std::array<CommandButton, 2> Befehl1;  // "&Abbrechen", "&Übernehmen"

  ChangeNotifier& aenderungen() { return aenderungen_; }

  static constexpr int kBreiteTwips = 6630;
  static constexpr int kDesignHoeheTwips = 3495;

 private:
  void Uebernehmen();
  void Schliessen();

  Op& op_;
  std::string titel_ = "Arbeitnehmerfinanzierte Unterstützungskasse";
  int tag_ = 0;
  int hoeheTwips_ = kDesignHoeheTwips;
  bool vergroessert_ = false;
  bool geschlossen_ = false;
  ChangeNotifier aenderungen_;
};

}  // namespace mv::rechner
