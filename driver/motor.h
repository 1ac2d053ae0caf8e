#pragma once
// The engine as the result driver sees it: the case it holds now, and one
// calculation of a case the driver has completed.
//
// Policies:
//  - One call of `Durchlauf` is one calculation through the engine's typed
//    entry (engine/rechenfall.h) with the engine form as its year switch: a
//    case out of the engine's range is refused before anything is written;
//    otherwise the year switch runs the form's handlers and the entry ends
//    with exactly one run. The driver never asks the engine to calculate
//    otherwise.
//  - The engine keeps its case between passes. Each pass starts from
//    `Eingaben()`, the engine's case variables as the last pass's handlers
//    left them, and changes only what that pass changes.
//  - Besides the panels the driver needs a few values of the engine's run
//    (the flat-taxed direct-insurance part, the rates and ceilings in
//    effect); the settlement carries them.
#include <memory>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "engine/rechenfall.h"

namespace mv::driver {

class Motor {
 public:
  virtual ~Motor() = default;
  virtual engine::Rechenfall Eingaben() const = 0;
  virtual engine::Abrechnung Durchlauf(const engine::Rechenfall& eingaben) = 0;
};

// The real engine behind its form; the form must outlive it.
class LohnMotor final : public Motor {
 public:
  explicit LohnMotor(engine::LohnFormular& formular) : formular_(formular) {}

  engine::Rechenfall Eingaben() const override { return formular_.Eingaben(); }
  engine::Abrechnung Durchlauf(const engine::Rechenfall& eingaben) override { return formular_.Rechnen(eingaben); }

  engine::LohnFormular& formular() { return formular_; }

 private:
  engine::LohnFormular& formular_;
};

// A freshly started hidden engine, as every result run of the program gets
// one (leaving the results window unloads the engine). It stands as before
// its reset: no year button pressed, a parent without children for the care
// rate, no dialogs.
class FrischerLohnMotor final : public Motor {
 public:
  FrischerLohnMotor();

  engine::Rechenfall Eingaben() const override { return motor_.Eingaben(); }
  engine::Abrechnung Durchlauf(const engine::Rechenfall& eingaben) override { return motor_.Durchlauf(eingaben); }

  engine::Lohn& lohn() { return *lohn_; }
  engine::LohnFormular& formular() { return *formular_; }

 private:
  std::unique_ptr<engine::Lohn> lohn_;
  std::unique_ptr<engine::LohnFormular> formular_;
  LohnMotor motor_;
};

}  // namespace mv::driver
