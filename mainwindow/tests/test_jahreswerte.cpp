// Per-year constants of the main window (`WerteCashOrdnen`), checked against
// the official social-insurance values, and the next-period settings
// (`KommendesJahrLesen`).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/tests/start_umgebung.h"
#include "rules/sv_tabellen.h"

namespace mv::mainwindow {
namespace {

using testhilfe::Startumgebung;

// One row of the official values: in force from `monat` of `jahr`.
struct Amtlich {
  int jahr = 0;
  int monat = 1;
  float rvWest = 0, rvOst = 0, kv = 0, kvOst = 0, pv = 0, minijob = 0;
};

std::vector<Amtlich> amtlicheWerte() {
  std::ifstream in(std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/sv-years.csv");
  std::vector<Amtlich> zeilen;
  std::string zeile;
  bool kopf = true;
  while (std::getline(in, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (kopf) {
      kopf = false;
      continue;
    }
    std::vector<std::string> f;
    std::stringstream s(zeile);
    std::string feld;
    while (std::getline(s, feld, ',')) f.push_back(feld);
    // year,from_month,currency,bbg_rv_west,bbg_rv_east,bbg_kv,bbg_kv_east,rv,av,kv,special,addon,pv_rate,
    // pv_childless,pv_child_discount,minijob_limit,...
    Amtlich a;
    a.jahr = std::stoi(f[0]);
    a.monat = std::stoi(f[1]);
    a.rvWest = std::stof(f[3]);
    a.rvOst = std::stof(f[4]);
    a.kv = std::stof(f[5]);
    a.kvOst = std::stof(f[6]);
    a.pv = std::stof(f[12]);
    a.minijob = std::stof(f[15]);
    zeilen.push_back(a);
  }
  return zeilen;
}

// The official row in force in `monat` of `jahr`.
const Amtlich* inKraft(const std::vector<Amtlich>& zeilen, int jahr, int monat) {
  const Amtlich* treffer = nullptr;
  for (const Amtlich& a : zeilen) {
    if (a.jahr == jahr && a.monat <= monat) treffer = &a;
  }
  return treffer;
}

// A window with the year tables filled for the month, not started.
struct Jahrfenster {
  Startumgebung u;
  Verdienst& v;
  Jahrfenster() : v(u.bauen()) {}

  void zeitraum(int jahrescode, int monat, int neuland = 0, int land = 3) {
    u.z.regeln.Jahrescode = jahrescode;
    u.z.regeln.RechenMonat = monat;
    u.z.fall.Neuland = neuland;
    u.z.fall.BundeslandIndex = land;
    rules::SVTabellenFuellen(u.z.regeln.SVTabellen, monat);
    v.WerteCashOrdnen(jahrescode);
  }
};

TEST(Jahreswerte, StimmenMitDenAmtlichenWertenUeberein) {
  const std::vector<Amtlich> amtlich = amtlicheWerte();
  ASSERT_GT(amtlich.size(), 20u);
  for (int jahr = 2006; jahr <= 2026; ++jahr) {
    for (const int monat : {1, 6, 7, 9, 10, 12}) {
      SCOPED_TRACE(std::to_string(jahr) + "-" + std::to_string(monat));
      const Amtlich* a = inKraft(amtlich, jahr, monat);
      ASSERT_NE(a, nullptr);
      for (const int neuland : {0, 1}) {
        Jahrfenster j;
        j.zeitraum(jahr - 1900, monat, neuland, 3);
        const fall::RegelWerte& r = j.u.z.regeln;
        EXPECT_FLOAT_EQ(r.BBGRente, neuland == 0 ? a->rvWest : a->rvOst);
        EXPECT_FLOAT_EQ(r.BBGArbeitslos, neuland == 0 ? a->rvWest : a->rvOst);
        EXPECT_FLOAT_EQ(r.BBGKranken, neuland == 0 ? a->kv : a->kvOst);
        EXPECT_FLOAT_EQ(r.BBGPflege, neuland == 0 ? a->kv : a->kvOst);
        // The mini-job limit of the month (520 from October 2022).
        EXPECT_FLOAT_EQ(r.GeringGrenze, a->minijob);
        // The care rate of the period, 2006-2023 (from July 2023: 3.4).
        if (jahr <= 2023) {
          EXPECT_FLOAT_EQ(r.PVSatz, a->pv);
        }
        EXPECT_EQ(r.PauschSteuerSatz, 20);
        EXPECT_FLOAT_EQ(r.SonderausgabenPauschbetrag, 36.0f);
      }
    }
  }
}

TEST(Jahreswerte, VersicherungspflichtgrenzeUndMahlzeitwert) {
  struct Zeile {
    int jahr;
    const char* label24;
    std::int64_t mahlzeit;  // ten-thousandths; -1 = unchanged
  };
  const Zeile zeilen[] = {
      {2006, "3.937,50  €", -1},     {2008, "4.012,50  €", -1},      {2009, "4.050,00  €", 27300},
      {2010, "4.162,50  €", 28000},  {2011, "4.125,00  €", 28300},   {2021, "5.362,50  €", 34700},
      {2022, "5.362,50  €", 35700},  {2023, "5.550,00  €", 38000},   {2024, "5.775,00  €", 41300},
      {2025, "6.150,00  €", 44000},  {2026, "6.450,00  €", 45700},
  };
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.jahr);
    Jahrfenster j;
    j.u.z.regeln.SachbezugMahlzeit = Currency::fromRaw(11111);
    j.zeitraum(z.jahr - 1900, 5);
    EXPECT_EQ(j.v.Label24.caption(), z.label24);
    EXPECT_EQ(j.u.z.regeln.SachbezugMahlzeit, Currency::fromRaw(z.mahlzeit < 0 ? 11111 : z.mahlzeit));
  }
}

TEST(Jahreswerte, SteuerwerteNurFuer2006Bis2023) {
  Jahrfenster j;
  j.zeitraum(123, 3);
  const fall::RegelWerte& r = j.u.z.regeln;
  EXPECT_FLOAT_EQ(r.GrundfreibetragJahr, 10908.0f);  // § 32a EStG 2023
  EXPECT_EQ(r.KinderfreibetragJeElternteil, 4476);
  EXPECT_FLOAT_EQ(r.SoliSatz, 5.5f);
  EXPECT_FLOAT_EQ(r.PVSatz, 3.05f);
  // 2024-2026 keep the values of the last year set.
  j.u.z.regeln.PVSatz = 3.6f;
  j.zeitraum(125, 3);
  EXPECT_FLOAT_EQ(r.GrundfreibetragJahr, 10908.0f);
  EXPECT_FLOAT_EQ(r.PVSatz, 3.6f);
  // 2008: the care rate follows the month.
  j.zeitraum(108, 6);
  EXPECT_FLOAT_EQ(r.PVSatz, 1.7f);
  j.zeitraum(108, 7);
  EXPECT_FLOAT_EQ(r.PVSatz, 1.95f);
  // The limits follow the shared year code, not the argument.
  j.u.z.regeln.Jahrescode = 126;
  j.v.WerteCashOrdnen(110);
  EXPECT_EQ(j.v.Label24.caption(), "6.450,00  €");
  EXPECT_FLOAT_EQ(r.GrundfreibetragJahr, 8004.0f);
}

TEST(Jahreswerte, BerlinImOstenUndKnappschaft) {
  // 2000: the health ceilings of West and East still differed.
  Jahrfenster j;
  j.zeitraum(100, 1, 1, 0);  // Berlin in the new states' list
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGKranken, 6450.0f);
  EXPECT_EQ(j.v.Label21.caption(), "6.450,00 DM");
  j.zeitraum(100, 1, 1, 3);  // Sachsen
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGKranken, 5325.0f);
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGRente, 7100.0f);

  j.u.z.fall.KnappschaftVersichert = 1;
  j.zeitraum(126, 1, 0, 3);
  const rules::SVTabellen& t = j.u.z.regeln.SVTabellen;
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGRente, t.BBGRente(126, 0, 1));
  EXPECT_GT(j.u.z.regeln.BBGRente, 8450.0f);
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGArbeitslos, 8450.0f);  // the miners' fund has no own unemployment ceiling
}

TEST(Jahreswerte, JahreAusserhalbDerTabellenAendernNichts) {
  Jahrfenster j;
  j.zeitraum(126, 3);
  const fall::RegelWerte vorher = j.u.z.regeln;
  for (const int jahr : {0, 90, 127, -5, 32767}) {
    j.v.WerteCashOrdnen(jahr);
    EXPECT_FLOAT_EQ(j.u.z.regeln.BBGRente, vorher.BBGRente);
  }
  j.u.z.fall.Neuland = 7;  // a region no table holds
  j.v.WerteCashOrdnen(126);
  EXPECT_FLOAT_EQ(j.u.z.regeln.BBGKranken, vorher.BBGKranken);
}

TEST(Jahreswerte, KommendesJahrAusDenEinstellungen) {
  Jahrfenster j;
  Startumgebung::ini(j.u.programmIni(),
                     "[folgender Zeitraum]\nKVA=4000\nRVN=1234567\nRVB=\nGVA=abc\nKNAPA=7000\nHKFB=6000\nSOL=\n"
                     "[Kammerbeitrag]\nProzent=0,2\nab=500\nmaximal=30\n");
  j.u.z.programm.Einstellungsordner = j.u.orte.Programmordner.string();
  rules::SVTabellenFuellen(j.u.z.regeln.SVTabellen, 1);
  j.v.KommendesJahrLesen();
  const rules::SVTabellen& t = j.u.z.regeln.SVTabellen;
  EXPECT_EQ(j.u.z.programm.IniPfad, j.u.programmIni().string());
  EXPECT_FLOAT_EQ(t.BBGKranken(107, 0), 4000.0f);
  EXPECT_FLOAT_EQ(t.BBGPflege(107, 0), 4000.0f);
  EXPECT_FLOAT_EQ(t.BBGRente(107, 1, 0), 123456.0f);  // six characters taken
  EXPECT_FLOAT_EQ(t.BBGArbeitslos(107, 1), 123456.0f);
  EXPECT_FLOAT_EQ(t.RVSatz(107), 0.0f);                // empty reads as 0
  EXPECT_FLOAT_EQ(t.GeringGrenze(107, 0, 0), 400.0f);  // not a number: the default
  EXPECT_FLOAT_EQ(t.BBGRente(107, 0, 1), 7000.0f);
  EXPECT_FLOAT_EQ(t.AVSatz(107), 6.5f);
  EXPECT_EQ(j.u.z.einstellungen.VorgabeKinderfreibetrag, "6000");
  EXPECT_EQ(j.u.z.einstellungen.SoliVorgabeFolgezeitraum, "0");
  EXPECT_EQ(j.u.z.einstellungen.VorgabeKVSatz, "13,5");
  EXPECT_FLOAT_EQ(j.u.z.einstellungen.KammerbeitragVorgabe[0], 0.2f);
  EXPECT_FLOAT_EQ(j.u.z.einstellungen.KammerbeitragVorgabe[1], 500.0f);
  EXPECT_FLOAT_EQ(j.u.z.einstellungen.KammerbeitragMaxVorgabe, 30.0f);

  // The next fill of the tables writes the statutory 2007 values again.
  rules::SVTabellenFuellen(j.u.z.regeln.SVTabellen, 1);
  EXPECT_FLOAT_EQ(t.BBGKranken(107, 0), 3562.5f);
}

}  // namespace
}  // namespace mv::mainwindow
