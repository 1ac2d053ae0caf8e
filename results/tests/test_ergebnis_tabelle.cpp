// The table model the window, the chart and the printouts read: its cells in
// both views, the amounts they show, and the way back to the employee view.
#include "results/ergebnis_tabelle.h"

#include <gtest/gtest.h>

#include "results/tests/ergebnis_beispiel.h"

namespace mv::results {
namespace {

using testing::Euro;

Ergebnistabelle Tabelle(const testing::Beispielfall& b) {
  return Ergebnistabelle(b.uebergabe, b.zustand.fall, b.bausteine, "Gruppenunfall:", rules::Waehrungsanzeige{126, 0});
}

TEST(Ergebnistabelle, AnsichtWechselnUndZurueck) {
  const testing::Beispielfall b = testing::ErgebnisBeispiel();
  Ergebnistabelle t = Tabelle(b);
  ASSERT_TRUE(t.arbeitnehmerSicht());
  EXPECT_EQ(t.AnsichtTag(), "1");
  const Ergebnistabelle an = t;
  EXPECT_EQ(t.Vorher(19).Text(), b.uebergabe.ErgebnisVorher[19].Text);
  EXPECT_EQ(t.Nachher(29).Text(), Euro(11500)) << "new company pension: conversion and subsidy";
  EXPECT_EQ(t.Nachher(28).Betrag, b.uebergabe.ErgebnisNachher[27].Betrag - b.uebergabe.ErgebnisVorher[27].Betrag);
  EXPECT_EQ(t.Beschriftung(30), "Gruppenunfall:");
  EXPECT_FALSE(t.Vorher(28).belegt);
  EXPECT_EQ(t.Vorher(28).Text(), "");

  t.AnsichtWechseln();
  EXPECT_EQ(t.AnsichtTag(), "0");
  for (int zeile = 9; zeile <= 19; ++zeile) {
    const auto k = static_cast<std::size_t>(zeile);
    EXPECT_EQ(t.Vorher(zeile).Text(), rules::BetragMitWaehrung(b.uebergabe.AGSichtVorher[k], {126, 0})) << zeile;
    EXPECT_EQ(t.Nachher(zeile).Text(), rules::BetragMitWaehrung(b.uebergabe.AGSichtNachher[k], {126, 0})) << zeile;
  }
  for (int zeile : {26, 27}) {
    EXPECT_FALSE(t.Vorher(zeile).belegt) << zeile;
    EXPECT_FALSE(t.Nachher(zeile).belegt) << zeile;
  }
  EXPECT_EQ(t.Nachher(28).Betrag, t.PersonalkostenAenderung());
  EXPECT_EQ(t.Beschriftung(17), "Sonstige AG-Kosten:");
  EXPECT_EQ(t.Beschriftung(19), "Personalkosten:");
  EXPECT_EQ(t.BeschriftungNettoPlus(), "Personalkostenauswirkung:");
  // Rows outside the employer block stay as they were.
  EXPECT_EQ(t.Nachher(6), an.Nachher(6));
  EXPECT_EQ(t.Nachher(29), an.Nachher(29));

  t.AnsichtWechseln();
  for (int zeile = 0; zeile < kTabellenZeilen; ++zeile) {
    EXPECT_EQ(t.Vorher(zeile), an.Vorher(zeile)) << zeile;
    EXPECT_EQ(t.Nachher(zeile), an.Nachher(zeile)) << zeile;
  }
  EXPECT_EQ(t.Beschriftung(17), "sonst Be-, Abzüge:") << "the window's caption after a switch back";
  EXPECT_EQ(t.Beschriftung(19), an.Beschriftung(19));
  EXPECT_EQ(t.BeschriftungNettoPlus(), an.BeschriftungNettoPlus());
}

// The employer amounts are exact to four decimals; every cell and every
// difference is what the captions show, so a statement's sums agree with
// its printed lines.
TEST(Ergebnistabelle, ZellenHaltenDenGezeigtenBetrag) {
  testing::Beispielfall b = testing::ErgebnisBeispiel();
  b.uebergabe.AGSichtVorher[19] = Currency::fromRaw(10000049);   // 1.000,0049 shows 1.000,00
  b.uebergabe.AGSichtNachher[19] = Currency::fromRaw(12345650);  // 1.234,5650 shows 1.234,57
  b.uebergabe.AGSichtNachher[13] = Currency::fromRaw(-3250050);  // -325,005 shows -325,01
  Ergebnistabelle t = Tabelle(b);
  EXPECT_EQ(t.PersonalkostenAenderung(), Currency::fromRaw(2345700));
  t.AnsichtWechseln();
  EXPECT_EQ(t.Vorher(19).Betrag, Currency::fromRaw(10000000));
  EXPECT_EQ(t.Nachher(19).Text(), Euro(123457));
  EXPECT_EQ(t.Nachher(13).Betrag, Currency::fromRaw(-3250100));
  EXPECT_EQ(t.Nachher(28).Text(), Euro(23457));
}

TEST(Ergebnistabelle, KammerbeitragUndWaehrungDesLaufs) {
  testing::Beispielfall b = testing::ErgebnisBeispiel();
  EXPECT_FALSE(Tabelle(b).Vorher(20).belegt) << "no chamber contribution, no row";
  b.uebergabe.KammerbeitragNachher = Currency::fromRaw(58000);
  Ergebnistabelle t = Tabelle(b);
  EXPECT_EQ(t.Vorher(20).Text(), Euro(0)) << "a contribution after only still shows the row before";
  EXPECT_EQ(t.Nachher(20).Text(), Euro(580));

  // The run's rows keep the run's currency text (a DM year).
  b.uebergabe.Anzeige = rules::Waehrungsanzeige{101, 0};
  t = Tabelle(b);
  EXPECT_EQ(t.Vorher(0).Text(), rules::BetragMitWaehrung(b.uebergabe.ErgebnisVorher[0].Betrag, {101, 0}));
  EXPECT_EQ(t.Vorher(0).Text().substr(t.Vorher(0).Text().size() - 3), " DM");
}

}  // namespace
}  // namespace mv::results
