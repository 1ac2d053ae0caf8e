#pragma once
// The employee import ("Import &Mitarbeiter-Datei", shown in edition 3): the
// master data of one employee and four benefit amounts from an employee file
// (".nla") into the case.
//
// Policies:
//  - The file is read whole and checked before anything is applied; a file
//    that cannot be read or is damaged gives the read-error message, a gross
//    of 450 or less the low-pay refusal, and the case stays as it was. (The
//    original stored each value as it read it and refused afterwards.)
//  - An accepted employee goes into the variables, then into the main
//    window's boxes in a fixed order; the boxes' handlers store them as typed
//    values. The benefit amounts go into the benefit-module window's
//    variables (through `Bausteinwerte`), which that window shows when it is
//    next activated.
//  - The folder of the file becomes the dialogs' folder; the settings file
//    is not written. The caption shows the file's name.
#include <functional>

#include "fall/fall_nebenwerte.h"
#include "fall/mitarbeiterdatei.h"
#include "mainwindow/verdienst.h"

namespace mv::fallablauf {

// Stores the goods voucher, the further tax-free module, the meal-voucher
// flag and the fixed pay reduction in the benefit-module window's variables.
using Bausteinwerte = std::function<void(const fall::Mitarbeiterdatei&)>;

// The menu command: dialog, reading, check, applying. True when imported.
bool MitarbeiterImportieren(mainwindow::Verdienst& v, fall::FallNebenwerte& n, const Bausteinwerte& bausteine);

// Applies an employee that was read and accepted; `dateiname` for the caption.
void MitarbeiterAnwenden(mainwindow::Verdienst& v, fall::FallNebenwerte& n, const fall::Mitarbeiterdatei& m, const std::string& dateiname,
                         const Bausteinwerte& bausteine);

}  // namespace mv::fallablauf
