// Income-tax tariff: worked cases per year and zone, the evaluation rules
// (single-precision income, Horner rule against exact evaluation, step
// middle), the class-IV factor and its reset, the reliefs of 1993-1995, the
// 2022 mid-year change, the December 2024 correction and refused input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "rules/tarif.h"

namespace mv::rules {
namespace {

double est(double x, int jahrescode, int ohneZTabelle = 1, int monat = 1, double faktor = 1.0) {
  return EStTarif(x, jahrescode, ohneZTabelle, faktor, monat).steuer;
}

struct TarifFall {
  const char* name;
  int jahrescode;
  int monat;
  int ohneZTabelle;
  double x;
  double steuer;
};

TEST(EStTarif, WorkedCasesPerYearAndZone) {
  const TarifFall faelle[] = {
      {"1992 basic allowance is tax-free", 92, 1, 1, 5616, 0},
      {"1992 first taxed DM truncates to 0", 92, 1, 1, 5617, 0},
      {"1992 quadratic zone", 92, 1, 1, 30000, 5361},
      {"1992 top zone 53 %", 92, 1, 1, 120042, 40780},
      {"1993 has no relief in the general tariff", 93, 1, 0, 11070, 1049},
      {"1994 relief lower limit gives 0", 94, 1, 0, 11069, 0},
      {"1994 relief one DM above lower limit", 94, 1, 0, 11070, 33},
      {"1994 relief at upper limit exceeds the normal tax 1564", 94, 1, 0, 13607, 1578},
      {"1994 relief ends above the upper limit", 94, 1, 0, 13608, 1564},
      {"1994 switch 1 gives the normal tariff", 94, 1, 1, 11069, 1049},
      {"1995 relief factor 2.5 truncated", 95, 1, 0, 11556, 27},
      {"1995 relief still applies at upper limit", 95, 1, 0, 15173, 1890},  // (1891 - 1135) x 2.5
      {"1995 relief ends above the upper limit", 95, 1, 0, 15174, 1892},
      {"2001 evaluates x + 27", 101, 1, 1, 30000, 3819},
      {"2005 zone 2 exact", 105, 1, 1, 9361, 280},
      {"2010 zone 3 exact", 110, 1, 1, 18268, 2241},
      {"2016 zone 2", 116, 1, 1, 13500, 912},
      {"2017 zone 4", 117, 1, 1, 255000, 98624},
      {"2017 zone 4 whole result 22714.44 - 8475.44 stays whole", 117, 1, 1, 54082, 14239},
      {"2019 zone 4 whole result 65538.90 - 8780.90 stays whole", 119, 1, 1, 156045, 56758},
      {"2022 months 1-5 tariff as enacted", 122, 5, 1, 30000, 5020},
      {"2022 from June the raised tariff", 122, 6, 1, 30000, 4951},
      {"2022 December keeps the raised tariff", 122, 12, 1, 30000, 4951},
      {"2024 zone 3 exact", 124, 1, 1, 27202, 3658},
      {"2024 regular tariff in November", 124, 11, 1, 40000, 7495},
      {"2024 December correction 7461 - 11 x 34", 124, 12, 1, 40000, 7087},
      {"2024 December below 11605 gives 0", 124, 12, 1, 11604, 0},
      {"2024 December between the allowances cannot go negative", 124, 12, 1, 11700, 0},
      {"2025 zone 3", 125, 1, 1, 50000, 10691},
      {"2026 zone 3", 126, 1, 1, 69000, 17845},
      {"negative income", 126, 1, 1, -5000, 0},
  };
  for (const TarifFall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(est(f.x, f.jahrescode, f.ohneZTabelle, f.monat), f.steuer);
  }
}

// The per-year tariffs use the Horner rule in both quadratic zones and add
// nothing to x, so they can lie one unit below `EStTarif`.
TEST(EStTarif, PerYearTariffsDifferWhereTheRulesSay) {
  struct Fall {
    const char* name;
    double x;
    int jahrescode;
    double (*jahrestarif)(double);
    double estTarif;
    double proJahr;
  };
  const Fall faelle[] = {
      {"2001 without the step middle", 30000, 101, Tarif2001, 3819, 3812},
      {"2005 Horner against exact", 9361, 105, Tarif2005, 280, 279},
      {"2010 Horner against exact", 18268, 110, Tarif2010, 2241, 2240},
      {"2024 Horner against exact", 27202, 124, Tarif2024, 3658, 3657},
      {"2016 zone 2 equal", 13500, 116, Tarif2016, 912, 912},
      {"2026 zone 3 equal", 69000, 126, Tarif2026, 17845, 17845},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(est(f.x, f.jahrescode), f.estTarif);
    EXPECT_EQ(f.jahrestarif(f.x), f.proJahr);
    EXPECT_EQ(TarifDesJahres(f.x, f.jahrescode, 1), f.proJahr);
  }
}

TEST(EStTarif, PerYearDispatchFollowsMonthOnlyIn2022) {
  EXPECT_EQ(Tarif2022(30000, 5), 5020);
  EXPECT_EQ(Tarif2022(30000, 6), 4951);
  EXPECT_EQ(TarifDesJahres(30000, 122, 5), 5020);
  // 2024 keeps its regular row in December; the December row is Tarif2024Dez.
  EXPECT_EQ(TarifDesJahres(40000, 124, 12), Tarif2024(40000));
  EXPECT_EQ(Tarif2024Dez(40000), 7461);
  EXPECT_EQ(TarifDesJahres(30000, 103, 1), Tarif2002(30000));
  EXPECT_EQ(Tarif2004(7664), 0);
  EXPECT_EQ(Tarif2026(12348), 0);
}

// The factor method exists from 2010: before, the caller's factor is reset to
// 1.0 and the tax is unfactored; from 2010 the truncated tax is multiplied.
TEST(EStTarif, ClassFourFactorAndItsReset) {
  const TarifErgebnis r2024 = EStTarif(40000, 124, 1, 0.9, 11);
  EXPECT_EQ(r2024.steuer, 6745);  // Int(7495 x 0.9)
  EXPECT_EQ(r2024.faktor, 0.9);

  const TarifErgebnis r2009 = EStTarif(40000, 109, 1, 0.9, 1);
  EXPECT_EQ(r2009.steuer, 9095);
  EXPECT_EQ(r2009.faktor, 1.0);

  const TarifErgebnis r2010 = EStTarif(40000, 110, 1, 0.9, 1);
  EXPECT_EQ(r2010.faktor, 0.9);
  EXPECT_EQ(r2010.steuer, std::floor(est(40000, 110) * 0.9));

  // The DM years up to 1995 truncate the tax without the factor.
  EXPECT_EQ(EStTarif(30000, 92, 1, 0.5, 1).steuer, 5361);

  // December 2024: the factor applies to the corrected amount.
  EXPECT_EQ(EStTarif(40000, 124, 1, 0.9, 12).steuer, 6378);  // Int(7087 x 0.9)
}

TEST(EStTarif, Tarif2024WithFactor) {
  EXPECT_EQ(Tarif2024Faktor(40000, 0.9), 6745);
  EXPECT_EQ(Tarif2024DezFaktor(40000, 0.9), 6714);  // Int(7461 x 0.9)
  EXPECT_EQ(Tarif2024Faktor(40000, 1.0), 7495);
  EXPECT_EQ(Tarif2024Faktor(27202, 1.0), 3658);  // exact, not Horner
  EXPECT_EQ(Tarif2024Faktor(11604, 1.0), 0);
  EXPECT_EQ(Tarif2024DezFaktor(11784, 1.0), 0);
  EXPECT_GT(Tarif2024Faktor(11784, 1.0), 0);
}

// Income converted to single precision first: 140025.993 becomes 140026, where
// 42 % less 10911.92 is exactly 47899; in double it would be 47898.
TEST(EStTarif, IncomeIsSinglePrecision) {
  EXPECT_EQ(est(140025.993, 125), 47899);
  EXPECT_EQ(Tarif2025(140025.993), 47899);
}

// In 1996-1998 the quadratic coefficients enter as single-precision values,
// which are slightly above 151.91 and 151.96; with them the Horner products
// reach the next thousandth.
TEST(EStTarif, SinglePrecisionCoefficientsIn1996To1998) {
  EXPECT_EQ(est(91941, 96), 27082);  // 27081 with 151.91 as a double
  EXPECT_EQ(est(53480, 98), 12208);  // zone 2 with 91.19 as a single
  EXPECT_EQ(est(85692, 98), 24361);
}

TEST(EStTarif, StepMiddleAddedIn2001To2003Only) {
  // 2002/2003: the tariff is evaluated (exactly) at x + 18 = 30018: 6422.24.
  EXPECT_EQ(est(30000, 102), 6422);
  EXPECT_EQ(est(30000, 103), 6422);
  EXPECT_EQ(Tarif2002(30000), 6416);  // at 30000 itself (6416.02)
  EXPECT_EQ(est(7217, 102), 0);   // 7235 is still the basic allowance
  EXPECT_GT(est(7218, 102), 0);   // 7236 is taxed
  EXPECT_EQ(Tarif2002(7235), 0);
  EXPECT_EQ(est(14066, 101), 0);  // 14093 tax-free
  EXPECT_GT(est(14067, 101), 0);
}

struct Entlastung1993Fall {
  const char* name;
  int steuerklasse;
  int ohneZTabelle;
  double x;
  float steuer;
};

// 1993 relief on the tax of the class. The tariff amounts of the incomes:
// 11985 -> 1233, 11990 -> 1234, 12316 -> 1300, 15008 -> 1857, 15013 -> 1858.
TEST(Tarif1993Entlastung, ReliefByTaxClass) {
  const Entlastung1993Fall faelle[] = {
      {"class 1 at lower limit gives 0", 1, 0, 11985, 0},
      {"class 1 one above lower limit", 1, 0, 11990, 3},
      {"class 1 relief 3 x 67", 1, 0, 12316, 201},
      {"class 2 like class 1", 2, 0, 12316, 201},
      {"class 1 at upper limit: relief above the tax is capped", 1, 0, 15008, 1857},
      {"class 1 above upper limit stays", 1, 0, 15013, 1858},
      {"switch 1 gives the tariff", 1, 1, 12316, 1300},
      {"class 3 tests 2T = 2600 above 2228: stays", 3, 0, 12316, 1300},
      {"class 3 tests 2T = 2466: above 2228, stays", 3, 0, 11985, 1233},
      {"class 4 tests T = 1300 above 1114: stays", 4, 0, 12316, 1300},
      {"class 5 no relief", 5, 0, 11985, 1233},
      {"class 6 no relief", 6, 0, 12316, 1300},
  };
  for (const Entlastung1993Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Tarif1993Ergebnis r = Tarif1993Entlastung(f.x, f.ohneZTabelle, f.steuerklasse);
    EXPECT_EQ(r.steuer, f.steuer);
    EXPECT_EQ(r.faktor, 1.0);
  }
}

// Classes 3 and 4 have their own bands. x = 9800 has T = 799 (2T = 1598),
// x = 8700 has T = 586 (2T = 1172).
TEST(Tarif1993Entlastung, ClassThreeAndFourInsideTheirBands) {
  const Entlastung1993Fall faelle[] = {
      {"class 1 below its lower limit 1233", 1, 0, 9800, 0},
      {"class 3 min(1598, 3 x 116) halved", 3, 0, 9800, 174},
      {"class 4 min(799, 3 x 58)", 4, 0, 9800, 174},
      {"class 3 at 2T below 1482 gives 0", 3, 0, 8700, 0},
      {"class 4 below 741 gives 0", 4, 0, 8700, 0},
      {"class 3 without relief", 3, 1, 8700, 586},
  };
  for (const Entlastung1993Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Tarif1993Entlastung(f.x, f.ohneZTabelle, f.steuerklasse).steuer, f.steuer);
  }
}

TEST(EStTarif, RefusesInputOutsideItsDomain) {
  EXPECT_THROW(EStTarif(30000, 91, 1, 1.0, 1), std::out_of_range);
  EXPECT_THROW(EStTarif(30000, 127, 1, 1.0, 1), std::out_of_range);
  EXPECT_THROW(EStTarif(30000, 125, 1, 1.0, 0), std::out_of_range);
  EXPECT_THROW(EStTarif(30000, 125, 1, 1.0, 13), std::out_of_range);
  EXPECT_THROW(EStTarif(std::nan(""), 125, 1, 1.0, 1), std::invalid_argument);
  EXPECT_THROW(EStTarif(1e39, 125, 1, 1.0, 1), std::overflow_error);
  EXPECT_THROW(Tarif2025(std::numeric_limits<double>::infinity()), std::overflow_error);
  EXPECT_THROW(TarifDesJahres(30000, 100, 1), std::out_of_range);
  EXPECT_THROW(TarifDesJahres(30000, 127, 1), std::out_of_range);
  EXPECT_THROW(Tarif2022(30000, 13), std::out_of_range);
  EXPECT_THROW(Tarif1993Entlastung(12000, 0, 0), std::out_of_range);
  EXPECT_THROW(Tarif1993Entlastung(12000, 0, 7), std::out_of_range);
  try {
    EStTarif(30000, 127, 1, 1.0, 1);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Jahrescode 127 liegt außerhalb von 92 bis 126.");
  }
}

}  // namespace
}  // namespace mv::rules
