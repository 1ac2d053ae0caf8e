#pragma once
// Loading a case ("&Berechnungs&fall laden"): the main window's share of the
// loading sequence. The whole sequence, with the steps that fill the
// benefit-module window between these, is fallablauf/fall_laden_cafe.h; the
// pieces here run in the order that file gives.
//
// Policies:
//  - The file is read whole and checked before anything changes. A file that
//    cannot be read, is cut short inside a record, is no case file or holds
//    no number where one belongs is refused with a German message, and the
//    program stays as it was: window, caption, file name, folder memory and
//    every variable. (The original set the caption and the file name first
//    and then went on with whatever it could read, so the next plain save
//    overwrote the file with a mixed case.) Files of older versions that end
//    after their 12th or 13th record are read, with the item rules' defaults.
//  - After the reading, the case goes into the variables and then into the
//    boxes of both windows, in a fixed order; each box's own handler stores
//    its value as if it had been typed. Where a box has no handler that
//    stores its variable, the loading stores the variable itself, the same
//    value the handler would have stored.
//  - A list value a box cannot take (class index 99, month 40, a region or
//    state that does not exist) makes the file damaged: it is refused with
//    the item's number before anything changes, like any other damage.
//    (Passing over the box, as the original did, left the previous case's
//    value in it and mixed two cases.) Any other step that fails leaves its
//    box as it was; the loading goes on with the next step.
//  - Loading replaces the current case without asking and clears
//    `DatenGeaendert`; the benefit-module window is loaded hidden, never shown.
#include <functional>
#include <optional>

#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"

namespace mv::fallablauf {

// The open dialog and the reading; then, for a case that was read, the file
// name, caption and folder memory and the variables of this side.
// `bisher`: the whole case as the variables hold it before loading (the items
// a shorter file lacks keep these values). Empty when the user cancelled or
// the file was refused (the message has been shown); nothing changed then.
// `listenFehler`: the caller's own list values (of the benefit-module
// window): the number of the first item its boxes cannot take, 0 when all fit.
std::optional<fall::FallGelesen> FallOeffnen(
    mainwindow::Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& bisher,
    const std::function<int(const fall::Berechnungsfall&)>& listenFehler = {});

// The number of the first item whose list value the main window's boxes
// cannot take (-1 "none" is taken where the box takes it); 0 when all fit.
int HauptfensterListenFehler(const mainwindow::Verdienst& v, const fall::Berechnungsfall& fall);

// The states of a region's list: 11 in the old, 6 in the new federal states.
int LaenderInGruppe(int neuland);

// The settings, personal data, insurance flags, period, pay and supplement
// boxes of the main window.
void HauptfensterFuellen(mainwindow::Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& fall);

// The capital-forming payments into their variables and the main window's boxes.
void VWLFuellen(mainwindow::Verdienst& v, const fall::Berechnungsfall& fall);

// Benefit in kind, child-benefit count, flat taxes of the employer, region
// and state, individually entered private insurance.
void HauptfensterAbschliessen(mainwindow::Verdienst& v, fall::FallNebenwerte& n, const fall::Berechnungsfall& fall);

// The end: the case counts as unchanged and its name as known.
void LadenAbschliessen(mainwindow::Verdienst& v);

}  // namespace mv::fallablauf
