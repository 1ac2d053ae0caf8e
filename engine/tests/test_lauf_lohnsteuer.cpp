// Wage-tax stages of the monthly run: the two taxable incomes, splitting,
// the 2015 tariff switch, the mini-job exemption, one-off payments (§ 39b
// Abs. 3 EStG), the constant-rate mode and the marginal rate.
#include <gtest/gtest.h>

#include "engine/lauf_zahlen.h"
#include "engine/lohn.h"
#include "lauf_test_fall.h"
#include "rules/lst_klasse.h"
#include "rules/tarif.h"

namespace mv::engine {
namespace {

using test::FallSetzen;
using test::Rechnen;
using vb::Int;

// Monthly share of an annual amount cut down to cents: 1000 gives Int(8333.33) / 100 = 83.33.
double Monatlich(double jahr) { return Int(jahr * 100 / 12) / 100; }

// In class 3 the wage-tax income is half the joint income kept for the church-tax cap, allowed 2
// euros for rounding the halves. The monthly tax is the monthly share of twice the tariff on that
// half.
TEST(LaufLohnsteuer, ClassIIIHalvesTheIncomesAndDoublesTheTax) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 3, 5000);
  Rechnen(lohn);
  const LohnLaufwerte& l = lohn.lauf();
  // The church-tax cap's base keeps the joint income; the tax is twice the tariff of the half.
  EXPECT_NEAR(l.ZvELohnsteuer * 2, l.KappungBasis, 2.0);
  const double tarif = rules::EStTarif(l.ZvELohnsteuer, 124, 1, 1.0, 6).steuer;
  EXPECT_DOUBLE_EQ(l.LohnsteuerWert, Monatlich(2 * tarif));
}

TEST(LaufLohnsteuer, ClassVIInTheDMYearsStartsTwoMarksLower) {
  Lohn klasse6;
  FallSetzen(klasse6, 2001, 6, 6, 3000);
  Rechnen(klasse6);
  // No lump sums in class VI before 2010: the wage less 2 DM, on the 54-DM step.
  EXPECT_EQ(klasse6.lauf().ZvELohnsteuer, klasse6.lauf().Tabellenlohn - 54);
  // In 2002 class VI has no 54 offset: the wage-tax income is the table wage itself.
  Lohn euro;
  FallSetzen(euro, 2002, 6, 6, 3000);
  Rechnen(euro);
  EXPECT_EQ(euro.lauf().ZvELohnsteuer, euro.lauf().Tabellenlohn);
}

// Two child allowances at 5000. When they count in the wage tax, the tax equals the
// Massstabsteuer; when they do not, the tax exceeds it by more than 100.
TEST(LaufLohnsteuer, ChildAllowancesReduceTheWageTaxOnlyWhenAsked) {
  for (int inLohnsteuer : {0, 1}) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 1, 5000);
    lohn.fall().KinderfreibetragZahl = 2;
    lohn.fall().KinderfreibetraegeInLohnsteuer = inLohnsteuer;
    Rechnen(lohn);
    if (inLohnsteuer == 1)
      EXPECT_DOUBLE_EQ(lohn.lauf().LohnsteuerWert, lohn.lauf().Massstabsteuer);
    else
      EXPECT_GT(lohn.lauf().LohnsteuerWert, lohn.lauf().Massstabsteuer + 100);
  }
}

// The case keeps Jahrescode 115, yet its November tax equals the 2014 tariff (code 114) on the
// same income.
TEST(LaufLohnsteuer, January2015ToNovemberUseTheTariffOf2014) {
  Lohn lohn;
  FallSetzen(lohn, 2015, 11, 1, 4000);
  Rechnen(lohn);
  EXPECT_EQ(lohn.fall().Jahrescode, 115);
  const double tarif2014 = rules::EStTarif(lohn.lauf().ZvELohnsteuer, 114, 1, 1.0, 11).steuer;
  EXPECT_DOUBLE_EQ(lohn.lauf().LohnsteuerWert, Monatlich(tarif2014));
}

// Class 6 at the 2024 limit of 538. With MinijobSteuerart 0 and a non-zero switch, the tax is 0.
// One cent more, taxing by tax card (1) or a switch of 0 each bring a tax. Steuerart 2 with switch
// 1 is exempt as well.
TEST(LaufLohnsteuer, MiniJobExemption) {
  struct Zeile {
    const char* name;
    double brutto;
    int steuerart, schalter;
    bool steuerfrei;
  } zeilen[] = {
      {"at the limit with the mini-job rules", 538.00, 0, -1, true},
      {"one cent above the limit", 538.01, 0, -1, false},
      {"taxed by the tax card", 538.00, 1, -1, false},
      {"mini-job rules switched off", 538.00, 0, 0, false},
      {"any non-zero switch applies them", 538.00, 2, 1, true},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 6, z.brutto);
    lohn.fall().MinijobSteuerart = z.steuerart;
    lohn.fall().MinijobSchalter[1] = z.schalter;
    Rechnen(lohn);
    if (z.steuerfrei)
      EXPECT_EQ(lohn.lauf().LohnsteuerWert, 0.0) << z.name;
    else
      EXPECT_GT(lohn.lauf().LohnsteuerWert, 0.0) << z.name;
  }
}

TEST(LaufLohnsteuer, OneOffPaymentIsTheDifferenceOfTheAnnualTaxes) {
  struct Zeile {
    const char* name;
    int variante, monat;
    double jahrOhne;  // annual wage without the payment
  } zeilen[] = {
      {"simplified: twelve times the month", 0, 6, 12 * 3000.0},
      // exact: the year so far projected, 12 x (6000 + 3000) / 3, plus the payments so far
      {"exact in March", 1, 3, 4 * 9000.0 + 500},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 2024, z.monat, 1, 3000);
    lohn.fall().EinmalzahlungMonat = 2000;
    lohn.fall().EinmalzahlungVariante = z.variante;
    lohn.fall().SteuerbruttoBisher = vb::CCur(6000);
    lohn.fall().EinmalzahlungenBisher = 500;
    Rechnen(lohn);
    rules::LStKlasseEingaben ein;
    // The reference taxes use the run's own Vorsorge inputs, so with and without the payment they
    // differ only by the 2000.
    ein.vorsorge = VorsorgeEingabenDesLaufs(lohn.zustand());
    const double mit = rules::LStKlasse(z.jahrOhne + 2000, 1, 0, 124, ein).steuer;
    const double ohne = rules::LStKlasse(z.jahrOhne, 1, 0, 124, ein).steuer;
    const LohnLaufwerte& l = lohn.lauf();
    EXPECT_FLOAT_EQ(l.EinmalLohnsteuer, static_cast<float>(mit - ohne)) << z.name;
    // Church tax on the payment is 9 % cut down to cents. A difference of 500.50 gives Int(4504.5)
    // / 100 = 45.04.
    EXPECT_FLOAT_EQ(l.EinmalKirchensteuer, static_cast<float>(Int(9 * (mit - ohne)) / 100)) << z.name;
    // The month's wage tax includes the payment's.
    EXPECT_NEAR(l.LohnsteuerWert - l.EinmalLohnsteuer, Monatlich(rules::EStTarif(l.ZvELohnsteuer, 124, 1, 1.0, z.monat).steuer),
                1e-9)
        << z.name;
  }
  // Without a payment, all three one-off amounts stay exactly 0.
  Lohn ohneZahlung;
  FallSetzen(ohneZahlung, 2024, 6, 1, 3000);
  Rechnen(ohneZahlung);
  EXPECT_EQ(ohneZahlung.lauf().EinmalLohnsteuer, 0.0f);
  EXPECT_EQ(ohneZahlung.lauf().EinmalSoli, 0.0f);
  EXPECT_EQ(ohneZahlung.lauf().EinmalKirchensteuer, 0.0f);
}

// The surcharge on a one-off payment follows the exemption limit of the
// case's year and class (§ 3 Abs. 3 SolZG), not one limit for every year.
TEST(LaufLohnsteuer, SurchargeOnOneOffPaymentUsesTheLimitOfTheYearAndClass) {
  struct Zeile {
    const char* name;
    int jahr, klasse;
    double brutto, zahlung;
    double grenze;  // the limit the annual tax is tested against
    bool soli;
  } zeilen[] = {
      {"2024 class I between 16956 and 18130: none", 2024, 1, 6150, 8000, 18130, false},
      {"2024 class I above 18130", 2024, 1, 6300, 8000, 18130, true},
      {"2024 class III under the joint limit", 2024, 3, 9500, 14000, 36260, false},
      {"2024 class III above the joint limit", 2024, 3, 12000, 14000, 36260, true},
      {"2020: always at the full rate", 2020, 1, 3000, 2000, 0, true},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, z.jahr, 6, z.klasse, z.brutto);
    lohn.fall().EinmalzahlungMonat = static_cast<float>(z.zahlung);
    Rechnen(lohn);
    const LohnLaufwerte& l = lohn.lauf();
    // Guards that the row really lies in the zone it names: for 2024 the annual tax must be above
    // 16956 and at most the row's limit when no surcharge is due, and above the limit when it is.
    if (z.jahr == 2024 && !z.soli) {
      ASSERT_GT(l.EinmalJahressteuer, 16956.0f) << z.name << ": the case must lie above the old fixed limit";
      ASSERT_LE(l.EinmalJahressteuer, z.grenze) << z.name;
    }
    if (z.jahr == 2024 && z.soli) {
      ASSERT_GT(l.EinmalJahressteuer, z.grenze) << z.name;
    }
    // Full surcharge, 5.5 % of the one-off tax cut down to cents. The 2020 row always expects it.
    const float voll = static_cast<float>(Int(static_cast<double>(5.5f * l.EinmalLohnsteuer)) / 100);
    EXPECT_FLOAT_EQ(l.EinmalSoli, z.soli ? voll : 0.0f) << z.name;
    EXPECT_GT(l.EinmalLohnsteuer, 0.0f) << z.name;
  }
}

// A constant rate of 0.2: 2000 gives 400 and 1234.56 gives 246.912, cut to 246.91. The 500 row
// taxes at 100 although its mini-job settings would otherwise exempt it. The marginal rate and
// niftometer11 both show 20.
TEST(LaufLohnsteuer, ConstantRateMode) {
  struct Zeile {
    const char* name;
    double brutto;
    int steuerart;
    double monatlich;
  } zeilen[] = {
      {"regular pay", 2000, 1, 400.00},
      {"the constant rate replaces the mini-job exemption", 500, 0, 100.00},
      {"cents", 1234.56, 1, 246.91},
  };
  for (const auto& z : zeilen) {
    Lohn lohn;
    FallSetzen(lohn, 2024, 6, 1, z.brutto);
    lohn.fall().KonstanterSteuersatzModus = 1;
    lohn.fall().KonstanterSteuersatz = 0.2f;
    lohn.fall().MinijobSteuerart = z.steuerart;
    lohn.fall().MinijobSchalter[1] = -1;
    Rechnen(lohn);
    EXPECT_DOUBLE_EQ(lohn.lauf().LohnsteuerWert, z.monatlich) << z.name;
    EXPECT_FLOAT_EQ(lohn.lauf().Grenzsteuersatz, 20.0f) << z.name;
    EXPECT_EQ(lohn.ansicht().niftometer11, 20) << z.name;
  }
}

TEST(LaufLohnsteuer, MarginalRateInTheTopZone) {
  Lohn lohn;
  FallSetzen(lohn, 2024, 6, 1, 30000);
  Rechnen(lohn);
  // 45 % above 277,826 euro (§ 32a Abs. 1 Nr. 5 EStG 2024); the Vorsorgepauschale is capped there.
  EXPECT_FLOAT_EQ(lohn.lauf().Grenzsteuersatz, 45.0f);
  EXPECT_EQ(lohn.ansicht().niftometer11, 45);
  // A monthly gross of 500 gives a marginal rate of 0.
  Lohn steuerfrei;
  FallSetzen(steuerfrei, 2024, 6, 1, 500);
  Rechnen(steuerfrei);
  EXPECT_EQ(steuerfrei.lauf().Grenzsteuersatz, 0.0f);
}

}  // namespace
}  // namespace mv::engine
