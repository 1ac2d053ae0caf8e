#pragma once
// The result of a run as NAME=VALUE lines: every written row of the before
// and after columns as its amount ("." decimals, two places), with
// `texte` also as its display text, and the values kept beside them.
#include <string>
#include <string_view>
#include <vector>

#include "driver/treiber.h"

namespace mv::caseprobe {

// The name of row `zeile` of `ErgebnisZeilen` in the output; empty for rows
// without content.
std::string_view Zeilenname(int zeile);

std::vector<std::string> Ausgabe(const driver::Laufausgang& lauf, bool texte);

}  // namespace mv::caseprobe
