#pragma once
// The value row `Wertereihe`: the current case as one line of 153 fields for
// a spreadsheet, and the head row with the 153 column names, both joined by
// TAB, with no TAB at the ends and no line end. A head row pasted above a
// series of value rows forms a table.
//
// Policies:
//  - Most columns are case variables, taken from the `Berechnungsfall` the
//    caller fills from its variables; the caller first refreshes the four
//    private-insurance texts and `FallKinderfreibetragIndex` from the main
//    window, as the export does. Three values are not items of the case file
//    and come in `WertereiheZusatz`.
//  - Numbers in German text without thousands separator: whole numbers as
//    digits, money with at most four decimals and no trailing zeros ("15",
//    "12,5"), Singles and Doubles in their shortest form. An empty money
//    variable gives an empty field.
//  - The amounts of columns 58 to 61 are the field texts without a real unit
//    (BetragAusFeldtext), so a text without unit keeps its last digits.
//  - A TAB or line break inside a text would split the row and shift every
//    later column; it is written as a blank.
#include <string>

#include "fall/berechnungsfall.h"
#include "platform/currency.h"

namespace mv::fall {

struct WertereiheZusatz {
  Currency StFreibetragMonat;   // column 18: the monthly tax allowance in effect
  int FallPVKinderlos = 0;      // column 19: childless box of the last hand-over
  float GeldwerterVorteil = 0;  // column 49: the engine's copy of the benefit in kind
};

inline constexpr int kWertereiheSpalten = 153;

std::string WertereiheKoepfe();
std::string WertereiheWerte(const Berechnungsfall& fall, const WertereiheZusatz& zusatz);

// State name of column 10; empty for a state outside the region's list.
std::string BundeslandName(int Neuland, int BundeslandIndex);

}  // namespace mv::fall
