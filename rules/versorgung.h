#pragma once
// Versorgungsfreibetrag, Zuschlag zum Versorgungsfreibetrag (§ 19 Abs. 2 EStG)
// and Altersentlastungsbetrag (§ 24a EStG), as one monthly relief.
//
// Policies:
//  - Up to 2004 (year code 104) the fixed 40 % rule with monthly maximums
//    applies; from 2005 the cohort tables, whose row is chosen by the list
//    positions of the settings dialog, not by the tax year.
//  - List positions are clamped to the table: 0 and 1 (and anything below)
//    select the 2005 row, anything above 22 the 2026 row, so an old or
//    foreign profile can never read past the table.
//  - No part of the relief is negative: a wage below the pension payments
//    gives no Altersentlastungsbetrag, negative pension amounts give no
//    Versorgungsfreibetrag.
#include "platform/currency.h"

namespace mv::rules {

// Number of cohort rows (2005 .. 2026).
inline constexpr int kVersorgungsZeilen = 22;

struct VersorgungsFreibetragEingaben {
  int Jahrescode = 0;
  int Alter64Erreicht = 0;         // non-zero: the 64th year was completed before the tax year
  float Versorgungsbezuege = 0;    // monthly pension payments contained in the wage
  Currency Monatslohn{};             // the engine passes Steuerbrutto + SteuerfreieBAVSumme
  int VersorgungsbeginnIndex = 0;  // "vor 2005", "2005" … : position p is the year 2004 + p
  int GeburtsjahrIndex = 0;        // "vor 1940", "1940" … : position p is the birth year 1939 + p
  Currency SonderVersorgungsbezug{}; // special pension payments of the year
  Currency ErsterVersorgungsbezug{}; // pension of January 2005 or of the first full month
};

// Monthly total of Versorgungsfreibetrag, Zuschlag and Altersentlastungsbetrag
// in the currency of the year (DM before 2002).
double VersorgungsFreibetraege(const VersorgungsFreibetragEingaben& e);

// The cohort row (1..22) a list position selects.
int VersorgungsZeile(int listenposition);

// The settings dialog's rule for the birth-year list: a position whose 64th
// birthday falls in or after the tax year (position above Jahrescode − 104)
// is not allowed and becomes 0 ("vor 1940"); the old-age flag is then cleared.
int GeburtsjahrIndexZulassen(int geburtsjahrIndex, int jahrescode);

}  // namespace mv::rules
