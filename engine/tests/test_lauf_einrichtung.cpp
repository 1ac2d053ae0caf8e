// Set-up stages of the monthly run: gross, reliefs, chamber contribution,
// table steps, Vorsorgepauschale and the allowance panels.
#include <gtest/gtest.h>

#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "lauf_test_fall.h"

namespace mv::engine {
namespace {

using test::BruttoSetzen;
using test::FallSetzen;
using test::Rechnen;

// Each row sets both the scroll controls (whole units and hundredths) and BruttoMonat, then checks
// which one becomes Monatsbrutto. At 30000.99 the controls count, so 1200 and 50 give 1200.50; at
// 30001.00 BruttoMonat is taken as it stands. In the third row BruttoMonat is 0 and 100 hundredths
// carry into the whole units: 1999 + 100/100 = 2000.00.
TEST(LaufEinrichtung, GrossAboveTheScrollRangeComesFromBruttoMonat) {
  struct Zeile {
    const char* name;
    double bruttoMonat;
    int ganz, hundertstel;
    double erwartet;
  } zeilen[] = {
      {"at 30000.99 the scroll bars count", 30000.99, 1200, 50, 1200.50},
      {"above it BruttoMonat counts", 30001.00, 1200, 50, 30001.00},
      {"hundredths 100 add a whole unit", 0, 1999, 100, 2000.00},
  };
  for (const auto& z : zeilen) {
    // The controls' gross reaches the run through their conversion.
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 1, 0);
    lohn.steuerelemente().GeldEingabe = z.ganz;
    lohn.steuerelemente().PfgEingabe = z.hundertstel;
    lohn.fall().BruttoMonat = z.bruttoMonat;
    // ASSERT_EQ leaves the whole test on failure, so a run that does not compute stops the
    // remaining rows instead of comparing a Monatsbrutto it never set.
    ASSERT_EQ(lohn.Berechnen(EingangDerSteuerelemente(lohn.fall(), lohn.steuerelemente())).status,
              LaufStatus::Berechnet);
    EXPECT_EQ(lohn.lauf().Monatsbrutto, vb::CCur(z.erwartet)) << z.name;
  }
}

// FallSetzen's fourth argument is the tax class, here 2. The rows sit on both sides of each
// change. 1308 holds through November 2015 and 1908 applies from December 2015, so the December
// 2015 switch goes by month and not only by year. 2023 and 2026 both give 4260. The separate
// class-1 case checks that no relief is given outside class 2.
TEST(LaufEinrichtung, SingleParentReliefByYearAndMonth) {
  struct Zeile {
    int jahr, monat;
    float erwartet;
  } zeilen[] = {{2001, 6, 5616}, {2003, 6, 2340}, {2014, 6, 1308}, {2015, 11, 1308}, {2015, 12, 1908},
                {2021, 6, 1908}, {2022, 6, 4008}, {2023, 1, 4260}, {2026, 12, 4260}};
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, z.monat, 2, 3000);
    Rechnen(lohn);
    EXPECT_EQ(lohn.lauf().AlleinerzEntlastung, z.erwartet) << z.jahr << "/" << z.monat;
  }
  Lohn klasse1;
  FallSetzen(klasse1, 2023, 1, 1, 3000);
  Rechnen(klasse1);
  EXPECT_EQ(klasse1.lauf().AlleinerzEntlastung, 0.0f);
}

TEST(LaufEinrichtung, ChildAllowancePanelCountsTheDecember2015Increase) {
  Lohn lohn;
  FallSetzen(lohn, 2015, 12, 1, 3000);
  lohn.fall().KinderfreibetragZahl = 1;
  Rechnen(lohn);
  // 2 x 1 x (3504 + 72): the allowance per parent of 2015 (2184 + 1320) and its December increase
  EXPECT_EQ(lohn.ansicht().Kinderfreibetraege, "7152  €");
  // Only the month changes on the same Lohn. November 2015 drops the December increase and gives 2
  // x 3504 = 7008.
  lohn.fall().RechenMonat = 11;
  Rechnen(lohn);
  EXPECT_EQ(lohn.ansicht().Kinderfreibetraege, "7008  €");
}

TEST(LaufEinrichtung, ChamberContributionOfBremenAndSaarland) {
  struct Zeile {
    const char* name;
    int jahr, land;
    double brutto;
    float ab, max;
    float erwartet;
  } zeilen[] = {
      {"Bremen 2004 one cent below 250", 2004, 3, 249.99, 0, 0, 0.0f},
      {"Bremen 2003 below 250 but from the threshold", 2003, 3, 249.99, 200, 0, 0.37f},
      {"Bremen at the threshold is charged", 2024, 3, 3000, 3000, 0, 4.50f},
      {"Bremen below the threshold", 2024, 3, 2999.99, 3000, 0, 0.0f},
      {"Bremen maximum", 2024, 3, 3000, 0, 4, 4.0f},
      {"Saarland at the mini-job limit", 2004, 9, 400, 0, 0, 0.0f},
      {"Saarland one cent above", 2004, 9, 400.01, 0, 0, 0.60f},
      {"Saarland capped at 3/4 of the pension ceiling (5150)", 2004, 9, 9000, 0, 0, 5.79f},
      {"Hamburg has none", 2024, 4, 3000, 0, 0, 0.0f},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, 6, 1, z.brutto);
    lohn.fall().BundeslandIndex = z.land;
    lohn.fall().KammerbeitragSatz = 0.15f;
    lohn.fall().KammerbeitragAb = z.ab;
    lohn.fall().KammerbeitragMax = z.max;
    Rechnen(lohn);
    EXPECT_FLOAT_EQ(lohn.lauf().KammerbeitragBetrag, z.erwartet) << z.name;
  }
  // With Neuland = 1 the same BundeslandIndex 3 names a state of the new group, and that state
  // gets no chamber contribution even though the rate is set.
  Lohn osten;
  FallSetzen(osten, 2024, 6, 1, 3000);
  osten.fall().Neuland = 1;
  osten.fall().BundeslandIndex = 3;
  osten.fall().KammerbeitragSatz = 0.15f;
  Rechnen(osten);
  EXPECT_EQ(osten.lauf().KammerbeitragBetrag, 0.0f) << "Sachsen (index 3 of the new states) is not Bremen";
}

// DVBeitrag 200 against the limit DVGrenze[0] = 100. With DVBegrenzungAn on, 2019 gives 146 and
// 2018 gives 100; with it off, the full 200 stays flat-taxed. In every row PauschalBAVBeitrag is
// that amount plus the PensionskasseUeberhang of 10.
TEST(LaufEinrichtung, FlatTaxedDirectInsuranceCap) {
  struct Zeile {
    int jahr;
    int begrenzung;
    float erwartet;
  } zeilen[] = {{2019, 1, 146}, {2018, 1, 100}, {2019, 0, 200}};
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, 6, 1, 3000);
    lohn.fall().DVBeitrag = 200;
    lohn.fall().DVBegrenzungAn = z.begrenzung;
    lohn.fall().DVGrenze[0] = 100;
    lohn.fall().PensionskasseUeberhang = 10;
    Rechnen(lohn);
    EXPECT_EQ(lohn.lauf().DVBeitragPauschal, z.erwartet) << z.jahr;
    EXPECT_EQ(lohn.lauf().PauschalBAVBeitrag, z.erwartet + 10) << z.jahr;
  }
}

// Before 1999 the run writes the cap back into the case itself: both VWLGesamt (100) and the
// employer share (90) become 78. The panels show the capped amount in DM. From 1999, 100 stays
// unchanged.
TEST(LaufEinrichtung, CapitalFormingPaymentsCappedBefore1999) {
  Lohn lohn;
  FallSetzen(lohn, 1998, 6, 1, 3000);
  lohn.fall().VWLGesamt = 100;
  lohn.fall().VWLArbeitgeberAnteil = 90;
  Rechnen(lohn);
  EXPECT_EQ(lohn.fall().VWLGesamt, 78.0f);
  EXPECT_EQ(lohn.fall().VWLArbeitgeberAnteil, 78.0f);
  EXPECT_EQ(lohn.ansicht().VermLeistu, "78,00 DM");
  EXPECT_EQ(lohn.ansicht().VL, "78,00 DM");

  Lohn spaeter;
  FallSetzen(spaeter, 1999, 6, 1, 3000);
  spaeter.fall().VWLGesamt = 100;
  Rechnen(spaeter);
  EXPECT_EQ(spaeter.fall().VWLGesamt, 100.0f);
}

// The three tax-free amounts add up to 20 + 100 + 30 = 150. The taxable base is 3000 + 50 (benefit
// in kind) - 150 + 26.59, and VWLEnthaltenWahl = 1 adds the employer's capital-forming share.
TEST(LaufEinrichtung, TaxableGrossAddsBenefitsInKindAndDeductsTaxFreeParts) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 3000);
  lohn.fall().GeldwerterVorteil = 50;
  lohn.fall().SteuerfreiAnteil = 20;
  lohn.fall().SteuerFrei2Betrag = 100;
  lohn.fall().Steuerfrei3Betrag = 30;
  lohn.fall().VWLEnthaltenWahl = 1;
  lohn.fall().VWLArbeitgeberAnteil = 26.59f;
  Rechnen(lohn);
  EXPECT_EQ(lohn.lauf().SteuerfreieBAVSumme, 150.0f);
  EXPECT_EQ(lohn.lauf().SteuerbruttoBasis, vb::CCur(3000 + 50 - 150 + 26.59));
}

TEST(LaufEinrichtung, WageTableStepsOfTheDMYears) {
  // (monthly wage + 0.0067) x 12 on the 54-DM step with its upper end.
  struct Zeile {
    double brutto;
    float tabellenlohn, vorsorgelohn;
  } zeilen[] = {{4.58, 2, 55}, {4.67, 56, 109}, {1000, 11990, 12043}};
  // Class 6 in 1996. The gross values 4.58 and 4.67 give (x + 0.0067) x 12 = 55.04 and 56.12, on
  // either side of a step boundary, so the table wage jumps from 2 to 56.
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 1996, 6, 6, z.brutto);
    Rechnen(lohn);
    EXPECT_EQ(lohn.lauf().Tabellenlohn, z.tabellenlohn) << z.brutto;
    EXPECT_EQ(lohn.lauf().Vorsorgelohn, z.vorsorgelohn) << z.brutto;
  }
  Lohn euro2002;
  FallSetzen(euro2002, 2002, 6, 6, 2500);
  Rechnen(euro2002);
  // 30000.0804 on the 36-euro step; the Vorsorgepauschale's base is its upper end.
  EXPECT_EQ(euro2002.lauf().Tabellenlohn, 29988.0f);
  // In class VI of 2002 no lump sum is deducted, so the wage-tax income equals the table wage.
  EXPECT_EQ(euro2002.lauf().ZvELohnsteuer, 29988.0f);
}

// In 2009, classes V and VI get exactly 0 for both Vorsorgepauschale amounts; from 2010 the base
// amount is positive.
TEST(LaufEinrichtung, VorsorgepauschaleOfClassesVAndVIOnlyFrom2010) {
  for (int klasse : {5, 6}) {
    Lohn vor2010;
    FallSetzen(vor2010, 2009, 6, klasse, 3000);
    Rechnen(vor2010);
    EXPECT_EQ(vor2010.lauf().VorsorgeBetrag, 0.0) << klasse;
    EXPECT_EQ(vor2010.lauf().VorsorgeBetragPlus, 0.0) << klasse;
    Lohn ab2010;
    FallSetzen(ab2010, 2010, 6, klasse, 3000);
    Rechnen(ab2010);
    EXPECT_GT(ab2010.lauf().VorsorgeBetrag, 0.0) << klasse;
  }
}

// With the constant rate switched on, no Vorsorgepauschale is computed, and the panel shows "0  €"
// with two spaces before the sign, like the other panels.
TEST(LaufEinrichtung, ConstantRateModeShowsNoVorsorgepauschale) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 3000);
  lohn.fall().KonstanterSteuersatzModus = 1;
  lohn.fall().KonstanterSteuersatz = 0.14f;
  Rechnen(lohn);
  EXPECT_EQ(lohn.lauf().VorsorgeBetrag, 0.0);
  EXPECT_EQ(lohn.ansicht().Vorsorgepauschale, "0  €");
}

// BesondereTabelle = 1 zeroes the pension, care and unemployment rates in the shared parameters
// and the add-on rate in the case. Running again with it off restores 18.6 and 1.7, so nothing
// from the special-table run carries over.
TEST(LaufEinrichtung, SpecialTableRunsWithoutPensionCareUnemploymentAndAddOnRates) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 3000);
  lohn.fall().BesondereTabelle = 1;
  Rechnen(lohn);
  EXPECT_EQ(lohn.zustand().parameter.RVSatz, 0.0f);
  EXPECT_EQ(lohn.zustand().parameter.PVSatz, 0.0f);
  EXPECT_EQ(lohn.zustand().parameter.AVSatz, 0.0f);
  EXPECT_EQ(lohn.fall().KVZusatzSatz, 0.0f);
  lohn.fall().BesondereTabelle = 0;
  Rechnen(lohn);
  EXPECT_EQ(lohn.zustand().parameter.RVSatz, 18.6f) << "the year switch sets the rates again on every run";
  EXPECT_EQ(lohn.fall().KVZusatzSatz, 1.7f);
}

// An entered annual allowance of 1200 is deducted monthly up to 2006 (1200 / 12 = 100, so 3000 -
// 100 = 2900). From 2007 the run leaves Steuerbrutto at the full 3000.
TEST(LaufEinrichtung, EnteredAllowanceMonthlyUpTo2006) {
  Lohn lohn2006;
  FallSetzen(lohn2006, 2006, 6, 1, 3000);
  lohn2006.fall().EingetragenerFreibetrag = 1200;
  Rechnen(lohn2006);
  EXPECT_EQ(lohn2006.lauf().Steuerbrutto, vb::CCur(2900)) << "stays deducted after the run";
  Lohn lohn2007;
  FallSetzen(lohn2007, 2007, 6, 1, 3000);
  lohn2007.fall().EingetragenerFreibetrag = 1200;
  Rechnen(lohn2007);
  EXPECT_EQ(lohn2007.lauf().Steuerbrutto, vb::CCur(3000));
}

TEST(LaufEinrichtung, OldAgeReliefWithoutPensionPayments) {
  // Alter64Erreicht is set and no pension payment is entered, so the relief is taken from the wage
  // alone.
  Lohn lohn;
  FallSetzen(lohn, 2004, 6, 1, 3000);
  lohn.fall().Alter64Erreicht = 1;
  Rechnen(lohn);
  // § 24a EStG 2004: 40 % of the wage, at most 1908 a year (159 a month).
  EXPECT_FLOAT_EQ(lohn.lauf().Altersentlastung, 159.0f);
  EXPECT_EQ(lohn.lauf().Tabellenlohn, 34092.0f) << "(3000 - 159 + 0.0067) x 12";
  EXPECT_EQ(lohn.lauf().Steuerbrutto, vb::CCur(3000)) << "the relief is added back at the end of the run";
  // The panel shows the annual amount: 12 x 159 = 1908.
  EXPECT_EQ(lohn.ansicht().AlterWert, "1908  €");
}

// Class 3 panels show double the annual basic allowance. May 2022 gives 19968 and June gives 2 x
// 10347 = 20694, so the 2022 increase counts from June. December 2015 in class 2 shows 1908 for
// the household allowance and 8472 for the basic allowance.
TEST(LaufEinrichtung, AllowancePanelsOf2022AndDecember2015) {
  Lohn mai;
  FallSetzen(mai, 2022, 5, 3, 3000);
  Rechnen(mai);
  EXPECT_EQ(mai.ansicht().Grundfreibetrag, "19968  €");
  Lohn juni;
  FallSetzen(juni, 2022, 6, 3, 3000);
  Rechnen(juni);
  EXPECT_EQ(juni.ansicht().Grundfreibetrag, "20694  €");
  EXPECT_EQ(juni.zustand().parameter.GrundfreibetragJahr, 10347.0f);

  Lohn dezember;
  FallSetzen(dezember, 2015, 12, 2, 3000);
  Rechnen(dezember);
  EXPECT_EQ(dezember.ansicht().Haushaltsfreibetrag, "1908  €");
  EXPECT_EQ(dezember.ansicht().Grundfreibetrag, "8472  €");
}

}  // namespace
}  // namespace mv::engine
