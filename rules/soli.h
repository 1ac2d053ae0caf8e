#pragma once
// Solidarity surcharge (Solidaritätszuschlaggesetz 1991/1995) of the tariff
// years 1992 to 2026.
//
// Policies:
//  - The result is 100 × the annual surcharge and is not rounded: callers
//    divide by the number of periods and by 100 and truncate.
//  - The year code (tax year − 1900) must lie in 92..126; anything else
//    throws std::out_of_range, since no surcharge rule exists for it.
//  - Limits are computed in 64-bit arithmetic, so no factor overflows.
#include <cstdint>

namespace mv::rules {

// The exemption limit on the assessment base (§ 3 Abs. 3 SolZG) for year
// codes 95..126. Up to 2020 it is faktor × the single limit; from 2021 the
// single limit for faktor 1 and the joint limit for any other faktor.
// Throws std::out_of_range for year codes without a limit (92, 93, 94, others).
std::int64_t SoliFreigrenze(int jahrescode, int faktor);

// 100 × the annual surcharge on `steuer` (the annual income or wage tax in
// currency units of the year) at `satz` percent. A base that is not a finite
// number throws std::invalid_argument; 1992 gives 0 for a base of 0 or less.
double SoliJahr(double steuer, int faktor, float satz, int jahrescode);

}  // namespace mv::rules
