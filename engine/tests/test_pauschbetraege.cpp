/*
 * Checks two lookups against fixed cases: the annual lump sum computed from a year code, month,
 * tax class, taxable gross and pension payments, and the monthly minimum church tax chosen by
 * region and year code. Each function is called with plain inputs and its result is compared
 * exactly; the cases are named after the situation they pin down.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/pauschbetraege.h"

namespace {

using mv::Currency;
using namespace mv::engine;

// Only for literals that parse accepts, since its result is dereferenced straight away.
Currency eur(const char* text) { return *Currency::parse(text); }

struct WerbungskostenFall {
  const char* name;
  WerbungskostenEingaben e;
  // Every expected sum is a whole number, so the exact float comparison holds.
  float erwartet;
};

class WerbungskostensetzenTest : public testing::TestWithParam<WerbungskostenFall> {};

TEST_P(WerbungskostensetzenTest, AnnualLumpSum) {
  EXPECT_EQ(Werbungskostensetzen(GetParam().e), GetParam().erwartet) << GetParam().name;
}

// Fields not named take the struct's defaults. Worked sums: in June 2022, a gross of 3000 with 500
// in pensions gives 1200 + 102 = 1302; when the pension equals the whole gross (1500 of 1500),
// only the 102 is left. Tax class 6 and the constant-rate mode give 0, and a negative pension
// counts as none.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WerbungskostensetzenTest,
    testing::Values(
        WerbungskostenFall{"may_2022_old_amount", {.Jahrescode = 122, .RechenMonat = 5, .Steuerbrutto = eur("3000")}, 1000},
        WerbungskostenFall{"june_2022_raised", {.Jahrescode = 122, .RechenMonat = 6, .Steuerbrutto = eur("3000")}, 1200},
        WerbungskostenFall{"pension_below_gross_adds_102",
                           {.Jahrescode = 122, .RechenMonat = 6, .Steuerbrutto = eur("3000"), .Versorgungsbezuege = 500},
                           1302},
        WerbungskostenFall{"gross_entirely_pension_only_102",
                           {.Jahrescode = 122, .RechenMonat = 6, .Steuerbrutto = eur("1500"), .Versorgungsbezuege = 1500},
                           102},
        WerbungskostenFall{"class_4_2023", {.AktSteuerklasse = 4, .Jahrescode = 123, .Steuerbrutto = eur("3000")}, 1230},
        WerbungskostenFall{"class_6_none", {.AktSteuerklasse = 6, .Jahrescode = 123, .Steuerbrutto = eur("3000")}, 0},
        WerbungskostenFall{"class_6_dm_none", {.AktSteuerklasse = 6, .Jahrescode = 99, .Steuerbrutto = eur("3000")}, 0},
        WerbungskostenFall{"constant_rate_mode_none",
                           {.Jahrescode = 123, .Steuerbrutto = eur("3000"), .KonstanterSteuersatzModus = 1}, 0},
        WerbungskostenFall{"dm_2001", {.Jahrescode = 101, .Steuerbrutto = eur("3000")}, 2000},
        WerbungskostenFall{"year_2002", {.Jahrescode = 102, .Steuerbrutto = eur("3000")}, 1044},
        WerbungskostenFall{"year_2004_no_pension_lump_sum_yet",
                           {.Jahrescode = 104, .Steuerbrutto = eur("3000"), .Versorgungsbezuege = 500}, 920},
        WerbungskostenFall{"year_2011", {.Jahrescode = 111, .Steuerbrutto = eur("3000")}, 920},
        WerbungskostenFall{"year_2012", {.Jahrescode = 112, .Steuerbrutto = eur("3000")}, 1000},
        WerbungskostenFall{"year_2026", {.Jahrescode = 126, .Steuerbrutto = eur("3000")}, 1230},
        WerbungskostenFall{"no_gross_no_pension", {.Jahrescode = 126}, 1230},
        WerbungskostenFall{"negative_pension_counts_as_none",
                           {.Jahrescode = 126, .Steuerbrutto = eur("3000"), .Versorgungsbezuege = -50}, 1230}),
    [](const testing::TestParamInfo<WerbungskostenFall>& info) { return std::string(info.param.name); });

// Pension payments above the taxable gross used to leave the lump sum of
// whatever case ran before; now only the pension lump sum applies, whatever
// ran before.
TEST(Werbungskostensetzen, PensionAboveGrossGivesPensionLumpSumOnly) {
  // 1332 is 1230 plus 102, because the pension is below the gross.
  const WerbungskostenEingaben vorher{.Jahrescode = 126, .Steuerbrutto = eur("3000"), .Versorgungsbezuege = 500};
  const WerbungskostenEingaben fall{.Jahrescode = 126, .Steuerbrutto = eur("1000"), .Versorgungsbezuege = 1500};
  EXPECT_EQ(Werbungskostensetzen(vorher), 1332);
  EXPECT_EQ(Werbungskostensetzen(fall), 102);
  // Running a case without pension between the two identical calls shows that the result of the
  // case with a high pension depends on nothing run before it.
  EXPECT_EQ(Werbungskostensetzen({.Jahrescode = 126, .Steuerbrutto = eur("3000")}), 1230);
  EXPECT_EQ(Werbungskostensetzen(fall), 102);
}

struct KirchenFall {
  const char* name;
  // neuland selects the group of states (0 old, 1 new in the cases below) and land the position
  // within it; jahrescode follows the same codes as above.
  int neuland, land, jahrescode;
  float mindest;
  double alt;
};

class KirchenminipassungTest : public testing::TestWithParam<KirchenFall> {};

TEST_P(KirchenminipassungTest, MonthlyMinimum) {
  const auto& f = GetParam();
  // The prior values {9, 9} appear in no expected result, so every known region overwrites both
  // fields, with 0 where there is no minimum.
  const auto m = Kirchenminipassung(f.neuland, f.land, f.jahrescode, {9, 9});
  EXPECT_EQ(m.Mindestkirchensteuer, f.mindest) << f.name;
  EXPECT_EQ(m.MindestkirchensteuerAlt, f.alt) << f.name;
}

// Examples: Hessen drops from 0.30 under the dm codes to 0.15 under the euro codes;
// Baden-Württemberg goes from 0.60 (dm) to 0.30 (2014) to 0 (2015). Only Schleswig-Holstein also
// sets the second value. Any position not listed for a group, including -1, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KirchenminipassungTest,
    testing::Values(KirchenFall{"baden_wuerttemberg_2014", 0, 0, 114, 0.30f, 0},
                    KirchenFall{"baden_wuerttemberg_2015_abolished", 0, 0, 115, 0, 0},
                    KirchenFall{"baden_wuerttemberg_dm", 0, 0, 101, 0.60f, 0},
                    KirchenFall{"niedersachsen_2014", 0, 6, 114, 0.30f, 0},
                    KirchenFall{"niedersachsen_2015_abolished", 0, 6, 115, 0, 0},
                    KirchenFall{"hessen_dm", 0, 5, 101, 0.30f, 0},
                    KirchenFall{"hessen_euro", 0, 5, 102, 0.15f, 0},
                    KirchenFall{"hamburg_euro", 0, 4, 126, 0.30f, 0},
                    KirchenFall{"schleswig_holstein_euro", 0, 10, 126, 0.30f, 0.30},
                    KirchenFall{"schleswig_holstein_dm", 0, 10, 99, 0.60f, 0.60},
                    KirchenFall{"bayern_none", 0, 1, 126, 0, 0},
                    KirchenFall{"saarland_none", 0, 9, 126, 0, 0},
                    KirchenFall{"old_states_unknown_position_none", 0, 11, 126, 0, 0},
                    KirchenFall{"sachsen_dm", 1, 3, 99, 0.60f, 0},
                    KirchenFall{"thueringen_euro", 1, 5, 126, 0.30f, 0},
                    KirchenFall{"mecklenburg_vorpommern_dm_none", 1, 2, 99, 0, 0},
                    KirchenFall{"sachsen_anhalt_euro", 1, 4, 126, 0.30f, 0},
                    KirchenFall{"berlin_east_none", 1, 0, 126, 0, 0},
                    KirchenFall{"brandenburg_none", 1, 1, 126, 0, 0},
                    KirchenFall{"new_states_unknown_position_none", 1, 6, 126, 0, 0},
                    KirchenFall{"new_states_negative_position_none", 1, -1, 126, 0, 0}),
    [](const testing::TestParamInfo<KirchenFall>& info) { return std::string(info.param.name); });

TEST(Kirchenminipassung, UnknownRegionChangesNothing) {
  const Mindestkirchensteuer bisher{0.15f, 0.3};
  // A group value of 2 is neither 0 nor 1, so both prior values come back unchanged.
  const auto m = Kirchenminipassung(2, 10, 126, bisher);
  EXPECT_EQ(m.Mindestkirchensteuer, 0.15f);
  EXPECT_EQ(m.MindestkirchensteuerAlt, 0.3);
}

}  // namespace
