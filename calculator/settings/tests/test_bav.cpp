// The support-fund sub-dialog: what it writes into the company-pension tab
// for each route, its texts by year, its hints and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "calculator/settings/tests/op_testumgebung.h"

namespace mv::rechner::test {
namespace {

// Opens the route's sub-dialog from tab 6, enters `betrag` and takes it over.
Op& Uebernehmen(OpTest& t, int route, const std::string& betrag) {
  // The script is set before the click because `FakeFenster::BAVZeigen` runs it during the click.
  // `Befehl1[1]` takes the amount over; without it, the fake clicks `Befehl1[0]` instead.
  Op& op = t.zeigen(6);
  t.fenster.imBAVDialog = [betrag](BAVDialog& d) {
    d.BAVwert.setText(betrag);
    d.Befehl1[1].click();
  };
  // `route` picks the button, and with it the sub-dialog's route.
  op.bav.Befehl3[static_cast<std::size_t>(route)].click();
  return op;
}

// A route-0 amount of 400 in 2026 gives a deduction of -400, a tax-free amount of 400, an SV-free
// amount capped at 338 and `BAVWeg` 1.
TEST(BAVDialog, UnterstuetzungskasseBis4Prozent) {
  OpTest t(Fall(2026));
  Op& op = Uebernehmen(t, 0, "400");
  EXPECT_EQ(op.bav.SonstAbzug[1].text(), "-400");
  EXPECT_EQ(t.f().NettoBeAbzug[1], -400);
  EXPECT_EQ(op.bav.BenennungAbzug[1].text(), "Beitrag U-Kasse:");
  EXPECT_EQ(op.bav.SteuerFrei2.text(), "400");
  EXPECT_EQ(op.bav.SVFrei2.text(), "338");
  EXPECT_EQ(op.bav.Combo1.text(), "U-Kasse");
  EXPECT_EQ(t.f().BAVWeg, 1);
  EXPECT_EQ(t.fenster.bavTitel, "Arbeitnehmerfinanzierte Unterstützungskasse");
  EXPECT_EQ(t.fenster.bavHoehe, 4445);  // enlarged: the 4 % lines show
}

TEST(BAVDialog, TexteNachRouteUndJahr) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(6);
  const BAVDialog u(op, 0);
  EXPECT_EQ(u.Bezeichnung1[4].caption(), "Im Jahr  2026:  338  €  pro Monat");
  EXPECT_TRUE(u.Bezeichnung1[3].visible());
  EXPECT_EQ(u.Bezeichnung1[2].caption(), "Monatliche Zahlung in €");
  EXPECT_NE(u.Bezeichnung1[0].caption().find(" (ab 2005 angepaßt durch Alterseinkünftegesetz)"), std::string::npos);
  EXPECT_TRUE(u.Label1.visible());
  const BAVDialog kasse(op, 2);
  EXPECT_EQ(kasse.Titel(), "Pensionskasse");
  EXPECT_NE(kasse.Bezeichnung1[1].caption().find("bis 4% der BBG (+4056  €)"), std::string::npos);
  const BAVDialog laz(op, 1);
  EXPECT_EQ(laz.Titel(), "Zahlung auf ein Lebensarbeitszeit-Konto");
  EXPECT_EQ(laz.HoeheTwips(), BAVDialog::kDesignHoeheTwips);
  EXPECT_FALSE(laz.Bezeichnung1[3].visible());

  OpTest alt(Fall(2001));
  Op& op2 = alt.zeigen(6);
  const BAVDialog dm(op2, 0);
  EXPECT_EQ(dm.Bezeichnung1[2].caption(), "Monatliche Zahlung in DM");
  EXPECT_FALSE(dm.Label1.visible());
  EXPECT_FALSE(dm.vergroessert());
}

// The working-time account frees the whole amount from both tax and SV, and the decimal comma
// stays as typed.
TEST(BAVDialog, LebensarbeitszeitkontoGanz) {
  OpTest t(Fall(2020));
  Op& op = Uebernehmen(t, 1, "1234,5");
  EXPECT_EQ(op.bav.SteuerFrei2.text(), "1234,5");
  EXPECT_EQ(op.bav.SVFrei2.text(), "1234,5");
  EXPECT_EQ(op.bav.Combo1.text(), "LAZ-Konto");
  EXPECT_EQ(op.bav.BenennungAbzug[1].text(), "Auf Lebensarbeitszeit-Konto:");
}

// In 2003, route 2 keeps 250 tax-free, with an overhang of 46 (250 - 204) and an SV-free amount of
// 204. Route 3 caps the tax-free amount itself at 204 and leaves no overhang.
TEST(BAVDialog, PensionskasseUndPensionsfonds2003) {
  {
    OpTest t(Fall(2003));
    Op& op = Uebernehmen(t, 2, "250");
    EXPECT_EQ(op.bav.SteuerFrei2.text(), "250");
    EXPECT_FLOAT_EQ(t.f().PensionskasseUeberhang, 46);
    EXPECT_EQ(op.bav.SVFrei2.text(), "204");
    EXPECT_EQ(t.f().BAVWeg, 3);
  }
  {
    OpTest t(Fall(2003));
    Op& op = Uebernehmen(t, 3, "250");
    EXPECT_EQ(op.bav.SteuerFrei2.text(), "204");
    EXPECT_EQ(t.f().PensionskasseUeberhang, 0);
    EXPECT_EQ(op.bav.SVFrei2.text(), "204");  // filled by the derivation after closing
  }
}

// In 2010, `ZusatzSchalter[0]` set raises route 2's tax-free amount to 370; without it, the amount
// stays at 220, the same as the SV-free cap.
TEST(BAVDialog, Pensionskasse2010MitUndOhneZusageNach2004) {
  {
    OpTest t(Fall(2010));
    t.z().merker.ZusatzSchalter[0] = 1;
    Op& op = Uebernehmen(t, 2, "400");
    EXPECT_EQ(op.bav.SteuerFrei2.text(), "370");
    EXPECT_EQ(op.bav.SVFrei2.text(), "220");
  }
  {
    OpTest t(Fall(2010));
    Op& op = Uebernehmen(t, 2, "400");
    EXPECT_EQ(op.bav.SteuerFrei2.text(), "220");  // no commitment after 2004: no additional amount
  }
}

// An empty amount resets an earlier U-Kasse setting to the defaults: zero amounts, the default
// labels, "normal" and `BAVWeg` 0.
TEST(BAVDialog, LeeresFeldSetztZurueck) {
  auto z = Fall(2026);
  z.fall.BAVWeg = 1;
  z.fall.NettoBeAbzug[1] = -200;
  z.fall.AbzugName2 = "Beitrag U-Kasse:";
  z.fall.SteuerfreiName = "steuerfrei:";
  z.fall.SteuerFrei2Betrag = 200;
  OpTest t(z);
  Op& op = Uebernehmen(t, 0, "");
  EXPECT_EQ(op.bav.SonstAbzug[1].text(), "0");
  EXPECT_EQ(op.bav.BenennungAbzug[1].text(), "Netto-Be-/Abzug 2:");
  EXPECT_EQ(op.bav.SteuFreiBen.text(), "davon steuerfrei im Monat:");
  EXPECT_EQ(op.bav.SteuerFrei2.text(), "0");
  EXPECT_EQ(op.bav.SVFrei2.text(), "0");
  EXPECT_EQ(op.bav.Combo1.text(), "normal");
  EXPECT_EQ(t.f().BAVWeg, 0);
}

TEST(BAVDialog, HinweiseZurUnterstuetzungskasse) {
  struct Fall {
    const char* name;
    int jahr;
    double brutto;
    const char* betrag;
    int warnungen;
    int meldungen;
  };
  // 2026: compulsory-insurance limit 6450 a month (§ 6 Abs. 6 SGB V).
  for (const Fall& c : {Fall{"unter die Pflichtgrenze", 2026, 6500, "100", 0, 1},
                        Fall{"bleibt darüber", 2026, 6600, "100", 0, 0},
                        Fall{"auch ohne Warnungen", 2026, 6500, "100", -1, 1},
                        Fall{"mehr als 10 % vor 2005", 2004, 1000, "150", 0, 1},
                        Fall{"mehr als 10 % ohne Warnungen", 2004, 1000, "150", -1, 0},
                        Fall{"mehr als 10 % ab 2005", 2005, 1000, "150", 0, 0}}) {
    // In 2026, 6500 - 100 = 6400 falls below 6450, while 6600 - 100 = 6500 stays above it. Even
    // with `OhneWarnungen` at -1 this hint still appears. In 2004, 150 of 1000 is 15 %, and that
    // hint is dropped with -1 and is not given from 2005 on.
    SCOPED_TRACE(c.name);
    auto z = test::Fall(c.jahr);
    z.fall.BruttoMonat = c.brutto;
    z.fall.OhneWarnungen = c.warnungen;
    OpTest t(z);
    Uebernehmen(t, 0, c.betrag);
    ASSERT_EQ(static_cast<int>(t.dialoge.messages.size()), c.meldungen);
    if (c.meldungen == 1) {
      EXPECT_EQ(t.dialoge.messages[0].title, "Bitte beachten!");
    }
  }
}

// A value that is not a number keeps the sub-dialog open, gives one correction message and leaves
// `BAVWeg` at 0. The key filter drops '-' and passes ','.
TEST(BAVDialog, KeineZahlWirdAbgewiesen) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(6);
  bool offenNachEingabe = false;
  t.fenster.imBAVDialog = [&](BAVDialog& d) {
    d.BAVwert.setText("12a");  // pasted past the key filter
    d.Befehl1[1].click();
    offenNachEingabe = !d.geschlossen();
  };
  op.bav.Befehl3[0].click();
  EXPECT_TRUE(offenNachEingabe);
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].title, "Eingabe korrigieren!");
  EXPECT_EQ(t.f().BAVWeg, 0);
  EXPECT_EQ(BAVDialog::TasteFiltern('-'), 0);
  EXPECT_EQ(BAVDialog::TasteFiltern(','), ',');
}

// Without a click on `Befehl1[1]`, the fake cancels, so nothing is written.
TEST(BAVDialog, AbbrechenAendertNichts) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(6);
  t.fenster.imBAVDialog = [](BAVDialog& d) { d.BAVwert.setText("300"); };  // then "&Abbrechen"
  op.bav.Befehl3[0].click();
  EXPECT_EQ(t.f().BAVWeg, 0);
  EXPECT_EQ(op.bav.SonstAbzug[1].text(), "0");
}

}  // namespace
}  // namespace mv::rechner::test
