#pragma once
// A calculator income profile (".ein") named on the program's command line,
// read when the engine starts (`Lohn.StartProfilLaden`).
//
// Policies:
//  - The command line's only argument is the profile's path. A leading "/N"
//    (or "/n") counts only as an argument of its own and is dropped; a path
//    is taken as given (no length limit, case kept, Linux paths such as
//    "/net/..." untouched); one pair of surrounding double quotes is removed.
//    A path whose file name holds no ".ein" (case ignored) is no profile:
//    nothing is read and nothing is reported.
//  - The profile is read whole before anything is changed: a file that is
//    missing, unreadable, of an older layout (only the calculator's file menu
//    reads those), or whose year, month or tax class the program cannot hold,
//    leaves the case as New left it and shows why; a gross field longer than
//    12 characters is a damaged file (the program's message and a reset).
//  - Reading follows the start reader's own order: New, the fields into the
//    variables, then applying them through the controls (year switch, month,
//    health rates), with the noted rates, factor and private amounts put back
//    after the handlers, the hidden settings dialog and the recent-files
//    list; one calculation at the end, and the case counts as unchanged.
//  - The care-insurance child code (field 90) reads 0 as childless in every
//    period.
#include <optional>
#include <string>
#include <vector>

#include "engine/eingaben_zuruecksetzen.h"

namespace mv::engine {

// The profile path of the command line, or nullopt when none is named.
std::optional<std::string> StartDateiAusKommandozeile(const std::vector<std::string>& argumente);

// `Lohn.GetLongName`: the absolute form of the path (the file system keeps
// long names; nothing is looked up).
std::string LangerName(const std::string& pfad);

struct StartProfilErgebnis {
  bool gelesen = false;
  std::string meldung;  // German: why nothing was applied; empty when read or when no profile was named
};

// Reads and applies the profile in `startDatei` (see the file comment).
StartProfilErgebnis StartProfilLaden(RechnerKontext& k, const std::string& startDatei);

}  // namespace mv::engine
