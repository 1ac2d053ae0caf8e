#pragma once
// The contribution overview of the month (`Beitragsuebersicht`): every tax
// and contribution of the engine's last run, for the employee and for the
// employer, split into the part on the regular pay (M), the part on the
// one-off payment (J) and the sum (S), with the employer totals, the total
// contribution per insurance branch and further money texts.
//
// Policies:
//  - Computes and formats only; the caller has run the engine and the
//    employer side (`engine::AbgabenUebersichtZeigen` does the latter).
//  - Sums of single-precision values are formed in single precision, those
//    with the double values (taxes, levies, the working-time-account share)
//    in double, so the texts agree with the panels to the cent.
//  - Employer row 5 carries the working-time-account share in column M but
//    not in column S, as the program always showed it.
#include <array>
#include <string>

#include "engine/lohn_zustand.h"

namespace mv::rechner {

struct Beitragsuebersicht {
  std::array<std::string, 11> MAN, JAN, SAN;   // employee: wage tax .. chamber contribution
  std::array<std::string, 10> MAG, JAG, SAG;   // employer: health .. insolvency levy
  std::string ALLM, ALLJ, ALLS;                // employer totals
  std::array<std::string, 5> Gigant;           // per branch, employee and employer ("Fixed", no currency)
  std::array<std::string, 17> UebersichtTexte;
  float UebersichtANLaufend = 0, UebersichtANEinmal = 0, UebersichtANSVEinmal = 0;
};

// `Lohn.BeitragsUebersichtFuellen` on the engine's current state.
Beitragsuebersicht BeitragsUebersichtFuellen(const engine::LohnZustand& z);

}  // namespace mv::rechner
