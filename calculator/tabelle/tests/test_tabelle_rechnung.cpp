// The table's rows by the rules of the printed tables: the wage column, the
// annual wage on the table step, the special cells of 2002/2003, the yearly
// table's units, the old child law's church tax and the 2015 child allowance;
// a few cells against the official monthly flow; the refusals.
#include <gtest/gtest.h>

#include "calculator/tabelle/tabelle_rechnung.h"
#include "engine/lohn.h"
#include "platform/number_text.h"
#include "rules/tests/referenzfaelle.h"

namespace mv::calc {
namespace {

// The engine after one run of an empty case of the year (the table reads the
// year's parameters and insurance values from the published state).
engine::LohnZustand Motor(int jahrescode, int monat = 6) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = jahrescode;
  lohn.fall().RechenMonat = monat;
  EXPECT_EQ(lohn.Gesamtberechnung().status, engine::LaufStatus::Berechnet);
  return lohn.zustand();
}

TabellenWahl Wahl(int jahrescode, int periode = 0, int monat = 6) {
  TabellenWahl w;
  const Periodenvorgabe p = PeriodeDerTabelle(periode, jahrescode);
  w.StartWert = p.StartVorgabe;
  w.Sprung = p.SprungVorgabe;
  w.Periodenfaktor = p.Periodenfaktor;
  w.Periodenzuschlag = p.Periodenzuschlag;
  w.MitCent = p.MitCent;
  w.pausch = PauschbetraegeDerTabelle(jahrescode, monat);
  return w;
}

TEST(TabelleRechnung, WageColumnAndAnnualWageOnTheTableStep) {
  {  // 2002: the rows show the top of their step, the first has no tax at all.
    const Tabellenergebnis e = TabelleBerechnen(Motor(102), Wahl(102));
    ASSERT_EQ(e.zeilen.size(), 51u);
    EXPECT_EQ(e.zeilen[0][0], "2,99");
    for (int c = 1; c <= 5; ++c) EXPECT_EQ(e.zeilen[0][static_cast<std::size_t>(c)], "0,00") << c;
    EXPECT_EQ(e.zeilen[1][0], "5,99");
    EXPECT_EQ(e.AktSteuerklasseDanach, 0);
  }
  {  // 2000: start 4.65 gives Y = 55.88 and the DM step from 2 to 55.
    TabellenWahl w = Wahl(100);
    w.ZeilenZahl = 2;
    const Tabellenergebnis e = TabelleBerechnen(Motor(100), w);
    EXPECT_EQ(e.zeilen[0][0], "4,65");
    EXPECT_EQ(e.Jahreslohn, 2);
  }
  {  // 2024: the row is computed for exactly its wage, in both tables.
    const Tabellenergebnis e = TabelleBerechnen(Motor(124), Wahl(124));
    EXPECT_EQ(e.zeilen[0][0], "3,00");
    EXPECT_EQ(e.zeilen[50][0], "153,00");
    TabellenWahl k = Wahl(124);
    k.TabellenArt = kKindertabelle;
    const Tabellenergebnis kinder = TabelleBerechnen(Motor(124), k);
    EXPECT_EQ(kinder.zeilen[0][0], "3,00");
    EXPECT_EQ(kinder.zeilen[0].size(), 7u);
  }
}

TEST(TabelleRechnung, ClassSixOf2002And2003WithholdsNoTaxOfExactlyThree) {
  // The smallest class-6 tax of 2002 (3 euro a year) is not withheld; the next is.
  for (const int jc : {102, 103}) {
    TabellenWahl w = Wahl(jc, 1);  // yearly table: the annual tax itself
    w.StartWert = 0;
    w.Sprung = 36;
    const Tabellenergebnis e = TabelleBerechnen(Motor(jc), w);
    bool nullGesehen = false;
    for (const auto& zeile : e.zeilen) {
      EXPECT_NE(zeile[5], "3") << jc << " " << zeile[0];
      if (zeile[5] == "0") nullGesehen = true;
    }
    EXPECT_TRUE(nullGesehen);
  }
}

TEST(TabelleRechnung, YearlyTableWholeUnitsButSurchargeAndChurchTaxWithCents) {
  TabellenWahl w = Wahl(124, 1);
  w.StartWert = 60000;
  w.Sprung = 1000;
  const engine::LohnZustand z = Motor(124);
  const Tabellenergebnis steuer = TabelleBerechnen(z, w);
  EXPECT_EQ(steuer.zeilen[0][0], "60000,00");
  EXPECT_EQ(steuer.zeilen[0][1].find(','), std::string::npos) << steuer.zeilen[0][1];
  w.TabellenAnzeige = kAnzeigeSoli;
  const Tabellenergebnis soli = TabelleBerechnen(z, w);
  EXPECT_NE(soli.zeilen[50][1].find(','), std::string::npos) << soli.zeilen[50][1];
  w.TabellenAnzeige = kAnzeigeKiSt9;
  const Tabellenergebnis kist = TabelleBerechnen(z, w);
  // 9 % of the whole-unit tax, with two decimals.
  const double t = *vb::ParseGerman(steuer.zeilen[0][1]);
  EXPECT_EQ(kist.zeilen[0][1], vb::Format(0.09 * t, "0.00"));
}

TEST(TabelleRechnung, ChildTableOf1994ReducesChurchTaxButNeverBelowZero) {
  TabellenWahl w = Wahl(94);
  w.TabellenArt = kKindertabelle;
  w.GewaehlteKlasse = 1;
  w.StartWert = 1800;
  w.TabellenAnzeige = kAnzeigeKiSt8;
  const engine::LohnZustand z = Motor(94);
  const Tabellenergebnis kist = TabelleBerechnen(z, w);
  w.TabellenAnzeige = kAnzeigeSteuer;
  const Tabellenergebnis bem = TabelleBerechnen(z, w);
  bool nullGesehen = false;
  for (std::size_t i = 0; i < kist.zeilen.size(); ++i)
    for (int c = 1; c <= 6; ++c) {
      const auto s = static_cast<std::size_t>(c);
      const double T = *vb::ParseGerman(bem.zeilen[i][s]);
      // 12.50 DM per period for each of c half allowances of both parents.
      const double erwartet = std::max(0.0, 0.08 * (T - 12.5 * 2 * c / 2.0));
      EXPECT_EQ(kist.zeilen[i][s], vb::Format(erwartet, "0.00"));
      EXPECT_GE(*vb::ParseGerman(kist.zeilen[i][s]), 0.0);
      if (kist.zeilen[i][s] == "0,00" && T > 0) nullGesehen = true;
    }
  EXPECT_TRUE(nullGesehen);
}

TEST(TabelleRechnung, ChildAllowanceOf2015IsRaisedBy72) {
  // In the special table of a private insured without premium the
  // Vorsorgepauschale is the capped minimum at these wages, the same at every
  // row; so one child allowance of both parents (column 2) gives the class-1
  // tax of a wage lower by twice the allowance per parent: KFB + 72 in 2015,
  // KFB alone in 2014 and 2016.
  for (const int jc : {114, 115, 116}) {
    engine::LohnZustand z = Motor(jc);
    z.fall.PrivatVersichert = 1;
    z.fall.PKVGesamtBeitrag = 0;
    const double kfb = z.parameter.KinderfreibetragJeElternteil + (jc == 115 ? 72 : 0);
    ASSERT_GT(kfb, 0);
    TabellenWahl w = Wahl(jc, 1);
    w.BesondereTabelleAn = 1;
    w.StartWert = 50000;
    w.Sprung = 1000;
    w.ZeilenZahl = 4;
    w.TabellenArt = kKindertabelle;
    w.GewaehlteKlasse = 1;
    const Tabellenergebnis kinder = TabelleBerechnen(z, w);
    TabellenWahl k = w;
    k.TabellenArt = kKlassentabelle;
    k.StartWert = w.StartWert - 2 * kfb;
    const Tabellenergebnis klasse = TabelleBerechnen(z, k);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(kinder.zeilen[i][2], klasse.zeilen[i][1]) << jc << " row " << i;
  }
}

// The table works on the 2015 tariff as the law of 16.7.2015 finally fixed
// it (basic allowance 8472), so the relief is the raised 1908 in every month,
// while the lump sums follow the month (1200 from June 2022).
TEST(TabelleRechnung, AllowancesOfTheTableByYearAndMonth) {
  const struct {
    int jahrescode, monat;
    float entlastung, sonderausgaben, werbungskosten;
  } faelle[] = {{101, 6, 5616, 108, 2000}, {103, 6, 2340, 36, 1044}, {111, 6, 1308, 36, 920},
                {114, 6, 1308, 36, 1000},  {115, 1, 1908, 36, 1000}, {115, 11, 1908, 36, 1000},
                {115, 12, 1908, 36, 1000}, {122, 5, 4008, 36, 1000}, {122, 6, 4008, 36, 1200},
                {123, 1, 4260, 36, 1230}};
  for (const auto& f : faelle) {
    const TabellenPauschbetraege p = PauschbetraegeDerTabelle(f.jahrescode, f.monat);
    EXPECT_EQ(p.AlleinerzEntlastung, f.entlastung) << f.jahrescode << "/" << f.monat;
    EXPECT_EQ(p.SonderausgabenPauschbetrag, f.sonderausgaben) << f.jahrescode << "/" << f.monat;
    EXPECT_EQ(p.Werbungskostenpauschale, f.werbungskosten) << f.jahrescode << "/" << f.monat;
  }
}

TEST(TabelleRechnung, RefusesStepZeroNegativeStartAndWagesBeyondTheTariff) {
  const engine::LohnZustand z = Motor(124);
  TabellenWahl w = Wahl(124);
  w.Sprung = 0;
  EXPECT_THROW(TabelleBerechnen(z, w), std::invalid_argument);
  w.Sprung = -3;
  EXPECT_THROW(TabelleBerechnen(z, w), std::invalid_argument);
  w.Sprung = 3;
  w.StartWert = -1;
  EXPECT_THROW(TabelleBerechnen(z, w), std::invalid_argument);
  w.StartWert = 9e12;
  EXPECT_THROW(TabelleBerechnen(z, w), std::invalid_argument);
}

// Official monthly cases (wage-tax program flow) of 2024 and 2025 without
// children, church tax or private insurance, read off the class table.
TEST(TabelleRechnung, CellsOfTheOfficialMonthlyFlow) {
  int geprueft = 0;
  for (const referenz::Referenzfall& r : referenz::ReferenzfaelleLesen()) {
    if ((r.jahr != 2024 && r.jahr != 2025) || r.monat == 12 || referenz::Zahl(r.zkf) != 0 || r.rv != "west" ||
        r.pkv != 0 || r.pvs || r.pva != 0 || !r.faktor.empty() || r.klasse == 6)
      continue;
    engine::Lohn lohn;
    engine::LohnFall& f = lohn.fall();
    f.Jahrescode = r.jahr - 1900;
    f.RechenMonat = r.monat;
    f.KVSatz = 14.6f;
    f.PVKinderlos = r.pvz ? 1 : 0;
    f.PVElternteil = r.pvz ? 0 : 1;
    f.PVZuschlagJahr = 1;
    f.PVZuschlagAN = r.pvz ? 0.6f : 0.0f;
    lohn.zustand().eingang.KVZusatzSatz = r.kvz.empty() ? 0.0f : static_cast<float>(referenz::Zahl(r.kvz));
    ASSERT_EQ(lohn.Gesamtberechnung().status, engine::LaufStatus::Berechnet);
    TabellenWahl w = Wahl(f.Jahrescode, 0, r.monat);
    w.StartWert = referenz::Zahl(r.lohn);
    w.ZeilenZahl = 2;
    w.PVKinderlosGeladen = f.PVKinderlos;
    const int spalte = r.klasse == 4 ? 1 : r.klasse == 5 ? 4 : r.klasse;
    const Tabellenergebnis e = TabelleBerechnen(lohn.zustand(), w);
    EXPECT_EQ(*vb::ParseGerman(e.zeilen[0][static_cast<std::size_t>(spalte)]), referenz::Zahl(r.lst)) << r.id;
    ++geprueft;
  }
  EXPECT_GT(geprueft, 10);
}

}  // namespace
}  // namespace mv::calc
