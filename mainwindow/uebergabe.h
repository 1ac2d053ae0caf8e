#pragma once
// The hand-over from the main window `Verdienst` to the benefit-module window
// (the button "Eingabe der &Aufwendungen -->") and the snapshot of the inputs
// that the hand-over and every save of a case take.
//
// Policies:
//  - The whole case is checked in a fixed order; the first check that
//    refuses shows its message (plain box, OK, the application's title) and
//    ends the hand-over; nothing of the benefit-module window is shown then.
//    The December-2024 note informs and goes on.
//  - The snapshot is taken before the checks of the social-insurance gross,
//    so after a refusal there it already holds the inputs of this press; the
//    church rate of the modules is copied on every press.
//  - A text that is no number where a number is needed (gross pay, typed tax
//    class, existing company pension) is refused with the message of that
//    check and the focus in its box, never taken as some other value.
//  - The benefit-module window is reached through `Bausteinfenster`, so this
//    file does not depend on it; the first access loads it.
#include "mainwindow/verdienst.h"

namespace mv::mainwindow {

class Bausteinfenster {
 public:
  virtual ~Bausteinfenster() = default;
  // Places the window (twips); the first access loads it, hidden.
  virtual void Platzieren(int left, int top) = 0;
  // Shows the window, which activates it.
  virtual void Zeigen() = 0;
};

// `Module1.EingabenUebernehmen`: copies the inputs of the main window into
// the snapshot variables of the case (FallZustand).
void EingabenUebernehmen(Verdienst& v);

// The hand-over (button index 1). True when the benefit-module window is shown.
bool AufwendungenEingeben(Verdienst& v, Bausteinfenster& fenster);

// Binds the hand-over button of the main window to AufwendungenEingeben.
void UebergabeBinden(Verdienst& v, Bausteinfenster& fenster);

}  // namespace mv::mainwindow
