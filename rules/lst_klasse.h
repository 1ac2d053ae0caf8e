#pragma once
// Annual wage tax by tax class I to VI (§ 39b Abs. 2 EStG): rounds the annual
// wage to the wage-tax table step of the year, deducts the lump sums of the
// class (employee lump sum, special-expense lump sum, relief for single
// parents) and the Vorsorgepauschale, rounds the taxable income to the step
// again and applies the tariff: directly for classes I, II and IV, by
// splitting for class III, by the class V/VI rule for V and VI.
//
// Policies:
//  - Stateless. The values in effect (calculation year and month, the
//    Vorsorgepauschale inputs, the relief switch and the class-IV factor) come
//    in `LStKlasseEingaben`. What the original wrote back is returned in
//    `LStKlasseErgebnis`: the step-rounded wage, `SonderausgabenPauschbetrag`,
//    `AlleinerzEntlastung` and the class-IV factor.
//  - The year code argument chooses step, lump sums and tariff; the engine
//    passes 114 for January to November 2015. The employee lump sum of the
//    calculation years 2022 (by month) and 2023 on follows `Jahrescode`, and
//    the Vorsorgepauschale of 2015 is that of 2015 whatever the argument.
//  - Bad input is refused with a German message, never answered with a
//    number: a tax class outside 1..6 or a year code outside 92..126 throws
//    std::out_of_range, a negative or non-numeric wage std::invalid_argument.
//    (The original returned 0 for class 0 or 7.)
#include "rules/vorsorgepauschale.h"

namespace mv::rules {

struct LStKlasseEingaben {
  VorsorgeEingaben vorsorge;     // also holds Jahrescode, RechenMonat and AktSteuerklasse
  int OhneZTabelle = 1;          // 0 = the 1994/1995 low-income relief applies
  double FaktorKlasse4 = 1.0;    // class-IV factor in effect (1.0 outside the factor method)
};

struct LStKlasseErgebnis {
  double steuer = 0.0;                      // annual wage tax, whole currency units
  double lohn = 0.0;                        // the wage rounded to the table step (written back)
  float SonderausgabenPauschbetrag = 0.0f;  // 108 DM before 2002, 36 euro from 2002
  float AlleinerzEntlastung = 0.0f;         // relief for single parents, class II only
  double FaktorKlasse4 = 1.0;               // the factor after the call (1.0 before 2010)
  // For callers that need the steps in between (probe, checks):
  double vorsorgepauschale = 0.0;  // deducted Vorsorgepauschale (0 where the class has none)
  double einkommen = 0.0;          // taxable income before the table step (class III: of the couple)
};

// lohn: annual wage in the currency of the year; tabellenart: 0 general,
// 1 special wage-tax table (only handed on to the Vorsorgepauschale).
LStKlasseErgebnis LStKlasse(double lohn, int steuerklasse, int tabellenart, int jahrescode,
                            const LStKlasseEingaben& ein);

}  // namespace mv::rules
