#pragma once
// "&Umwidmung VWL": the case's capital-forming payments (VWL) turned into a
// company-pension contribution by salary conversion, in three announced
// steps: the VWL set to 0 (the pay-out rises by the employee's net saving,
// the net investment), the net investment grossed up into a contribution of
// the chosen route, the employer's former share added to the contribution
// and to the gross. The case stays converted.
//
// Policies:
//  - Every refusal comes before the case is touched, a gross that the
//    conversion would carry beyond the engine's 30000 included.
//  - A net investment of 0 or below gives no contribution of its own; the
//    case's gross is never replaced.
//  - A failing calculation puts the case back as it was before the
//    conversion and says why; a search that ends at its limit keeps its last
//    contribution and the closing message says how far off it was.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

// One item of the menu array: its route word, the route it computes with and
// the case's row labels.
struct Umwidmungsweg {
  const char* Wort;
  int Weg;  // becomes `BAVWeg`
  const char* SteuerfreiName;
  const char* AbzugName2;
};
extern const std::array<Umwidmungsweg, 4> kUmwidmungswege;

struct Umwidmungsergebnis {
  double VWL = 0;          // `UmwidmungVWL`
  double AGAnteil = 0;     // `UmwidmungAGAnteil`
  double Nettoanlage = 0;  // `UmwidmungNettoanlage`
  double Beitrag = 0;      // the contribution in the case (|net deduction 2|)
  bool erreicht = true;    // the grossing-up came within 0.01 of its target
};

class VWLUmwidmung {
 public:
  // `einstellungen` opens the settings dialog modally on a tab with a
  // caption; empty: no dialog, the VWL stay as they are.
  VWLUmwidmung(engine::LohnFormular& formular, UserDialogs& dialoge,
               std::function<void(int tab, const std::string& titel)> einstellungen = {})
      : formular_(formular), dialoge_(dialoge), einstellungen_(std::move(einstellungen)) {}
  // `Lohn.mnuUmwid_Click(index)`, index 0..3: the result when the case was converted.
  std::optional<Umwidmungsergebnis> mnuUmwid_Click(int index);
  int HoechstLaeufe = 101;  // the grossing-up's limit (tests lower it to reach it)

 private:
  engine::LohnFormular& formular_;
  UserDialogs& dialoge_;
  std::function<void(int, const std::string&)> einstellungen_;
};

}  // namespace mv::rechner
