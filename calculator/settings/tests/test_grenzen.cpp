// Tax-free company-pension limits by year, checked against the statutes'
// own formulas (§ 40b and § 3 Nr. 63 EStG, § 1 SvEV) applied to the official
// pension ceilings of the reference data, and the derivation of the tab's
// tax-free fields from them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/settings/op_grenzen.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner {
namespace {

// Monthly West pension ceiling of each year from January, as published.
std::map<int, double> OffizielleRentengrenzen() {
  // Reads the reference CSV from the source tree; a missing file leaves the map empty, which the
  // size check in the first test catches.
  std::ifstream datei(std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/sv-years.csv");
  std::map<int, double> werte;
  std::string zeile;
  while (std::getline(datei, zeile)) {
    // Skips blank lines, '#' comment lines and the header row, which starts with "year".
    if (zeile.empty() || zeile[0] == '#' || zeile.rfind("year", 0) == 0) continue;
    std::stringstream s(zeile);
    std::string jahr, abMonat, waehrung, west;
    std::getline(s, jahr, ',');
    std::getline(s, abMonat, ',');
    std::getline(s, waehrung, ',');
    std::getline(s, west, ',');
    // Only rows valid from month 1 count, so each year keeps its January value even when a later
    // row of the same year changes it.
    if (abMonat == "1") werte[std::stoi(jahr)] = std::stod(west);
  }
  return werte;
}

rules::SVTabellen Tabellen() {
  rules::SVTabellen t;
  rules::SVTabellenFuellen(t, 1);
  return t;
}

// For each reference year from 2002, BAVGrenzenDesJahres takes the year as a code from 1900 (126
// for 2026) and must return the ceiling as W, 4 % of it as G and the addition as Z.
TEST(BAVGrenzen, VierProzentUndZusatzbetragJedesJahrAusDerOffiziellenGrenze) {
  const auto offiziell = OffizielleRentengrenzen();
  ASSERT_GE(offiziell.size(), 25u);
  const rules::SVTabellen t = Tabellen();
  for (const auto& [jahr, w] : offiziell) {
    if (jahr < 2002) continue;
    SCOPED_TRACE(jahr);
    const BAVGrenzwerte g = BAVGrenzenDesJahres(t, jahr - 1900, 0);
    EXPECT_EQ(g.W, w);
    // G is floored to whole euros: in 2010, floor(0.04 × W) = 220.
    EXPECT_EQ(g.G, std::floor(0.04 * w));  // social-insurance free (§ 1 Abs. 1 Nr. 9 SvEV)
    // § 3 Nr. 63 EStG: 4 % of the ceiling plus 1800 € a year from 2005; from
    // 2018 8 % of the ceiling, so the addition is another 4 %.
    const double zusatz = jahr < 2018 ? 150.0 : 0.04 * w;
    // DOUBLE_EQ, since from 2018 Z is 0.04 × W without rounding.
    EXPECT_DOUBLE_EQ(g.Z, zusatz);
    const double steuerfrei = jahr < 2018 ? 0.04 * w + 150 : 0.08 * w;
    // DVGrenze3Nr63 with 0 gives the whole monthly tax-free limit and with 1 the addition alone,
    // both rounded to whole euros: in 2010, 220 + 150 = 370 and 150.
    EXPECT_EQ(DVGrenze3Nr63(0, g), static_cast<int>(std::lround(steuerfrei)));
    EXPECT_EQ(DVGrenze3Nr63(1, g), static_cast<int>(std::lround(zusatz)));
  }
}

TEST(BAVGrenzen, Paragraf40bMonatsgrenze) {
  // 3000 DM a year until 1995, 3408 DM 1996-2001, 1752 € from 2002 (§ 40b Abs. 2 EStG).
  struct Fall {
    int jahr;
    int grenze;
  };
  // The cases sit on both sides of each change: 1995 and 1996, then 2001 and 2002.
  for (const Fall& c : {Fall{1992, 250}, Fall{1995, 250}, Fall{1996, 284}, Fall{2001, 284}, Fall{2002, 146},
                        Fall{2010, 146}, Fall{2026, 146}}) {
    SCOPED_TRACE(c.jahr);
    EXPECT_EQ(DVGrenze40b(c.jahr - 1900), c.grenze);
    // Multiplying back must give the yearly amount exactly (250 × 12 = 3000, 284 × 12 = 3408, 146
    // × 12 = 1752), so the monthly value loses nothing to rounding.
    EXPECT_EQ(DVGrenze40b(c.jahr - 1900) * 12, c.jahr < 1996 ? 3000 : c.jahr < 2002 ? 3408 : 1752);
  }
}

TEST(BAVGrenzen, BeispieleDerJahre2010Und2026) {
  const rules::SVTabellen t = Tabellen();
  const BAVGrenzwerte g2010 = BAVGrenzenDesJahres(t, 110, 0);
  EXPECT_EQ(g2010.G, 220);
  EXPECT_EQ(DVGrenze3Nr63(0, g2010), 370);
  EXPECT_EQ(DVGrenze3Nr63(1, g2010), 150);
  const BAVGrenzwerte g2026 = BAVGrenzenDesJahres(t, 126, 0);
  EXPECT_EQ(g2026.G, 338);
  EXPECT_EQ(g2026.Z, 338);
  EXPECT_EQ(DVGrenze3Nr63(0, g2026), 676);
  // The yearly addition is twelve months of Z: 12 × 338 = 4056 for 2026 and 12 × 150 = 1800 for
  // 2010.
  EXPECT_EQ(ZusatzSteuerfreiJahr(126, g2026.W), 4056);
  EXPECT_EQ(ZusatzSteuerfreiJahr(110, g2010.W), 1800);
}

TEST(BAVGrenzen, Insolvenzgeldumlage) {
  // Insolvenzgeldumlage rates as fixed each year (§ 360 SGB III and the
  // yearly ordinances); none before it was collected with the contributions.
  const std::map<int, float> saetze = {{2008, 0.0f},  {2009, 0.1f},  {2010, 0.41f}, {2011, 0.0f},  {2012, 0.04f},
                                       {2013, 0.15f}, {2014, 0.15f}, {2015, 0.15f}, {2016, 0.12f}, {2017, 0.09f},
                                       {2018, 0.06f}, {2019, 0.06f}, {2020, 0.06f}, {2021, 0.12f}, {2022, 0.09f},
                                       {2023, 0.06f}, {2024, 0.06f}, {2025, 0.15f}, {2026, 0.15f}};
  // The function takes the year code, so each calendar year is shifted by 1900 before the call.
  for (const auto& [jahr, satz] : saetze) EXPECT_FLOAT_EQ(InsolvenzUmlageSatzJahr(jahr - 1900), satz) << jahr;
}

TEST(BAVGrenzen, AllgemeinerKVSatzAb2009) {
  // Before 2009 there is no general rate at all, so the result tests false. In 2009 the rate drops
  // from 14,6 to 14,0 between June and July.
  EXPECT_FALSE(KVGesetzlicherSatz(108, 12, false));
  EXPECT_FLOAT_EQ(*KVGesetzlicherSatz(109, 6, false), 14.6f);
  EXPECT_FLOAT_EQ(*KVGesetzlicherSatz(109, 7, false), 14.0f);
  // With the third argument true, a different series applies: 13,4 in 2010 and 14,0 in 2011.
  EXPECT_FLOAT_EQ(*KVGesetzlicherSatz(110, 1, true), 13.4f);
  EXPECT_FLOAT_EQ(*KVGesetzlicherSatz(111, 1, true), 14.0f);
  EXPECT_FLOAT_EQ(*KVGesetzlicherSatz(126, 1, false), 14.6f);
}

// --- The derivation of the tab's fields --------------------------------------------

DVAnpassungEingaben Eingaben(int jahr) {
  // The tables are built on the first call only and shared by every case built afterwards.
  static const rules::SVTabellen t = Tabellen();
  DVAnpassungEingaben e;
  e.Jahrescode = jahr - 1900;
  e.grenzen = BAVGrenzenDesJahres(t, e.Jahrescode, 0);
  // The base case has the second tax-free amount set; AltesRechtVor2005 clears it to see
  // SVFrei2BetragNull.
  e.SteuerFrei2Betrag = 1;
  return e;
}

// By default a direct insurance under the new law, capped, and not limited to the tax-free part.
DVAnpassungEingaben Direktversicherung(int jahr, double beitrag, int nurSteuerfrei = 0, int begrenzt = 1) {
  DVAnpassungEingaben e = Eingaben(jahr);
  e.DVNeuesRecht = 1;
  e.DVSchalter0 = 1;
  e.DirektVers = beitrag;
  e.NurSteuerfreiDV = nurSteuerfrei;
  e.DVBegrenzungAn = begrenzt;
  return e;
}

DVAnpassungEingaben Weg(int jahr, int weg, double beitrag) {
  DVAnpassungEingaben e = Eingaben(jahr);
  e.BAVWeg = weg;
  // The contribution of the chosen route enters as a negative SonstAbzug1.
  e.SonstAbzug1 = -beitrag;
  return e;
}

TEST(DVAnpassen, DirektversicherungNachParagraf3Nr63) {
  struct Fall {
    const char* name;
    DVAnpassungEingaben e;
    double steuerfrei;
    double svFrei;
  };
  DVAnpassungEingaben zusaetzlich = Direktversicherung(2026, 700);
  zusaetzlich.DVSchalter0 = 0;
  DVAnpassungEingaben alt = Direktversicherung(2026, 700);
  alt.DVNeuesRecht = 0;
  // In 2026, 700 is capped to 676 tax-free (8 %) and 338 SV-free (4 %). Exactly 676 stays uncut.
  // Without the cap all 700 is free, and with DVSchalter0 off or under the old law nothing is.
  const std::vector<Fall> faelle = {
      {"2026 über der Grenze: 8 % steuerfrei, 4 % SV-frei", Direktversicherung(2026, 700), 676, 338},
      {"2026 unter beiden Grenzen", Direktversicherung(2026, 300), 300, 300},
      {"2026 genau an der Grenze wird nicht gekappt", Direktversicherung(2026, 676), 676, 338},
      {"nur steuerfrei: nur der Zusatzbetrag, nichts SV-frei", Direktversicherung(2026, 700, 1), 338, 0},
      {"ohne Begrenzung alles frei", Direktversicherung(2026, 700, 0, 0), 700, 700},
      {"2010: 220 + 150", Direktversicherung(2010, 500), 370, 220},
      {"zusätzlich oder aus Einmalzahlung: nichts", zusaetzlich, 0, 0},
      {"§ 40b: nichts", alt, 0, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    const DVAnpassungErgebnis r = DVAnpassen(c.e);
    EXPECT_DOUBLE_EQ(r.Steuerfrei3, c.steuerfrei);
    EXPECT_DOUBLE_EQ(r.SVFrei3, c.svFrei);
    // A direct insurance alone never fills the second tax-free field.
    EXPECT_FALSE(r.SteuerFrei2);
  }
}

TEST(DVAnpassen, Durchfuehrungswege) {
  struct Fall {
    const char* name;
    DVAnpassungEingaben e;
    std::optional<double> steuerfrei2;
    std::optional<double> svFrei2;
    float ueberhang;
  };
  DVAnpassungEingaben kasse2010 = Weg(2010, 3, 400);
  kasse2010.ZusatzSchalter0 = 1;
  DVAnpassungEingaben kasseMit40b = kasse2010;
  kasseMit40b.DirektVers = 100;
  DVAnpassungEingaben kasseNur = kasse2010;
  kasseNur.NurSteuerfreiKasse = 1;
  DVAnpassungEingaben kasseGenau = Weg(2010, 3, 370);
  kasseGenau.ZusatzSchalter0 = 1;
  // In 2003, G is 204. A Pensionskasse keeps all 250 in the tax-free field, and the overhang of
  // 250 - 204 = 46 goes to flat tax, whereas a Pensionsfonds is cut to 204. A § 40b direct
  // insurance alongside drops the addition, leaving 220 of the 2010 limit of 370.
  const std::vector<Fall> faelle = {
      {"Pensionskasse 2003: ganz im Feld, Überhang pauschal", Weg(2003, 3, 250), 250, 204, 46},
      {"Pensionsfonds 2003: bis G", Weg(2003, 4, 250), 204, 204, 0},
      {"Pensionskasse 2010, Zusage nach 2004", kasse2010, 370, 220, 0},
      {"daneben DV nach § 40b: kein Zusatzbetrag", kasseMit40b, 220, 220, 0},
      {"nur steuerfrei: Zusatzbetrag, SV-pflichtig", kasseNur, 150, 0, 0},
      {"genau an der Grenze wird nicht gekappt", kasseGenau, 370, 220, 0},
      {"U-Kasse: nur SV-frei bis G", Weg(2026, 1, 400), std::nullopt, 338, 0},
      {"LAZ-Konto: keine Felder", Weg(2026, 2, 400), std::nullopt, std::nullopt, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    const DVAnpassungErgebnis r = DVAnpassen(c.e);
    EXPECT_EQ(r.SteuerFrei2, c.steuerfrei2);
    EXPECT_EQ(r.SVFrei2, c.svFrei2);
    // value_or(0) lets an absent overhang compare equal to 0.
    EXPECT_FLOAT_EQ(r.PensionskasseUeberhang.value_or(0), c.ueberhang);
  }
}

TEST(DVAnpassen, SummenpruefungGegenGPlusZ) {
  // 2010: G + Z = 370. A § 3 Nr. 63 direct insurance of 300 by salary waiver
  // and a pension-fund contribution of 300 exceed it together.
  DVAnpassungEingaben e = Direktversicherung(2010, 300);
  e.BAVWeg = 4;
  e.SonstAbzug1 = -300;
  // 300 + 300 = 600 exceeds 370; at 300 + 70 = 370 the sum only reaches the limit and is not
  // flagged.
  EXPECT_TRUE(DVAnpassen(e).SummeZuHoch);
  e.SonstAbzug1 = -70;
  EXPECT_FALSE(DVAnpassen(e).SummeZuHoch);
  // Before 2005 there is no such check.
  DVAnpassungEingaben alt = Weg(2004, 4, 900);
  EXPECT_FALSE(DVAnpassen(alt).SummeZuHoch);
}

TEST(DVAnpassen, AltesRechtVor2005) {
  DVAnpassungEingaben e = Weg(2003, 3, 100);
  e.DVNeuesRecht = 1;
  e.NurSteuerfreiKasse = 1;
  const DVAnpassungErgebnis r = DVAnpassen(e);
  // Before 2005 the result switches both new-law flags off again, whatever the input said.
  EXPECT_EQ(r.DVNeuesRecht, 0);
  EXPECT_EQ(r.NurSteuerfreiKasse, 0);
  EXPECT_FALSE(r.SVFrei2BetragNull);
  e.SteuerFrei2Betrag = 0;
  // The flag follows SteuerFrei2Betrag only: it stays off while the amount is 1 and is set once
  // the amount is 0.
  EXPECT_TRUE(DVAnpassen(e).SVFrei2BetragNull);
}

}  // namespace
}  // namespace mv::rechner
