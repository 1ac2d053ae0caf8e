/*
 * Checks the contribution and benefit rules against fixed cases: child benefit by year, month and
 * child count; the care-insurance surcharge text and child points; the rounding of contribution
 * halves; the private health and care subsidy under each rounding scheme; the statutory lunch
 * value; and the job-ticket flat-tax rule. Each case carries its expected amount, and the comments
 * trace how that amount is derived.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "rules/beitraege.h"

namespace {

using mv::Currency;
using namespace mv::rules;

// The parse result is dereferenced without a check, so only well-formed amount literals may be
// passed.
Currency eur(const char* text) { return *Currency::parse(text); }

// ---- Kindergeld -----------------------------------------------------------

struct KindergeldFall {
  const char* name;
  float kinder;
  int flag;
  int jahrescode;
  int monat;
  std::int64_t erwartet;
};

// Each case's name becomes the gtest parameter name, so names must stay unique and use only
// letters, digits and underscores.
class KindergeldMonatTest : public testing::TestWithParam<KindergeldFall> {};

TEST_P(KindergeldMonatTest, MonthlyChildBenefit) {
  const auto& f = GetParam();
  EXPECT_EQ(KindergeldMonat(f.kinder, f.flag, f.jahrescode, f.monat), f.erwartet) << f.name;
}

// Amounts are ranked by the child's position; in 2010 five children give 184 + 184 + 190 + 215 +
// 215 = 988. A count of 1.5 pays as two children (2 × 250 = 500), while 0.4 pays nothing. Only
// flag -1 pays at all, and the 2019 rise takes effect in July, not June.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KindergeldMonatTest,
    testing::Values(
        KindergeldFall{"half_allowance_counts_as_child_2024", 1.5f, -1, 124, 6, 500},
        KindergeldFall{"five_children_2010", 5, -1, 110, 1, 184 + 184 + 190 + 2 * 215},
        KindergeldFall{"june_2019_old_amount", 1, -1, 119, 6, 194},
        KindergeldFall{"july_2019_new_amount", 1, -1, 119, 7, 204},
        KindergeldFall{"flag_must_be_minus_one", 3, 1, 124, 1, 0},
        KindergeldFall{"flag_cleared", 3, 0, 124, 1, 0},
        KindergeldFall{"no_children", 0, -1, 124, 1, 0},
        KindergeldFall{"allowance_below_half_rounds_to_none", 0.4f, -1, 124, 1, 0},
        KindergeldFall{"negative_count_gives_nothing", -2, -1, 124, 1, 0},
        KindergeldFall{"dm_1992_ranked_amounts", 4, -1, 92, 1, 70 + 130 + 220 + 240},
        KindergeldFall{"dm_1996", 3, -1, 96, 1, 700},
        KindergeldFall{"euro_2002_fourth_child", 4, -1, 102, 1, 3 * 154 + 179},
        KindergeldFall{"year_2009", 3, -1, 109, 1, 164 + 164 + 170},
        KindergeldFall{"year_2022", 3, -1, 122, 1, 219 + 219 + 225},
        KindergeldFall{"year_2023_uniform_250", 4, -1, 123, 1, 1000},
        KindergeldFall{"year_2025_255_per_child", 2, -1, 125, 1, 510},
        KindergeldFall{"year_2026_259_per_child", 3, -1, 126, 1, 777},
        KindergeldFall{"before_1992_nothing", 2, -1, 91, 1, 0}),
    [](const testing::TestParamInfo<KindergeldFall>& info) { return std::string(info.param.name); });

// NaN and 1e9 children throw, but 99 children are still paid, 99 × 259 = 25641.
TEST(KindergeldMonat, ImpossibleChildCountsAreRefused) {
  EXPECT_THROW(KindergeldMonat(NAN, -1, 124, 1), std::invalid_argument);
  EXPECT_THROW(KindergeldMonat(1e9f, -1, 124, 1), std::invalid_argument);
  EXPECT_EQ(KindergeldMonat(99, -1, 126, 1), 99 * 259);
}

// ---- Care-insurance surcharge text and child adjustment --------------------

TEST(PVZuschlagText, DiscountsOnlyFromJuly2023) {
  struct Fall {
    float v;
    int jahrescode, monat;
    const char* erwartet;
  };
  // In these cases no text appears for 2022, a discount appears only from July 2023 (May empty,
  // August shown), and a zero value gives an empty text. The text uses a decimal comma, writes "+
  // " with a space for a surcharge and a bare "-" for a discount.
  const Fall faelle[] = {
      {0.6f, 122, 12, ""},
      {0.35f, 123, 3, " PV-AN: + 0,35%"},
      {-0.25f, 123, 5, ""},
      {-0.25f, 123, 8, " PV-AN: -0,25%"},
      {0.6f, 123, 7, " PV-AN: + 0,6%"},
      {0.0f, 124, 6, ""},
      {-1.0f, 126, 1, " PV-AN: -1%"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(PVZuschlagText(f.v, f.jahrescode, f.monat), f.erwartet) << f.v << " " << f.jahrescode << "/" << f.monat;
}

TEST(PVKinderAnpassung, PointsByChildCode) {
  // Code 0 (childless) gives the 0.6 surcharge, codes 1 and 2 give nothing, and codes 3 to 6 take
  // 0.25 more per code. Codes outside 0..6, such as -1 or 40000, give 0.
  const std::pair<int, float> faelle[] = {{0, 0.6f},    {1, 0.0f},   {2, 0.0f}, {3, -0.25f}, {4, -0.5f},
                                          {5, -0.75f},  {6, -1.0f},  {7, 0.0f}, {-1, 0.0f},  {40000, 0.0f}};
  for (const auto& [code, punkte] : faelle) EXPECT_EQ(PVKinderAnpassung(code), punkte) << code;
}

// ---- Contribution halves ---------------------------------------------------

TEST(HalberBeitrag, RoundsTheFourDecimalAmountHalfUp) {
  struct Fall {
    const char* name;
    Currency basis;
    float grenze, satz;
    double erwartet;
  };
  // The base is capped at the ceiling and the result is half the rate in per cent: 4987.5 × 14.6 /
  // 200 = 364.0875, which becomes 364.09. A rate of -1 on 100 gives -0.5, returned as +0.5. For
  // negative bases, half-up rounds toward plus infinity: -0.005 becomes 0.
  const Fall faelle[] = {
      {"ceiling_limits_base", eur("5000"), 4987.5f, 14.6f, 364.09},
      // 5512.5 × 3.6f / 200 is 99.22499… in binary; held to four decimals it is 99.2250.
      {"four_decimal_intermediate", eur("5512.5"), 6000, 3.6f, 99.23},
      {"negative_rate_gives_positive_half", eur("100"), 1000, -1, 0.5},
      {"rate_zero_gives_zero", eur("100"), 1000, 0, 0},
      {"exact_half_cent_rounds_up", eur("1"), 1000, 1, 0.01},
      {"base_equal_to_ceiling", eur("4987.5"), 4987.5f, 14.6f, 364.09},
      {"negative_base_rounds_half_up", eur("-1"), 1000, 1, 0},
      {"negative_base_whole_cents", eur("-100"), 1000, 14.6f, -7.3},
  };
  for (const auto& f : faelle) EXPECT_NEAR(HalberBeitrag(f.basis, f.grenze, f.satz), f.erwartet, 1e-12) << f.name;
}

TEST(BeitragAusBasis, CutsDownToTheCentAndNeverBelowZero) {
  EXPECT_DOUBLE_EQ(BeitragAusBasis(eur("3000.99"), 5000, 0.15f), 4.5);
  EXPECT_DOUBLE_EQ(BeitragAusBasis(eur("6000"), 5000, 0.15f), 7.5);
  EXPECT_DOUBLE_EQ(BeitragAusBasis(eur("3333"), 5000, 0.03f), 0.99);
  EXPECT_EQ(BeitragAusBasis(eur("3000"), 5000, -0.15f), 0);
}

// ---- Private health and care insurance -------------------------------------

// The 2024 values: maximum employer subsidies 421.76 (health) and 87.98
// (care), 62.10 in Saxony, as announced for 2024.
PKVZuschussEingaben jahr2024() {
  // The designated initializers must follow the declaration order of PKVZuschussEingaben's fields.
  return {.Jahrescode = 124, .BBGKranken = 5175, .BBGPflege = 5175, .KVSatz = 14.6f, .KVZusatzSatz = 1.7f,
          .PVSatz = 3.4f, .PVSachsen = 1, .PVZuschlagAN = 0.6f, .PVZuschlagAnwenden = 1, .PVZuschlagJahr = 1,
          .SonderbeitragVor2015 = 0, .SonderbeitragAbJuli2005 = 1};
}

void erwarte(const PKVZuschuss& z, double ek, double fkv, double ep, double ppv, const char* name) {
  EXPECT_FLOAT_EQ(z.ErstattungKranken, static_cast<float>(ek)) << name;
  EXPECT_FLOAT_EQ(z.FreiKVBeitrag, static_cast<float>(fkv)) << name;
  EXPECT_FLOAT_EQ(z.ErstattungPflege, static_cast<float>(ep)) << name;
  EXPECT_FLOAT_EQ(z.PrivatPVBeitrag, static_cast<float>(ppv)) << name;
}

// The health subsidy is 5175 × (14.6 + 1.7) % / 2 = 421.7625, which becomes 421.76, and
// FreiKVBeitrag is twice that. Care is 5175 × 1.7 % = 87.975, which becomes 87.98. The employee's
// care share of 5175 × 2.3 % = 119.025 becomes 119.03. Scheme 1 rounds the maximum contribution to
// whole euros, and scheme 2 does the same to the subsidy. The manual scheme returns the previous
// values, and an unknown scheme keeps the previous health values but recomputes care.
TEST(PKVZuschussBerechnen, RoundingSchemes2024) {
  const PKVZuschuss alt{1, 2, 3, 4};
  erwarte(PKVZuschussBerechnen(kSVAutomatikNormal, jahr2024(), alt), 421.76, 843.52, 87.98, 87.98 + 119.03, "norm");
  erwarte(PKVZuschussBerechnen(kSVAutomatikSchema1, jahr2024(), alt), 421.76, 844, 87.98, 207.01, "scheme 1");
  erwarte(PKVZuschussBerechnen(kSVAutomatikSchema2, jahr2024(), alt), 422, 844, 87.98, 207.01, "scheme 2");
  erwarte(PKVZuschussBerechnen(kSVAutomatikIndividuell, jahr2024(), alt), 1, 2, 3, 4, "entered by hand");
  erwarte(PKVZuschussBerechnen(9, jahr2024(), alt), 1, 2, 87.98, 207.01, "unknown scheme: care part only");
}

TEST(PKVZuschussBerechnen, SaxonyAndChildDiscount) {
  auto e = jahr2024();
  e.PVSachsen = 2;
  // With Saxony the employer share is 5175 × 1.2 % = 62.10 and the employee share is 2.8 %, or
  // 144.90. With two children the employee share is 1.45 %, so 75.0375 becomes 75.04. Without a
  // surcharge year the employee pays the employer's 1.7 %.
  erwarte(PKVZuschussBerechnen(kSVAutomatikNormal, e, {}), 421.76, 843.52, 62.10, 62.10 + 144.90, "saxony");
  e = jahr2024();
  e.PVZuschlagAN = -0.25f;  // two children
  erwarte(PKVZuschussBerechnen(kSVAutomatikNormal, e, {}), 421.76, 843.52, 87.98, 87.98 + 75.04, "two children");
  e.PVZuschlagJahr = 0;  // before 2005 nobody pays a surcharge
  erwarte(PKVZuschussBerechnen(kSVAutomatikNormal, e, {}), 421.76, 843.52, 87.98, 2 * 87.98, "no surcharge year");
}

TEST(PKVZuschussBerechnen, SpecialContributionBefore2015IsTheEmployeesAlone) {
  // 2012: maximum subsidy 279.23, maximum contribution 592.88 (15.5 % of 3825).
  const PKVZuschussEingaben e{.Jahrescode = 112, .BBGKranken = 3825, .BBGPflege = 3825, .KVSatz = 14.6f,
                              .KVZusatzSatz = 0, .PVSatz = 1.95f, .SonderbeitragVor2015 = 1,
                              .SonderbeitragAbJuli2005 = 1};
  // The subsidy is half of 14.6 % only (3825 × 7.3 % = 279.225, which becomes 279.23), because the
  // 0.9-point special contribution falls on the employee alone. Care is 3825 × 0.975 % = 37.29.
  const auto z = PKVZuschussBerechnen(kSVAutomatikNormal, e, {});
  EXPECT_FLOAT_EQ(z.ErstattungKranken, 279.23f);
  EXPECT_FLOAT_EQ(z.FreiKVBeitrag, 592.88f);
  EXPECT_FLOAT_EQ(z.ErstattungPflege, 37.29f);
}

TEST(PKVZuschussBerechnen, AddOnRateJoinsTheSubsidyOnlyFrom2019) {
  // Year code 118 lies before 2019, so the add-on rate enters the maximum contribution but not the
  // subsidy.
  auto e = jahr2024();
  e.Jahrescode = 118;
  e.KVSatz = 14.6f;
  e.KVZusatzSatz = 1.0f;
  const auto z = PKVZuschussBerechnen(kSVAutomatikNormal, e, {});
  EXPECT_FLOAT_EQ(z.ErstattungKranken, 377.78f);  // 5175 × 14.6 % / 2 = 377.775
  EXPECT_FLOAT_EQ(z.FreiKVBeitrag, 807.30f);      // 5175 × 15.6 %
}

TEST(PKVZuschussBerechnen, HealthRateZeroKeepsTheCarePart) {
  // A health rate of 0 clears both health values even under scheme 2, while the care values keep
  // their 2024 amounts.
  auto e = jahr2024();
  e.KVSatz = 0;
  erwarte(PKVZuschussBerechnen(kSVAutomatikSchema2, e, {}), 0, 0, 87.98, 207.01, "health off");
}

// A subsidy to a care insurance that is switched off would be paid for nothing;
// in Saxony the employer rate PVSatz − 1 used to make it positive.
TEST(PKVZuschussBerechnen, NoCareSubsidyWhileCareInsuranceIsOff) {
  // A care rate of 0 clears both care values under either Saxony setting, overriding the previous
  // 5s, while the health subsidy is still computed.
  auto e = jahr2024();
  e.PVSatz = 0;
  for (int sachsen : {1, 2}) {
    e.PVSachsen = sachsen;
    const auto z = PKVZuschussBerechnen(kSVAutomatikNormal, e, {5, 5, 5, 5});
    EXPECT_EQ(z.ErstattungPflege, 0) << sachsen;
    EXPECT_EQ(z.PrivatPVBeitrag, 0) << sachsen;
    EXPECT_FLOAT_EQ(z.ErstattungKranken, 421.76f);
  }
}

}  // namespace

// ---- Sachbezug Mahlzeit ----------------------------------------------------

// The lunch value of the social-insurance remuneration ordinance (§ 2 Abs. 1
// SvEV) at both ends of the table and where it rose most; none outside it.
TEST(SachbezugMahlzeit, OfficialLunchValuesOf2009To2026) {
  // Years 2014 and 2015 share 3.00. Outside year codes 109..126 there is no value.
  EXPECT_EQ(SachbezugMahlzeit(109), eur("2.73"));
  EXPECT_EQ(SachbezugMahlzeit(114), eur("3.00"));
  EXPECT_EQ(SachbezugMahlzeit(115), eur("3.00"));
  EXPECT_EQ(SachbezugMahlzeit(123), eur("3.80"));
  EXPECT_EQ(SachbezugMahlzeit(124), eur("4.13"));
  EXPECT_EQ(SachbezugMahlzeit(125), eur("4.40"));
  EXPECT_EQ(SachbezugMahlzeit(126), eur("4.57"));
  EXPECT_EQ(SachbezugMahlzeit(108), std::nullopt);
  EXPECT_EQ(SachbezugMahlzeit(127), std::nullopt);
}

// ---- Job ticket -------------------------------------------------------------

TEST(EntfernungPauschsteuerPflicht, JobTicketByYearAndHowItIsFinanced) {
  struct Fall {
    int jobticket, jahrescode, entfernZus, erwartet;
  };
  // Without a job ticket the flag is always 1. With one, it is 1 in 2018, 0 in 2019 whatever
  // entfernZus is, and from 2020 it is 0 only when entfernZus is 1.
  for (const Fall& f : {Fall{0, 126, 1, 1}, Fall{0, 119, 0, 1}, Fall{1, 118, 1, 1}, Fall{1, 119, 0, 0},
                        Fall{1, 119, 1, 0}, Fall{1, 120, 1, 0}, Fall{1, 120, 0, 1}, Fall{1, 126, 0, 1}}) {
    EXPECT_EQ(EntfernungPauschsteuerPflicht(f.jobticket, f.jahrescode, f.entfernZus), f.erwartet)
        << f.jobticket << " " << f.jahrescode << " " << f.entfernZus;
  }
}
