// Wage tax by tax class (classes I-VI) and the class V/VI rule. The tariff
// itself is tested on its own; here the expected taxes are the tariff at the
// taxable income worked out by hand from the lump sums and steps of the year,
// or the class V/VI figures worked out from § 39b Abs. 2 Satz 7 EStG.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/lst_klasse.h"
#include "rules/lst_klasse56.h"
#include "rules/tarif.h"

namespace mv::rules {
namespace {

LStKlasseEingaben eingaben(int jahrescode, int monat = 1, int klasse = 1) {
  LStKlasseEingaben e;
  e.vorsorge.Jahrescode = jahrescode;
  e.vorsorge.RechenMonat = monat;
  e.vorsorge.AktSteuerklasse = klasse;
  return e;
}

// Special table, privately insured without premium: in 2010-2025 the
// Vorsorgepauschale is the minimum lump sum alone (1900, 3000 in class III),
// in 2026 it is 0, which keeps the taxable income easy to follow.
LStKlasseEingaben nurMindestpauschale(int jahrescode, int monat, int klasse) {
  LStKlasseEingaben e = eingaben(jahrescode, monat, klasse);
  e.vorsorge.PrivatVersichert = 1;
  return e;
}

double tarif(double zve, int jahrescode, int monat = 1, double faktor = 1.0) {
  return EStTarif(zve, jahrescode, 1, faktor, monat).steuer;
}

TEST(LStKlasse, WageRoundedToTableStepAndWrittenBack) {
  struct Fall {
    std::string name;
    int jahrescode;
    double lohn;
    double lohnStufe;
    double zve;  // taxable income of class I on the step
  };
  // 1996: 555 × 54 + 2; Vorsorgepauschale at the step's upper end 30025: 4860 DM;
  // 29972 − 2000 − 108 − 4860 = 23004 = 426 × 54.
  // 2001: 555 × 54, base 30023, 4860 DM. 2002: 833 × 36, base 30023, 1980 euro.
  // 2010: whole euros; Vorsorgepauschale 3767 (pension 1194, health and care 2572.50).
  const std::vector<Fall> faelle = {
      {"1996_steps_of_54_from_2", 96, 30000, 29972, 23004},
      {"2001_steps_of_54", 101, 30000, 29970, 22950},
      {"2002_steps_of_36", 102, 30000, 29988, 26928},
      {"2010_whole_euros", 110, 30000.75, 30000, 25277},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    LStKlasseEingaben e = eingaben(f.jahrescode);
    e.vorsorge.BBGRente = 5500;
    const LStKlasseErgebnis erg = LStKlasse(f.lohn, 1, 0, f.jahrescode, e);
    EXPECT_EQ(erg.lohn, f.lohnStufe);
    EXPECT_EQ(erg.steuer, tarif(f.zve, f.jahrescode));
    EXPECT_EQ(erg.SonderausgabenPauschbetrag, f.jahrescode < 102 ? 108.0f : 36.0f);
    EXPECT_EQ(erg.AlleinerzEntlastung, 0.0f);
  }
}

TEST(LStKlasse, SplittingHalvesAfterTheStep) {
  // 2010: 43957 − 920 − 36 − 3000 = 40001; half 20000.5 → 20000.
  EXPECT_EQ(LStKlasse(43957, 3, 1, 110, nurMindestpauschale(110, 1, 3)).steuer, 2 * tarif(20000, 110));
  // 2009: the couple's special-expense lump sum is 72; Vorsorgepauschale 3000
  // (health lump sum of factor 2): 43957 − 920 − 72 − 3000 = 39965 → 19982.
  EXPECT_EQ(LStKlasse(43957, 3, 1, 109, nurMindestpauschale(109, 1, 3)).steuer, 2 * tarif(19982, 109));
}

TEST(LStKlasse, ClassesFiveAndSix) {
  // Before 2010: class V deducts only the employee lump sum, class VI nothing.
  EXPECT_EQ(LStKlasse(30000.5, 5, 0, 109, eingaben(109)).steuer, LStKlasse56(29080, 109, 1).steuer);
  EXPECT_EQ(LStKlasse(30000.5, 6, 0, 109, eingaben(109)).steuer, LStKlasse56(30000, 109, 1).steuer);
  // From 2010 both have the Vorsorgepauschale; V also both lump sums.
  EXPECT_EQ(LStKlasse(30000, 5, 1, 110, nurMindestpauschale(110, 1, 5)).steuer,
            LStKlasse56(30000 - 920 - 36 - 1900, 110, 1).steuer);
  EXPECT_EQ(LStKlasse(30000, 6, 1, 110, nurMindestpauschale(110, 1, 6)).steuer,
            LStKlasse56(30000 - 1900, 110, 1).steuer);
  // 2002: the +18 of the class V/VI rule stays inside it; the wage is only stepped.
  const LStKlasseErgebnis erg = LStKlasse(30000, 6, 0, 102, eingaben(102));
  EXPECT_EQ(erg.lohn, 29988);
  EXPECT_EQ(erg.steuer, LStKlasse56(29988, 102, 1).steuer);
}

TEST(LStKlasse, EmployeeLumpSumFollowsCalculationYearAndMonth) {
  struct Fall {
    std::string name;
    int jahrescode;   // argument
    int Jahrescode;   // calculation year
    int monat;
    double zve;       // 40000 − AN − 36 − 1900 (2026: no minimum lump sum, 0)
  };
  const std::vector<Fall> faelle = {
      {"2022_may_1000", 122, 122, 5, 37064},
      {"2022_june_1200", 122, 122, 6, 36864},
      {"2023_1230", 123, 123, 1, 36834},
      {"2026_1230_no_minimum_lump_sum", 126, 126, 7, 38734},
      {"2021_1000", 121, 121, 1, 37064},
      {"2011_920", 111, 111, 1, 37144},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    LStKlasseEingaben e = nurMindestpauschale(f.Jahrescode, f.monat, 1);
    EXPECT_EQ(LStKlasse(40000, 1, 1, f.jahrescode, e).steuer, tarif(f.zve, f.jahrescode, f.monat));
  }
}

TEST(LStKlasse, ReliefForSingleParents) {
  struct Fall {
    std::string name;
    int jahrescode;
    int monat;
    int klasse;
    float entlastung;
  };
  const std::vector<Fall> faelle = {
      {"2015_november_1308", 115, 11, 2, 1308},  {"2015_december_1908", 115, 12, 2, 1908},
      {"2022_4008", 122, 1, 2, 4008},           {"2023_4260", 123, 1, 2, 4260},
      {"2026_4260", 126, 1, 2, 4260},           {"2001_5616_DM", 101, 1, 2, 5616},
      {"class_1_none", 126, 1, 1, 0},           {"class_3_none", 126, 1, 3, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    LStKlasseEingaben e = nurMindestpauschale(f.jahrescode, f.monat, f.klasse);
    e.vorsorge.BBGRente = 5000;
    const LStKlasseErgebnis erg = LStKlasse(40000, f.klasse, 1, f.jahrescode, e);
    EXPECT_EQ(erg.AlleinerzEntlastung, f.entlastung);
  }
  // The relief is deducted: 2025, 40000 − 4260 − 1230 − 36 − 1900.
  EXPECT_EQ(LStKlasse(40000, 2, 1, 125, nurMindestpauschale(125, 1, 2)).steuer, tarif(32574, 125));
}

TEST(LStKlasse, Year2015BeforeDecemberUses2014TariffWith2015Vorsorgepauschale) {
  // Vorsorgepauschale 2015 at 30000 with add-on 0.9 %: pension 1683 + health
  // and care 2722.50 → 4406; under the 2014 rule it would be 4266.
  LStKlasseEingaben e = eingaben(115, 11);
  e.vorsorge.BBGRente = 6050;
  e.vorsorge.KVZusatzSatz = 0.9f;
  EXPECT_EQ(LStKlasse(30000, 1, 0, 114, e).steuer, tarif(30000 - 1000 - 36 - 4406, 114));
  e.vorsorge.Jahrescode = 114;
  EXPECT_EQ(LStKlasse(30000, 1, 0, 114, e).steuer, tarif(30000 - 1000 - 36 - 4266, 114));
}

TEST(LStKlasse, FactorOfClassFour) {
  LStKlasseEingaben e = nurMindestpauschale(124, 5, 4);
  e.FaktorKlasse4 = 0.9;
  const LStKlasseErgebnis erg = LStKlasse(40000, 4, 1, 124, e);
  EXPECT_EQ(erg.steuer, tarif(40000 - 1230 - 36 - 1900, 124, 5, 0.9));
  EXPECT_EQ(erg.FaktorKlasse4, 0.9);
  // Before 2010 the tariff sets the factor back to 1.0 and ignores it.
  LStKlasseEingaben alt = eingaben(109, 1, 4);
  alt.FaktorKlasse4 = 0.9;
  const LStKlasseErgebnis erg2009 = LStKlasse(40000, 4, 0, 109, alt);
  EXPECT_EQ(erg2009.FaktorKlasse4, 1.0);
  EXPECT_EQ(erg2009.steuer, LStKlasse(40000, 4, 0, 109, eingaben(109, 1, 4)).steuer);
}

TEST(LStKlasse, BadInputIsRefused) {
  const LStKlasseEingaben e = eingaben(126);
  EXPECT_THROW(LStKlasse(30000, 0, 0, 126, e), std::out_of_range);
  EXPECT_THROW(LStKlasse(30000, 7, 0, 126, e), std::out_of_range);
  EXPECT_THROW(LStKlasse(-0.01, 1, 0, 126, e), std::invalid_argument);
  EXPECT_THROW(LStKlasse(std::nan(""), 1, 0, 126, e), std::invalid_argument);
  EXPECT_THROW(LStKlasse(30000, 1, 0, 91, e), std::out_of_range);
  EXPECT_THROW(LStKlasse(30000, 1, 0, 127, e), std::out_of_range);
  try {
    LStKlasse(30000, 7, 0, 126, e);
  } catch (const std::out_of_range& fehler) {
    EXPECT_NE(std::string(fehler.what()).find("Steuerklasse 7"), std::string::npos);
  }
  // A wage below the lump sums is no error: the taxable income is negative, the tax 0.
  EXPECT_EQ(LStKlasse(500, 1, 0, 126, e).steuer, 0);
}

// ---------------------------------------------------------------------------
// Classes V and VI.

TEST(LStKlasse56, WorkedFigures) {
  struct Fall {
    std::string name;
    int jahrescode;
    int monat;
    double x;
    double steuer;
  };
  const std::vector<Fall> faelle = {
      // 2 × (T(12500) − T(7500)) = 42 is below the entry rate 14 %.
      {"2026_entry_rate", 126, 1, 10000, 1400},
      {"2026_between_X1_and_X2_capped", 126, 1, 20000, 4459},
      // Int(1969 + 0.42f × 1000): the Single rate 0.41999998... gives +419.
      {"2026_single_rate_above_X1", 126, 1, 15071, 2388},
      {"2026_above_X2", 126, 1, 40000, 12573},
      {"2026_above_X3", 126, 1, 250000, 101605},
      {"2017_above_X3", 117, 1, 210000, 85080},
      {"2022_may", 122, 5, 20000, 5185},
      {"2022_june", 122, 6, 20000, 5097},
      {"2024_november", 124, 11, 30000, 8604},
      // December 2024: S − 11 × (U − S) with U 8604, S 8602 and U 12760, S 12762.
      {"2024_december_lower", 124, 12, 30000, 8580},
      {"2024_december_higher", 124, 12, 40000, 12784},
      {"1992_above_limit", 92, 1, 70000, 26162},
      {"1992_below_limit", 92, 1, 40000, 11478},
      // Entry rate of 2004 on a Single product: 0.16f × 5000 rounds to 800.
      {"2004_entry_rate_single_product", 104, 1, 5000, 800},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(LStKlasse56(f.x, f.jahrescode, f.monat).steuer, f.steuer);
  }
}

TEST(LStKlasse56, ZeroOrNegativeAmountGivesZero) {
  for (int jc = 92; jc <= 126; ++jc) {
    for (int monat : {1, 12}) {
      EXPECT_EQ(LStKlasse56(-100, jc, monat).steuer, 0) << jc;
      // 2001-2003 tax the step middle: an amount of 0 is 27 DM or 18 euro.
      if (jc < 101 || jc > 103) {
        EXPECT_EQ(LStKlasse56(0, jc, monat).steuer, 0) << jc;
      }
    }
  }
  EXPECT_EQ(LStKlasse56(0, 101, 1).steuer, 5);  // Int(0.199 × 27)
  EXPECT_EQ(LStKlasse56(0, 102, 1).steuer, 3);  // Int(0.199 × 18); the engine drops it in class VI
}

TEST(LStKlasse56, StepMiddleAdditionWrittenBack) {
  const LStKlasse56Ergebnis erg2001 = LStKlasse56(20000, 101, 1);
  EXPECT_EQ(erg2001.betrag, 20027);
  EXPECT_EQ(erg2001.steuer, 4676);
  EXPECT_EQ(LStKlasse56(20000, 102, 1).betrag, 20018);
  EXPECT_EQ(LStKlasse56(20000, 103, 1).betrag, 20018);
  EXPECT_EQ(LStKlasse56(20000, 104, 1).betrag, 20000);
  EXPECT_EQ(LStKlasse56(20000, 100, 1).betrag, 20000);
}

TEST(LStKlasse56, FactorSetToOneOnlyThroughTheTariffsToTwoThousand) {
  EXPECT_EQ(LStKlasse56(30000, 99, 1, 0.8).FaktorKlasse4, 1.0);
  EXPECT_EQ(LStKlasse56(30000, 100, 1, 0.8).FaktorKlasse4, 1.0);
  EXPECT_EQ(LStKlasse56(30000, 101, 1, 0.8).FaktorKlasse4, 0.8);
  EXPECT_EQ(LStKlasse56(30000, 126, 1, 0.8).FaktorKlasse4, 0.8);
}

TEST(LStKlasse56, CoreRule) {
  EXPECT_EQ(StKlasse56Formel(10000.0f, 126, 1), 1400);
  EXPECT_EQ(StKlasse56Formel(0.0f, 126, 1), 0);
  // The two 2024 variants differ in the tariff only.
  EXPECT_EQ(StKlasse56Formel2024(30000.0f), StKlasse56Formel(30000.0f, 124, 12));
  EXPECT_LT(StKlasse56FormelDez2024(20000.0f), StKlasse56Formel2024(20000.0f));
  EXPECT_THROW(StKlasse56Formel(10000.0f, 99, 1), std::out_of_range);
  EXPECT_THROW(LStKlasse56(10000, 127, 1), std::out_of_range);
  EXPECT_THROW(LStKlasse56(10000, 126, 13), std::out_of_range);
}

}  // namespace
}  // namespace mv::rules
