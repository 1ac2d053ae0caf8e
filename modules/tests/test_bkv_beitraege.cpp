// Contributions on a flat-taxed bKV premium before 2020: the premium grossed
// up by the employee rate, the branches by the position of the gross against
// the ceilings.
#include <gtest/gtest.h>

#include "modules/bkv_beitraege.h"

namespace mv::modules {
namespace {

// 2019 West: KV 14,6 + 0,9 add-on, RV 18,6, AV 2,5, PV 3,05; ceilings 4537,50 and 6700.
BKVSVWerte Werte2019() {
  BKVSVWerte w;
  w.BKVVerrechnungsArt = 1;
  w.BKVAGBeitrag = Currency::fromWhole(20);
  w.Jahrescode = 119;
  w.KVAllgSatz = 14.6f;
  w.KVZusatzbeitrag = 0.9f;
  w.RVSatz = 18.6f;
  w.AVSatz = 2.5f;
  w.PVSatz = 3.05f;
  return w;
}

Currency Beitraege(const BKVSVWerte& w, float brutto, int status = 0) {
  return BKVSVBeitraege(status, brutto, 6700.0f, 4537.5f, w);
}

TEST(BKVSVBeitraege, AllBranchesBelowTheHealthCeiling) {
  // d = (0,9 + 14,6 + 18,6 + 2,5 + 3,05) / 200 = 0,19825; P = 20 / 0,80175 = 24,95.
  // 24,95 x 15,5 % = 3,87; x 18,6 % = 4,64; x 2,5 % = 0,62; x 3,05 % = 0,76.
  EXPECT_EQ(Beitraege(Werte2019(), 3000), Currency::fromRaw(98900));
}

TEST(BKVSVBeitraege, BetweenTheCeilingsOnlyPensionAndUnemployment) {
  // d = (2,5 + 18,6) / 200 = 0,1055; P = 20 / 0,8945 = 22,36; 4,16 + 0,56.
  EXPECT_EQ(Beitraege(Werte2019(), 5000), Currency::fromRaw(47200));
  EXPECT_EQ(Beitraege(Werte2019(), 4537.5f), Currency::fromRaw(47200))
      << "a gross exactly at the health ceiling is liable to pension and unemployment insurance";
}

TEST(BKVSVBeitraege, NothingWithoutALiableFlatTaxedPremium) {
  auto w = Werte2019();
  EXPECT_EQ(Beitraege(w, 6700), Currency{}) << "at the pension ceiling";
  EXPECT_EQ(Beitraege(w, 7000), Currency{}) << "above the pension ceiling";
  EXPECT_EQ(Beitraege(w, 3000, 1), Currency{}) << "managing partner";
  for (int art : {0, 2}) {
    w.BKVVerrechnungsArt = art;
    EXPECT_EQ(Beitraege(w, 3000), Currency{}) << "settlement kind " << art;
  }
}

TEST(BKVSVBeitraege, AddOnShareSaxonyAndChildlessSurchargeChangeTheGrossUp) {
  // Before 2019 the employee paid the whole add-on: d = (1,0 + 7,3 + 9,3 + 1,5 + 1,275) = 0,20375.
  auto w = Werte2019();
  w.Jahrescode = 118;
  w.KVZusatzbeitrag = 1.0f;
  w.RVSatz = 18.6f;
  w.AVSatz = 3.0f;
  w.PVSatz = 2.55f;
  // P = 20 / 0,79625 = 25,12; KV 15,6 % 3,92; RV 4,67; AV 0,75; PV 0,64.
  EXPECT_EQ(BKVSVBeitraege(0, 3000, 6500, 4425, w), Currency::fromRaw(99800));

  // Saxony: the employee's care share is half a point higher; the care
  // contribution itself stays at the full rate.
  auto s = Werte2019();
  s.LandgruppeWahl = 1;
  s.BundeslandIndex = 3;
  // d = 0,19825 + 0,005 = 0,20325; P = 20 / 0,79675 = 25,10; 3,89 + 4,67 + 0,63 + 0,77.
  EXPECT_EQ(Beitraege(s, 3000), Currency::fromRaw(99600));

  auto k = Werte2019();
  k.PVZuschlagPflicht = 1;
  // d = 0,20075; P = 20 / 0,79925 = 25,02; 3,88 + 4,65 + 0,63 + 25,02 x 3,3 % = 0,83.
  EXPECT_EQ(Beitraege(k, 3000), Currency::fromRaw(99900));
}

}  // namespace
}  // namespace mv::modules
