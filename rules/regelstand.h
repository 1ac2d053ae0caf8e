#pragma once
// The rule state of one calculation month: the income-tax allowances and lump
// sums, the uniform health rates, the tariff year of the month's wage-tax
// deduction and the class factors, each read from a table of dated rows.
//
// Policies:
//  - Every value is a row with its first year and month and its statute. A
//    change within a year is a row with its first month; no reader tests a
//    year and a month itself. A row holds until the next row of its table.
//  - `RegelstandFuer` refuses a year code outside 92..126 and a month outside
//    0..12 with std::out_of_range; month 0 (no month chosen yet) reads as
//    January.
//  - Amounts are yearly, in DM up to 2001 and in euro from 2002, as the
//    wage-tax tables of the year write them; rates are percentages.
//  - The allowances are those of the month's wage-tax deduction. A rise
//    enacted during a year for the whole year reached the deduction only from
//    the month the law or the official program flow named; until then the
//    rows keep the earlier figure.
#include <array>
#include <cstdint>
#include <optional>

namespace mv::rules {

// The December 2015 catch-up: the law of 16 July 2015 raised the basic
// allowance, the child allowance and the single-parent relief for the whole
// of 2015, and the December pay counted the whole year's rise at once.
struct NachgeholteAnhebung {
  float Grundfreibetrag = 0;             // the raised basic allowance of the year, per year
  int KinderfreibetragAnhebung = 0;      // rise of the child allowance per child and parent, per year
  float EntlastungsbetragAnhebung = 0;   // rise of the single-parent relief, per year
};

struct Regelstand {
  int Jahrescode = 0;  // calendar year - 1900
  int Monat = 1;       // 1..12

  float AlleinerzEntlastung = 0;         // single-parent relief of class II (Haushaltsfreibetrag to 2003)
  float ArbeitnehmerPauschbetrag = 0;    // employee lump sum (Werbungskosten)
  float VersorgungsPauschbetrag = 0;     // lump sum on pension payments (0 before 2005)
  float SonderausgabenPauschbetrag = 0;  // special-expense lump sum
  float Grundfreibetrag = 0;             // basic allowance of the month's wage-tax tables
  int TarifJahrescode = 0;               // year code of the tariff the month's deduction applies

  // Uniform health rates without the employee's special contribution of 0.9
  // points (2009-2014); 0 before 2009, when every fund fixed its own rate.
  float KVAllgemeinerSatz = 0;
  float KVErmaessigterSatz = 0;

  // Care insurance: the surcharge of the childless in points, and whether the
  // number of children under 25 adjusts the employee's rate instead.
  float PVKinderlosenZuschlag = 0;
  bool PVKinderabschlag = false;

  // The Gleitzone and the new mini-job rules apply.
  bool Gleitzone = false;

  // The employee pays a health share of his own beyond the parity rate: the
  // special contribution of 0.9 points, later the additional contribution.
  bool KVSonderbeitrag = false;

  // Per tax class I..VI (index class - 1): how many special-expense lump sums
  // the class gets, and the child-allowance counter (2 = both parents' halves).
  std::array<int, 6> SonderausgabenFaktor{};
  std::array<int, 6> KinderfreibetragFaktor{};

  std::optional<NachgeholteAnhebung> Nachholung;  // December 2015 only

  // The class-dependent values; any class outside 1..6 gets 0.
  int SonderausgabenFaktorDerKlasse(int klasse) const { return klasse >= 1 && klasse <= 6 ? SonderausgabenFaktor[klasse - 1] : 0; }
  int KinderfreibetragFaktorDerKlasse(int klasse) const {
    return klasse >= 1 && klasse <= 6 ? KinderfreibetragFaktor[klasse - 1] : 0;
  }
  float AlleinerzEntlastungDerKlasse(int klasse) const { return klasse == 2 ? AlleinerzEntlastung : 0.0f; }
};

// The rules of `jahrescode` (92..126) in `monat` (0..12).
Regelstand RegelstandFuer(int jahrescode, int monat);

// The rules for a case's year and month, which may lie outside the tables: a
// year outside 92..126 reads the nearest year, a month outside 0..12 the
// nearest month.
Regelstand RegelstandNaechster(int jahrescode, int monat);

// The general health rate at the start of a year, the rate a fresh case of
// that year starts with; a year code outside 92..126 reads the nearest year.
float KVAllgemeinerSatzImJahr(int jahrescode);

// The range of the engine's gross: the whole-unit scroll bar ends at
// 30000, and with the hundredths bar a gross of 30000.99 is the highest.
inline constexpr int kHoechstesMonatsbrutto = 30000;
inline constexpr double kHoechstesMonatsbruttoMitCent = 30000.99;

}  // namespace mv::rules
