#pragma once
// A hand-made case for the older result form, with figures from the
// reference tables: October 2026, class I without child allowance, church
// member in Saxony (9 %), health add-on rate 2,9 %, childless, gross
// 4.383,56 (reference case R0881: wage tax 613,25, no solidarity surcharge,
// church tax 55,19). Contributions at the 2026 employee rates: health
// 8,75 % = 383,56, pension 9,3 % = 407,67, unemployment 1,3 % = 56,99, care
// in Saxony 2,3 % + 0,6 % childless = 127,12; net 2.739,78. After the modules
// a tax- and contribution-free childcare allowance of 100,00 is paid on top,
// so every deduction stays and the payout rises by 100,00.
#include "printouts/altes_formular.h"

namespace mv::printouts {

AltesFormularDaten FormularBeispiel();

}  // namespace mv::printouts
