#pragma once
// "&Staffelberechnung Altersvorsorge": the case with three monthly
// contributions to one company-pension route by salary conversion, side by
// side with the case as it is: what each contribution takes in taxes and
// contributions, the pay-out, what it costs the employee net and what it
// costs the employer.
//
// Policies:
//  - The starting checks refuse, before anything is shown, a case with a
//    direct insurance, tax-free amounts or a net deduction 2 above 0, a fixed
//    liable gross, no gross, a gross above 30000 or a one-off payment.
//  - A calculation gives the case back exactly as it was (`FallSicherung`);
//    amounts that are no numbers, negative or not below the gross are
//    refused with a message and nothing is calculated.
//  - The tax-free and social-insurance-free parts follow the route's limits
//    of the case's year as the pension comparison applies them.
#include <array>
#include <optional>
#include <string>

#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

struct Staffelroute {
  const char* Name;
  int Weg;  // `BAVWeg`
};
// U-Kasse, Pensionskasse, Pensionsfonds.
extern const std::array<Staffelroute, 3> kStaffelrouten;

// Column 0 the case, columns 1..3 the three contributions.
struct Staffelergebnis {
  using Zeile = std::array<std::string, 4>;
  Zeile Beitrag, Steuerfrei, Steuern, SoliBei, KirchSteuer, KrankBei, RentBei, ArbeitslosBei, PflegeBei;
  Zeile NettoE, Nettoaufwand, Aufwandsquote, NettoP;
  std::string BruttoEinkommen;
  std::string Route;
};

class Staffelberechnung {
 public:
  Staffelberechnung(engine::LohnFormular& formular, UserDialogs& dialoge) : formular_(formular), dialoge_(dialoge) {}
  // `Lohn.mnuStaffel_Click`: the starting checks; true when the window may open.
  bool mnuStaffel_Click();
  // The three contributions as typed (and their defaults for the window).
  std::array<std::string, 3> Vorgaben() const;
  // The table for `betraege` on route `route` (index into `kStaffelrouten`);
  // nullopt, with its message, for amounts it refuses.
  std::optional<Staffelergebnis> Rechnen(const std::array<std::string, 3>& betraege, int route);
  int laeufe() const { return laeufe_; }

 private:
  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  int laeufe_ = 0;
};

}  // namespace mv::rechner
