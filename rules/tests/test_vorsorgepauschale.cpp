// Vorsorgepauschale of every rule 1992-2026. Expected values are worked out by
// hand from the rule of each year (§ 10c EStG a.F., § 39b Abs. 2 Satz 5 Nr. 3
// EStG); the 2010-2026 rules are also checked against the official program
// flow through the wage-tax reference cases (test_lst_reference.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/vorsorgepauschale.h"

namespace mv::rules {
namespace {

struct Fall {
  std::string name;
  int jahrescode;
  int faktor;
  int tabellenart;
  double lohn;
  VorsorgeEingaben ein;
  double betrag;       // expected Vorsorgepauschale
  double lohnDanach;   // expected wage after the call (the write-back)
};

VorsorgeEingaben jahr(int jahrescode) {
  VorsorgeEingaben e;
  e.Jahrescode = jahrescode;
  return e;
}

VorsorgeEingaben mit(VorsorgeEingaben e, auto setzen) {
  setzen(e);
  return e;
}

void pruefe(const std::vector<Fall>& faelle, double toleranz = 0.0) {
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const VorsorgeErgebnis erg = VorsorgepauschaleBerechnen(f.faktor, f.lohn, f.tabellenart, f.jahrescode, f.ein);
    if (toleranz == 0.0) {
      EXPECT_EQ(erg.betrag, f.betrag);
    } else {
      EXPECT_NEAR(erg.betrag, f.betrag, toleranz);
    }
    EXPECT_EQ(erg.lohn, f.lohnDanach);
  }
}

TEST(Vorsorgepauschale, PercentageRuleTo2003) {
  pruefe({
      // P 5400, remaining Vorwegabzug 400, basic 2340, half 1170: 3910 → 72 steps of 54.
      {"1992_general_worked_example", 92, 1, 0, 30000, jahr(92), 3888, 30000},
      // 20 % = 1800 stays below the remaining Vorwegabzug 4400: 1800 → 33 × 54.
      {"1993_small_wage_gets_percentage", 93, 1, 0, 10000, jahr(93), 1782, 10000},
      {"1996_special_table_below_maximum", 96, 1, 1, 10000, jahr(96), 1998, 10000},
      {"1996_special_table_doubled_maximum", 96, 2, 1, 15000, jahr(96), 2970, 15000},
      {"1996_unknown_table_kind_gives_0", 96, 1, 2, 30000, jahr(96), 0, 30000},
      // V 0, G 1334, H 667: 2001, on the 36-euro step only in the years 2002/2003.
      {"2002_steps_of_36_in_2002", 102, 1, 0, 30000, jahr(102), 1980, 30000},
      {"2002_code_in_another_year_whole_euros", 102, 1, 0, 30000, jahr(105), 2001, 30000},
      {"1992_zero_wage", 92, 1, 0, 0, jahr(92), 0, 0},
  });
}

TEST(Vorsorgepauschale, CentRule2004RewritesWage) {
  pruefe({
      {"caller_wage_floored_to_cents", 104, 1, 0, 30000.999, jahr(104), 2001, 30000.99},
      // P 3000.00, V 667.99, D 2332.01, half rest rounded up 499.01: Int(2501.00).
      {"half_rest_rounded_up_to_cents", 104, 1, 0, 15000.01, jahr(104), 2501, 15000.01},
      // P 1000.11 stays below V 2267.91 and is returned in cents.
      {"small_wage_returns_cents", 104, 1, 0, 5000.555, jahr(104), 1000.11, 5000.55},
      {"special_table_maximum", 104, 1, 1, 10000, jahr(104), 1134, 10000},
      {"special_table_below_maximum", 104, 1, 1, 5000, jahr(104), 1000, 5000},
  });
}

TEST(Vorsorgepauschale, Rule2005To2009) {
  const auto rente = [](int jc) { return mit(jahr(jc), [](auto& e) { e.Versorgungsbezuege = 100; }); };
  pruefe({
      // Old-law amount 2000.10 wins: rounded up in 2005/06, down in 2007-09.
      {"2005_old_law_rounded_up", 105, 1, 0, 10000.5, jahr(105), 2001, 10000.5},
      {"2007_old_law_rounded_down", 107, 1, 0, 10000.5, jahr(107), 2000, 10000.5},
      // Pension payments add 900 before both amounts; R = 50900 × 28 % × 9.95 %.
      {"2007_pension_payments_add_900", 107, 1, 0, 50000, rente(107), 2919, 50900},
      {"2007_without_pension_payments", 107, 1, 0, 50000, jahr(107), 2893, 50000},
      {"2007_wage_capped_at_63000", 107, 1, 0, 70000, rente(107), 3256, 63000},
      // Special table: no pension part, no cap; health lump sum 1500 beats 1134.
      {"2007_special_table_not_capped", 107, 1, 1, 70000, jahr(107), 1500, 70000},
      {"2009_negative_wage_raised_to_0", 109, 1, 0, -500, jahr(109), 0, 0},
  });
}

TEST(Vorsorgepauschale, Rule2010To2025) {
  const auto west = [](int jc, float bbg, int klasse) {
    return mit(jahr(jc), [=](auto& e) { e.BBGRente = bbg; e.AktSteuerklasse = klasse; });
  };
  const auto privat = [](VorsorgeEingaben e, double beitrag) {
    e.PrivatVersichert = 1;
    e.PKVGesamtBeitrag = beitrag;
    return e;
  };
  pruefe({
      // R 1194, KV/PV 2572.50; the minimum lump sum 12 % is capped at 3000 for factor 2 in 2010.
      {"2010_factor_2_class_4_cap_3000", 110, 2, 0, 30000, west(110, 5500, 4), 4194, 30000},
      {"2010_factor_1_partial_amounts", 110, 1, 0, 30000, west(110, 5500, 4), 3767, 30000},
      {"2011_factor_2_class_4_cap_1900", 111, 2, 0, 30000, privat(west(111, 5500, 4), 100), 3214, 30000},
      {"2011_class_3_cap_3000", 111, 2, 0, 30000, privat(west(111, 5500, 3), 100), 4314, 30000},
      {"2012_private_zero_wage", 112, 1, 0, 0, privat(west(112, 5600, 1), 500), 0, 0},
      {"2012_wage_capped_at_pension_ceiling", 112, 1, 0, 80000, west(112, 5600, 1), 7235, 67200},
      {"2012_special_table_not_capped", 112, 1, 1, 80000, west(112, 5600, 1), 4074, 80000},
      // A sum of 1234.005: the addend 0.99 keeps 1234, 0.999 gives 1235.
      {"2014_addend_0_99", 114, 1, 1, 10283.375, privat(west(114, 5950, 1), 0), 1234, 10283.375},
      {"2015_addend_0_999", 115, 1, 1, 10283.375, privat(west(115, 6050, 1), 0), 1235, 10283.375},
      // R 1795.20; private in class 6: no health part.
      {"2016_private_class_6_no_health_part", 116, 1, 0, 30000, privat(west(116, 6200, 6), 500), 3696, 30000},
      {"2016_private_full_premium", 116, 1, 0, 30000, privat(west(116, 6200, 1), 500), 7796, 30000},
      {"2016_private_less_employer_rates",
       116, 1, 0, 30000, mit(privat(west(116, 6200, 1), 500), [](auto& e) { e.ErstattungKranken = 1; }), 5343, 30000},
  });
}

TEST(Vorsorgepauschale, CareDiscountOnlyFromApril2024) {
  const auto fall = [](int monat, int kinderlos, float zuschlag) {
    VorsorgeEingaben e = jahr(124);
    e.RechenMonat = monat;
    e.BBGRente = 7550;
    e.KVZusatzSatz = 1.7f;
    e.PVKinderlos = kinderlos;
    e.PVZuschlagAN = zuschlag;
    return e;
  };
  // R 3720; health 7.85 %, care 1.7 %, −0.25 points for one discount from April.
  pruefe({
      {"march_discount_not_yet", 124, 1, 0, 40000, fall(3, 0, -0.25f), 7540, 40000},
      {"april_discount_applies", 124, 1, 0, 40000, fall(4, 0, -0.25f), 7440, 40000},
      {"march_childless_surcharge", 124, 1, 0, 40000, fall(3, 1, 0.6f), 7780, 40000},
      {"april_childless_surcharge_not_doubled", 124, 1, 0, 40000, fall(4, 1, 0.6f), 7780, 40000},
  });
}

TEST(Vorsorgepauschale, Rule2026Unrounded) {
  const auto fall = [](float av, int privat) {
    VorsorgeEingaben e = jahr(126);
    e.BBGRente = 8450;
    e.RVSatz = 18.6f;
    e.AVSatz = av;
    e.KVSatz = 14.6f;
    e.KVZusatzSatz = 2.9f;
    e.PrivatVersichert = privat;
    e.PKVGesamtBeitrag = 100;
    return e;
  };
  // R = 50000 × 18.6 / 200 and the Single rates leave fractions of a cent.
  pruefe(
      {
          {"statutory_partial_amounts_beat_1900_cap", 126, 1, 0, 50000, fall(2.6f, 0), 9775.0001, 50000},
          {"private_unemployment_part_within_1900", 126, 1, 0, 50000, fall(2.6f, 1), 6500.0001, 50000},
          {"no_unemployment_insurance_no_comparison", 126, 1, 0, 50000, fall(0, 1), 5850.0001, 50000},
          {"wage_above_ceiling_not_rewritten", 126, 1, 0, 150000, fall(0, 1), 10630.2002, 150000},
      },
      0.00005);
}

TEST(Vorsorgepauschale, ComparisonAmountAndYearsOutsideTheRules) {
  VorsorgeEingaben e = jahr(110);
  EXPECT_DOUBLE_EQ(VorsorgeKVPVTeil(1, 30000, 0, 110, e), 2572.5);
  EXPECT_EQ(VorsorgeKVPVTeil(1, 10000.5, 0, 107, e), 2000);
  EXPECT_EQ(VorsorgeKVPVTeil(1, 30000, 0, 104, e), 0);
  EXPECT_EQ(VorsorgeKVPVTeil(1, 30000, 0, 126, e), 0);
  for (int jc : {91, 127}) {
    const VorsorgeErgebnis erg = VorsorgepauschaleBerechnen(1, 30000.5, 0, jc, e);
    EXPECT_EQ(erg.betrag, 0) << jc;
    EXPECT_EQ(erg.lohn, 30000.5) << jc;
  }
}

}  // namespace
}  // namespace mv::rules
