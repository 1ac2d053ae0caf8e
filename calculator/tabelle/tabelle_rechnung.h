#pragma once
// The wage-tax table: 51 (or any number of) gross wages of one period, rising
// by a fixed step, and for each the period's wage tax of every tax class (the
// class table) or, for one class, the measure tax, surcharge or church tax at
// 0.5 to 3.0 child allowances (the child-allowance table). The annual values
// come from the tariff rules applied the way the official printed tables
// apply them: the period wage is annualised, put on the table step of the
// year, reduced by the lump sums and the Vorsorgepauschale, taxed, and
// divided back to the period.
//
// Policies:
//  - Pure: reads the engine's published state (year parameters, care and
//    insurance values, `OhneZTabelle`, `FaktorKlasse4`) and the table's own
//    choices; writes nothing. What the table changes in the engine while it
//    computes (`AktSteuerklasse` left at 0 after the class table) is reported
//    in the result and applied by the window.
//  - `Int` is floor; formats are German (decimal comma) and round halves away
//    from zero, the way the printed tables were produced. A formatted value
//    that is used again as a number is read back from its text form.
//  - The Vorsorgepauschale rule may rewrite its wage; every call gets the
//    row's upper step end afresh.
//  - A step of 0 or below, a start below 0 or a wage too large for the tariff
//    rules is refused before anything is computed (std::invalid_argument with
//    a German message); the table never holds a half-computed row.
#include <array>
#include <string>
#include <vector>

#include "engine/lohn_zustand.h"

namespace mv::calc {

// Table kinds (`TabellenArt`) and column kinds (`TabellenAnzeige`).
inline constexpr int kKlassentabelle = 0;
inline constexpr int kKindertabelle = 1;
inline constexpr int kAnzeigeSteuer = 0;
inline constexpr int kAnzeigeSoli = 1;
inline constexpr int kAnzeigeKiSt8 = 2;
inline constexpr int kAnzeigeKiSt9 = 3;

// Grid rows of the window: the header row and 51 wage rows.
inline constexpr int kZeilenZahl = 52;

// The three allowances the table uses for its year, per year in the currency
// of the year (they differ from the engine's own in 2015: the table takes the
// single-parent relief of the retroactive 2015 law for the whole year).
struct TabellenPauschbetraege {
  float AlleinerzEntlastung = 0;
  float SonderausgabenPauschbetrag = 0;
  float Werbungskostenpauschale = 0;
};
TabellenPauschbetraege PauschbetraegeDerTabelle(int jahrescode, int rechenMonat);

// Period presets of the four period options (0 month, 1 year, 2 day, 3 week).
struct Periodenvorgabe {
  const char* name;        // "Monats", "Jahres", "Tages", "Wochen"
  float Periodenfaktor;    // periods per year
  int MitCent;             // 1: values with cents, 0: whole units
  double StartVorgabe;
  double SprungVorgabe;
  float Periodenzuschlag;  // added to the period wage before it is annualised
};
Periodenvorgabe PeriodeDerTabelle(int periode, int jahrescode);

// The table step of the annual wage: 54 DM to 2001, 36 euro in 2002 and 2003, 1 from 2004.
int Tabellenstufe(int jahrescode);

struct TabellenWahl {
  int TabellenArt = kKlassentabelle;
  int GewaehlteKlasse = 3;         // 1..4, child-allowance table only
  int TabellenAnzeige = kAnzeigeSteuer;
  int BesondereTabelleAn = 0;      // 1: the special table (no statutory pension insurance)
  double StartWert = 0;            // S: wage of the first row (class table)
  double Sprung = 0;               // W: step
  float Periodenfaktor = 12;       // f
  float Periodenzuschlag = 0;      // z
  int MitCent = 1;
  int ZeilenZahl = kZeilenZahl;    // header row + wage rows
  int PVKinderlosGeladen = 0;      // the childless care flag as it stood when the window was loaded
  TabellenPauschbetraege pausch;
};

struct Tabellenergebnis {
  // Cell texts of the wage rows: zeilen[i - 1][c] is grid cell (i, c); column
  // 0 is the wage, columns 1..5 (class table) or 1..6 (child-allowance table)
  // the values.
  std::vector<std::vector<std::string>> zeilen;
  int AktSteuerklasseDanach = -1;  // the engine's class after the run; -1: unchanged
  // Working values of the last cell (window state of the original).
  int SplittingFaktor = 1;
  double Jahreslohn = 0;
  std::array<float, 7> KlassenFreibetrag{};
};

// Computes every wage row. Throws std::invalid_argument (German) when the
// step is not above 0, the start is below 0 or a wage leaves the tariff's range.
Tabellenergebnis TabelleBerechnen(const engine::LohnZustand& motor, const TabellenWahl& wahl);

// Number of value columns: 5 for the class table, 6 for the child-allowance table.
int Wertspalten(int tabellenArt);

}  // namespace mv::calc
