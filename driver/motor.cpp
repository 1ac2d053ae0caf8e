#include "driver/motor.h"

namespace mv::driver {

Passergebnis LohnMotor::Durchlauf(const engine::PassEingaben& eingaben) {
  Passergebnis p;
  p.lauf = protokoll_.Durchlauf(eingaben);
  if (!p.berechnet()) return p;
  const engine::LohnZustand& z = formular_.zustand();
  p.DVBeitragPauschal = z.lauf.DVBeitragPauschal;
  p.RVSatz = z.parameter.RVSatz;
  p.AVSatz = z.parameter.AVSatz;
  p.PVSatz = z.parameter.PVSatz;
  p.BBGRente = z.parameter.BBGRente;
  p.BBGKranken = z.parameter.BBGKranken;
  return p;
}

namespace {

std::unique_ptr<engine::Lohn> FrischeEngine() {
  auto lohn = std::make_unique<engine::Lohn>();
  engine::LohnZustand& z = lohn->zustand();
  z.steuerelemente.Option3D1 = -1;
  z.fall.PVElternteil = 1;
  z.fall.PVKindercode = 1;
  return lohn;
}

}  // namespace

FrischerLohnMotor::FrischerLohnMotor()
    : lohn_(FrischeEngine()),
      formular_(std::make_unique<engine::LohnFormular>(*lohn_)),
      motor_(*formular_) {}

}  // namespace mv::driver
