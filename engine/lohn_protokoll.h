#pragma once
// The calling protocol of the engine: how the benefit driver (and anything
// else that computes a prepared case) runs one pass.
//
// A pass
//  1. checks the inputs and refuses, before anything is written, a gross
//     whose whole part is above 30000 or that is negative (30000.99 is
//     accepted), and a year, month, class or health rate the controls cannot
//     hold;
//  2. writes the case variables, switches the chart off (`GrafikSperre` 1),
//     refills the year tables for the month and switches the informational
//     messages off (`OhneWarnungen` -1);
//  3. writes the controls in the program's fixed order: health rate, year
//     button, month, class-IV factor, childless box, care children, (the
//     caller's values that must follow the year switch,) add-on rate, and
//     the gross last (on every pass after the first in three
//     steps: whole part + 1, hundredths, whole part);
//  4. ends with exactly one explicit calculation on the final inputs and
//     returns its results.
//
// Policies:
//  - The handlers of the control writes run exactly as for any other caller
//    (values they set replace what the caller wrote); only their own
//    calculations are held back, since only the last one was ever read. So a
//    pass costs one run, and it never reads the result of an earlier run.
//  - Writing `Jahrescode` with the case variables makes the year button see
//    no change of year: no DM/euro conversion, no transition into 2005.
//  - A refused pass writes nothing. A pass whose control writes or final run
//    fail reports the failure and returns no results; the engine keeps the
//    last published result, which is not this pass's.
//  - The inputs start from `Eingaben()`, the engine's current case variables,
//    so what the handlers keep between passes is carried on.
#include <functional>
#include <string>

#include "engine/lohn_formular.h"
#include "engine/lohn_zustand.h"
#include "platform/currency.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::engine {

// The values the protocol writes into the controls (the year, the month and
// the childless box come from the case variables `Jahrescode`, `RechenMonat`
// and `PVKinderlos`).
struct PassSteuerwerte {
  float KVSatz = rules::KVAllgemeinerSatzImJahr(rules::kLetzterJahrescode);  // general health rate, %: `KVSatz`, and `HBildlauf1` = rate x 10, rounded
  double Faktor = 1.0;           // class-IV factor: `Faktorverf` as text
  int PVKinderzahl = 0;          // children under 25 for the care rate: `PflegeKinderCmb` as text
  float KVZusatzbeitrag = 0;     // health add-on rate, %: `KVPLUSCmb` as text
  Currency Brutto;               // monthly gross in the currency of the year: `GeldEingabe`, `PfgEingabe`
};

struct PassEingaben {
  LohnFall fall;                 // case variables, written as a whole before the controls
  PassSteuerwerte steuer;
  // Case variables the caller writes again after the year, month, factor and
  // care writes, before the add-on rate and the gross: the year switch sets
  // some of them itself (the flat-tax church rate, the health rate). Empty:
  // nothing is written there.
  std::function<void(LohnFall&)> nachJahreswahl;
};

enum class DurchlaufStatus {
  Berechnet,       // the final run finished; the results are this pass's
  Abgelehnt,       // refused before the pass; nothing was written
  Fehlgeschlagen,  // a control write or the final run failed; no results
};

// Employer values of the final run (the engine's employer side).
struct Arbeitgeberwerte {
  float AGAnteilKV = 0;
  float AGAnteilRV = 0;
  float AGAnteilAV = 0;
  float AGAnteilPV = 0;
  float KammerbeitragBetrag = 0;   // the employee's chamber contribution
  float AGPauschalsteuer = 0;
  double Personalkostenwert = 0;
};

struct DurchlaufErgebnis {
  DurchlaufStatus status = DurchlaufStatus::Berechnet;
  std::string meldung;             // German, for the user: why the pass was refused or failed
  Rechenergebnis ergebnis;         // result panels of the final run (empty unless Berechnet)
  Arbeitgeberwerte arbeitgeber;
  bool berechnet() const { return status == DurchlaufStatus::Berechnet; }
};

inline constexpr const char* kBruttoAbgelehnt = "Ungeeignete Werte über 30.000 EUR, die Berechnung wird abgebrochen!";

class LohnProtokoll {
 public:
  // One protocol per engine form: it counts the passes to know the first.
  explicit LohnProtokoll(LohnFormular& formular) : formular_(formular) {}

  // The engine's current case variables, to start a pass's inputs from.
  PassEingaben Eingaben() const;

  DurchlaufErgebnis Durchlauf(const PassEingaben& eingaben);

  int durchlaeufe() const { return durchlaeufe_; }

 private:
  LohnFormular& formular_;
  int durchlaeufe_ = 0;
};

}  // namespace mv::engine
