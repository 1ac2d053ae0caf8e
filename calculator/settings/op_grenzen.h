#pragma once
// Tax-free and social-insurance-free limits of company pensions by year
// (§ 3 Nr. 63 and § 40b EStG, § 1 Abs. 1 Nr. 9 SvEV), and the other year
// tables of the settings dialog: the insolvency levy and the general health
// rate from 2009.
//
// W is the monthly pension ceiling of the old federal states (the miners'
// block for a case insured with the miners' fund) whatever the case's
// region; G = Int(4 % of W) for the salary-conversion routes, V = 4 % of W
// unrounded for the direct insurance, Z the additional tax-free amount per
// month. Amounts are monthly, in the currency of the year.
#include <optional>

#include "rules/sv_tabellen.h"

namespace mv::rechner {

struct BAVGrenzwerte {
  double W = 0;  // west pension ceiling of the year
  double G = 0;  // Int(0.04 W)
  double V = 0;  // 0.04 W
  double Z = 0;  // additional tax-free amount per month
};

// The limits of the year (tables filled for the case's month).
BAVGrenzwerte BAVGrenzenDesJahres(const rules::SVTabellen& tabellen, int jahrescode, int knappschaftVersichert);

// The additional tax-free amount (§ 3 Nr. 63 Satz 3 EStG until 2017: 1800 a
// year; from 2018 the 4 % of the ceiling on top, 48 % of the monthly ceiling a
// year, rounded to whole units).
double ZusatzSteuerfreiJahr(int jahrescode, double w);
double ZusatzSteuerfreiMonat(int jahrescode, double w);

// Monthly direct-insurance limit `DVGrenze(0)` under § 40b: 250 before 1996,
// 284 for 1996-2001 (DM), 146 from 2002.
int DVGrenze40b(int jahrescode);
// Under § 3 Nr. 63: (1 - nurSteuerfreiDV) x V + Z, to the nearest whole unit.
int DVGrenze3Nr63(int nurSteuerfreiDV, const BAVGrenzwerte& g);

// Insolvency levy U3 of the year, % (0 before 2009).
float InsolvenzUmlageSatzJahr(int jahrescode);

// The statutory general health rate from 2009 (§ 241 SGB V), with or without
// a statutory old-age pension (reduced rate, § 243 SGB V); nullopt before 2009.
std::optional<float> KVGesetzlicherSatz(int jahrescode, int rechenMonat, bool altersrente);

// The derivation of the tax-free and social-insurance-free parts shown on
// the company-pension tab (`Op.DVanpasser`), as a pure function of its
// inputs. The dialog writes the results into its fields in this order:
// Steuerfrei3, SVFrei3, then for routes 3/4 SteuerFrei2 and SVFrei2, for
// route 1 SVFrei2 only.
struct DVAnpassungEingaben {
  int Jahrescode = 126;
  int DVNeuesRecht = 0;       // 0 § 40b, 1 § 3 Nr. 63
  int DVSchalter0 = 0;        // 1 = salary waiver
  int DVBegrenzungAn = 1;
  int NurSteuerfreiDV = 0;
  int NurSteuerfreiKasse = 0;
  int ZusatzSchalter0 = 0;    // 1 = commitment after 2004
  int BAVWeg = 0;
  double DirektVers = 0;      // A, the direct-insurance field
  double SonstAbzug1 = 0;     // net addition/deduction 2 (the route contribution, negative)
  float SteuerFrei2Betrag = 0;  // the case variable, not the field
  BAVGrenzwerte grenzen;
};

struct DVAnpassungErgebnis {
  int DVNeuesRecht = 0;
  int NurSteuerfreiKasse = 0;
  double Steuerfrei3 = 0;  // T
  double SVFrei3 = 0;      // S
  std::optional<double> SteuerFrei2;            // routes 3 and 4
  std::optional<double> SVFrei2;                // routes 1, 3 and 4
  std::optional<float> PensionskasseUeberhang;  // routes 3 and 4
  bool SummeZuHoch = false;                     // tax-free sum above G + Z (routes 3/4 from 2005)
  bool SVFrei2BetragNull = false;               // SteuerFrei2Betrag is 0: SVFrei2Betrag := 0
};

DVAnpassungErgebnis DVAnpassen(const DVAnpassungEingaben& e);

// The sum check of routes 3/4 from 2005: tax-free direct insurance plus
// route contribution above G + Z, compared in single precision.
bool BAVSummeZuHoch(double steuerfrei3, double steuerFrei2, const BAVGrenzwerte& g);

}  // namespace mv::rechner
