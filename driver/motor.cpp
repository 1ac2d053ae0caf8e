/*
 * Builds the hidden engine of a result run and chains it as engine, then form on the engine, then
 * motor on the form.
 */
#include "driver/motor.h"

namespace mv::driver {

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

// Members are initialised in declaration order, so the engine exists before the form that refers
// to it, and the form before the motor that holds it.
FrischerLohnMotor::FrischerLohnMotor()
    : lohn_(FrischeEngine()),
      formular_(std::make_unique<engine::LohnFormular>(*lohn_)),
      motor_(*formular_) {}

}  // namespace mv::driver
