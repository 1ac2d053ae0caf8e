#pragma once
// A hand-made before/after case for the statement tests: a base pay of
// 3000 in January 2026, church member, West; a new company pension of 100 by
// the employee and 15 by the employer, and a goods voucher of 50 financed by
// pay conversion. The table cells are set by hand (no engine run).
#include "printouts/nachweis_daten.h"

namespace mv::printouts {

// The case as the employee view of the results window shows it.
Nachweisdaten BeispielArbeitnehmer();
// The same case in the employer view (rows 13..16 and 19 are the employer's).
Nachweisdaten BeispielArbeitgeber();
// A case without any module: only the pay, its table cells and the frame.
Nachweisdaten OhneBausteine();

// A table cell of the amount `betrag` ("1234.56") in euros of 2026.
results::Tabellenzelle Zelle(const char* betrag);

}  // namespace mv::printouts
