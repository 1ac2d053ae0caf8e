// The church-tax table of the states by state and year, and the values each
// reader takes from it: the main window's state choice (the rates of 2001
// on), the engine's reset (the rates of 2000), the engine's year switch and
// minimum church tax (by the year). Expected values are the states' figures,
// written out here, not read from the table.
#include "rules/kirchensteuer_laender.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/eingaberegeln.h"

namespace mv::rules {
namespace {

struct Zeile {
  const char* name;
  int neuland;
  int land;
  int jahrescode;
  // The table in the year: rate on the wage tax, flat rate, minimum church tax.
  float hebesatz;
  float pauschal;
  float mindest;
  // The main window's values for that year.
  float fensterSatz;
  float fensterPauschal;
  float fensterMindest;
  float kappung;
  bool kammer;
  // The reset's values (rates of 2000; Baden-Württemberg's flat rate by the year).
  float resetHebesatz;
  float resetPauschal;
};

// clang-format off
const Zeile kZeilen[] = {
    // Baden-Württemberg: the flat-rate ladder 7 / 6.5 / 6 / 5.5, the minimum until 2014.
    {"bw2004",  0, 0, 104, 8, 7,    0.30f, 8, 7,    0.30f, 3.5f, false, 8, 7},
    {"bw2005",  0, 0, 105, 8, 6.5f, 0.30f, 8, 6.5f, 0.30f, 3.5f, false, 8, 6.5f},
    {"bw2010",  0, 0, 110, 8, 6.5f, 0.30f, 8, 6.5f, 0.30f, 3.5f, false, 8, 6.5f},
    {"bw2011",  0, 0, 111, 8, 6,    0.30f, 8, 6,    0.30f, 3.5f, false, 8, 6},
    {"bw2014",  0, 0, 114, 8, 6,    0.30f, 8, 6,    0.30f, 3.5f, false, 8, 6},
    {"bw2015NoMinimum", 0, 0, 115, 8, 6, 0,  8, 6,  0.30f, 3.5f, false, 8, 6},
    {"bw2017",  0, 0, 117, 8, 6,    0,     8, 6,    0.30f, 3.5f, false, 8, 6},
    {"bw2018",  0, 0, 118, 8, 5.5f, 0,     8, 5.5f, 0.30f, 3.5f, false, 8, 5.5f},
    {"bw2000Dm", 0, 0, 100, 8, 7,   0.60f, 8, 7,    0.60f, 3.5f, false, 8, 7},
    {"bayern",  0, 1, 126, 8, 7,    0,     8, 7,    0,     0,    false, 8, 7},
    {"berlinWest", 0, 2, 126, 9, 5, 0,     9, 5,    0,     3,    false, 9, 5},
    // Bremen and Hamburg: 8 % up to 2000, 9 % from 2001; the reset keeps 8 %.
    {"bremen2000", 0, 3, 100, 8, 7, 0,     9, 7,    0,     3,    true,  8, 7},
    {"bremen2001", 0, 3, 101, 9, 7, 0,     9, 7,    0,     3,    true,  8, 7},
    {"hamburg2000", 0, 4, 100, 8, 4.5f, 0.60f, 9, 4, 0.60f, 3,   false, 8, 4.5f},
    {"hamburg2001", 0, 4, 101, 9, 4, 0.60f, 9, 4,   0.60f, 3,    false, 8, 4.5f},
    {"hamburg2026", 0, 4, 126, 9, 4, 0.30f, 9, 4,   0.30f, 3,    false, 8, 4.5f},
    {"hessen2001Dm", 0, 5, 101, 9, 7, 0.30f, 9, 7,  0.30f, 4,    false, 9, 7},
    {"hessen2026", 0, 5, 126, 9, 7, 0.15f, 9, 7,    0.15f, 4,    false, 9, 7},
    {"niedersachsen2014", 0, 6, 114, 9, 6, 0.30f, 9, 6, 0.30f, 3.5f, false, 9, 6},
    {"niedersachsen2015", 0, 6, 115, 9, 6, 0, 9, 6,  0.30f, 3.5f, false, 9, 6},
    {"nrw",     0, 7, 126, 9, 7,    0,     9, 7,    0,     4,    false, 9, 7},
    {"rlp",     0, 8, 126, 9, 7,    0,     9, 7,    0,     4,    false, 9, 7},
    {"saarland", 0, 9, 126, 9, 7,   0,     9, 7,    0,     4,    true,  9, 7},
    // Schleswig-Holstein: flat rate 7 % up to 2000, 6 % from 2001; the reset keeps 7 %.
    {"sh2000",  0, 10, 100, 9, 7,   0.60f, 9, 6,    0.60f, 3.5f, false, 9, 7},
    {"sh2001",  0, 10, 101, 9, 6,   0.60f, 9, 6,    0.60f, 3.5f, false, 9, 7},
    {"sh2026",  0, 10, 126, 9, 6,   0.30f, 9, 6,    0.30f, 3.5f, false, 9, 7},
    // New states: 9 %, flat rate 5 %.
    {"berlinOst", 1, 0, 126, 9, 5,  0,     9, 5,    0,     3,    false, 9, 5},
    {"brandenburg", 1, 1, 126, 9, 5, 0,    9, 5,    0,     3,    false, 9, 5},
    {"mvDm",    1, 2, 101, 9, 5,    0,     9, 5,    0,     0,    false, 9, 5},
    {"mvEuro",  1, 2, 102, 9, 5,    0.30f, 9, 5,    0.30f, 0,    false, 9, 5},
    {"sachsenDm", 1, 3, 101, 9, 5,  0.60f, 9, 5,    0.60f, 3.5f, false, 9, 5},
    {"sachsenAnhalt", 1, 4, 126, 9, 5, 0.30f, 9, 5, 0.30f, 3.5f, false, 9, 5},
    {"thueringen", 1, 5, 126, 9, 5, 0.30f, 9, 5,    0.30f, 3.5f, false, 9, 5},
};
// clang-format on

TEST(KirchensteuerLaender, EveryReaderGetsItsValuesByStateAndYear) {
  for (const Zeile& z : kZeilen) {
    SCOPED_TRACE(z.name);
    const KirchensteuerLand& land = KirchensteuerLandDaten(z.neuland, z.land);
    EXPECT_EQ(Jahreswert(land.Hebesatz, z.jahrescode), z.hebesatz);
    EXPECT_EQ(Jahreswert(land.PauschalSatz, z.jahrescode), z.pauschal);
    EXPECT_EQ(MindestkirchensteuerImJahr(land, z.jahrescode), z.mindest);
    EXPECT_EQ(land.KappungSatz, z.kappung);
    EXPECT_EQ(land.Kammerbeitrag, z.kammer);

    const KirchenLandwerte fenster = KirchenwerteLand(z.neuland, z.land, z.jahrescode);
    EXPECT_EQ(fenster.KirchensteuerSatz, z.fensterSatz);
    EXPECT_EQ(fenster.KirchensteuersatzPauschal, z.fensterPauschal);
    EXPECT_EQ(fenster.Mindestkirchensteuer, z.fensterMindest);
    EXPECT_EQ(fenster.KappungSatz, z.kappung);
    EXPECT_EQ(fenster.Kammerbeitrag, z.kammer);

    // The reset: the rates of 2000, Baden-Württemberg's flat rate by the year.
    const bool nachJahr = z.neuland == 0 && z.land == kLandBadenWuerttemberg;
    EXPECT_EQ(Jahreswert(land.Hebesatz, 100), z.resetHebesatz);
    EXPECT_EQ(Jahreswert(land.PauschalSatz, nachJahr ? z.jahrescode : 100), z.resetPauschal);
  }
}

TEST(KirchensteuerLaender, OnlySchleswigHolsteinKeepsTheSecondMinimum) {
  EXPECT_EQ(KirchenwerteLand(0, 10, 101).MindestkirchensteuerAlt, 0.6);
  EXPECT_EQ(KirchenwerteLand(0, 10, 126).MindestkirchensteuerAlt, 0.3);
  EXPECT_EQ(KirchenwerteLand(0, 4, 126).MindestkirchensteuerAlt, 0);
}

TEST(KirchensteuerLaender, StatesOutsideTheListsAreRefused) {
  EXPECT_THROW(KirchensteuerLandDaten(0, 11), std::out_of_range);
  EXPECT_THROW(KirchensteuerLandDaten(1, 6), std::out_of_range);
  EXPECT_THROW(KirchensteuerLandDaten(2, 0), std::out_of_range);
  EXPECT_THROW(KirchenwerteLand(0, -1, 126), std::out_of_range);
  EXPECT_EQ(KirchensteuerLandSuchen(1, -1), nullptr);
}

}  // namespace
}  // namespace mv::rules
