// Surcharge and church tax of the monthly run, the social-insurance-free
// parts of the company pension, the liable gross and the ceiling labels.
#include <gtest/gtest.h>

#include "engine/lauf_zahlen.h"
#include "engine/lohn.h"
#include "lauf_test_fall.h"
#include "platform/number_text.h"
#include "rules/soli.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

namespace mv::engine {
namespace {

using test::FallSetzen;
using test::Rechnen;
using vb::Int;

TEST(LaufZahlen, FormatRoundingFromFifteenDigitsHalfAwayFromZero) {
  struct Zeile {
    double wert;
    int stellen;
    double erwartet;
  } zeilen[] = {
      {1000.0 / 12, 4, 83.3333},   // a yearly surcharge of 10.00 ...
      {1200.0 / 12, 4, 100.0},     // ... and of 12.00, in hundredths per month
      {2.675, 2, 2.68},            // binary 2.67499999... shows as 2,68
      {1.005, 2, 1.01},
      {-2.5, 0, -3.0},
      {99.99995, 4, 100.0},
      {0.1 + 0.2, 2, 0.3},
      {123456789.125, 2, 123456789.13},
      {0.004, 2, 0.0},
      {0.005, 2, 0.01},
  };
  for (const auto& z : zeilen) EXPECT_DOUBLE_EQ(FormatGerundet(z.wert, z.stellen), z.erwartet) << z.wert;
  // Monthly surcharge: the twelfth is shown to four decimals before it is cut.
  EXPECT_DOUBLE_EQ(Int(FormatGerundet(1000.0 / 12, 4)) / 100, 0.83);
  // Worked example: 1200/12 rounds at four decimals to 100.0. Int keeps 100, and dividing by 100
  // gives 1.00 a month. The same path turns 1000/12 into 83.3333, then 83, then 0.83.
  EXPECT_DOUBLE_EQ(Int(FormatGerundet(1200.0 / 12, 4)) / 100, 1.00);
  // Infinity has no decimal text to round, so the call throws std::overflow_error instead of
  // returning a value.
  EXPECT_THROW(FormatGerundet(std::numeric_limits<double>::infinity(), 2), std::overflow_error);
}

// Rounding to four decimals or fewer skips the digits where the binary value
// decides; it must give what the text of the same amount says, bit for bit.
TEST(LaufZahlen, FormatRoundingEqualsTheAmountOfItsText) {
  // The fixed seed 12 makes all 300000 draws the same on every run, so a failing value comes back
  // each time and its hexfloat print names its exact bits.
  std::mt19937_64 zufall(12);
  // The bounds are in thousandths, so mitte runs from -40000.000 to 40000.000 with three decimals.
  // Two-decimal rounding therefore often meets exact half-cent digits.
  std::uniform_int_distribution<std::int64_t> tausendstel(-40000000, 40000000);
  // The exponent spans 1e-6 to 1e12, so weit reaches amounts far below a cent and far above the
  // range of mitte.
  std::uniform_real_distribution<double> exponent(-6, 12);
  for (int i = 0; i < 300000; ++i) {
    const double mitte = static_cast<double>(tausendstel(zufall)) / 1000;
    // Even i gives a positive weit and odd i a negative one, so the half-away rule is tried on
    // both signs.
    const double weit = std::pow(10.0, exponent(zufall)) * (i % 2 == 0 ? 1 : -1);
    // Each value is also tried at its nearest binary neighbours on either side. mitte / 7 adds
    // values that have no short decimal form.
    for (const double wert : {mitte, std::nextafter(mitte, 1e300), std::nextafter(mitte, -1e300), weit, mitte / 7}) {
      // The reference is the formatted text parsed back: vb::Format with the pattern, then
      // vb::ParseGerman. ASSERT stops at the first mismatch instead of flooding 300000 failures.
      ASSERT_EQ(FormatGerundet(wert, 2), *vb::ParseGerman(vb::Format(wert, "0.00"))) << std::hexfloat << wert;
      ASSERT_EQ(FormatGerundet(wert, 1), *vb::ParseGerman(vb::Format(wert, "0.0"))) << std::hexfloat << wert;
      ASSERT_EQ(FormatGerundet(wert, 0), *vb::ParseGerman(vb::Format(wert, "0"))) << std::hexfloat << wert;
      // wert/100 at four places and wert/10 at three put the same digits in deeper decimal places,
      // the precision used for the monthly twelfth.
      ASSERT_EQ(FormatGerundet(wert / 100, 4), *vb::ParseGerman(vb::Format(wert / 100, "0.0000")))
          << std::hexfloat << wert / 100;
      ASSERT_EQ(FormatGerundet(wert / 10, 3), *vb::ParseGerman(vb::Format(wert / 10, "0.000")))
          << std::hexfloat << wert / 10;
    }
  }
}

// The first run gives the church tax without a cap, for year 2024, month 6, class 1 and a gross of
// 20000.
TEST(LaufSoliKirche, ChurchTaxCapOnTheTaxableIncome) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 20000);
  Rechnen(lohn);
  const double ohneKappung = lohn.lauf().KirchensteuerWert;
  // The second run has KappungSatz 3. The expected cap is 3 times KappungBasis over twelve,
  // rounded to two places, divided by 100 and narrowed through float, so the run must store it at
  // float precision.
  lohn.fall().KappungSatz = 3;
  Rechnen(lohn);
  const double kappung = static_cast<float>(FormatGerundet(3.0 * lohn.lauf().KappungBasis / 12, 2) / 100);
  // The cap has to be below the uncapped tax; otherwise the equality after it would not show that
  // the cap was applied.
  ASSERT_LT(kappung, ohneKappung);
  EXPECT_DOUBLE_EQ(lohn.lauf().KirchensteuerWert, kappung);
}

// Each row sets the region (Neuland, BundeslandIndex), class, gross and a minimum church tax.
// angehoben says whether the run must lift the church tax to exactly that minimum. The rows show
// that the lift depends on the state, on the class and on whether any tax arises.
TEST(LaufSoliKirche, MinimumChurchTaxByState) {
  struct Zeile {
    const char* name;
    int neuland, land, klasse;
    double brutto;
    float minimum;
    bool angehoben;
  } zeilen[] = {
      {"Hamburg, class I, wage tax due", 0, 4, 1, 1400, 5, true},
      {"Hamburg, class V, wage tax due", 0, 4, 5, 1400, 20, false},
      {"Hessen, no church tax", 0, 5, 1, 1000, 5, false},
      {"Hessen, some church tax", 0, 5, 1, 1400, 5, true},
      {"Schleswig-Holstein, class I, no wage tax at all", 0, 10, 1, 1000, 5, true},
      {"Schleswig-Holstein, class V", 0, 10, 5, 1400, 20, false},
      {"Bayern, no wage tax", 0, 1, 1, 1000, 5, false},
      {"Bayern, wage tax due", 0, 1, 1, 1400, 5, true},
      {"Sachsen, wage tax due", 1, 3, 1, 1400, 5, true},
      {"Sachsen, no wage tax", 1, 3, 1, 1000, 5, false},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, z.klasse, z.brutto);
    lohn.fall().Neuland = z.neuland;
    lohn.fall().BundeslandIndex = z.land;
    lohn.fall().Mindestkirchensteuer = z.minimum;
    Rechnen(lohn);
    if (z.angehoben) {
      EXPECT_DOUBLE_EQ(lohn.lauf().KirchensteuerWert, z.minimum) << z.name;
    } else {
      // When no lift is expected, the check is only that the result differs from the minimum, not
      // that it has a particular amount.
      EXPECT_NE(lohn.lauf().KirchensteuerWert, static_cast<double>(z.minimum)) << z.name;
    }
    // With the church-tax rate at zero the same case gives zero, even in rows where the minimum
    // applied before.
    lohn.fall().KirchensteuerHebesatz = 0;
    Rechnen(lohn);
    EXPECT_EQ(lohn.lauf().KirchensteuerWert, 0.0) << z.name << ": no church tax without the rate";
  }
}

// The minimum of 5 would exceed a gross of 3.00, so the run drops the church tax to zero. The
// result text shows it with two spaces before the euro sign.
TEST(LaufSoliKirche, ChurchTaxAboveThePayIsDropped) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 3.00);
  lohn.fall().BundeslandIndex = 10;
  lohn.fall().Mindestkirchensteuer = 5;
  Rechnen(lohn);
  EXPECT_EQ(lohn.lauf().KirchensteuerWert, 0.0);
  EXPECT_EQ(lohn.ergebnis().ErgebnisKirchensteuer.Text, "0,00  €");
}

// Constant-rate mode with rate 0.2 on 10000 a month gives the yearly tax of 24000 used for the
// expected surcharge. OhneSoli set to 1 must give no surcharge.
TEST(LaufSoliKirche, SurchargeInConstantRateMode) {
  for (int ohneSoli : {0, 1}) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 1, 10000);
    lohn.fall().KonstanterSteuersatzModus = 1;
    lohn.fall().KonstanterSteuersatz = 0.2f;
    lohn.zustand().eingang.OhneSoli = ohneSoli;
    Rechnen(lohn);
    // The surcharge on the annual constant-rate tax (24000), single limits.
    const double erwartet = ohneSoli ? 0.0 : Int(rules::SoliJahr(24000, 1, 5.5f, 124) / 12) / 100;
    // The expected value is the yearly rules::SoliJahr result over twelve, cut to whole cents by
    // Int and divided by 100.
    EXPECT_DOUBLE_EQ(lohn.lauf().SoliWert, erwartet) << ohneSoli;
  }
}

TEST(LaufSoliKirche, WageTaxQuota) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 4000);
  Rechnen(lohn);
  // The quota is the wage tax over the gross of 4000. The result field holds this ratio, shown in
  // the "Percent" format.
  const double quote = lohn.lauf().LohnsteuerWert / 4000;
  EXPECT_DOUBLE_EQ(lohn.ergebnis().ErgebnisSteuerquote.Wert, quote);
  EXPECT_EQ(lohn.ergebnis().ErgebnisSteuerquote.Text, vb::Format(quote, "Percent"));
  // The wage-tax text is the "Standard" format plus two spaces and the euro sign.
  EXPECT_EQ(lohn.ergebnis().ErgebnisLohnsteuer.Text, vb::Format(lohn.lauf().LohnsteuerWert, "Standard") + "  €");

  // With a gross of 0 the ratio has no denominator, and the run shows "0,00%".
  Lohn null;
  FallSetzen(null, 2024, 6, 1, 0);
  Rechnen(null);
  EXPECT_EQ(null.ergebnis().ErgebnisSteuerquote.Text, "0,00%");
}

// BAVZeile describes one company-pension case: year, route, the two only-tax-free flags, the
// direct-insurance switches, tax-free amounts s2 and s3, the net deduction, the employer subsidy
// and the direct-insurance contribution.
struct BAVZeile {
  const char* name;
  int jahr, weg, nurKasse, nurDV, dvNeu, dvSchalter0;
  float s2, s3, nba1, zuschuss, dvBeitrag;
  double x;  // liable part of the tax-free amounts
};

// Each row must give SVPflichtBrutto equal to SteuerbruttoBasis plus x. Worked example: for
// Pensionskasse 2024, 400 plus 50 is 450, and 450 less the free 302 leaves 148. The U-Kasse row
// has 400 less 302, which is 98. The 2004 row has 300 less 206, which is 94.
TEST(LaufSoliKirche, SocialInsuranceLiablePartsOfTheCompanyPension) {
  // 4 % of the pension ceiling West: 206 (2004), 302 (2024).
  const BAVZeile zeilen[] = {
      {"Pensionskasse 2004: only-tax-free flag cleared, 2002-2004 row", 2004, 3, 1, 0, 0, 0, 300, 0, -250, 0, 0, 94},
      {"Pensionskasse 2024, route amount above 4 %", 2024, 3, 0, 0, 0, 0, 400, 50, 0, 0, 0, 148},
      {"Pensionskasse 2024 only tax-free", 2024, 3, 1, 0, 0, 0, 400, 50, 0, 0, 0, 400},
      {"Pensionskasse, both only tax-free", 2024, 3, 1, 1, 0, 0, 400, 50, 0, 0, 0, 0},
      {"U-Kasse: conversion 150, subsidy 50", 2024, 1, 0, 0, 0, 0, 150, 0, -150, 50, 0, 0},
      {"U-Kasse above 4 %", 2024, 1, 0, 0, 0, 0, 400, 0, -400, 0, 0, 98},
      {"U-Kasse with a tax-free direct insurance by waiver", 2024, 1, 0, 0, 1, 1, 150, 100, -150, 0, 100, 0},
      {"LAZ-Konto: nothing liable", 2024, 2, 0, 0, 0, 0, 400, 0, -400, 0, 0, 0},
      {"direct insurance by waiver", 2024, 0, 0, 0, 1, 1, 0, 400, 0, 0, 400, 98},
      {"direct insurance: free part never above the tax-free part", 2024, 0, 0, 0, 1, 1, 0, 50, 0, 0, 100, 0},
      {"before 2002 nothing", 2001, 3, 0, 0, 0, 0, 300, 0, -250, 0, 0, 0},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, 6, 1, 4000);
    LohnFall& f = lohn.fall();
    f.BAVWeg = z.weg;
    f.NurSteuerfreiKasse = z.nurKasse;
    f.NurSteuerfreiDV = z.nurDV;
    f.DVNeuesRecht = z.dvNeu;
    f.DVSchalter[0] = z.dvSchalter0;
    f.SteuerFrei2Betrag = z.s2;
    f.Steuerfrei3Betrag = z.s3;
    f.NettoBeAbzug[1] = z.nba1;
    f.BAVZuschussAG = z.zuschuss;
    f.DVBeitrag = z.dvBeitrag;
    Rechnen(lohn);
    // vb::CCur turns x into the currency type, so both sides are compared as currency.
    EXPECT_EQ(lohn.lauf().SVPflichtBrutto, lohn.lauf().SteuerbruttoBasis + vb::CCur(z.x)) << z.name;
    // For route 3 before 2005 the run clears NurSteuerfreiKasse in the case itself, and the test
    // reads it back after the run.
    if (z.jahr < 2005 && z.weg == 3) {
      EXPECT_EQ(lohn.fall().NurSteuerfreiKasse, 0) << z.name;
    }
  }
}

TEST(LaufSoliKirche, DifferentLiableGrossReplacesTheTaxableGross) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 4000);
  // With SVBruttoAbweichend set, the entered SVBrutto of 3210.5 becomes the liable gross instead
  // of the taxable 4000.
  lohn.fall().SVBruttoAbweichend = 1;
  lohn.fall().SVBrutto = 3210.5f;
  Rechnen(lohn);
  EXPECT_EQ(lohn.lauf().SVPflichtBrutto, vb::CCur(3210.5));
}

// Warnfarbe marks a label over its ceiling: Bezeichnung7 for health, Bezeichnung8 for pension and
// Bezeichnung21 for care. Unterstrichen marks a gross above the compulsory-insurance limit.
TEST(LaufSoliKirche, CeilingLabels) {
  struct Zeile {
    const char* name;
    int jahr;
    double brutto;
    bool kranken, rente, pflege, unterstrichen;
  } zeilen[] = {
      {"exactly at the health ceiling 2024", 2024, 5175.00, false, false, false, false},
      {"one cent above it", 2024, 5175.01, true, false, true, false},
      {"above the pension ceiling and the compulsory-insurance limit", 2024, 7550.01, true, true, true, true},
      {"1994: the care label stays black", 1994, 9000, true, true, false, false},
      {"2002: no compulsory-insurance limit shown", 2002, 4000, true, false, true, false},
      {"2003: one cent above the compulsory-insurance limit", 2003, 3825.01, true, false, true, true},
      {"2003: at the compulsory-insurance limit", 2003, 3825.00, true, false, true, false},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, 6, 1, z.brutto);
    Rechnen(lohn);
    const RechnerAnsicht& a = lohn.ansicht();
    // The comparison is strictly greater: 5175.00 in 2024 leaves every label plain, while 5175.01
    // colours health and care.
    EXPECT_EQ(a.Bezeichnung7.Warnfarbe, z.kranken) << z.name;
    EXPECT_EQ(a.Bezeichnung8.Warnfarbe, z.rente) << z.name;
    EXPECT_EQ(a.Bezeichnung21.Warnfarbe, z.pflege) << z.name;
    EXPECT_EQ(a.Bezeichnung7.Unterstrichen, z.unterstrichen) << z.name;
    EXPECT_EQ(a.Bezeichnung21.Unterstrichen, z.unterstrichen) << z.name;
  }
}

}  // namespace
}  // namespace mv::engine
