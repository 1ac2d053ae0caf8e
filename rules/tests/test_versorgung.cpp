/*
 * Checks the monthly pension and old-age relief against amounts worked out by hand. A
 * parameterized suite runs named input sets through VersorgungsFreibetraege, and plain tests cover
 * the floors at zero, the clamping of list positions to the cohort table and the birth-year
 * admission rule. Year codes up to 104 use the fixed 40 % rule, and higher codes use the cohort
 * row that the list position selects.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/versorgung.h"

namespace {

using mv::Currency;
using mv::rules::VersorgungsFreibetraege;
using mv::rules::VersorgungsFreibetragEingaben;

// Turns a decimal literal into a Currency so cases read as amounts; every call here passes a
// well-formed literal.
Currency eur(const char* text) { return *Currency::parse(text); }

// One named case: the inputs and the monthly relief expected from them.
struct VersorgungsFall {
  const char* name;
  VersorgungsFreibetragEingaben e;
  double erwartet;  // monthly relief
};

class VersorgungsFreibetraegeTest : public testing::TestWithParam<VersorgungsFall> {};

TEST_P(VersorgungsFreibetraegeTest, MonthlyRelief) {
  const auto& f = GetParam();
  // A tolerance is needed because annual amounts divided by 12 are rarely exact doubles; streaming
  // the name tells which case failed.
  EXPECT_NEAR(VersorgungsFreibetraege(f.e), f.erwartet, 1e-9) << f.name;
}

// The name generator turns each case's name into its test name, so names must stay unique and made
// of letters, digits and underscores. Worked example, cohort_2024: position 20 picks the row
// 0.136/1020/306, so 500.05 × 12 × 100 × 0.136 + 0.99 truncates to 81609, which gives 816.09 plus
// the 306 surcharge, divided by 12.
INSTANTIATE_TEST_SUITE_P(
    Faelle, VersorgungsFreibetraegeTest,
    testing::Values(
        // Rule up to 2004: 40 % per month, rounded up to the cent, with monthly maximums.
        VersorgungsFall{"euro_2003_pension_capped_at_256",
                        {.Jahrescode = 103, .Versorgungsbezuege = 1000, .Monatslohn = eur("1000")}, 256},
        VersorgungsFall{"euro_2003_pension_rounded_up_to_cent",
                        {.Jahrescode = 103, .Versorgungsbezuege = 100.01f, .Monatslohn = eur("100.01")}, 40.01},
        VersorgungsFall{"dm_1999_pension_capped_at_500",
                        {.Jahrescode = 99, .Versorgungsbezuege = 2000, .Monatslohn = eur("2000")}, 500},
        VersorgungsFall{"dm_1999_old_age_capped_at_310",
                        {.Jahrescode = 99, .Alter64Erreicht = 1, .Monatslohn = eur("2000")}, 310},
        VersorgungsFall{"euro_2004_old_age_40_percent",
                        {.Jahrescode = 104, .Alter64Erreicht = 1, .Monatslohn = eur("300")}, 120},
        VersorgungsFall{"euro_2004_old_age_capped_at_159",
                        {.Jahrescode = 104, .Alter64Erreicht = 1, .Monatslohn = eur("3000")}, 159},
        VersorgungsFall{"euro_2004_both_parts_added",
                        {.Jahrescode = 104, .Alter64Erreicht = 1, .Versorgungsbezuege = 200, .Monatslohn = eur("500")},
                        80 + 120},
        // Rule from 2005: cohort rows, annual amounts divided by 12.
        VersorgungsFall{"cohort_before_2005_capped_at_3000_plus_900",
                        {.Jahrescode = 110, .ErsterVersorgungsbezug = eur("1500")}, 325},
        VersorgungsFall{"small_pension_entirely_free",
                        {.Jahrescode = 110, .VersorgungsbeginnIndex = 1, .ErsterVersorgungsbezug = eur("100")}, 100},
        VersorgungsFall{"monthly_pension_argument_unused_from_2005",
                        {.Jahrescode = 110, .Versorgungsbezuege = 9999, .Monatslohn = eur("9999"),
                         .ErsterVersorgungsbezug = eur("100")},
                        100},
        VersorgungsFall{"special_payments_join_the_basis",
                        {.Jahrescode = 125, .VersorgungsbeginnIndex = 20, .SonderVersorgungsbezug = eur("1000"),
                         .ErsterVersorgungsbezug = eur("400")},
                        (5800 * 0.136 + 306) / 12},
        VersorgungsFall{"cohort_2023_capped_at_1050_plus_315",
                        {.Jahrescode = 124, .VersorgungsbeginnIndex = 19, .ErsterVersorgungsbezug = eur("1000")},
                        (1050 + 315) / 12.0},
        VersorgungsFall{"cohort_2024_rounded_up_to_cent",
                        {.Jahrescode = 124, .VersorgungsbeginnIndex = 20, .ErsterVersorgungsbezug = eur("500.05")},
                        (816.09 + 306) / 12},
        VersorgungsFall{"old_age_born_1950_capped_at_1140",
                        {.Jahrescode = 120, .Alter64Erreicht = 1, .Monatslohn = eur("3000"), .GeburtsjahrIndex = 11}, 95},
        VersorgungsFall{"old_age_born_1950_rounded_up_to_euro",
                        {.Jahrescode = 120, .Alter64Erreicht = 1, .Monatslohn = eur("301"), .GeburtsjahrIndex = 11},
                        867 / 12.0},
        VersorgungsFall{"old_age_on_wage_besides_pension",
                        {.Jahrescode = 120, .Alter64Erreicht = 1, .Versorgungsbezuege = 200, .Monatslohn = eur("500"),
                         .GeburtsjahrIndex = 11},
                        864 / 12.0},
        VersorgungsFall{"old_age_without_pension_basis_no_pension_relief",
                        {.Jahrescode = 110, .Alter64Erreicht = 1, .Monatslohn = eur("1000"), .GeburtsjahrIndex = 1},
                        1900 / 12.0},
        VersorgungsFall{"nothing_to_relieve", {.Jahrescode = 126}, 0}),
    [](const testing::TestParamInfo<VersorgungsFall>& info) { return std::string(info.param.name); });

// A wage below the pension payments must not raise the taxable wage through a
// negative Altersentlastungsbetrag.
TEST(VersorgungsFreibetraege, WageBelowPensionGivesNoNegativeOldAgeRelief) {
  // For 2003 the pension part is capped at 256, while the other wage of 800 − 1000 = −200 is
  // raised to 0, so 256 stays the total.
  EXPECT_DOUBLE_EQ(VersorgungsFreibetraege({.Jahrescode = 103, .Alter64Erreicht = 1, .Versorgungsbezuege = 1000,
                                            .Monatslohn = eur("800")}),
                   256);
  // Position 11 selects the 0.240/1800/540 row, and 24000 × 0.24 exceeds the 1800 cap; the other
  // wage of −500 again adds nothing.
  EXPECT_DOUBLE_EQ(VersorgungsFreibetraege({.Jahrescode = 115, .Alter64Erreicht = 1, .Versorgungsbezuege = 2000,
                                            .Monatslohn = eur("1500"), .VersorgungsbeginnIndex = 11,
                                            .GeburtsjahrIndex = 11, .ErsterVersorgungsbezug = eur("2000")}),
                   (1800 + 540) / 12.0);
}

// The pension part is computed only for a positive monthly amount or a positive annual basis.
TEST(VersorgungsFreibetraege, NegativePensionAmountsGiveNoPensionRelief) {
  EXPECT_EQ(VersorgungsFreibetraege({.Jahrescode = 103, .Versorgungsbezuege = -100, .Monatslohn = eur("1000")}), 0);
  EXPECT_EQ(VersorgungsFreibetraege({.Jahrescode = 110, .ErsterVersorgungsbezug = eur("-100")}), 0);
}

// List positions from an old or foreign profile must stay inside the table.
TEST(VersorgungsFreibetraege, ListPositionsAreClampedToTheTable) {
  // With no monthly pension payments, the whole 5000 counts as other wage for the old-age part.
  const auto mit = [](int beginn, int geburt) {
    return VersorgungsFreibetraege({.Jahrescode = 126, .Alter64Erreicht = 1, .Monatslohn = eur("5000"),
                                    .VersorgungsbeginnIndex = beginn, .GeburtsjahrIndex = geburt,
                                    .ErsterVersorgungsbezug = eur("2000")});
  };
  // Row 22 caps the pension part at 960 (24000 × 0.128 = 3072), adds the 288 surcharge and caps
  // the old age part of 60000 × 0.128 at 608.
  EXPECT_DOUBLE_EQ(mit(22, 22), (960 + 288 + 608) / 12.0);
  // Positions above the table fall back to row 22.
  EXPECT_DOUBLE_EQ(mit(40, 1000), mit(22, 22));
  // Negative positions fall back to row 1.
  EXPECT_DOUBLE_EQ(mit(-3, -7), mit(1, 1));
  // Position 0 ("before 2005") shares row 1 with position 1: 3000 + 900 + 1900.
  EXPECT_DOUBLE_EQ(mit(0, 0), (3000 + 900 + 1900) / 12.0);
}

// A position is rejected only when it exceeds Jahrescode − 104; equality, as 22 with 126, still
// passes.
TEST(VersorgungsFreibetraege, BirthYearPositionMustPrecedeTheTaxYear) {
  using mv::rules::GeburtsjahrIndexZulassen;
  EXPECT_EQ(GeburtsjahrIndexZulassen(1, 105), 1);   // born 1940, 64 in 2004
  EXPECT_EQ(GeburtsjahrIndexZulassen(2, 105), 0);   // born 1941, 64 only in 2005
  EXPECT_EQ(GeburtsjahrIndexZulassen(22, 126), 22); // born 1961, 64 in 2025
  EXPECT_EQ(GeburtsjahrIndexZulassen(23, 126), 0);
}

}  // namespace
