// The employer's BAV subsidy (with and without the BRSG minimum rule), the
// contribution-liable gross it looks at, and the largest tax-favoured BAV
// payment; ceilings and rates checked against the official values per year.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/bav_zuschuss.h"
#include "modules/tests/amtliche_werte.h"
#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;

// Expected amounts go through `vb::CCur`, so they are compared as Currency values and not as
// doubles.
Currency Euro(double betrag) { return vb::CCur(betrag); }

// The subsidy of a case with nothing but base pay and a conversion.
Currency Zuschuss(CafeUmgebung& u, double basis, double umwandlung, int brsg, int neuland = 0, float prozent = 15) {
  // A local copy, because the call lowers the employee amount in place when the cap applies.
  Currency an = Euro(umwandlung);
  // `prozent` defaults to 15 and the region to West (0).
  return BAVBetragBegrenzen(u.z.regeln.Jahrescode, neuland, Euro(basis), an, prozent, 0, brsg, u.z, u.b);
}

TEST(BAVZuschuss, BRSGZonesOf2025West) {
  CafeUmgebung u(125);
  // Health ceiling 5512,50, pension ceiling 8050 (2025), RV 18,6 %, AV 2,6 %.
  EXPECT_EQ(Zuschuss(u, 4000, 200, 1), Euro(30.00)) << "below the health ceiling: 15 %";
  // Worked: a base of 4000 lies below 5512,50, so 15 % of 200 = 30. A base of 6000 lies between
  // the ceilings, so 10,6 % of 200 = 21,20. And 9000 - 200 = 8800 still exceeds 8050, so nothing
  // is paid.
  EXPECT_EQ(Zuschuss(u, 6000, 200, 1), Euro(21.20)) << "between the ceilings: (18,6 + 2,6) / 2 %";
  EXPECT_EQ(Zuschuss(u, 9000, 200, 1), Euro(0)) << "pay after the conversion still above the pension ceiling";
}

TEST(BAVZuschuss, ZoneBordersDecideByTheFirstTestThatHolds) {
  CafeUmgebung u(125);
  // 8250 - 200 = 8050 already counts as above the ceiling, so equality with the pension ceiling
  // gives 0.
  EXPECT_EQ(Zuschuss(u, 8250, 200, 1), Euro(0)) << "G - B exactly the pension ceiling";
  // Equality with the health ceiling falls into the half-rate zone, not the percentage zone.
  EXPECT_EQ(Zuschuss(u, 5512.50, 200, 1), Euro(21.20)) << "G exactly the health ceiling: half rate";
  EXPECT_EQ(Zuschuss(u, 5512.49, 200, 1), Euro(30.00)) << "a cent below the health ceiling: the percentage";
  // The base straddles the pension ceiling: the half rate on the part below it.
  EXPECT_EQ(Zuschuss(u, 8100, 200, 1), Euro(150 * 0.106));
  // 8050 - 200 = 7850, so the whole 200 lies below the ceiling: 10,6 % of 200.
  EXPECT_EQ(Zuschuss(u, 8050, 200, 1), Euro(21.20)) << "G exactly the pension ceiling: the whole base below it";
}

TEST(BAVZuschuss, CapAtFourPercentOfThePensionCeilingOnlyWithBRSG) {
  CafeUmgebung u(126);
  EXPECT_EQ(VierProzentGrenze(u.z), Euro(338.00)) << "4 % of 8450 (2026)";
  Currency an = Euro(500);
  // With BRSG the employee amount 500 is cut to the cap of 338, and the subsidy is taken on the
  // cut amount.
  EXPECT_EQ(BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 0, 1, u.z, u.b), Euro(50.70)) << "15 % of 338";
  EXPECT_EQ(an, Euro(338.00)) << "the employee amount is lowered in place";
  an = Euro(500);
  // Without BRSG neither the cap nor the amount applies: 15 % of 500 = 75.
  EXPECT_EQ(BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 0, 0, u.z, u.b), Euro(75.00)) << "no cap without BRSG";
  EXPECT_EQ(an, Euro(500));
}

TEST(BAVZuschuss, WithoutBRSGThePercentageKeepsItsFourDecimals) {
  CafeUmgebung u(126);
  // Raw units are ten-thousandths of a euro here.
  EXPECT_EQ(Zuschuss(u, 9000, 100.01, 0), Currency::fromRaw(150015)) << "15 % of 100,01 = 15,0015";
  // A base of 9000 lies far above the pension ceiling, yet 20 % of 100 = 20 is paid.
  EXPECT_EQ(Zuschuss(u, 9000, 100, 0, 0, 20), Euro(20)) << "the pension ceiling plays no part without BRSG";
}

TEST(BAVZuschuss, VWLEmployerShareEntersTheBaseOnlyWhenRedirectedAndCapped) {
  CafeUmgebung u(126);
  u.z.fall.VWLGesamtEingabe = Euro(40);
  u.z.fall.VWLAGAnteilEingabe = Euro(26);
  Currency an = Euro(100);
  // With `VWLInBAV` at 0 the employer share of 26 is ignored: 15 % of 100.
  EXPECT_EQ(BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 1, 0, u.z, u.b), Euro(15)) << "VWL not redirected";
  u.z.fall.VWLInBAV = 1;
  an = Euro(100);
  // Once redirected, 100 + 26 = 126 forms the base.
  EXPECT_EQ(BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 1, 0, u.z, u.b), Euro(18.90)) << "15 % of 126";
  an = Euro(330);
  // 330 + 26 = 356 exceeds 338, so the base stays at 338 and the subsidy at 50,70.
  EXPECT_EQ(BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 1, 1, u.z, u.b), Euro(50.70))
      << "the VWL share cannot lift the base above the cap";
}

// Each row changes one term of the contribution-liable gross.
TEST(BeitragspflichtigesBrutto, TermsOfTheGross) {
  struct Fall {
    const char* name;
    // A captureless lambda converts to this plain function pointer.
    void (*setzen)(CafeUmgebung&);
    double erwartet;
  };
  const Fall faelle[] = {
      {"base pay alone", [](CafeUmgebung&) {}, 3000},
      {"taxed supplements and existing-BAV subsidy add",
       [](CafeUmgebung& u) {
         // 3000 + 100 + 50 + 20 = 3170.
         u.z.fall.ZuschlagSteuerpflichtig = {Euro(100), Euro(50)};
         u.z.fall.BAValtAGZuschuss = Euro(20);
       },
       3170},
      {"existing BAV is free only up to the 4 % cap",
       [](CafeUmgebung& u) { u.z.fall.BAValtGesamt = Euro(500); }, 3000 - 338},
      {"bKV kind 0 adds the employer premium",
       [](CafeUmgebung& u) {
         // The employer premium adds 40: 3040.
         u.z.fall.BKVAktiv = 1;
         u.z.fall.BKVAGBeitrag = Euro(40);
       },
       3040},
      {"bKV kind 1 ignores it",
       [](CafeUmgebung& u) {
         u.z.fall.BKVAktiv = 1;
         u.z.fall.BKVAGBeitrag = Euro(40);
         // Kinds 1 and 2 give 3000 and 2960 from the same premium of 40.
         u.z.fall.BKVVerrechnungsArt = 1;
       },
       3000},
      {"bKV kind 2 deducts it",
       [](CafeUmgebung& u) {
         u.z.fall.BKVAktiv = 1;
         u.z.fall.BKVAGBeitrag = Euro(40);
         u.z.fall.BKVVerrechnungsArt = 2;
       },
       2960},
      {"KTG and ALV employer parts count only while ticked",
       [](CafeUmgebung& u) {
         // The 10 counts because `KTGAktiv` is 1; the 7 does not, since no unemployment flag is
         // set: 3010.
         u.b.KTGAGAnteil = Euro(10);
         u.b.ALVAGAnteil = Euro(7);
         u.b.KTGAktiv = 1;
       },
       3010},
      {"modules by conversion lower it, on-top modules do not",
       [](CafeUmgebung& u) {
         // The conversion of 100, less the on-top voucher of 50 (`WarenZus` 1), leaves 50 to
         // deduct; the garage flag stays 0, so its amount is not subtracted from the module sum:
         // 2950.
         u.b.BausteinSumme = Euro(100);
         u.b.WarenGutscheinWert = Euro(50);
         u.b.GaragenBetrag = Euro(50);
         u.z.einstellungen.WarenZus = 1;
       },
       2950},
      {"redirected VWL employee share and value account lower it",
       [](CafeUmgebung& u) {
         // An employee share of 40 - 26 = 14 plus the value account of 100: 3000 - 114 = 2886.
         u.z.fall.VWLGesamtEingabe = Euro(40);
         u.z.fall.VWLAGAnteilEingabe = Euro(26);
         u.z.fall.VWLInBAV = 1;
         u.b.WertkontoAN = Euro(100);
       },
       2886},
      {"benefit in kind, wage increase and pay reductions",
       [](CafeUmgebung& u) {
         // 3000 + 250,5 + 100 - 5 + 20 = 3365,5: both reductions are subtracted, so the negative
         // fixed one raises the gross.
         u.z.fall.GeldwerterVorteilEingabe = 250.5f;
         u.b.Lohnerhoehung = Euro(100);
         u.b.ProzBarlohnminderung = Euro(5);
         u.b.FixBarlohnminderung = Euro(-20);
       },
       3365.5},
  };
  for (const auto& fall : faelle) {
    // A fresh environment for each row, so no row's setting carries over into the next.
    CafeUmgebung u(126);
    fall.setzen(u);
    EXPECT_EQ(BeitragspflichtigesBrutto(u.z, u.b, Euro(3000)), Euro(fall.erwartet)) << fall.name;
  }
}

TEST(BeitragspflichtigesBrutto, SetsTheFreePartOfTheExistingBAVOnEveryCall) {
  CafeUmgebung u(126);
  u.z.fall.BAValtGesamt = Euro(120);
  Currency an = Euro(0);
  // The subsidy call computes the gross and writes the free part of the existing BAV as it does
  // so; 120 lies below the cap of 338, so all of it is free.
  BAVBetragBegrenzen(126, 0, Euro(3000), an, 15, 0, 0, u.z, u.b);
  EXPECT_EQ(u.b.BAValtSVfrei, Euro(120));
}

// The zones per year and region with the official ceilings and rates.
TEST(BAVZuschuss, BRSGZonesPerYearAndRegionAgainstTheOfficialValues) {
  // Year codes 118 to 126 at month 1, matching the row in force at the start of each year.
  for (int jahr = 2018; jahr <= 2026; ++jahr) {
    const auto amtlich = testhilfe::Jahresanfang(jahr);
    ASSERT_TRUE(amtlich) << jahr;
    CafeUmgebung u(jahr - 1900, 1);
    const double halberSatz = (amtlich->rvSatz + amtlich->avSatz) / 2.0;
    for (int neuland : {0, 1}) {
      const double r = neuland == 0 ? amtlich->bbgRvWest : amtlich->bbgRvOst;
      const double k = amtlich->bbgKv;
      const std::string wo = std::to_string(jahr) + (neuland == 0 ? " West" : " Ost");
      // k - 150, with 100 converted, lies below the health ceiling: 15 % of 100 = 15.
      EXPECT_EQ(Zuschuss(u, k - 150, 100, 1, neuland), Euro(15)) << wo << " below the health ceiling";
      // Midway between the ceilings the subsidy on 100 € is half the rate, which in euros equals
      // the percentage figure.
      EXPECT_NEAR(Zuschuss(u, (k + r) / 2, 100, 1, neuland).toDouble(), halberSatz, 0.0001)
          << wo << " between the ceilings";
      // (r + 100) - 100 = r, which already counts as above the pension ceiling.
      EXPECT_EQ(Zuschuss(u, r + 100, 100, 1, neuland), Euro(0)) << wo << " at the pension ceiling after conversion";
      // r + 40 - 100 = r - 60, so 60 of the 100 lie below the ceiling.
      EXPECT_NEAR(Zuschuss(u, r + 40, 100, 1, neuland).toDouble(), 60 * halberSatz / 100, 0.0001)
          << wo << " the part of the base below the pension ceiling";
    }
    // The cap follows the West ceiling whatever the region.
    EXPECT_EQ(VierProzentGrenze(u.z), Euro(0.04 * amtlich->bbgRvWest)) << jahr;
  }
}

// The largest tax-favoured payment by the routes of the existing and the new BAV.
TEST(BAVHoechstbetrag, ByRoutes) {
  struct Fall {
    int alt;
    int neu;
    int jahrescode;
    double erwartet;
    const char* name;
  };
  // 2026: 4 % of 8450 = 338, plus the same again from 2018 (§ 3 Nr. 63: 8 %).
  const Fall faelle[] = {
      {-1, -1, 126, 0, "no route"},
      {-1, 0, 126, 676, "new direct insurance: 8 % of the ceiling"},
      {-1, 3, 126, 3000, "support fund: the base pay"},
      {-1, 5, 126, 3000, "route of another edition counts as support fund"},
      {0, 1, 118, 260, "2018 with an old § 40b contract: 4 % only"},
      {0, 1, 126, 676 - 100, "from 2019 the § 40b contract uses up room"},
      {2, 2, 126, 676 - 100, "existing § 3 Nr. 63 contract"},
      {4, -1, 126, 676, "existing support fund, no new route"},
      {4, 0, 126, 676, "existing support fund does not use the room"},
  };
  for (const auto& fall : faelle) {
    CafeUmgebung u(fall.jahrescode);
    u.z.fall.BAValtWeg = fall.alt;
    u.z.programm.BAVDurchfuehrungsweg = fall.neu;
    // In the rows from 2019 with a § 40b or § 3 Nr. 63 contract, these 100 of existing payment use
    // up room: 676 - 100.
    u.z.fall.BAValtGesamt = Euro(100);
    u.z.fall.Basisentgelt = Euro(3000);
    const float bbg = u.z.regeln.SVTabellen.BBGRente(fall.jahrescode, 0, 0);
    // From 2018 the monthly room is a whole-euro yearly amount of 48 % of the monthly ceiling,
    // divided by 12; before that it is a flat 150.
    u.z.fall.ZusatzSteuerfreiMonat = fall.jahrescode >= 118 ? std::round(bbg * 0.48f) / 12.0f : 150.0f;
    const auto hoechst = BAVHoechstbetragBerechnen(u.z);
    ASSERT_TRUE(hoechst) << fall.name;
    EXPECT_EQ(*hoechst, Euro(fall.erwartet)) << fall.name;
  }
  CafeUmgebung u(126);
  u.z.fall.BAValtWeg = 7;
  u.z.programm.BAVDurchfuehrungsweg = 0;
  // The existing route 7 is not handled, so the call returns no value.
  EXPECT_FALSE(BAVHoechstbetragBerechnen(u.z)) << "an unknown route keeps the previous amount";
}

}  // namespace
}  // namespace mv::modules
