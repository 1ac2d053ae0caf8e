// Employee contributions of the month and on one-off payments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/lauf_beitraege.h"
#include "engine/tests/stufen_fall.h"
#include "rules/beitraege.h"

namespace mv::engine {
namespace {

using testfall::Cent;
using testfall::Fall;

// ---------------------------------------------------------------------------
// Full monthly cases 2000-2026 against the official rates and ceilings.

struct Profil {
  // Shown in each failure message through SCOPED_TRACE, so a failing expectation names its
  // profile.
  const char* name;
  // Either 0 or 1. It is copied into Neuland and into both ceiling region groups, and it selects
  // the east ceilings (bbg_kv_east, bbg_rv_east) in the expected values.
  int neuland;
  int bundesland;      // index in the region's list (East 3 = Saxony)
  // With kinder, this sets the care surcharge or discount. Childless adds pv_childless. Two or
  // more children subtract pv_child_discount once for each child beyond the first, at most four
  // times. One child changes nothing.
  bool kinderlos;
  int kinder;          // children under 25 (parents)
  // Passed straight to KnappschaftVersichert. The expected pension share still uses the ordinary
  // rv_rate / 2, so this profile checks that the same employee share results.
  int knappschaft;
  int kirche;          // church-tax rate: the contributions must not depend on it
  // The Minijob and Gleitzone profiles carry 0 here. The loop replaces it with the period's
  // mini-job limit or the midpoint of the zone.
  double brutto;       // 0: chosen per year (see below)
  // Chooses the expectation branch below: Minijob checks only the pension top-up, Gleitzone checks
  // the reduced bases, and Normal checks the capped ordinary shares.
  enum Art { Normal, Minijob, Gleitzone } art;
};

// Every profile runs against every period from SVJahre. The two 12000 profiles lie above every
// ceiling, so their bases are capped at the ceilings.
constexpr Profil kProfile[] = {
    {"West, kinderlos, Kirchensteuer", 0, 7, true, 0, 0, 9, 3000, Profil::Normal},
    {"West, zwei Kinder", 0, 1, false, 2, 0, 0, 3000, Profil::Normal},
    {"Ost, drei Kinder", 1, 2, false, 3, 0, 8, 3000, Profil::Normal},
    {"Sachsen, kinderlos", 1, 3, true, 0, 0, 0, 2500, Profil::Normal},
    {"Knappschaft", 0, 7, false, 1, 1, 0, 3000, Profil::Normal},
    {"West, über allen Grenzen", 0, 7, false, 1, 0, 9, 12000, Profil::Normal},
    {"Ost, über allen Grenzen, kinderlos", 1, 2, true, 0, 0, 0, 12000, Profil::Normal},
    {"Minijob an der Grenze, Aufstockung", 0, 7, false, 1, 0, 0, 0, Profil::Minijob},
    {"Übergangsbereich Mitte", 0, 7, false, 1, 0, 0, 0, Profil::Gleitzone},
};

// The official factor F of the transition zone (§ 163 Abs. 10 SGB VI, § 20
// Abs. 2a SGB IV), announced for each period.
double OffiziellerFaktorF(int jahr, int monat) {
  // The year picks the factor. 2006 and 2022 change within the year, at month 7 and month 10. Any
  // year not listed falls to the default, so the caller skips the zone profile in periods without
  // an upper bound.
  switch (jahr) {
    case 2003: return 0.5995;
    case 2004:
    case 2005: return 0.5952;
    case 2006: return monat >= 7 ? 0.716 : 0.5967;
    case 2007: return 0.7673;
    case 2008: return 0.7732;
    case 2009: return 0.7472;
    case 2010: return 0.7585;
    case 2011: return 0.7435;
    case 2012: return 0.7491;
    case 2013:
    case 2014: return 0.7605;
    case 2015: return 0.7585;
    case 2016: return 0.7547;
    case 2017: return 0.7509;
    case 2018: return 0.7547;
    case 2019: return 0.7566;
    case 2020: return 0.7547;
    case 2021: return 0.7509;
    case 2022: return monat >= 10 ? 0.7009 : 0.7509;
    case 2023: return 0.6922;
    case 2024: return 0.6846;
    case 2025: return 0.6683;
    default: return 0.6619;
  }
}

// For each period and profile, this builds a case, runs the whole month and recomputes the four
// employee shares independently from the period's table values. The result is the reference the
// engine must match to the cent, or within the stated tolerance.
TEST(VolleMonatsfaelle, ArbeitnehmerbeitraegeNachGesetzUndRechengroessen) {
  int faelle = 0;
  for (const testfall::SVJahr& jahr : testfall::SVJahre()) {
    // Year code used throughout these tests: 2024 becomes 124 and 2000 becomes 100.
    const int jc = jahr.jahr - 1900;
    // The period's starting month. Periods that begin mid-year, such as July 2006 or October 2022,
    // are therefore run in the month their values take effect.
    const int monat = jahr.abMonat;
    const double lower = jahr.zahl("midijob_lower") - 0.01;  // the mini-job limit
    const double upper = jahr.zahl("midijob_upper");
    for (const Profil& p : kProfile) {
      double brutto = p.brutto;
      if (p.art == Profil::Minijob) brutto = jahr.zahl("minijob_limit");
      if (p.art == Profil::Gleitzone) {
        if (upper == 0) continue;  // no transition zone before April 2003
        // The zone profile takes the midpoint rounded to whole euros. For example, lower 520 and
        // upper 2000 give round(1260) = 1260.
        brutto = std::round((lower + upper) / 2);
      }
      SCOPED_TRACE(std::to_string(jahr.jahr) + "-" + std::to_string(monat) + " " + p.name + " brutto " +
                   std::to_string(brutto));

      // Fall starts the case from the year code, month and pay. The fields set below then override
      // its defaults before the month runs.
      LohnZustand z = Fall(jc, monat, brutto);
      LohnFall& f = z.fall;
      // The rates come from the same table as the expected values, so a wrong table value cannot
      // hide a calculation fault, and vice versa.
      f.KVSatz = static_cast<float>(jahr.zahl("kv_general_rate"));
      z.eingang.KVZusatzSatz = static_cast<float>(jahr.zahl("kv_avg_addon"));
      f.Neuland = p.neuland;
      f.BBGLaendergruppeKV = p.neuland;
      f.BBGLaendergruppeRV = p.neuland;
      f.BundeslandIndex = p.bundesland;
      // Code 2 is set only for the east region with index 3. The expected care share then adds 0.5
      // percentage points for the employee.
      f.PVSachsen = (p.neuland == 1 && p.bundesland == 3) ? 2 : 1;
      f.KnappschaftVersichert = p.knappschaft;
      f.KirchensteuerHebesatz = static_cast<float>(p.kirche);
      // Sets the childless flag and the number of children from the profile, so the care rate of
      // the run matches the zuschlag computed below.
      testfall::Pflegedaten(z, p.kinderlos, p.kinder);
      if (p.art == Profil::Minijob) {
        // The first switch set to -1 turns the employee's top-up on, and Abgabenart 0 means flat
        // contributions. This matches the "top-up on" case of MinijobZweigJeAbgabenart.
        f.MinijobSchalter = {-1, -1};
        f.MinijobAbgabenart = 0;
      }
      // Runs every stage of the month, not just the contribution stage, so the input handling of
      // the earlier stages is covered too.
      testfall::Monatslauf(z);
      ++faelle;

      // Official values of the period.
      const double kvAllg = jahr.zahl("kv_general_rate");
      const double zusatz = jahr.zahl("kv_avg_addon");
      // Through 2018 the employee bears the whole average add-on; from 2019 only half. For
      // example, a general rate of 14.6, an add-on of 1.7 and no kv_special_an give 7.3 + 0.85 =
      // 8.15.
      const double kvAN = kvAllg / 2 + jahr.zahl("kv_special_an") + (jahr.jahr <= 2018 ? zusatz : zusatz / 2);
      // The employer half. It is needed only for the transition-zone totals before October 2022.
      const double kvAG = kvAllg / 2 + (jahr.jahr <= 2018 ? 0 : zusatz / 2);
      double zuschlag = 0;
      if (p.kinderlos) zuschlag = jahr.zahl("pv_childless");
      // Three children give min(2, 4) = 2 discounts. Six or more children stay at 4.
      if (!p.kinderlos && p.kinder >= 2) zuschlag = -jahr.zahl("pv_child_discount") * std::min(p.kinder - 1, 4);
      const double pvAN = jahr.zahl("pv_rate") / 2 + (f.PVSachsen == 2 ? 0.5 : 0) + zuschlag;
      const double rv = jahr.zahl("rv_rate") / 2;
      const double av = jahr.zahl("av_rate") / 2;
      const double bbgKV = jahr.zahl(p.neuland ? "bbg_kv_east" : "bbg_kv");
      const double bbgRV = jahr.zahl(p.neuland ? "bbg_rv_east" : "bbg_rv_west");
      const LohnLaufwerte& l = z.lauf;

      // A mini-job pays no employee health, care or unemployment share, only the pension top-up.
      // The loop then continues with the next profile.
      if (p.art == Profil::Minijob) {
        // Employer flat 12 %, from July 2006 15 % pension; the employee tops up to the full rate.
        const double ag = jahr.jahr > 2006 || (jahr.jahr == 2006 && monat >= 7) ? 15 : 12;
        EXPECT_DOUBLE_EQ(l.KrankenbeitragAN, 0);
        EXPECT_DOUBLE_EQ(l.PflegebeitragAN, 0);
        EXPECT_DOUBLE_EQ(l.ArbeitslosenbeitragAN, 0);
        // The top-up is the full rate less the employer's flat rate on the pay. For example, 2 ×
        // 9.3 − 15 = 3.6 %, and on 400 that gives 14.40.
        EXPECT_NEAR(l.RentenbeitragAN, Cent(brutto * (2 * rv - ag) / 100), 1e-6);
        continue;
      }
      if (p.art == Profil::Gleitzone) {
        const double fF = OffiziellerFaktorF(jahr.jahr, monat);
        // Rounded reduced base. At brutto = lower it equals F × lower. At brutto = upper the
        // bracket becomes upper − lower × F, so the base equals upper and the reduction vanishes.
        const double be = Cent(fF * lower + (upper / (upper - lower) - lower / (upper - lower) * fF) * (brutto - lower));
        EXPECT_NEAR(l.GleitzoneBemessung.toDouble(), be, 1e-9);
        // From October 2022 there are two bases. The shares below are checked against the
        // employee's own base, not against BE.
        const bool ab2022Okt = jahr.jahr > 2022 || (jahr.jahr == 2022 && monat >= 10);
        if (ab2022Okt) {
          // The employee pays his share on his own base (§ 20 Abs. 2a SGB IV).
          const double beAN = Cent(upper / (upper - lower) * (brutto - lower));
          EXPECT_NEAR(l.GleitzoneBemessungAN.toDouble(), beAN, 1e-9);
          EXPECT_NEAR(l.KrankenbeitragAN, Cent(beAN * kvAN / 100), 1e-6);
          EXPECT_NEAR(l.PflegebeitragAN, Cent(beAN * pvAN / 100), 1e-6);
          EXPECT_NEAR(l.ArbeitslosenbeitragAN, Cent(beAN * av / 100), 1e-6);
          // Deviation the program prescribes: the pension share is half of
          // the half rate, rounded, then doubled (at most a cent off).
          EXPECT_NEAR(l.RentenbeitragAN, Cent(beAN * rv / 100), 0.0100001);
        } else {
          // The total on BE less the employer's half on the pay. Deviation the
          // program prescribes: the total is twice a rounded half (a cent at most).
          auto anteil = [&](double gesamt, double ag) { return Cent(be * gesamt / 100) - Cent(brutto * ag / 100); };
          EXPECT_NEAR(l.KrankenbeitragAN, anteil(kvAN + kvAG, kvAG), 0.0100001);
          // Both the total and the employer half use the bare pv_rate, so the childless surcharge
          // and the Saxony share do not enter this expectation.
          EXPECT_NEAR(l.PflegebeitragAN, anteil(jahr.zahl("pv_rate"), jahr.zahl("pv_rate") / 2), 0.0100001);
          EXPECT_NEAR(l.RentenbeitragAN, anteil(2 * rv, rv), 0.0100001);
          EXPECT_NEAR(l.ArbeitslosenbeitragAN, anteil(2 * av, av), 0.0100001);
        }
        continue;
      }

      // Pay above the ceilings is capped. The 12000 profiles therefore pay exactly ceiling × rate.
      const double kvBasis = std::min(brutto, bbgKV);
      const double rvBasis = std::min(brutto, bbgRV);
      // Only profiles above the health ceiling reach this branch, where the share is derived from
      // a premium and a subsidy rather than from a percentage.
      if (brutto > bbgKV) {
        // Voluntary member: premium less the employer's subsidy (§ 257 SGB V),
        // each rounded, so the difference may lie a cent from the share; the
        // private amounts are Singles.
        EXPECT_NEAR(l.KrankenbeitragAN, Cent(kvBasis * kvAN / 100), 0.0101);
        // The wider tolerance covers the Single precision of the private care amounts.
        EXPECT_NEAR(l.PflegebeitragAN, Cent(kvBasis * pvAN / 100), 1e-4);
      } else {
        EXPECT_NEAR(l.KrankenbeitragAN, Cent(kvBasis * kvAN / 100), 1e-6);
        EXPECT_NEAR(l.PflegebeitragAN, Cent(kvBasis * pvAN / 100), 1e-6);
      }
      EXPECT_NEAR(l.RentenbeitragAN, Cent(rvBasis * rv / 100), 1e-6);
      // Unemployment uses the pension ceiling as well, so it shares rvBasis.
      EXPECT_NEAR(l.ArbeitslosenbeitragAN, Cent(rvBasis * av / 100), 1e-6);
    }
  }
  // The zone profile's early continue comes before the count, so periods without a zone add only
  // eight cases each. The bound therefore expects at least 30 periods.
  EXPECT_GE(faelle, 30 * 8);
}

// ---------------------------------------------------------------------------
// Transition zone: limits and reduced bases per period.

TEST(Gleitzonengrenze, JePeriode) {
  // This local Fall hides testfall::Fall inside this test. Here, alt is the box for the law of
  // 2012, and grenze is the expected upper limit of the zone.
  struct Fall {
    const char* name;
    int jc, monat, alt;
    float grenze;
  } faelle[] = {
      {"2012 whatever the box", 112, 6, 1, 800},
      {"2013", 113, 1, 0, 850},
      {"2013 by the law of 2012", 113, 1, 1, 800},
      {"June 2019", 119, 6, 0, 850},
      {"June 2019, law of 2012", 119, 6, 1, 800},
      {"July 2019", 119, 7, 1, 1300},
      {"September 2022", 122, 9, 0, 1300},
      {"October 2022", 122, 10, 0, 1600},
      {"January 2023", 123, 1, 0, 2000},
      {"2026", 126, 12, 0, 2000},
  };
  // Taken together, the rows show that alt = 1 keeps 800 up to June 2019 and has no effect from
  // July 2019 on. The limit rises with the period: 1300, 1600 from October 2022, then 2000.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // An exact float comparison, which works because every expected limit is a whole number.
    EXPECT_EQ(GleitzonengrenzeBestimmen(fall.jc, fall.monat, fall.alt), fall.grenze);
  }
}

TEST(Uebergangsbereich, ReduzierteBemessungJePeriode) {
  struct Fall {
    const char* name;
    int jc, monat, alt;
    const char* entgelt;
    const char* bemessung;
    const char* bemessungAN;  // nullptr: no base of the employee's own
  } faelle[] = {
      {"2012 formula", 112, 5, 0, "600", "549.82", nullptr},
      {"2013 to June 2019 formula", 118, 5, 0, "600", "531.01", nullptr},
      {"July 2019 formula", 120, 5, 0, "1000", "961.04", nullptr},
      {"April 2003, first zone month", 103, 4, 0, "600", "519.9", nullptr},
      {"July 2006 factor change", 106, 7, 0, "600", "543.2", nullptr},
      {"June 2006 factor", 106, 6, 0, "600", "519.34", nullptr},
      {"2013 law of 2012 at 450", 113, 3, 1, "450", "366.18", nullptr},
      {"2024 own employee base", 124, 5, 0, "1000", "883.94", "632.01"},
      {"2023 one cent above the limit", 123, 5, 0, "520.01", "359.96", "0.01"},
      {"October 2022 at the upper bound", 122, 10, 0, "1600", "1600", "1600"},
      {"2023 at the upper bound", 123, 1, 0, "2000", "2000", "2000"},
      {"2026 at the upper bound", 126, 1, 0, "2000", "2000", "2000"},
      {"March 2003: no zone yet", 103, 3, 0, "600", "600", nullptr},
  };
  // Each row's strings are parsed into Currency and dereferenced, so every amount in the table
  // must be a valid number.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The function returns the reduced base, a flag for whether an employee base exists, and that
    // base.
    const Uebergangsbemessung b =
        UebergangsbereichBemessung(*Currency::parse(fall.entgelt), fall.jc, fall.monat, fall.alt);
    EXPECT_EQ(b.Bemessung, *Currency::parse(fall.bemessung));
    // The flag must match the table: it is set only in rows from October 2022 on. Before that,
    // only the single base is checked.
    EXPECT_EQ(b.MitANBemessung, fall.bemessungAN != nullptr);
    // Example row: with limit 520 and upper 2000, one cent above the limit gives 2000 / 1480 ×
    // 0.01 ≈ 0.0135, which rounds to 0.01.
    if (fall.bemessungAN) {
      EXPECT_EQ(b.BemessungAN, *Currency::parse(fall.bemessungAN));
    }
  }
}

// ---------------------------------------------------------------------------
// Mini-job top-up of the pension contribution.

TEST(MinijobAufstockung, MindestbeitragUndSatzdifferenz) {
  // Here, rv is the full pension rate and art is the Abgabenart code. The expected value is the
  // employee's top-up in euros.
  struct Fall {
    const char* name;
    const char* entgelt;
    float rv;
    int jc, monat, art;
    double erwartet;
  } faelle[] = {
      {"2020 below the minimum base", "100", 18.6f, 120, 5, 0, 1.75 * 18.6 - 15.00},
      {"2020 above the minimum base", "450", 18.6f, 120, 5, 0, 16.20},
      {"2013 exactly at 175", "175", 18.9f, 113, 1, 0, 1.75 * 18.9 - 26.25},
      {"2000 DM: not above 3 x r", "50", 19.3f, 100, 1, 0, 0},
      {"2000 DM below 300", "100", 19.3f, 100, 1, 0, 3 * 19.3 - 12.00},
      {"2000 DM above 300", "500", 19.3f, 100, 1, 0, 36.50},
      {"June 2006: employer 12 %", "100", 19.5f, 106, 6, 0, 1.55 * 19.5 - 12.00},
      {"July 2006: employer 15 %", "100", 19.5f, 106, 7, 0, 1.55 * 19.5 - 15.00},
      {"2010 above 155", "400", 19.9f, 110, 1, 1, 19.60},
      {"private household 2024", "100", 18.6f, 124, 1, 5, 1.75 * 18.6 - 5.00},
      {"private household above 175", "300", 18.6f, 124, 1, 5, 40.80},
      {"private household 2008", "100", 19.9f, 108, 1, 5, 1.55 * 19.9 - 5.00},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Worked rows: below the minimum base of 175, 2020 gives 175 × 18.6 % − 100 × 15 % = 32.55 −
    // 15.00 = 17.55. Above it, 450 × 3.6 % = 16.20. Private households (art 5) deduct an employer
    // 5 %, so 300 × 13.6 % = 40.80.
    EXPECT_NEAR(MinijobAufstockungAN(*Currency::parse(fall.entgelt), fall.rv, fall.jc, fall.monat, fall.art),
                fall.erwartet, 1e-5);
  }
}

// ---------------------------------------------------------------------------
// The stage on prepared cases.

class Beitragsstufe : public ::testing::Test {
 protected:
  // A case up to its liable gross; the test then adjusts and runs the stage.
  static LohnZustand Vorbereitet(int jc, int monat, double brutto) {
    // Builds the case and runs it up to the liable gross. Each test can then change fields and
    // call only the contribution stage.
    LohnZustand z = Fall(jc, monat, brutto);
    // Tests that change inputs read by earlier stages call BisSVBrutto again after the change.
    testfall::BisSVBrutto(z);
    return z;
  }
};

// Each Abgabenart at 400 in May 2024. Health, care and unemployment must always be zero. Only the
// pension top-up varies, and only when it is switched on.
TEST_F(Beitragsstufe, MinijobZweigJeAbgabenart) {
  struct Fall {
    const char* name;
    int art;
    int aufstockung;
    bool rvNull;
  } faelle[] = {
      {"flat contributions, top-up on", 0, -1, false},
      {"flat contributions, top-up off", 0, 0, true},
      {"flat pension only, top-up on", 1, -1, false},
      {"low earner: employer bears all", 3, -1, true},
      {"free of social insurance", 4, -1, true},
      {"unknown code counts as 0, not the previous case's shares", 7, -1, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnZustand z = Vorbereitet(124, 5, 400);
    // The first switch is the top-up: -1 is on, 0 is off. The second stays at -1, the mini-job
    // branch.
    z.fall.MinijobSchalter = {fall.aufstockung, -1};
    z.fall.MinijobAbgabenart = fall.art;
    // Stale values of an earlier run must not survive.
    z.lauf.KrankenbeitragAN = z.lauf.PflegebeitragAN = z.lauf.RentenbeitragAN = z.lauf.ArbeitslosenbeitragAN = 99;
    // The employer amount for the working-time account must also be cleared in the mini-job
    // branch.
    z.lauf.LAZArbeitgeberSV = 12.34;
    testfall::Beitraege(z);
    EXPECT_EQ(z.lauf.KrankenbeitragAN, 0);
    EXPECT_EQ(z.lauf.PflegebeitragAN, 0);
    EXPECT_EQ(z.lauf.ArbeitslosenbeitragAN, 0);
    EXPECT_NEAR(z.lauf.RentenbeitragAN, fall.rvNull ? 0 : 14.40, 1e-9);  // 400 x 3.6 %
    EXPECT_EQ(z.lauf.LAZArbeitgeberSV, 0);
    EXPECT_TRUE(z.ansicht.GleittextSichtbar);
    EXPECT_EQ(z.ansicht.Gleittext, "MiniJob");
  }
}

// Abgabenart 2 charges normal employee shares even with the top-up off, yet no unemployment share:
// 400 × 7.3, 1.7 and 9.3 % respectively.
TEST_F(Beitragsstufe, MinijobMitNormalenAnteilen) {
  LohnZustand z = Vorbereitet(124, 5, 400);
  z.fall.MinijobSchalter = {0, -1};
  z.fall.MinijobAbgabenart = 2;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.KrankenbeitragAN, 29.20, 1e-9);   // 400 x 7.3 %
  EXPECT_NEAR(z.lauf.PflegebeitragAN, 6.80, 1e-9);     // 400 x 1.7 %
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 37.20, 1e-9);    // 400 x 9.3 %
  EXPECT_EQ(z.lauf.ArbeitslosenbeitragAN, 0);
}

// With a second switch of 1, the mini-job branch is left. Full shares are charged, including
// unemployment at 400 × 1.3 % = 5.20, and the caption reports that the rules were not applied.
TEST_F(Beitragsstufe, MinijobSchalterEinsNimmtDenVersichertenZweig) {
  // The driver writes 1, not -1: the contributions are computed in full.
  LohnZustand z = Vorbereitet(124, 5, 400);
  z.fall.MinijobSchalter = {0, 1};
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 37.20, 1e-9);
  EXPECT_NEAR(z.lauf.ArbeitslosenbeitragAN, 5.20, 1e-9);
  EXPECT_TRUE(z.ansicht.GleittextSichtbar);
  EXPECT_EQ(z.ansicht.Gleittext, "MiniJob nicht angewendet");
}

// Here, minijob goes to the second switch and gleitzone to GleitzoneAnwenden. A null text means
// the stage must not touch the caption.
TEST_F(Beitragsstufe, GleittextJeLage) {
  struct Fall {
    const char* name;
    int jc, monat;
    double brutto;
    int minijob, gleitzone;
    bool sichtbar;
    const char* text;  // nullptr: caption of the earlier run kept
  } faelle[] = {
      {"no pay", 124, 5, 0, -1, -1, false, "MiniJob"},
      {"at the limit, mini-job rules", 124, 5, 538, -1, -1, true, "Mini-Job"},
      {"at the limit, rules off", 124, 5, 538, 0, -1, true, "Mini-Job nicht angewandt!"},
      {"at the limit before April 2003", 103, 3, 325, -1, -1, true, "geringfügige Beschäftigung"},
      {"at the limit before April 2003, rules off", 102, 3, 325, 0, -1, true, "geringf. Beschäft. nicht angew.!"},
      {"zone 2012 keeps the caption", 112, 5, 600, 0, -1, true, nullptr},
      {"zone 2019", 119, 8, 600, 0, -1, true, "Gleitzone"},
      {"zone 2020", 120, 5, 600, 0, -1, true, "Übergangsbereich"},
      {"zone computed but not -1, 2019", 119, 5, 600, 0, 1, true, "Gleitzone nicht angewendet!"},
      {"zone computed but not -1, 2024", 124, 5, 1000, 0, 1, true, "Übergangsber. nicht angewendet!"},
      {"at the upper limit", 124, 5, 2000, 0, -1, false, nullptr},
      {"above the limit before April 2003", 103, 2, 600, 0, -1, false, nullptr},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnZustand z = Vorbereitet(fall.jc, fall.monat, fall.brutto);
    z.fall.MinijobSchalter = {0, fall.minijob};
    z.fall.GleitzoneAnwenden = fall.gleitzone;
    // Presetting "vorher" reveals whether the stage wrote a caption. The "no pay" row shows that
    // it can write one while hiding it.
    z.ansicht.Gleittext = "vorher";
    testfall::Beitraege(z);
    EXPECT_EQ(z.ansicht.GleittextSichtbar, fall.sichtbar);
    EXPECT_EQ(z.ansicht.Gleittext, fall.text ? fall.text : "vorher");
  }
}

// From October 2022 the employer share is the total on R less the employee share. For example, KV
// 2 × H(883.94, 8.15) = 144.08, less 51.51, gives 92.57.
TEST_F(Beitragsstufe, GleitzoneAbOktober2022Arbeitgeberanteile) {
  // 2024, pay 1000: R 883.94, employee base 632.01. KV 14.6 + 1.7.
  LohnZustand z = Vorbereitet(124, 5, 1000);
  z.eingang.KVZusatzSatz = 1.7f;
  // The stages up to the liable gross run again after the add-on rate changes, and then the
  // contribution stage runs.
  testfall::BisSVBrutto(z);
  testfall::Beitraege(z);
  const LohnLaufwerte& l = z.lauf;
  EXPECT_EQ(l.SVPflichtBrutto, Currency::fromWhole(1000));  // restored
  EXPECT_EQ(l.GleitzoneBemessung, *Currency::parse("883.94"));
  EXPECT_NEAR(l.KrankenbeitragAN, 51.51, 1e-9);             // 632.01 x 8.15 %
  // The pension share is half of the half rate, rounded, then doubled, as the monthly test above
  // allows.
  EXPECT_NEAR(l.RentenbeitragAN, 2 * 29.39, 1e-9);          // 2 x H(632.01, 9.3)
  EXPECT_EQ(l.GleitzoneAGAnteilKV, *Currency::parse("92.57"));  // 2 x 72.04 - 51.51
  EXPECT_EQ(l.GleitzoneAGAnteilRV, *Currency::parse("105.64"));  // 2 x 82.21 - 58.78
  EXPECT_EQ(l.GleitzoneAGAnteilAV, *Currency::parse("14.76"));   // 2 x 11.49 - 8.22
}

TEST_F(Beitragsstufe, GleitzonePflegezuschlagAufRAbschlagAufANBasis) {
  LohnZustand kinderlos = Vorbereitet(124, 5, 1000);
  // Childless only, with the default for the children count.
  testfall::Pflegedaten(kinderlos, true);
  testfall::BisSVBrutto(kinderlos);
  testfall::Beitraege(kinderlos);
  // H(632.01, 3.4) + 2 x H(883.94, 0.6) = 10.74 + 2 x 2.65
  EXPECT_NEAR(kinderlos.lauf.PflegebeitragAN, 10.74 + 5.30, 1e-9);

  LohnZustand dreiKinder = Vorbereitet(124, 5, 1000);
  testfall::Pflegedaten(dreiKinder, false, 3);
  testfall::BisSVBrutto(dreiKinder);
  testfall::Beitraege(dreiKinder);
  // H(632.01, 3.4) - 2 x H(632.01, 0.5) = 10.74 - 2 x 1.58
  EXPECT_NEAR(dreiKinder.lauf.PflegebeitragAN, 10.74 - 3.16, 1e-9);
}

// A recipient of an old-age pension pays no pension or unemployment share. The employer still owes
// its half on R, for example H(883.94, 18.6) = 82.21.
TEST_F(Beitragsstufe, GleitzoneAltersrentner) {
  LohnZustand z = Vorbereitet(124, 5, 1000);
  z.fall.AltersrentenBezug = 1;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.RentenbeitragAN, 0);
  EXPECT_EQ(z.lauf.ArbeitslosenbeitragAN, 0);
  EXPECT_EQ(z.lauf.GleitzoneAGAnteilRV, *Currency::parse("82.21"));  // H(883.94, 18.6)
  EXPECT_EQ(z.lauf.GleitzoneAGAnteilAV, *Currency::parse("11.49"));  // H(883.94, 2.6)
}

// The Saxony care rate for the employee is 1.7 + 0.5 = 2.2 % on the employee's own base of 632.01.
TEST_F(Beitragsstufe, GleitzoneSachsen) {
  LohnZustand z = Vorbereitet(124, 5, 1000);
  z.fall.Neuland = 1;
  z.fall.BundeslandIndex = 3;
  z.fall.PVSachsen = 2;
  testfall::BisSVBrutto(z);
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.PflegebeitragAN, 13.90, 1e-9);  // 632.01 x 2.2 %
}

// Before October 2022 the employee's pension share is the total on R less the employer half on the
// pay: 98.76 − 55.80 = 42.96.
TEST_F(Beitragsstufe, GleitzoneBis2022VollerRentenanteilAufVerlangen) {
  // 2018, pay 600, R 531.01; the employee waived the reduced pension base.
  LohnZustand z = Vorbereitet(118, 5, 600);
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 2 * 49.38 - 55.80, 1e-9);  // 2 x H(531.01, 18.6) - H(600, 18.6)
  z = Vorbereitet(118, 5, 600);
  // Setting the first switch to -1 here takes the full pension share on the unreduced pay: 600 ×
  // 9.3 % = 55.80.
  z.fall.MinijobSchalter[0] = -1;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 55.80, 1e-9);
}

// Under the law of 2012 the limit is 800, so 820 lies above the zone. The full share is charged,
// the base equals the pay, and no caption is shown.
TEST_F(Beitragsstufe, GleitzoneNachRecht2012Ueber800VollePflicht) {
  LohnZustand z = Vorbereitet(113, 5, 820);
  z.fall.GleitzoneAltAktiv = 1;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 77.49, 1e-9);  // 820 x 9.45 %
  EXPECT_EQ(z.lauf.GleitzoneBemessung, Currency::fromWhole(820));
  EXPECT_FALSE(z.ansicht.GleittextSichtbar);
}

// Index 9 with a chamber rate of 0.15 % gives 1000 × 0.15 % = 1.50 on the unreduced pay, not on R.
TEST_F(Beitragsstufe, SaarlandKammerbeitragInDerGleitzone) {
  LohnZustand z = Vorbereitet(124, 5, 1000);
  z.fall.BundeslandIndex = 9;
  z.fall.KammerbeitragSatz = 0.15f;
  z.fall.KammerbeitragMax = 1;  // the chamber step's maximum does not apply here
  testfall::BisSVBrutto(z);
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.KammerbeitragBetrag, 1.50f, 1e-6);  // on the unreduced pay
}

// The 1000 in pension payments is taken out of the pension and unemployment base only. Health is
// charged on the whole 3000.
TEST_F(Beitragsstufe, VersorgungsbezuegeOhneRentenUndArbeitslosenbeitrag) {
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.fall.Versorgungsbezuege = 1000;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 186.00, 1e-9);      // 2000 x 9.3 %
  EXPECT_NEAR(z.lauf.ArbeitslosenbeitragAN, 26.00, 1e-9); // 2000 x 1.3 %
  EXPECT_NEAR(z.lauf.KrankenbeitragAN, 219.00, 1e-9);     // 3000 x 7.3 %
}

// Above the ceiling with individual settings, the health share is premium less refund, 500 − 300 =
// 200, and care is 80 − 40 = 40, even though the health rate is 0.
TEST_F(Beitragsstufe, PrivatVersichertUeberDerGrenzeAuchOhneKVSatz) {
  LohnZustand z = Vorbereitet(124, 5, 6000);
  z.fall.KVSatz = 0;
  z.fall.SVAutomatik = rules::kSVAutomatikIndividuell;
  z.fall.FreiKVBeitrag = 500;
  z.fall.ErstattungKranken = 300;
  z.fall.PrivatPVBeitrag = 80;
  z.fall.ErstattungPflege = 40;
  testfall::Beitraege(z);
  EXPECT_DOUBLE_EQ(z.lauf.KrankenbeitragAN, 200);
  EXPECT_DOUBLE_EQ(z.lauf.PflegebeitragAN, 40);
}

// The subsidy is not capped at the premium, so the share becomes negative: 200 − 377.78.
TEST_F(Beitragsstufe, ZuschussUeberDerPraemieWirdNegativ) {
  LohnZustand z = Vorbereitet(124, 5, 6000);
  z.fall.SVAutomatik = rules::kSVAutomatikIndividuell;
  z.fall.FreiKVBeitrag = 200;
  z.fall.ErstattungKranken = 377.78f;
  testfall::Beitraege(z);
  EXPECT_LT(z.lauf.KrankenbeitragAN, 0);
}

// With BAVWeg 2 and −200 in the second deduction slot, the employer owes its halves on 200. The
// check sums these to 43.28.
TEST_F(Beitragsstufe, ArbeitszeitkontoArbeitgeberbeitraege) {
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.fall.BAVWeg = 2;
  z.fall.NettoBeAbzug[1] = -200;
  z.fall.UmlageU1Satz = 1.6;
  z.fall.UmlageU2Satz = 0.44;
  testfall::Beitraege(z);
  // The employer's halves on 200 more pay: KV 7.3 %, PV 1.7 %, RV 9.3 %, AV 1.3 %, U1 1.6 %, U2 0.44 %.
  EXPECT_NEAR(z.lauf.LAZArbeitgeberSV, 14.60 + 3.40 + 18.60 + 2.60 + 3.20 + 0.88, 1e-9);
}

// ---------------------------------------------------------------------------
// Contributions on a one-off payment.

TEST_F(Beitragsstufe, OhneEinmalzahlungBleibtAllesStehen) {
  // Without a one-off payment the one-off fields keep their old values. The monthly pension share
  // stays 3000 × 9.3 % = 279.
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.lauf.EinmalSVPflichtKV = 77;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.EinmalSVPflichtKV, 77);  // not written without a payment
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 279.00, 1e-9);
}

// In December the room is a whole year. For example, the health room of 2100 for pay of 5000 means
// a yearly gap of 12 × 175.
TEST_F(Beitragsstufe, EinmalzahlungImRahmenDerJahresgrenzen) {
  struct Fall {
    const char* name;
    double monatslohn;
    float zahlung;
    float dvPauschal;
    int dvSchalter;
    double kvPflichtig, rvPflichtig;
  } faelle[] = {
      // December 2024, variant 0: room = 12 x (ceiling - pay).
      {"all liable", 3000, 1000, 0, 0, 1000, 1000},
      {"health room 2100", 5000, 3000, 0, 0, 2100, 3000},
      {"above the pension ceiling: nothing liable", 8000, 1000, 0, 0, 0, 0},
      {"direct insurance paid out of it", 3000, 1000, 146, 0, 854, 854},
      {"direct insurance by salary waiver", 3000, 1000, 146, 1, 1000, 1000},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnZustand z = Vorbereitet(124, 12, fall.monatslohn);
    z.fall.EinmalzahlungMonat = fall.zahlung;
    z.lauf.DVBeitragPauschal = fall.dvPauschal;
    z.fall.DVSchalter[0] = fall.dvSchalter;
    // The monthly pension share is taken before the stage runs, so that the total can be checked
    // as monthly share plus one-off share.
    const double rvMonat = rules::HalberBeitrag(z.lauf.SVPflichtBrutto, z.parameter.BBGRente, 18.6f);
    testfall::Beitraege(z);
    EXPECT_NEAR(z.lauf.EinmalSVPflichtKV, fall.kvPflichtig, 1e-3);
    EXPECT_NEAR(z.lauf.EinmalSVPflichtRV, fall.rvPflichtig, 1e-3);
    EXPECT_NEAR(z.lauf.EinmalRentenbeitragAN, Cent(fall.rvPflichtig * 0.093), 1e-4);
    EXPECT_NEAR(z.lauf.EinmalKrankenbeitragAN, Cent(fall.kvPflichtig * 0.073), 1e-4);
    EXPECT_NEAR(z.lauf.RentenbeitragAN, rvMonat + z.lauf.EinmalRentenbeitragAN, 1e-9);
  }
}

// Always-individual cases owe no health or care share on the one-off payment, and none of it is
// liable for health. Pension still takes 1000 × 9.3 % = 93.
TEST_F(Beitragsstufe, EinmalzahlungIndividuellUndOhneKVSatz) {
  LohnZustand z = Vorbereitet(124, 12, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.ImmerIndividuell = 1;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.EinmalKrankenbeitragAN, 0);
  EXPECT_EQ(z.lauf.EinmalPflegebeitragAN, 0);
  EXPECT_EQ(z.lauf.EinmalSVPflichtKV, 0);
  EXPECT_NEAR(z.lauf.EinmalRentenbeitragAN, 93.00f, 1e-4);

  z = Vorbereitet(124, 12, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  // A health rate of 0 makes the contribution zero, but the liable amount is still reported as
  // 1000.
  z.fall.KVSatz = 0;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.EinmalKrankenbeitragAN, 0);
  EXPECT_NEAR(z.lauf.EinmalSVPflichtKV, 1000, 1e-3);
}

// A care rate of 0 in Saxony yields no one-off care share.
TEST_F(Beitragsstufe, EinmalzahlungPflegeAusgeschaltetInSachsen) {
  LohnZustand z = Vorbereitet(124, 12, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.PVSachsen = 2;
  z.parameter.PVSatz = 0;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.EinmalPflegebeitragAN, 0);
}

TEST_F(Beitragsstufe, MaerzklauselNachVorjahr) {
  // March 2008, childless: the 2007 care rate 1.7 plus 2 x 0.25.
  LohnZustand z = Vorbereitet(108, 3, 3000);
  testfall::Pflegedaten(z, true);
  testfall::BisSVBrutto(z);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.Maerzklausel = 1;
  z.fall.VorjahresKVSatz[0] = 13.9f;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.EinmalPflegebeitragAN, 11.00f, 1e-4);   // 1000 x 2.2 / 200
  EXPECT_NEAR(z.lauf.EinmalKrankenbeitragAN, 78.50f, 1e-4);  // 1000 x (13.9 + 1.8) / 200
  EXPECT_NEAR(z.lauf.EinmalRentenbeitragAN, 99.50f, 1e-4);   // 2007: 19.9 %
  EXPECT_NEAR(z.lauf.EinmalArbeitslosenbeitragAN, 21.00f, 1e-4);  // 2007: 4.2 %
}

// A pension rate of 0 makes the one-off contribution zero while the liable amount stays at 1000.
TEST_F(Beitragsstufe, MaerzklauselRentenversicherungAusgeschaltet) {
  LohnZustand z = Vorbereitet(124, 2, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.Maerzklausel = 1;
  z.parameter.RVSatz = 0;
  testfall::Beitraege(z);
  EXPECT_EQ(z.lauf.EinmalRentenbeitragAN, 0);
  EXPECT_NEAR(z.lauf.EinmalSVPflichtRV, 1000, 1e-3);
}

TEST_F(Beitragsstufe, Maerzklausel2002InDMUndZurueck) {
  // 1000 euro are 1955.83 DM against the 2001 DM ceilings and rates.
  LohnZustand z = Vorbereitet(102, 2, 2000);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.Maerzklausel = 1;
  testfall::Beitraege(z);
  EXPECT_NEAR(z.lauf.EinmalSVPflichtRV, 1000.00f, 1e-3);  // 1955.83 DM back in euro
  // H(1955.83, 19.1) = 186.78 DM = 95.50 euro; unemployment H(1955.83, 6.5) = 63.56 DM = 32.50 euro.
  EXPECT_NEAR(z.lauf.EinmalRentenbeitragAN, 95.50f, 1e-4);
  EXPECT_NEAR(z.lauf.EinmalArbeitslosenbeitragAN, 32.50f, 1e-4);
}

}  // namespace
}  // namespace mv::engine
