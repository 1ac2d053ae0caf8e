#pragma once
// The engine form as the calculator's settings dialog `Op` sees it, and the
// hidden opening of that dialog that the engine's start-up and its profile
// reader run.
//
// Policies:
//  - The dialog's three control writes (month, health rate, add-on rate) go
//    through the engine form's own controls, so the form's handlers keep the
//    case variables in step; their calculations are held back, since the
//    dialog asks for its one calculation itself.
//  - The settings presets the dialog offers are the engine's settings as the
//    loader read them.
//  - A hidden opening that fails stops there, as the original's did; what it
//    had written stays and start-up goes on.
#include <functional>
#include <memory>

#include "calculator/settings/op_motor.h"
#include "engine/einstellungen_laden.h"
#include "engine/lohn_formular.h"
#include "platform/ports.h"

namespace mv::rechner {

// The function the start-up environment takes (LohnStartUmgebung::einstellungenVerborgenOeffnen).
std::function<void(engine::LohnFormular&, const engine::EngineEinstellungen&)> EinstellungenVerborgenOeffnen(UserDialogs& dialoge,
                                                                                             const Clock& uhr);

// The engine form as the shown settings dialog sees it (the calculator window
// opens the dialog at a tab); the same access the hidden opening uses.
std::unique_ptr<OpMotorZugriff> FormularMotor(engine::LohnFormular& form, const engine::EngineEinstellungen& einstellungen);

}  // namespace mv::rechner
