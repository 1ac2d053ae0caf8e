#pragma once
// How the engine and the calculator window use the settings dialog.
//
//  - Hidden: the engine loads the dialog, sets it invisible and unloads it
//    at the end of its start-up and of its settings loader, and after the
//    calculator's "New", after an income profile was read and after a
//    profile named on the command line. The whole opening runs with every
//    handler it fires; nothing is handed over by "&Schließen".
//  - Shown: after a change of year with a company-pension route the engine
//    asks for the dialog on tab 6; the caller loads it, sets caption and tab
//    and shows it modally.
#include <functional>
#include <string>

#include "calculator/settings/op.h"

namespace mv::rechner {

struct OpLadeErgebnis {
  bool ok = true;
  std::string fehler;  // why the opening stopped (German); the steps before it stay done
};

// The hidden opening. A failure inside the opening ends it, as in the
// original, and is reported here; the caller goes on with its start-up.
OpLadeErgebnis OpVerstecktLaden(OpMotorZugriff& motor, UserDialogs& dialoge, const Clock& uhr);

// Loads the dialog, selects `tab` (which sets the window caption of that
// tab) and hands it to `modalZeigen`, which shows it and returns once the
// user has closed it. `titel` is the caller's caption, replaced by the tab's
// own when the tab changes.
OpLadeErgebnis OpZeigen(const OpUmgebung& umgebung, int tab, const std::string& titel,
                        const std::function<void(Op&)>& modalZeigen);

}  // namespace mv::rechner
