#pragma once
// Income-tax tariff of § 32a EStG for the tariff years 1992 to 2026.
//
// Policies:
//  - Pure functions. What the original procedures wrote back into their
//    by-reference arguments is an explicit output: `EStTarif` returns the
//    class-IV factor after the call (forced to 1.0 for year codes below 110);
//    the caller stores it back where the original would have (`FaktorKlasse4`,
//    `StFaktor`).
//  - The taxable income x is annual, in the currency of the year (DM for year
//    codes below 102). Every function first converts it to single precision
//    and computes on that value, as the original does.
//  - Results are whole currency units (a double holding a whole number), never
//    negative.
//  - There is no splitting argument: the caller halves the income and doubles
//    the tax.
//  - Bad input is refused before any table is read: a year code outside
//    92..126, a calculation month outside 1..12 or a tax class outside 1..6
//    throws std::out_of_range; an income that is not a number throws
//    std::invalid_argument, one beyond single precision std::overflow_error.

namespace mv::rules {

// Year code: the tariff year minus 1900 (92 = 1992 ... 126 = 2026).
inline constexpr int kErsterJahrescode = 92;
inline constexpr int kLetzterJahrescode = 126;

// Result of `EStTarif`: the annual tax and the class-IV factor as the caller's
// variable holds it after the call.
struct TarifErgebnis {
  double steuer = 0.0;
  double faktor = 1.0;
};

// The general tariff of every year: tariff-year dispatch, the 2022 mid-year
// change (months 1-5 / 6-12), the December 2024 correction (month 12), the
// 1994/1995 low-income relief (ohneZTabelle == 0) and the class-IV factor
// (effective from 2010). Adds the step middle to x in 2001 (27 DM) and
// 2002/2003 (18 euro). rechenMonat is the calculation month 1..12.
TarifErgebnis EStTarif(double x, int jahrescode, int ohneZTabelle, double faktor, int rechenMonat);

// Per-year tariffs without factor, relief or December correction, both
// quadratic zones on the three-decimal Horner rule, nothing added to x.
// Used by the class V/VI rule.
double Tarif2001(double x);
double Tarif2002(double x);  // 2002 and 2003
double Tarif2004(double x);
double Tarif2005(double x);  // 2005 and 2006
double Tarif2007(double x);  // 2007 and 2008
double Tarif2009(double x);
double Tarif2010(double x);  // 2010 to 2012
double Tarif2013(double x);
double Tarif2014(double x);
double Tarif2015(double x);
double Tarif2016(double x);
double Tarif2017(double x);
double Tarif2018(double x);
double Tarif2019(double x);
double Tarif2020(double x);
double Tarif2021(double x);
double Tarif2022(double x, int rechenMonat);  // months 1-5 and 6-12 differ
double Tarif2023(double x);
double Tarif2024(double x);     // the regular 2024 tariff in every month
double Tarif2024Dez(double x);  // the 2024 tariff as amended in December 2024
double Tarif2025(double x);
double Tarif2026(double x);

// The per-year tariff of a year code 101..126 (the dispatch of the class
// V/VI rule): Tarif2001 for 101, Tarif2002 for 102/103, ... Tarif2026 for 126;
// 124 gives the regular Tarif2024. Throws std::out_of_range outside 101..126
// or for a month outside 1..12.
double TarifDesJahres(double x, int jahrescode, int rechenMonat);

// The regular and the December 2024 tariff, exact evaluation, times the
// class-IV factor: Int(Int(tax) * faktor). Neither resets the factor.
double Tarif2024Faktor(double x, double faktor);
double Tarif2024DezFaktor(double x, double faktor);

// The 1993 tariff with the low-income relief applied to the tax of the tax
// class (1..6) when ohneZTabelle is 0. The original computes the tariff
// through `EStTarif` with year code 93, so the caller's factor variable is 1.0
// afterwards: `faktor` is always 1.0.
struct Tarif1993Ergebnis {
  float steuer = 0.0f;
  double faktor = 1.0;
};
Tarif1993Ergebnis Tarif1993Entlastung(double x, int ohneZTabelle, int steuerklasse);

}  // namespace mv::rules
