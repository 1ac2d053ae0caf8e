#pragma once
// The result of a run as NAME=VALUE lines: every written row of the before,
// after and comparison columns as its amount ("." decimals, two places),
// with `texte` also as its display text; the employer rows 13 to 19 of both
// passes; the module list; the equal-payout search; the values kept beside
// them.
#include <string>
#include <string_view>
#include <vector>

#include "driver/treiber.h"

namespace mv::caseprobe {

// The name of row `zeile` of `ErgebnisZeilen` in the output; empty for rows
// without content.
std::string_view Zeilenname(int zeile);

std::vector<std::string> Ausgabe(const driver::Laufausgang& lauf, bool texte);

// The module sums the run started from (the benefit-module window's live
// recalculation and BAV sums).
std::vector<std::string> SummenAusgabe(const driver::TreiberEingaben& e);

}  // namespace mv::caseprobe
