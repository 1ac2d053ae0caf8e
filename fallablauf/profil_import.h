#pragma once
// The income-profile import ("&Import Brevanto-Datei"): one employee's
// earnings situation from a calculator profile (".ein") into the main
// window, without its company pension.
//
// Policies:
//  - The profile is read whole and checked before anything is applied: a
//    file that cannot be read or holds no number where one belongs gives the
//    read-error message, a one-off payment or a gross of 450 or less the
//    import's refusal; either way the case stays as it was (only the folder
//    memory of the chosen folder has been applied). The original set the
//    class-IV factor and the private-insurance flag before it refused, and
//    went on with zeros after a read error.
//  - Profiles of the older layouts (one record, cut after field 89, 80 or
//    59) import with the neutral values of what they lack (factor 1).
//  - The values go into the boxes of the main window in a fixed order; the
//    boxes' handlers store them. The period is set before the values that
//    depend on it (add-on rate, private amounts).
//  - The care-insurance field is the child code in every period: 0 ticks the
//    childless surcharge, a parent's code clears it and, from July 2023, puts
//    the number of children counted into the children box.
//  - The import does not clear `DatenGeaendert` and does not change the case
//    file's name; the caption shows the profile's name.
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"

namespace mv::fallablauf {

// True when a profile was imported.
bool ProfilImportieren(mainwindow::Verdienst& v, fall::FallNebenwerte& n);

}  // namespace mv::fallablauf
