#pragma once
// The engine's typed entry: a case in (`Rechenfall`), a settlement out
// (`Abrechnung`), through `Lohn::Rechnen` (engine/lohn.h).
//
// Policies:
//  - The case is the case variables plus, as numbers, what the calculator
//    window's bars and boxes would hold: the gross as money, the add-on rate
//    and the class-IV factor as numbers, the switches. Nothing is written as
//    text to be read back.
//  - The entry runs in fixed steps: check (a refused case writes nothing),
//    write the case variables, the year switch, one run, the settlement.
//  - The year switch is the one step that needs more than the case: selecting
//    a year, month and the insurance inputs sets case variables of the period
//    (health rate, care surcharge, church rates, limits). A caller that has
//    the engine form passes the form's `Jahreswahl`; without one the case
//    variables are computed as they stand.
//  - A run that fails leaves the engine's published result as it was; the
//    settlement then carries the reason and no numbers.
#include <functional>
#include <string>

#include "engine/lohn_zustand.h"
#include "platform/currency.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::engine {

// The numbers beside the case variables. The health rate and the care
// children are inputs of the year switch (its bar and box); the others the
// run reads.
struct Rechenwerte {
  float KVSatz = rules::KVAllgemeinerSatzImJahr(rules::kLetzterJahrescode);          // general health rate, % (0 to 30)
  double Faktor = 1.0;           // class-IV factor
  int PVKinderzahl = 0;          // children under 25 for the care rate
  float KVZusatzbeitrag = 0;     // health add-on rate, %
  Currency Brutto;               // monthly gross in the currency of the year
  int OhneSoli = 0;              // constant-rate mode: 1 = without the surcharge
};

struct Rechenfall {
  LohnFall fall;                 // case variables, written as a whole first
  Rechenwerte werte;
  // Case variables the caller writes again right after the year switch, which
  // sets some of them itself (the flat-tax church rate, the health rate).
  // Empty: nothing is written there.
  std::function<void(LohnFall&)> nachJahreswahl;
};

// The year switch of the entry (see the header comment). It starts from the
// case variables as written, may change them, and returns the numbers the run
// reads (its handlers may refuse a value, an add-on rate above 6 % say).
// Throwing fails the calculation.
class Jahreswahl {
 public:
  virtual ~Jahreswahl() = default;
  virtual LaufEingang Waehlen(const Rechenfall& fall, const LaufEingang& eingang) = 0;
};

enum class AbrechnungStatus {
  Berechnet,       // the run finished; the numbers are this case's
  Abgelehnt,       // refused before anything was written
  Fehlgeschlagen,  // the year switch or the run failed; no numbers
};

// Employer values of the run.
struct Arbeitgeberwerte {
  float AGAnteilKV = 0;
  float AGAnteilRV = 0;
  float AGAnteilAV = 0;
  float AGAnteilPV = 0;
  float KammerbeitragBetrag = 0;   // the employee's chamber contribution
  float AGPauschalsteuer = 0;
  double Personalkostenwert = 0;
};

struct Abrechnung {
  AbrechnungStatus status = AbrechnungStatus::Berechnet;
  std::string meldung;             // German, for the user: why the case was refused or failed
  Rechenergebnis ergebnis;         // result panels of the run (empty unless Berechnet)
  Arbeitgeberwerte arbeitgeber;
  // Values of the run the result driver needs beside the panels.
  float DVBeitragPauschal = 0;     // flat-taxed part of the pre-2005 direct insurance
  float RVSatz = 0;                // rates and ceilings the run used
  float AVSatz = 0;
  float PVSatz = 0;
  float BBGRente = 0;
  float BBGKranken = 0;
  bool berechnet() const { return status == AbrechnungStatus::Berechnet; }
};

inline constexpr const char* kBruttoAbgelehnt = "Ungeeignete Werte über 30.000 EUR, die Berechnung wird abgebrochen!";

}  // namespace mv::engine
