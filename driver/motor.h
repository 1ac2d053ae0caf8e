#pragma once
// The engine as the result driver sees it: the inputs it holds now, and one
// pass on inputs the driver has completed.
//
// Policies:
//  - One call of `Durchlauf` is one pass of the engine's calling protocol
//    (engine/lohn_protokoll.h): a gross out of the engine's range is refused
//    before anything is written; otherwise the control writes run their
//    handlers and the pass ends with exactly one calculation on the final
//    inputs. The driver never asks the engine to calculate otherwise.
//  - The engine keeps its inputs between passes. Each pass starts from
//    `Eingaben()`, the engine's case variables as the last pass's handlers
//    left them, and changes only what that pass changes.
//  - Besides the protocol's result the driver needs a few values of the
//    engine's run (the flat-taxed direct-insurance part, the rates and
//    ceilings in effect); `Passergebnis` carries them.
#include <memory>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "engine/lohn_protokoll.h"

namespace mv::driver {

struct Passergebnis {
  engine::DurchlaufErgebnis lauf;   // status, message, result panels, employer values
  float DVBeitragPauschal = 0;      // flat-taxed part of the §40b direct insurance
  float RVSatz = 0;                 // rates and ceilings the calculation used
  float AVSatz = 0;
  float PVSatz = 0;
  float BBGRente = 0;
  float BBGKranken = 0;
  bool berechnet() const { return lauf.berechnet(); }
};

class Motor {
 public:
  virtual ~Motor() = default;
  virtual engine::PassEingaben Eingaben() const = 0;
  virtual Passergebnis Durchlauf(const engine::PassEingaben& eingaben) = 0;
};

// The real engine behind its form and calling protocol; the form must outlive it.
class LohnMotor final : public Motor {
 public:
  explicit LohnMotor(engine::LohnFormular& formular) : formular_(formular), protokoll_(formular) {}

  engine::PassEingaben Eingaben() const override { return protokoll_.Eingaben(); }
  Passergebnis Durchlauf(const engine::PassEingaben& eingaben) override;

  engine::LohnFormular& formular() { return formular_; }
  const engine::LohnProtokoll& protokoll() const { return protokoll_; }

 private:
  engine::LohnFormular& formular_;
  engine::LohnProtokoll protokoll_;
};

// A freshly started hidden engine, as every result run of the program gets
// one (leaving the results window unloads the engine). It stands as before
// its reset: no year button pressed, a parent without children for the care
// rate, no dialogs.
class FrischerLohnMotor final : public Motor {
 public:
  FrischerLohnMotor();

  engine::PassEingaben Eingaben() const override { return motor_.Eingaben(); }
  Passergebnis Durchlauf(const engine::PassEingaben& eingaben) override { return motor_.Durchlauf(eingaben); }

  engine::Lohn& lohn() { return *lohn_; }
  engine::LohnFormular& formular() { return *formular_; }

 private:
  std::unique_ptr<engine::Lohn> lohn_;
  std::unique_ptr<engine::LohnFormular> formular_;
  LohnMotor motor_;
};

}  // namespace mv::driver
