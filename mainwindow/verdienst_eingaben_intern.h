#pragma once
// Handlers of the main window that one input file calls in another (the
// order of such calls is part of the window's behaviour). Not for other
// windows: they write the controls, whose handlers then run.
#include "mainwindow/verdienst.h"
#include "rules/eingaberegeln.h"

namespace mv::mainwindow::eingaben {

// Rebuilds the health-rate display `GesamtKKB` (and, except after a choice
// from the add-on list, the visibility of the add-on box).
void KVSatzanzeigeBauen(Verdienst& v, rules::SatzanzeigeAnlass anlass);

// The change handler of the care children box `KinderCmb`; the year choice
// runs it explicitly.
void KinderCmb_Change(Verdienst& v);

// A plain message box with only the OK button and the application's title.
void Meldung(Verdienst& v, std::string text);

}  // namespace mv::mainwindow::eingaben
