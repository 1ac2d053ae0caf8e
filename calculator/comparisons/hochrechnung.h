#pragma once
// "&Hochrechnung AN-fin.. U-Kasse" and "Hochrechnung LA&Z-Konto": the user
// states the net pay the employee gives up a month; the projection finds the
// payment into the support fund (U-Kasse) or the working-time account that
// lowers the pay-out by exactly that amount, tells it, and leaves the case
// converted with that payment (tax-free amount and net deduction 2).
//
// Policies:
//  - A projection that ends without a result (Cancel, "0", an answer of 0,
//    a negative answer, one of the refusals after the first calculation)
//    gives the case back exactly as it was, a user's own net deduction 2
//    included; an answer of 0 never replaces the case's gross.
//  - A search that ends at its limit of 101 calculations keeps its last
//    payment, as the program did, but says so with the deviation.
//  - A target pay-out above 30000 puts the case back before the question is
//    asked again.
#include <optional>
#include <string>

#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

inline constexpr int kHochrechnungUKasse = 0;
inline constexpr int kHochrechnungLAZKonto = 1;

struct Hochrechnungsergebnis {
  double Verzicht = 0;   // the net waiver W
  double Zahlung = 0;    // the payment found (`SteuerFrei2Betrag`)
  double ArbeitgeberSV = 0;  // the employer's share on a working-time-account payment
  int laeufe = 0;        // engine calculations of the last projection
  bool erreicht = true;  // within 0.01 of the target
  double abweichung = 0; // pay-out less target after the last calculation
};

class Hochrechnung {
 public:
  Hochrechnung(engine::LohnFormular& formular, UserDialogs& dialoge) : formular_(formular), dialoge_(dialoge) {}
  // `Lohn.mnuukasse_Click(index)` in its interactive mode: the last
  // projection the user kept, or nullopt when none was kept.
  std::optional<Hochrechnungsergebnis> mnuukasse_Click(int index);
  // The silent mode for the conversion of capital-forming payments: the net
  // amount `nettoanlage` grossed up into a contribution of route `weg` (1
  // support fund, 3 Pensionskasse, 4 Pensionsfonds; the part above 4 % of
  // the pension ceiling is flat-taxable for 3 and not tax-free for 4), from
  // the pay-out of the engine's last run, without a box. The contribution
  // stays in the case (tax-free amount, net deduction 2, route). nullopt,
  // with the case as it was, when the amount gives none: 0 or below, or a
  // target above 30000 (said once).
  std::optional<Hochrechnungsergebnis> Still(double nettoanlage, int weg);
  int HoechstLaeufe = 101;  // the silent search's limit (tests lower it to reach it)

 private:
  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
};

}  // namespace mv::rechner
