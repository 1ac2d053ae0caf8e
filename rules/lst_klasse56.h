#pragma once
// Annual wage tax of tax classes V and VI (§ 39b Abs. 2 Satz 7 EStG): twice
// the difference of the tariff at 1.25 and at 0.75 times the amount, at least
// the entry rate of the year, and straight top-rate slopes above the year's
// limits X1, X2 and X3; the simpler rule with one limit before 2000.
//
// Policies:
//  - Stateless; the calculation month and the class-IV factor in effect come
//    in as arguments. What the original wrote back into its by-reference
//    arguments is returned: the amount after the step-middle addition of
//    2001 (+27 DM) and 2002/2003 (+18 euro), and the class-IV factor, which
//    the tariff calls of the years up to 2000 set to 1.0.
//  - The rates the program keeps as Single (entry rates, 0.42, 0.485, 0.53 ...)
//    are float constants; their products are taken as the original takes
//    them (0.42f × 1000 adds 419.99998..., so Int(F + 0.42 × 1000) = F + 419).
//  - An amount of 0 or less gives 0. A year code outside 92..126 or a month
//    outside 1..12 throws std::out_of_range (German message).

namespace mv::rules {

struct LStKlasse56Ergebnis {
  double steuer = 0.0;          // annual wage tax, whole currency units
  double betrag = 0.0;          // the amount as the rule left it (+27 / +18 in 2001-2003)
  double FaktorKlasse4 = 1.0;   // the class-IV factor after the call (1.0 for tariff years to 2000)
};

// x: annual taxable amount of class V or VI, already on the caller's table step.
LStKlasse56Ergebnis LStKlasse56(double x, int jahrescode, int rechenMonat, double faktorKlasse4 = 1.0);

// The core rule max(2 × (T(1.25·x) − T(0.75·x)), Int(e·x)) with the tariff T
// and entry rate e of the year code (100..126). The amount is a Single, as the
// class V/VI rule hands it over, so e·x is a single-precision product.
double StKlasse56Formel(float x, int jahrescode, int rechenMonat);
// The same rule on the regular and on the December 2024 tariff (e = 0.14).
double StKlasse56Formel2024(float x);
double StKlasse56FormelDez2024(float x);

}  // namespace mv::rules
