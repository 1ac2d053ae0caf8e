#include <gtest/gtest.h>

#include "results/diagramm_modell.h"

namespace mv::results {
namespace {

Currency Euro(double betrag) { return Currency::fromDouble(betrag); }

struct Achsenfall {
  const char* name;
  Diagrammvorgabe vorgabe;
  double minimum;
  double maximum;
  int striche;
};

// Axis limits from the chart's own examples and from the step tables.
TEST(DiagrammModell, AchsenGrenzen) {
  EffektWerte verlust;  // net loss against savings and reductions
  verlust.nettoPlus = -100;
  verlust.steuerersparnis = 30;
  verlust.svErsparnis = 20;
  verlust.ProzBarlohnminderung = 150;
  verlust.FixBarlohnminderung = 50;
  EffektWerte allesPositiv;
  allesPositiv.nettoPlus = 80;
  allesPositiv.steuerersparnis = 40;
  allesPositiv.svErsparnis = 60;
  allesPositiv.ProzBarlohnminderung = 200;
  EffektWerte nichts;  // a case without any effect: a flat axis, no division by zero
  AGDiagrammWerte ag;
  ag.personalkostenVorher = 4846;
  ag.personalkostenNachher = 4810.74;

  const Achsenfall faelle[] = {
      // v = 1600, step 200, k = Int(1760 / 200) = 8.
      {"auszahlungenGruen", ANDiagramm(1500, 1600, {}), 0, 2000, 11},
      // Step 20, k = 11, top 260; the window moves down by -(Int(50/20)+1)*20 = -60.
      {"lohnverzichtVorher", ANDiagramm(-50, 200, {}), -60, 200, 14},
      // v exactly 3000 is not above 3000: step 200.
      {"grenzeNichtUeberschritten", ANDiagramm(3000, 2000, {}), 0, 3600, 19},
      // m = -100, M = 200, R = 300 (not above 300): step 40, top 360, minimum -120.
      {"effektVerlust", EffektDiagramm(verlust, {}), -120, 480, 16},
      // All positive: m = 0, T1 = 280, R = 280: step 40, top Int(9.1)*40 = 360.
      {"effektPositiv", EffektDiagramm(allesPositiv, {}), 0, 360, 10},
      {"effektLeer", EffektDiagramm(nichts, {}), 0, 0, 1},
      // v = 4846: step 200, k = Int(5330.6 / 200) = 26.
      {"arbeitgeber", AGDiagramm(ag, {}), 0, 5600, 29},
  };
  for (const Achsenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(f.vorgabe.minimum, f.minimum);
    EXPECT_DOUBLE_EQ(f.vorgabe.maximum, f.maximum);
    EXPECT_EQ(f.vorgabe.striche, f.striche);
  }
}

TEST(DiagrammModell, ArbeitnehmerDiagrammFarbeUndKategorien) {
  const Diagrammvorgabe gewinn = ANDiagramm(1500, 1600, {});
  EXPECT_EQ(gewinn.kategorien, (std::vector<std::string>{"vorher", "nachher"}));
  EXPECT_EQ(gewinn.legende, (std::vector<std::string>{"AN-Netto alt", "AN-Netto neu"}));
  ASSERT_EQ(gewinn.serien.size(), 2u);
  EXPECT_EQ(gewinn.serien[0].werte, (std::vector<double>{1500, 0}));
  EXPECT_EQ(gewinn.serien[1].werte, (std::vector<double>{0, 1600}));
  // The green of the original has alpha 0; drawn as it is, the bar would vanish.
  EXPECT_EQ(gewinn.serien[1].farbe, 0xFF00FF00u);
  EXPECT_EQ(ANDiagramm(1600, 1500, {}).serien[1].farbe, kDiagrammRot);
  EXPECT_EQ(ANDiagramm(-50, 200, {}).kategorien[0], "Lohnverzicht");
}

TEST(DiagrammModell, ArbeitgeberDiagrammTeiltPersonalkostenAuf) {
  AGDiagrammWerte w;
  w.gesamtbruttoVorher = 4000;
  w.gesamtbruttoNachher = 3815;
  w.personalkostenVorher = 4846;
  w.personalkostenNachher = 4810.74;
  w.bausteineNachher = Euro(200);
  w.EssSachbezANSach = Euro(20);
  w.sonstigeKostenVorher = 5;
  w.sonstigeKostenNachher = 18.19;
  w.AGSonstKostenDiff = Euro(13.19);
  w.Baustein4Name = "Gruppenunfallversicherung:";

  const Diagrammvorgabe ohne = AGDiagramm(w, {});
  EXPECT_EQ(ohne.legende, (std::vector<std::string>{"GesBrutto", "Neue Lohnbest.", "SV-AG", "div.Ko"}));
  ASSERT_EQ(ohne.serien.size(), 5u);  // the fifth series is drawn with 0
  EXPECT_EQ(ohne.serien[4].werte, (std::vector<double>{0, 0}));
  // Employer social insurance: before 4846 - 4000 - 5; after 4810.74 - 3815 - 180 - 5 - 0 - 13.19.
  EXPECT_DOUBLE_EQ(ohne.serien[2].werte[0], 841);
  EXPECT_NEAR(ohne.serien[2].werte[1], 797.55, 1e-9);
  EXPECT_EQ(ohne.serien[1].werte, (std::vector<double>{0, 180}));
  // 4000 + 841 is not less than 3815 + 797.55: the costs fell, green.
  EXPECT_EQ(ohne.serien[2].farbe, kHellgruen);

  w.GruppenunfallBetrag = Euro(12);
  const Diagrammvorgabe mit = AGDiagramm(w, {});
  ASSERT_EQ(mit.legende.size(), 5u);
  EXPECT_EQ(mit.legende[4], "Gruppenunfallversicherung");
  EXPECT_EQ(mit.serien[4].werte, (std::vector<double>{0, 12}));
  EXPECT_NEAR(mit.serien[2].werte[1], 785.55, 1e-9);
}

TEST(DiagrammModell, EffektDiagrammSerienUndLegende) {
  EffektWerte w;
  w.nettoPlus = 26.57;
  w.steuerersparnis = 63.26;
  w.svErsparnis = 78.55;
  w.FixBarlohnminderung = 200;
  w.WertkontoAN = 10;
  w.BAVANBetrag = 100;
  w.EntgeltumwandlungBetrag = 100;
  const Diagrammvorgabe ohne = EffektDiagramm(w, {});
  EXPECT_EQ(ohne.kategorien, (std::vector<std::string>{"gesamt", "Aufteilung"}));
  EXPECT_EQ(ohne.legende[1], "Lohnabs.");
  ASSERT_EQ(ohne.serien.size(), 6u);
  EXPECT_EQ(ohne.serien[0].werte, (std::vector<double>{26.57, 0}));
  EXPECT_EQ(ohne.serien[1].werte, (std::vector<double>{200, 0}));
  EXPECT_EQ(ohne.serien[2].werte, (std::vector<double>{0, 63.26}));
  EXPECT_EQ(ohne.serien[3].werte, (std::vector<double>{0, 78.55}));
  EXPECT_EQ(ohne.serien[4].werte, (std::vector<double>{10, 0}));
  EXPECT_EQ(ohne.serien[5].werte, (std::vector<double>{100, 0}));

  w.Lohnerhoehung = 50;
  const Diagrammvorgabe mit = EffektDiagramm(w, {});
  EXPECT_EQ(mit.legende[1], "Lohnabs./erh.");
  EXPECT_EQ(mit.serien[1].werte, (std::vector<double>{150, 0}));  // reductions less the increase
}

TEST(DiagrammModell, FuellmusterMachenJedeSerieWeissMitMuster) {
  const Darstellung muster{kGrafikTypVorgabe, true};
  for (const Diagrammvorgabe& vorgabe : {ANDiagramm(1500, 1600, muster), AGDiagramm({}, muster), EffektDiagramm({}, muster)}) {
    for (const DiagrammSerie& s : vorgabe.serien) {
      EXPECT_EQ(s.farbe, kMusterWeiss);
      EXPECT_TRUE(s.muster);
    }
  }
}

TEST(DiagrammModell, StilZyklus) {
  struct Fall {
    int typ;
    int balken;
    int naechster;
  };
  const Fall faelle[] = {{0, 6, 1}, {1, 7, 2}, {2, 9, 3}, {3, 5, 4}, {4, 4, 5}, {5, 1, 0},
                         // A hand-edited settings file: the default style, which cycles on normally.
                         {7, 5, 4}, {-1, 5, 4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    EXPECT_EQ(BalkenTypFuer(f.typ), f.balken);
    EXPECT_EQ(NaechsterGrafikTyp(f.typ), f.naechster);
  }
  EXPECT_EQ(ANDiagramm(1, 2, {5, false}).balkenTyp, 1);
}

}  // namespace
}  // namespace mv::results
