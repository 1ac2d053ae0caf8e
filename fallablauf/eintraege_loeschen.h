#pragma once
// Resetting the entries ("Einträge &Löschen", menu "&Neue Berechnung"): the
// main window's share of the reset. The whole sequence, with the reset of the
// benefit-module window's boxes and variables after these steps, is
// fallablauf/eintraege_loeschen_cafe.h.
//
// Policies:
//  - One question ("Möchten Sie sämtliche Einträge zurück setzen oder
//    löschen?", No preselected); only Yes resets. The care-children box of a
//    period before July 2023 is cleared and hidden after either answer.
//  - The reset writes defaults into the case variables and the boxes; each
//    box's own handler stores its value and marks the case changed, so the
//    reset does not clear `DatenGeaendert`. Where a box has no handler that
//    stores its variable, the reset stores the variable itself.
//  - Seven settings are read again from the settings file with the start's
//    rules (value cut to its length, a missing or unusable value gives the
//    key's default); the employer's cost per module keeps its cents, as at
//    the start. The settings file is not written by the reset itself.
//  - The flat-tax box of an existing company pension and individually
//    entered private amounts return to the last snapshot, not to empty.
//  - With "AGLöschen" set the employer's name and address stay.
//  - The file name and path of the case stay; the caption shows "[neu]" and
//    the name boxes' handlers mark the next save to ask for a name.
//  - Today's year outside the year list (2009 to 2026) selects its nearest
//    end; a year after 2026 says so, as the start does.
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"

namespace mv::fallablauf {

// The question; true for Yes.
bool EintraegeLoeschenFragen(mainwindow::Verdienst& v);

// Defaults of the case variables, the settings read again, the main window's
// personal, tax, period, pay, supplement and insurance boxes.
void HauptfensterZuruecksetzen(mainwindow::Verdienst& v, fall::FallNebenwerte& n);

// The end of the reset after either answer (`ja`: the entries were reset).
void ZuruecksetzenAbschliessen(mainwindow::Verdienst& v, fall::FallNebenwerte& n, bool ja);

}  // namespace mv::fallablauf
