#pragma once
// The value row on the clipboard (file menu "Köpfe für Wertereihe kopieren"
// and "Wertereihe kopieren", shown in edition 5): the head row or the value
// row of the current case, each replacing the clipboard's content.
//
// Policies:
//  - The value row refreshes the four private-insurance texts and the
//    child-allowance index of the snapshot from the main window first; every
//    other column shows the snapshot of the last hand-over or save.
//  - Both return the text they put on the clipboard (`WertereiheText`).
#include <functional>
#include <string>

#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"
#include "platform/ports.h"

namespace mv::fallablauf {

std::string WertereiheKoepfeKopieren(Clipboard& ablage);

// `erfassen` returns the whole case as the variables hold it; it runs after
// the refresh.
std::string WertereiheWerteKopieren(mainwindow::Verdienst& v, const fall::FallNebenwerte& n,
                                    const std::function<fall::Berechnungsfall()>& erfassen);

}  // namespace mv::fallablauf
