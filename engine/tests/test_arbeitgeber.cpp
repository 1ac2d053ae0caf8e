// The employer side: shares, flat contributions, levies, flat taxes, the
// one-off payment panels and bracket mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/lauf_arbeitgeber.h"
#include "engine/tests/stufen_fall.h"
#include "rules/beitraege.h"

namespace mv::engine {
namespace {

using testfall::Cent;
using testfall::Fall;

// A month computed through the contribution stages, ready for the employer side.
LohnZustand Vorbereitet(int jc, int monat, double brutto) {
  // Builds the case and runs the stages up to the liable gross, so each employer test starts from
  // a month whose inputs to the contribution stage are set.
  LohnZustand z = Fall(jc, monat, brutto);
  testfall::BisSVBrutto(z);
  return z;
}

// Employee contributions first, then the one-off panels, then the employer costs. Tests that
// change only a case field afterwards call ArbeitgeberkostenBerechnen alone, without recomputing
// the contributions.
void Arbeitgeber(LohnZustand& z) {
  testfall::Beitraege(z);
  EinmalFelderZeigen(z);
  ArbeitgeberkostenBerechnen(z);
}

// ---------------------------------------------------------------------------
// Employer shares of full monthly cases against the official values.

TEST(VolleMonatsfaelle, ArbeitgeberanteileNachGesetzUndRechengroessen) {
  // Four profiles: West in state 7, East in state 2, Saxony (east and state 3), and a 12000 gross
  // above every ceiling.
  struct Profil {
    const char* name;
    int neuland, bundesland;
    double brutto;
  } profile[] = {
      {"West", 0, 7, 3000},
      {"Ost", 1, 2, 3000},
      {"Sachsen", 1, 3, 2500},
      {"über allen Grenzen", 0, 7, 12000},
  };
  // Every row of sv-years.csv, each computed in the row's from_month.
  for (const testfall::SVJahr& jahr : testfall::SVJahre()) {
    for (const auto& p : profile) {
      SCOPED_TRACE(std::to_string(jahr.jahr) + "-" + std::to_string(jahr.abMonat) + " " + p.name);
      LohnZustand z = Fall(jahr.jahr - 1900, jahr.abMonat, p.brutto);
      // The row's general rate and average add-on replace the ones Fall set.
      z.fall.KVSatz = static_cast<float>(jahr.zahl("kv_general_rate"));
      z.eingang.KVZusatzSatz = static_cast<float>(jahr.zahl("kv_avg_addon"));
      // The chained assignment puts the east flag into Neuland and into both ceiling groups.
      z.fall.Neuland = z.fall.BBGLaendergruppeKV = z.fall.BBGLaendergruppeRV = p.neuland;
      z.fall.BundeslandIndex = p.bundesland;
      // PVSachsen is 2 only for an east case in state 3, otherwise 1.
      z.fall.PVSachsen = p.neuland == 1 && p.bundesland == 3 ? 2 : 1;
      testfall::Monatslauf(z);

      const double zusatz = jahr.zahl("kv_avg_addon");
      // Half the general rate, plus half the add-on only from 2019. With 14.6 and 1.7 this is 7.3
      // + 0.85 = 8.15 %.
      const double kvAG = jahr.zahl("kv_general_rate") / 2 + (jahr.jahr <= 2018 ? 0 : zusatz / 2);
      // Saxony's employer bears half a point less of the care rate.
      const double pvAG = jahr.zahl("pv_rate") / 2 - (z.fall.PVSachsen == 2 ? 0.5 : 0);
      // Bases are capped at the ceiling of the case's group, so the 12000 profile is computed on
      // the ceiling.
      const double kvBasis = std::min(p.brutto, jahr.zahl(p.neuland ? "bbg_kv_east" : "bbg_kv"));
      const double rvBasis = std::min(p.brutto, jahr.zahl(p.neuland ? "bbg_rv_east" : "bbg_rv_west"));
      const LohnLaufwerte& l = z.lauf;
      // Above the health ceiling these are the subsidies to a voluntary member (§ 257 SGB V).
      EXPECT_NEAR(l.AGAnteilKV, Cent(kvBasis * kvAG / 100), 1e-4);
      EXPECT_NEAR(l.AGAnteilPV, Cent(kvBasis * pvAG / 100), 1e-4);
      // Dividing by 200 takes half of a rate given in percent.
      EXPECT_NEAR(l.AGAnteilRV, Cent(rvBasis * jahr.zahl("rv_rate") / 200), 1e-4);
      EXPECT_NEAR(l.AGAnteilAV, Cent(rvBasis * jahr.zahl("av_rate") / 200), 1e-4);
    }
  }
}

TEST(VolleMonatsfaelle, MinijobPauschalbeitraegeUndPauschsteuer) {
  for (const testfall::SVJahr& jahr : testfall::SVJahre()) {
    if (jahr.jahr < 2010) continue;
    const double grenze = jahr.zahl("minijob_limit");
    SCOPED_TRACE(std::to_string(jahr.jahr) + "-" + std::to_string(jahr.abMonat));
    // The gross is exactly the year's minijob limit, and both minijob switches are on.
    LohnZustand z = Fall(jahr.jahr - 1900, jahr.abMonat, grenze);
    z.fall.MinijobSchalter = {-1, -1};
    testfall::Monatslauf(z);
    // § 172 Abs. 3 SGB VI: 15 %, § 249b SGB V: 13 %, § 40a Abs. 2 EStG: 2 %.
    EXPECT_NEAR(z.lauf.AGAnteilRV, Cent(grenze * 0.15), 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilKV, Cent(grenze * 0.13), 1e-4);
    EXPECT_EQ(z.lauf.AGAnteilAV, 0);
    EXPECT_EQ(z.lauf.AGAnteilPV, 0);
    EXPECT_NEAR(z.lauf.AGPauschalsteuer, Cent(grenze * 0.02), 1e-4);
  }
}

TEST(VolleMonatsfaelle, KnappschaftTraegtDenZusatzsatzAllein) {
  // Knappschaftliche Rentenversicherung 2024: 24.7 %, of which the employee 9.3 %.
  LohnZustand z = Fall(124, 5, 3000);
  z.fall.KnappschaftVersichert = 1;
  testfall::Monatslauf(z);
  // 3000 × 9.3 % = 279 for the employee, and 3000 × 15.4 % = 462 for the employer.
  EXPECT_NEAR(z.lauf.RentenbeitragAN, 279.00, 1e-9);
  EXPECT_NEAR(z.lauf.AGAnteilRV, 462.00, 1e-4);
}

// ---------------------------------------------------------------------------
// Rates and boundaries.

TEST(Insolvenzumlage, SatzJeJahr) {
  // Rates by year code. The exempt flag 1 gives 0 in any year.
  struct Fall {
    int jc, befreit;
    float satz;
  } faelle[] = {{108, 0, 0},    {109, 0, 0.1f},  {110, 0, 0.41f}, {111, 0, 0},    {112, 0, 0.04f},
                {113, 0, 0.15f}, {116, 0, 0.12f}, {117, 0, 0.09f}, {120, 0, 0.06f}, {121, 0, 0.12f},
                {122, 0, 0.09f}, {124, 0, 0.06f}, {126, 0, 0.15f}, {110, 1, 0},    {126, 1, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.jc);
    EXPECT_FLOAT_EQ(InsolvenzUmlageSatzDesJahres(f.jc, f.befreit), f.satz);
  }
}

TEST(Arbeitgeberseite, KrankenversicherungsgrenzeGesetzlichOderZuschuss) {
  // 5175 is the health ceiling here. One cent above it, the employer's shares become the
  // individual reimbursements (300 and 40).
  for (const char* brutto : {"5175", "5175.01"}) {
    SCOPED_TRACE(brutto);
    LohnZustand z = Vorbereitet(124, 5, std::stod(brutto));
    z.eingang.KVZusatzSatz = 1.7f;
    // Run again so the stages pick up the add-on rate set after Vorbereitet.
    testfall::BisSVBrutto(z);
    z.fall.SVAutomatik = rules::kSVAutomatikIndividuell;
    z.fall.ErstattungKranken = 300;
    z.fall.ErstattungPflege = 40;
    Arbeitgeber(z);
    const bool gesetzlich = std::string(brutto) == "5175";
    EXPECT_NEAR(z.lauf.AGAnteilKV, gesetzlich ? 421.76f : 300.0f, 1e-4);  // 5175 x 8.15 %
    // 5175 × 8.15 % = 421.7625, which rounds to 421.76.
    EXPECT_NEAR(z.lauf.AGAnteilPV, gesetzlich ? 87.98f : 40.0f, 1e-4);    // 5175 x 1.7 %
  }
}

TEST(Arbeitgeberseite, SachsenTraegtEinenPunktWeniger) {
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.fall.PVSachsen = 2;
  Arbeitgeber(z);
  EXPECT_NEAR(z.lauf.AGAnteilPV, 36.00f, 1e-4);  // 3000 x 1.2 %
}

TEST(Arbeitgeberseite, MinijobNurMitSchalter) {
  struct Fall {
    const char* name;
    int schalter, art;
    float rv, kv, av;
  } faelle[] = {
      {"at the limit, case 0", -1, 0, 80.70f, 69.94f, 0},
      {"at the limit, rules off", 0, 0, 50.03f, 39.27f, 6.99f},
      {"case 1", -1, 1, 80.70f, 0, 0},
      {"case 2: no unemployment share", -1, 2, 50.03f, 39.27f, 0},
      {"case 3: employer bears all", -1, 3, 100.06f, 83.40f, 13.98f},
      {"case 4: free", -1, 4, 0, 0, 0},
      {"case 5: private household", -1, 5, 26.90f, 26.90f, 0},
      {"case 6: no change", -1, 6, 50.03f, 39.27f, 6.99f},
      {"case -1: no change", -1, -1, 50.03f, 39.27f, 6.99f},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // 538 is the limit. The statutory halves are 538 × 9.3 % = 50.03, × 7.3 % = 39.27 and × 1.3 %
    // = 6.99. The flat contributions are 538 × 15 % = 80.70 and × 13 % = 69.94, and the household
    // case is 538 × 5 % = 26.90.
    LohnZustand z = Vorbereitet(124, 5, 538);
    // Only the second switch is set, so the rules apply only where it is -1 and a case between 0
    // and 5 is chosen.
    z.fall.MinijobSchalter = {0, fall.schalter};
    z.fall.MinijobAbgabenart = fall.art;
    Arbeitgeber(z);
    EXPECT_NEAR(z.lauf.AGAnteilRV, fall.rv, 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilKV, fall.kv, 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilAV, fall.av, 1e-4);
  }
}

TEST(Arbeitgeberseite, MinijobPauschalsaetzeJePeriode) {
  struct Fall {
    const char* name;
    int jc, monat;
    double brutto;
    float rv, kv;
  } faelle[] = {
      {"March 2003: 12 % and 10 %", 103, 3, 300, 36.00f, 30.00f},
      {"April 2003: 12 % and 11 %", 103, 4, 300, 36.00f, 33.00f},
      {"June 2006", 106, 6, 300, 36.00f, 33.00f},
      {"July 2006: 15 % and 13 %", 106, 7, 300, 45.00f, 39.00f},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // On 300: 12 % = 36, 10 % = 30 and 11 % = 33; from July 2006, 15 % = 45 and 13 % = 39.
    LohnZustand z = Vorbereitet(fall.jc, fall.monat, fall.brutto);
    z.fall.MinijobSchalter = {0, -1};
    Arbeitgeber(z);
    EXPECT_NEAR(z.lauf.AGAnteilRV, fall.rv, 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilKV, fall.kv, 1e-4);
  }
}

TEST(Arbeitgeberseite, MinijobAufstockungInDerUebersicht) {
  struct Fall {
    const char* name;
    const char* lohn;
    float rv;
    int jc, monat, art;
    double erwartet;
  } faelle[] = {
      {"2013 minimum contribution, not rounded", "100", 18.9f, 113, 1, 0, 18.9 * 1.75 - 15.00},
      {"2013 exactly at 175", "175", 18.9f, 113, 1, 0, 18.9 * 1.75 - 26.25},
      {"2013 above 175", "400", 18.9f, 113, 1, 0, 15.60},
      {"2000 DM not above 3 x r", "57", 19.3f, 100, 1, 0, 0},
      {"2000 DM just above 3 x r", "58", 19.3f, 100, 1, 0, 19.3f * 3 - 6.96},
      {"2000 DM private household", "100", 19.3f, 100, 1, 5, 19.3f * 3 - 5.00},
      {"2008 case 1 not above 1.55 x r", "30", 19.9f, 108, 1, 1, 0},
      {"2008 case 0 below 155", "30", 19.9f, 108, 1, 0, 19.9 * 1.55 - 4.50},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Expected values follow the table. Below 175 in 2013 the base is 175, so 175 × 18.9 % =
    // 33.075 minus 15 % of the pay. Above it the result is 400 × 18.9 % − 400 × 15 % = 15.60. In
    // 2000 nothing is due up to 3 × r. In 2008 the threshold is 1.55 × r, and case 1 then gives 0.
    EXPECT_NEAR(MinijobAufstockungANAnteil(*Currency::parse(fall.lohn), fall.rv, fall.jc, fall.monat, fall.art),
                fall.erwartet, 1e-5);
  }
}

TEST(Arbeitgeberseite, MinijobPauschsteuerZweiProzent) {
  // 400 × 2 % = 8.
  LohnZustand z = Vorbereitet(108, 5, 400);
  z.fall.MinijobSchalter = {0, -1};
  Arbeitgeber(z);
  EXPECT_NEAR(z.lauf.AGPauschalsteuer, 8.00f, 1e-5);
}

TEST(Arbeitgeberseite, SVFreiNulltAuchEinmalanteileRVundAV) {
  LohnZustand z = Vorbereitet(124, 12, 500);
  z.fall.MinijobSchalter = {0, -1};
  // Case 4 zeroes the pension and unemployment one-off shares. Health and care stay computed on
  // 100: 7.3 % and 1.7 %.
  z.fall.MinijobAbgabenart = 4;
  z.fall.EinmalzahlungMonat = 100;
  Arbeitgeber(z);
  EXPECT_EQ(z.lauf.AGAnteilRV, 0);
  EXPECT_EQ(z.lauf.AGEinmalRV, 0);
  EXPECT_EQ(z.lauf.AGEinmalAV, 0);
  EXPECT_NEAR(z.lauf.AGEinmalKV, 7.30f, 1e-4);  // left as computed
  EXPECT_NEAR(z.lauf.AGEinmalPV, 1.70f, 1e-4);
}

TEST(Arbeitgeberseite, GleitzoneAbOktober2022UndUmlagen) {
  // 1000 lies in the transition zone; the contribution stages are rerun after the add-on is set.
  LohnZustand z = Vorbereitet(124, 5, 1000);
  z.eingang.KVZusatzSatz = 1.7f;
  testfall::BisSVBrutto(z);
  z.fall.UmlageU1Satz = 1.6;
  Arbeitgeber(z);
  EXPECT_NEAR(z.lauf.AGAnteilKV, 92.57f, 1e-4);   // the zone shares replace the halves
  EXPECT_NEAR(z.lauf.AGAnteilRV, 105.64f, 1e-4);
  EXPECT_NEAR(z.lauf.UmlageU1Betrag, 14.14, 1e-9);  // on R = 883.94
  z.fall.KurzfristBeschaeftigt = 1;
  // A short-term employment takes the levy on the pay: 1000 × 1.6 % = 16.
  ArbeitgeberkostenBerechnen(z);
  EXPECT_NEAR(z.lauf.UmlageU1Betrag, 16.00, 1e-9);  // on the pay

  // At the upper limit the shares are the zone's (the limit belongs to it),
  // the levies are on the pay (their zone excludes it).
  LohnZustand grenze = Vorbereitet(124, 5, 2000);
  grenze.fall.UmlageU1Satz = 1.6;
  Arbeitgeber(grenze);
  // Even with the zone base overwritten to 1234, the levy stays 2000 × 1.6 % = 32, so at the upper
  // limit it is on the pay.
  grenze.lauf.GleitzoneBemessung = *Currency::parse("1234");
  ArbeitgeberkostenBerechnen(grenze);
  EXPECT_NEAR(grenze.lauf.UmlageU1Betrag, 32.00, 1e-9);
}

TEST(Arbeitgeberseite, UmlagenVor2020MitBeidenMinijobschalternAufDemEntgelt) {
  LohnZustand z = Vorbereitet(118, 5, 600);
  z.fall.UmlageU1Satz = 1.6;
  Arbeitgeber(z);
  // 531.01 × 1.6 % = 8.496, which rounds to 8.50.
  EXPECT_NEAR(z.lauf.UmlageU1Betrag, 8.50, 1e-9);  // R = 531.01
  z.fall.MinijobSchalter = {-1, -1};
  Arbeitgeber(z);
  // With both switches set, the levy is on the pay: 600 × 1.6 % = 9.60.
  EXPECT_NEAR(z.lauf.UmlageU1Betrag, 9.60, 1e-9);
}

TEST(Arbeitgeberseite, EinmalzahlungMitDirektversicherung) {
  struct Fall {
    int dvSchalter;
    float rv;
  } faelle[] = {{0, 83.70f}, {1, 93.00f}};  // tested as 900, or as 1000 with a salary waiver
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.dvSchalter);
    LohnZustand z = Vorbereitet(124, 12, 3000);
    z.fall.EinmalzahlungMonat = 1000;
    z.fall.DVSchalter[0] = fall.dvSchalter;
    z.lauf.DVBeitragPauschal = 100;
    Arbeitgeber(z);
    EXPECT_NEAR(z.lauf.AGEinmalRV, fall.rv, 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilRV, 279.00f + fall.rv, 1e-3);
    // Index 7 of the overview carries the pension one-off share.
    EXPECT_NEAR(z.lauf.EinmalUebersicht[7], fall.rv, 1e-4);
  }
}

TEST(Arbeitgeberseite, OhneEinmalzahlungKeineAltenEinmalanteile) {
  // Zero and negative payments alike clear the preset one-off shares. The monthly health share
  // stays 3000 × 7.3 % = 219.
  for (float zahlung : {0.0f, -50.0f}) {
    SCOPED_TRACE(zahlung);
    LohnZustand z = Vorbereitet(124, 12, 3000);
    z.lauf.AGEinmalKV = 12;
    z.lauf.AGEinmalPV = 3;
    z.fall.EinmalzahlungMonat = zahlung;
    Arbeitgeber(z);
    EXPECT_EQ(z.lauf.AGEinmalKV, 0);
    EXPECT_EQ(z.lauf.AGEinmalPV, 0);
    EXPECT_NEAR(z.lauf.AGAnteilKV, 219.00f, 1e-4);
  }
}

TEST(Arbeitgeberseite, ImmerIndividuellOhneEinmalanteileKVundPV) {
  LohnZustand z = Vorbereitet(124, 12, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.ImmerIndividuell = 1;
  Arbeitgeber(z);
  EXPECT_EQ(z.lauf.AGEinmalKV, 0);
  EXPECT_EQ(z.lauf.AGEinmalPV, 0);
  // Pension and unemployment still take their one-off shares: 1000 × 9.3 % = 93 and × 1.3 % = 13.
  EXPECT_NEAR(z.lauf.AGEinmalRV, 93.00f, 1e-4);
  EXPECT_NEAR(z.lauf.AGEinmalAV, 13.00f, 1e-4);
}

TEST(Arbeitgeberseite, AnteileGesamtMitOderOhnePrivatpraemie) {
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.fall.SVAutomatik = rules::kSVAutomatikIndividuell;
  z.fall.ErstattungKranken = 10;
  z.fall.ErstattungPflege = 5;
  z.fall.FreiKVBeitrag = 0;
  Arbeitgeber(z);
  // With FreiKVBeitrag at 0, the reimbursements (10 + 5) come off the total of the shares.
  EXPECT_FLOAT_EQ(z.lauf.AnteileGesamt, z.lauf.ANAnteilSumme + z.lauf.AGAnteilSumme - 15);
  z.fall.FreiKVBeitrag = 1;
  ArbeitgeberkostenBerechnen(z);
  EXPECT_FLOAT_EQ(z.lauf.AnteileGesamt, z.lauf.ANAnteilSumme + z.lauf.AGAnteilSumme);
}

TEST(Arbeitgeberseite, UeberVierundsechzigOhneEigeneRentenUndArbeitslosenbeitraege) {
  struct Zeile {
    int jc, rente;
    float rv, av;
  } zeilen[] = {
      {116, 0, 280.50f, 45.00f},  // 2016: half of 18.7 % and 3.0 %
      {118, 1, 279.00f, 0},        // 2018, old-age pensioner: no unemployment share
      {122, 1, 279.00f, 36.00f},   // from 2022 again
  };
  for (const auto& fall : zeilen) {
    SCOPED_TRACE(fall.jc);
    LohnZustand z = Fall(fall.jc, 5, 3000);
    // Pension liability is switched off for the employee; the employer's pension half is still
    // due.
    z.fall.PVRVPflichtig[2] = 0;
    z.fall.AVPflichtig = 0;
    z.fall.Alter64Erreicht = 1;
    z.fall.AltersrentenBezug = fall.rente;
    testfall::BisSVBrutto(z);
    ASSERT_EQ(z.parameter.RVSatz, 0);
    Arbeitgeber(z);
    // 2016: 3000 × 9.35 % = 280.50 and × 1.5 % = 45. From 2022 the unemployment share returns at
    // 3000 × 1.2 % = 36.
    EXPECT_EQ(z.lauf.RentenbeitragAN, 0);
    EXPECT_NEAR(z.lauf.AGAnteilRV, fall.rv, 1e-4);
    EXPECT_NEAR(z.lauf.AGAnteilAV, fall.av, 1e-4);
  }
}

TEST(Arbeitgeberseite, MaerzklauselMitEigenerZusammensetzungDesArbeitgebers) {
  // March 2008, childless, previous-year health rate 13.9: the employer's
  // shares carry neither the childless surcharge nor the 0.9 % special part.
  LohnZustand z = Vorbereitet(108, 3, 3000);
  // Childless care data, then the stages are rerun so they see it.
  testfall::Pflegedaten(z, true);
  testfall::BisSVBrutto(z);
  z.fall.EinmalzahlungMonat = 1000;
  z.fall.Maerzklausel = 1;
  z.fall.VorjahresKVSatz[0] = 13.9f;
  Arbeitgeber(z);
  // Each expected share is half of the named rate on 1000, e.g. 13.9 % / 2 = 6.95 % gives 69.50.
  EXPECT_NEAR(z.lauf.AGEinmalPV, 8.50f, 1e-4);   // 2007: 1.7 %
  EXPECT_NEAR(z.lauf.AGEinmalKV, 69.50f, 1e-4);  // 13.9 %
  EXPECT_NEAR(z.lauf.AGEinmalRV, 99.50f, 1e-4);  // 2007: 19.9 %
  EXPECT_NEAR(z.lauf.AGEinmalAV, 21.00f, 1e-4);  // 2007: 4.2 %
}

TEST(Arbeitgeberseite, BerufsgenossenschaftAbgeschnittenUndBegrenzt) {
  LohnZustand z = Vorbereitet(124, 5, 3000.55);
  z.fall.BerufsgenossenschaftSatz = 1.23;
  Arbeitgeber(z);
  EXPECT_NEAR(z.lauf.BGBetrag, 36.90, 1e-9);  // 3690.6765 cents cut
  // A yearly limit of 24000 gives 2000 a month: 2000 × 1.23 % = 24.60.
  z.fall.BGGrenze = 24000;
  ArbeitgeberkostenBerechnen(z);
  EXPECT_NEAR(z.lauf.BGBetrag, 24.60, 1e-9);  // on 2000 a month
}

TEST(Arbeitgeberseite, PauschsteuernDesArbeitgebers) {
  struct Fall {
    const char* name;
    double brutto;
    int pss, minijob, steuerart;
    float einmal;
    float monat, aufEinmal;
  } faelle[] = {
      {"short-term employment 25 %", 1000, 25, 0, 0, 0, 263.75f, 0},
      {"short-term with a one-off payment", 1000, 25, 0, 0, 200, 211.00f, 52.75f},
      {"mini-job, employer flat tax 20 %", 400, 20, -1, 2, 0, 84.40f, 0},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    LohnZustand z = Vorbereitet(124, 5, fall.brutto);
    z.parameter.PauschSteuerSatz = static_cast<std::int16_t>(fall.pss);
    z.fall.MinijobSchalter = {0, fall.minijob};
    z.fall.MinijobSteuerart = fall.steuerart;
    z.fall.EinmalzahlungMonat = fall.einmal;
    Arbeitgeber(z);
    EXPECT_NEAR(z.lauf.AGPauschalsteuer, fall.monat, 1e-4);
    EXPECT_NEAR(z.lauf.AGPauschalsteuerEinmal, fall.aufEinmal, 1e-4);
  }
}

TEST(Arbeitgeberseite, PauschsteuerDerDirektversicherung) {
  LohnZustand z = Vorbereitet(124, 5, 3000);
  z.lauf.PauschsteuerDV = 32.84f;
  Arbeitgeber(z);
  // Without a payment, the direct-insurance flat tax goes to the monthly column; with one it moves
  // to the one-off column.
  EXPECT_FLOAT_EQ(z.lauf.AGPauschalsteuer, 32.84f);
  EXPECT_EQ(z.lauf.AGPauschalsteuerEinmal, 0);
  z.fall.EinmalzahlungMonat = 500;
  Arbeitgeber(z);
  EXPECT_EQ(z.lauf.AGPauschalsteuer, 0);
  EXPECT_FLOAT_EQ(z.lauf.AGPauschalsteuerEinmal, 32.84f);
  // The second switch at 1 moves the flat tax to the employee's monthly column.
  z.fall.DVSchalter = {0, 1};  // the employee bears them
  z.lauf.DVPauschsteuerAN = 32.84f;
  Arbeitgeber(z);
  EXPECT_EQ(z.lauf.AGPauschalsteuerEinmal, 0);
  EXPECT_FLOAT_EQ(z.lauf.ANPauschalsteuerMonat, 32.84f);
  EXPECT_EQ(z.lauf.ANPauschalsteuerVerzicht, 0);
}

// ---------------------------------------------------------------------------
// One-off payment panels and bracket mode.

TEST(Einmalfelder, MitUndOhneZahlung) {
  LohnZustand z = Vorbereitet(124, 12, 3000);
  z.fall.EinmalzahlungMonat = 1000;
  testfall::Beitraege(z);
  EinmalFelderZeigen(z);
  const RechnerAnsicht& a = z.ansicht;
  // Panel texts use the German decimal comma, and the payment carries a trailing " +". Index 5 is
  // 1000 × 9.3 % = 93.
  EXPECT_EQ(a.Einmal[0], "1000,00 +");
  EXPECT_EQ(a.Einmal[5], "93,00");
  EXPECT_EQ(a.EinmalWert[0], 1000);
  EXPECT_DOUBLE_EQ(a.EinmalWert[5], 93.00);
  for (bool sichtbar : a.EinmalSichtbar) EXPECT_TRUE(sichtbar);

  // A zero payment hides all eight panels, shows "0,00" in each and clears each value.
  z.fall.EinmalzahlungMonat = 0;
  EinmalFelderZeigen(z);
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(a.EinmalSichtbar[i]);
    EXPECT_EQ(a.Einmal[i], "0,00");
    EXPECT_EQ(a.EinmalWert[i], 0);
  }
}

TEST(Einmalfelder, KlammermodusLiestDieZahlenDerSuche) {
  LohnZustand z = Vorbereitet(124, 5, 3000);  // the liable pay contains the payment of 500
  z.fall.InsolvenzumlageBefreit = 0;
  z.fall.BerufsgenossenschaftSatz = 1;
  testfall::Beitraege(z);
  z.ansicht.EinmalSichtbar[0] = true;
  z.ansicht.Einmal[0] = "(500,00)";
  // The overview reads these numbers instead of computing them. With mode 1 it returns false and
  // leaves DVGrenze[1] at 0; mode 2 returns true and sets it to -1.
  z.ansicht.EinmalWert = {500, 10, 0.55, 0.9, 36.5, 46.5, 6.5, 8.5};

  EXPECT_FALSE(AbgabenUebersichtZeigen(z, 1));
  EXPECT_EQ(z.fall.DVGrenze[1], 0);
  EXPECT_TRUE(AbgabenUebersichtZeigen(z, 2));
  EXPECT_EQ(z.fall.DVGrenze[1], -1);

  const LohnLaufwerte& l = z.lauf;
  // Values 1 to 7 of the panels go to overview slots 0 to 6.
  for (int i = 0; i <= 6; ++i) EXPECT_FLOAT_EQ(l.EinmalUebersicht[i], static_cast<float>(z.ansicht.EinmalWert[i + 1]));
  EXPECT_FLOAT_EQ(l.AGEinmalKV, 36.5f);
  EXPECT_NEAR(l.AGEinmalPV, 51.00f - 42.50f, 1e-4);           // HB(3000) - HB(2500) at 3.4 %
  EXPECT_NEAR(l.EinmalUebersicht[7], 279.00f - 232.50f, 1e-4);  // pension at 18.6 %
  EXPECT_NEAR(l.EinmalUebersicht[8], 39.00f - 32.50f, 1e-4);    // unemployment at 2.6 %
  // The one-off levies are computed on the 500: insolvency 0.06 % = 0.30, the trade association 1
  // % = 5, and U1 at its rate 0.
  EXPECT_NEAR(l.InsolvenzUmlageEinmal, 500 * 0.06 / 100, 1e-6);
  EXPECT_NEAR(l.BGEinmal, 5.00, 1e-9);
  EXPECT_EQ(l.UmlageU1Einmal, 0);
}

}  // namespace
}  // namespace mv::engine
