/*
 * Checks the annual surcharge function SoliJahr and its limit function SoliFreigrenze. Table cases
 * give a tax base, a factor, a rate and a year code (calendar year less 1900) and expect the
 * annual amount in hundredths: nothing up to the limit, then a share of the excess over the limit,
 * then the full rate once that is lower. Further tests pin down the limit for large factors, the
 * monthly amount derived by a twelfth cut to the cent, and the errors. The last test replays rows
 * of a reference CSV of monthly figures, rebuilding each annual tax from its monthly amount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/currency.h"
#include "rules/soli.h"

namespace {

using mv::rules::SoliFreigrenze;
using mv::rules::SoliJahr;

// The factor scales the limit, satz is the rate in percent, and erwartet is in hundredths, so 560
// means 5.60.
struct SoliFall {
  const char* name;
  double steuer;
  int faktor;
  float satz;
  int jahrescode;
  double erwartet;  // hundredths of the annual surcharge
};

class SoliJahrTest : public testing::TestWithParam<SoliFall> {};

TEST_P(SoliJahrTest, HundredthsOfTheAnnualSurcharge) {
  const auto& f = GetParam();
  EXPECT_NEAR(SoliJahr(f.steuer, f.faktor, f.satz, f.jahrescode), f.erwartet, 1e-6) << f.name;
}

// Worked cases: 1000 in 2015 is 28 above the limit 972, and 20 % of 28 is 5.60, below 5.5 % of
// 1000. In 2026, 25000 is 4650 above 20350, and 11.9 % of that is 553.35, below the full 1375.
// Factors 0 and 3 in 2026 hit the joint limit 40700, as factor 2 does.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SoliJahrTest,
    testing::Values(
        SoliFall{"at_limit_2015_nothing", 972, 1, 5.5f, 115, 0},
        SoliFall{"just_above_limit_2015_mitigated", 1000, 1, 5.5f, 115, 560},
        SoliFall{"far_above_limit_2015_full_rate", 5000, 1, 5.5f, 115, 27500},
        SoliFall{"joint_limit_2015_at_limit", 1944, 2, 5.5f, 115, 0},
        SoliFall{"joint_limit_2015_mitigated", 2000, 2, 5.5f, 115, 1120},
        SoliFall{"dm_1995_limit_1332_rate_7_5", 1400, 1, 7.5f, 95, 1360},
        SoliFall{"dm_1998_limit_1836", 1836, 1, 5.5f, 98, 0},
        SoliFall{"dm_2001_joint_limit_3672", 3700, 2, 5.5f, 101, 560},
        SoliFall{"at_limit_2026_nothing", 20350, 1, 5.5f, 126, 0},
        SoliFall{"mitigation_zone_2026", 25000, 1, 5.5f, 126, 55335},
        SoliFall{"full_rate_2026", 40000, 1, 5.5f, 126, 220000},
        SoliFall{"joint_limit_2026_factor_2", 40700, 2, 5.5f, 126, 0},
        SoliFall{"joint_limit_2026_factor_3", 40700, 3, 5.5f, 126, 0},
        SoliFall{"joint_limit_2026_factor_0", 40700, 0, 5.5f, 126, 0},
        SoliFall{"factor_0_2026_above_joint_limit", 41000, 0, 5.5f, 126, 3570},
        SoliFall{"limit_2021", 16957, 1, 5.5f, 121, 11.9},
        SoliFall{"limit_2023", 17543, 1, 5.5f, 123, 0},
        SoliFall{"limit_2024_joint", 36261, 2, 5.5f, 124, 11.9},
        SoliFall{"limit_2025", 19951, 1, 5.5f, 125, 11.9},
        SoliFall{"year_1992_no_limit", 100, 1, 7.5f, 92, 750},
        SoliFall{"year_1992_fraction_kept", 100.5, 1, 3.75f, 92, 376.875},
        SoliFall{"year_1993_nothing", 50000, 1, 7.5f, 93, 0},
        SoliFall{"year_1994_nothing", 50000, 2, 7.5f, 94, 0},
        SoliFall{"up_to_2020_factor_needs_no_16_bit", 60000, 40, 5.5f, 101, 0}),
    [](const testing::TestParamInfo<SoliFall>& info) { return std::string(info.param.name); });

TEST(SoliJahr, EngineMonthlyAmountTruncatesToTheCent) {
  // 55335 hundredths over twelve are 4611.25, cut to 4611 and divided by 100: 46.11 a month.
  EXPECT_DOUBLE_EQ(mv::vb::Int(SoliJahr(25000, 1, 5.5f, 126) / 12) / 100, 46.11);
}

TEST(SoliJahr, FactorTimesBaseDoesNotOverflow) {
  // The original multiplied in 16 bits and failed for factors above 17.
  EXPECT_EQ(SoliFreigrenze(100, 100), 183600);
  // 1944 is twice 972. In 2024, factor 7 gives 36260, the joint limit that the 2024 case above
  // exceeds by one.
  EXPECT_EQ(SoliFreigrenze(120, 2), 1944);
  EXPECT_EQ(SoliFreigrenze(124, 7), 36260);
}

TEST(SoliJahr, YearCodeOutsideTheTariffYearsIsAnError) {
  EXPECT_THROW(SoliJahr(10000, 1, 5.5f, 91), std::out_of_range);
  EXPECT_THROW(SoliJahr(10000, 1, 5.5f, 127), std::out_of_range);
  EXPECT_THROW(SoliFreigrenze(93, 1), std::out_of_range);
  EXPECT_THROW(SoliJahr(NAN, 1, 5.5f, 120), std::invalid_argument);
}

TEST(SoliJahr, NegativeBaseGivesNothing) {
  EXPECT_EQ(SoliJahr(-500, 1, 7.5f, 92), 0);
  EXPECT_EQ(SoliJahr(-500, 1, 5.5f, 110), 0);
  EXPECT_EQ(SoliJahr(-500, 1, 5.5f, 125), 0);
}

// Monthly surcharges of the official wage-tax program flows (2010-2026): the
// assessment base is the annual tax, recovered from the monthly wage tax (no
// child allowances) or the monthly church-tax base (with child allowances).
std::vector<std::string> felder(const std::string& zeile) {
  std::vector<std::string> f;
  std::stringstream s(zeile);
  std::string feld;
  while (std::getline(s, feld, ',')) f.push_back(feld);
  // getline yields no field after a trailing comma, so "a,b," would give two fields; adding the
  // empty one keeps the count equal to the header's.
  if (!zeile.empty() && zeile.back() == ',') f.emplace_back();
  return f;
}

// Rounds rather than truncates, so "0.29", whose double times 100 lies just under 29, still gives
// 29 cents.
long cents(const std::string& text) { return std::lround(std::stod(text) * 100); }

TEST(SoliJahr, MatchesTheOfficialProgramFlowMonthlySurcharge) {
  std::ifstream datei(std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/wage-tax-reference.csv");
  ASSERT_TRUE(datei) << "reference file missing";
  std::string zeile;
  std::vector<std::string> kopf;
  int geprueft = 0;
  while (std::getline(datei, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (kopf.empty()) {
      kopf = felder(zeile);
      continue;
    }
    const auto f = felder(zeile);
    ASSERT_EQ(f.size(), kopf.size()) << zeile;
    auto wert = [&](const char* name) {
      for (std::size_t i = 0; i < kopf.size(); ++i)
        if (kopf[i] == name) return f[i];
      throw std::logic_error(name);
    };
    if (!wert("factor").empty()) continue;  // the factor method has its own base
    // The December flows of 2015 and 2024 spread a whole-year correction over
    // one month (N − 11 × (O − N)); the engine forms that from two calls.
    const auto pap = wert("pap");
    if (pap.find("Dezember") != std::string::npos || pap.find("dez") != std::string::npos) continue;
    const bool mitKindern = std::stod(wert("zkf")) != 0;
    if (mitKindern && wert("church") != "1") continue;
    const long monatsbasis = cents(mitKindern ? wert("kist_base") : wert("lst"));
    // The annual tax is whole euros and the monthly amount its twelfth cut to the cent.
    const long jahressteuer = (monatsbasis * 12 + 99) / 100;
    // Rounding up to whole euros: 10008 cents a month give (120096 + 99) / 100 = 1201 euros, and
    // 120100 / 12 = 10008 returns the monthly base. Every row must pass this round trip.
    ASSERT_EQ(jahressteuer * 100 / 12, monatsbasis) << wert("id");
    const int jahrescode = std::stoi(wert("year")) - 1900;
    // Class 3 takes the joint limit; every other class is taken with factor 1.
    const int faktor = wert("stkl") == "3" ? 2 : 1;
    const double monat = mv::vb::Int(SoliJahr(static_cast<double>(jahressteuer), faktor, 5.5f, jahrescode) / 12) / 100;
    EXPECT_EQ(std::lround(monat * 100), cents(wert("soli"))) << wert("id") << " tax " << jahressteuer;
    ++geprueft;
  }
  // Keeps a file whose rows are mostly skipped from passing on a handful of checks.
  EXPECT_GT(geprueft, 500);
}

}  // namespace
