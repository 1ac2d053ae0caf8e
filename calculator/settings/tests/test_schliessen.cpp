// "&Schließen": the checks in their order with their exact messages, what a
// stop leaves written, the hand-over into the case and the one calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/settings/tests/op_testumgebung.h"
#include "platform/number_text.h"

namespace mv::rechner::test {
namespace {

// MitEinmalzahlung builds a case for the given year and month with a one-off payment and a monthly
// gross. The default gross of 3000 and month 6 serve every test that varies only year and payment.
engine::LohnZustand MitEinmalzahlung(int jahr, float betrag, double brutto = 3000, int monat = 6) {
  auto z = Fall(jahr, monat);
  z.fall.EinmalzahlungMonat = betrag;
  z.fall.BruttoMonat = brutto;
  return z;
}

TEST(OpSchliessen, OhneBeanstandungWirdUebernommenUndEinmalGerechnet) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(0);
  op.sonst1.GeldVorteil.setText("250,5");
  op.bav.SonstAbzug[0].setText("-40");
  op.einmal.SVtage.setText("150");
  op.bav.BenennungAbzug[0].setText("Vorschuss \"Mai\"");
  // With nothing to object to, the close shows no message, unloads and hides. "250,5" is read with
  // a decimal comma and shown as "250,50  €", and "-40" goes into NettoBeAbzug[0] unchanged.
  op.Befehl1.click();
  EXPECT_TRUE(t.dialoge.messages.empty());
  EXPECT_TRUE(op.entladen());
  EXPECT_FALSE(op.sichtbar());
  EXPECT_FLOAT_EQ(t.f().GeldwerterVorteil, 250.5f);
  EXPECT_EQ(t.motor.vorteilsGeld, "250,50  €");
  EXPECT_EQ(t.f().NettoBeAbzug[0], -40);
  EXPECT_EQ(t.f().SVTageBisher, 150);
  // The double quotes typed into the name are stored as single quotes.
  EXPECT_EQ(t.f().AbzugName1, "Vorschuss 'Mai'");
  EXPECT_EQ(t.f().DatenGeaendert, 1);
  EXPECT_EQ(t.motor.monatsgeber, std::vector<int>{6});
  EXPECT_EQ(t.motor.hBildlauf1Werte.back(), 146);
  EXPECT_EQ(t.motor.neuberechnungen, 1);
  EXPECT_EQ(t.f().VorjahresKVSatz[0], t.f().KVSatz);  // "AltKV" 0 takes the current rate
}

// A check that stops: its message, and that the dialog stays open.
struct Halt {
  const char* name;
  // fall builds a fresh starting case for each row, so no row inherits the state of another.
  std::function<engine::LohnZustand()> fall;
  // eingabe is empty where the case alone triggers the stop, and the loop checks it before
  // calling.
  std::function<void(Op&)> eingabe;
  // The single message shown must equal this text exactly.
  std::string meldung;
};

TEST(OpSchliessen, PruefungenHaltenMitIhrerMeldung) {
  const std::vector<Halt> faelle = {
      {"2003: Einmalzahlung 150 gehört zum Brutto", [] { return MitEinmalzahlung(2003, 150); }, {},
       "Sonderzahlungen bis 150,00  € sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"},
      {"2001: 300 DM", [] { return MitEinmalzahlung(2001, 300); }, {},
       "Sonderzahlungen bis 300,00 DM sind direkt dem Brutto zuzurechnen! Bitte Löschen und dem Brutto zurechnen!"},
      {"DV aus Einmalzahlung ohne Einmalzahlung",
       [] {
         auto z = Fall(2010);
         z.fall.DVNeuesRecht = 1;
         z.fall.DVSchalter[0] = 0;
         return z;
       },
       {}, "Keine Einmalzahlung angegeben, die für Direktversicherung erforderlich ist, bitte korrigieren!"},
      {"DV bei kurzfristiger Beschäftigung", [] { return Fall(2010); },
       [](Op& op) {
         op.sonst1.Kurzfrist.setValue(1);
         op.bav.DirektVers.setText("100");
       },
       "Bei kurzfristger Beschäftigung ist Direktversicherung nicht möglich! Bitte korrigieren!"},
      {"Versorgungsbezüge über dem Brutto", [] { return Fall(2010); },
       [](Op& op) { op.versorgung.Versorgung.setText("3500"); },
       "Versorgungsbezüge größer als Bruttobezüge! Bitte korrigieren!"},
      {"Versorgungsbezüge ohne ersten Versorgungsbezug", [] { return Fall(2010); },
       [](Op& op) { op.versorgung.Versorgung.setText("500"); },
       "Feld für erstmaligen Versorgungsbezug darf nicht leer sein! Bitte korrigieren!"},
      {"Einmalzahlung reicht nicht für die DV",
       [] {
         auto z = MitEinmalzahlung(2010, 100);
         z.fall.DVNeuesRecht = 1;
         z.fall.DVSchalter[0] = 0;
         return z;
       },
       [](Op& op) { op.bav.DirektVers.setText("200"); },
       "Einmalzahlung reicht für Zahlung in Direktversicherung nicht aus, bitte korrigieren!"},
  };
  for (const Halt& c : faelle) {
    SCOPED_TRACE(c.name);
    OpTest t(c.fall());
    Op& op = t.zeigen(0);
    if (c.eingabe) c.eingabe(op);
    // Messages left over from opening the dialog or from entering values are cleared, so only what
    // the close itself produces is counted.
    t.dialoge.messages.clear();
    op.Befehl1.click();
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text, c.meldung);
    EXPECT_FALSE(op.entladen());
    EXPECT_TRUE(op.sichtbar());
    // A stop keeps the model loaded and visible and never starts a recalculation.
    EXPECT_EQ(t.motor.neuberechnungen, 0);
  }
}

TEST(OpSchliessen, GrenzenDerEinmalzahlungVor2004) {
  struct Fall {
    int jahr;
    float betrag;
    bool halt;
  };
  // In 2003 the row with exactly 150 stops, 149.99 stops and 150.01 passes, so payments up to and
  // including 150 must be added to the gross. In 2004 a payment of 100 passes, so the rule is not
  // applied that year.
  for (const Fall& c : {Fall{2003, 150.01f, false}, Fall{2003, 149.99f, true}, Fall{2004, 100, false}}) {
    SCOPED_TRACE(c.betrag);
    OpTest t(MitEinmalzahlung(c.jahr, c.betrag));
    Op& op = t.zeigen(1);
    op.Befehl1.click();
    EXPECT_EQ(op.entladen(), !c.halt);
  }
}

TEST(OpSchliessen, EinHaltNachSchritt7LaesstDiesenGeschrieben) {
  // Month 4, exact method, 121 days: at most 120. Steps 3 and 7 stay written.
  auto z = MitEinmalzahlung(2021, 500, 3000, 4);
  z.fall.EinmalzahlungVariante = 1;
  OpTest t(z);
  Op& op = t.zeigen(0);
  // With EinmalzahlungVariante 1 in month 4 the limit is 4 × 30 = 120 days, so 121 stops.
  op.einmal.SVtage.setText("121");
  op.bav.SonstAbzug[2].setText("-15");
  op.einmal.SteuBisher.setText("9000");
  op.Befehl1.click();
  ASSERT_EQ(t.dialoge.messages.size(), 1u);
  EXPECT_EQ(t.dialoge.messages[0].text, "Anzahl der SV-Tage zu hoch, maximal 120 (30 pro Monat) möglich! Bitte korrigieren!");
  // The stop moves to tab 1 and puts the focus on the SV days field.
  EXPECT_EQ(op.Tab(), 1);
  EXPECT_EQ(op.fokus().feld, &op.einmal.SVtage);
  EXPECT_EQ(t.f().NettoBeAbzug[2], -15);
  // The rejected 121 stays in the case and is not rolled back.
  EXPECT_EQ(t.f().SVTageBisher, 121);
  EXPECT_EQ(t.f().SteuerbruttoBisher, Currency{});  // step 9 not reached
  // The month 4 reached the engine before the stop, yet DatenGeaendert stays 0 because a stopped
  // close does not set it.
  EXPECT_EQ(t.motor.monatsgeber, std::vector<int>{4});
  EXPECT_EQ(t.f().DatenGeaendert, 0);
}

TEST(OpSchliessen, MaerzklauselErlaubtDieTageDesVorjahres) {
  auto z = MitEinmalzahlung(2021, 500, 3000, 3);
  z.fall.EinmalzahlungVariante = 1;
  z.fall.Maerzklausel = -1;
  OpTest t(z);
  Op& op = t.zeigen(1);
  // In month 3 with Maerzklausel -1, 200 days pass although 3 × 30 = 90, because the days of the
  // previous year are allowed.
  op.einmal.SVtage.setText("200");
  op.Befehl1.click();
  EXPECT_TRUE(t.dialoge.messages.empty());
  EXPECT_TRUE(op.entladen());
  EXPECT_EQ(t.f().SVTageBisher, 200);
}

TEST(OpSchliessen, ErsterVersorgungsbezugFokussiertDasFeld) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(0);
  op.versorgung.Versorgung.setText("500");
  op.Befehl1.click();
  // A missing first pension payment moves to tab 4, sets the title "Versorgung" and focuses
  // JanVBezug.
  EXPECT_EQ(op.Tab(), 4);
  EXPECT_EQ(op.Titel(), "Versorgung");
  EXPECT_EQ(op.fokus().feld, &op.versorgung.JanVBezug);
  // Before 2006 the field is not shown: the dialog stays on the tab.
  OpTest alt(Fall(2004));
  Op& op2 = alt.zeigen(0);
  op2.versorgung.Versorgung.setText("500");
  op2.Befehl1.click();
  EXPECT_EQ(op2.Tab(), 4);
  // In 2004 only the tab changes and no field receives the focus.
  EXPECT_EQ(op2.fokus().feld, nullptr);
}

TEST(OpSchliessen, Uebergangsbereich) {
  // Paragraphs in this message are separated by \r. Amounts carry a thousands dot and two spaces
  // before the euro sign.
  const std::string unter =
      "Die Summe von Bruttoentgelt plus Einmalzahlung liegt mit 1.200,00  € unter dem Grenzwert für den "
      "Übergangsbereich (Gleitzone) von 1.300,00  €\rDaher müssen Sie den Gesamtbetrag von 1.200,00  € als "
      "Bruttoentgelt eingeben und keine separate Einmalzahlung! Die Gesamtzahlung unterliegt den Regeln des "
      "Übergangsbereichs!\rDas Programm berechnet dann die Sozialabgaben korrekt. Leider wird die Lohnsteuer "
      "jedoch nicht korrekt berechnet. Dieser Programmfehler wird nicht korrigiert werden!";
  {
    // 1000 gross + 200 payment = 1200, below the 2021 limit of 1300. The close shows an
    // information notice, clears the payment in the case and in the field, sets GleitzoneAnwenden
    // to -1 and still unloads.
    OpTest t(MitEinmalzahlung(2021, 200, 1000));
    Op& op = t.zeigen(0);
    op.Befehl1.click();
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text, unter);
    EXPECT_EQ(t.dialoge.messages[0].title, "Wichtiger Hinweis");
    EXPECT_EQ(t.dialoge.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(t.f().EinmalzahlungMonat, 0);
    EXPECT_EQ(t.f().GleitzoneAnwenden, -1);
    EXPECT_EQ(op.einmal.EinMalZahl.text(), "0");
    EXPECT_TRUE(op.entladen());
  }
  {
    // 1200 + 200 = 1400, above 1300. The notice sets GleitzoneAnwenden to 0 and keeps the payment
    // of 200.
    OpTest t(MitEinmalzahlung(2021, 200, 1200));
    Op& op = t.zeigen(0);
    op.Befehl1.click();
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    EXPECT_EQ(t.dialoge.messages[0].text,
              "Die Summe von Bruttoentgelt plus vorher vereinbarter Einmalzahlung liegt mit 1.400,00  € über dem "
              "Grenzwert\rfür den Übergangsbereich (Gleitzone) von 1.300,00  €\rDaher wird die Gleitzone nicht "
              "angewendet!\rIst eine Sonderzahlung nicht absehbar gewesen, erfolgt eine andere Berechnung, die "
              "jedoch vom Programm leider nicht unterstützt wird.");
    EXPECT_EQ(t.f().GleitzoneAnwenden, 0);
    EXPECT_EQ(t.f().EinmalzahlungMonat, 200);
  }
}

TEST(OpSchliessen, ObergrenzeDesUebergangsbereichsNachJahr) {
  // A gross just below the limit and a payment of 100 lift the sum above
  // it: the message names the limit of the period.
  struct Fall {
    const char* name;
    int jahr;
    int monat;
    int alt;
    double grenze;
  };
  // Each row uses gross = limit - 50, so adding 100 lands 50 above the limit. For 2023 that is
  // 1950 + 100 = 2050 against 2000. The limit can change within a year (June 2019 850, July 2019
  // 1300; September 2022 1300, October 2022 1600). In 2013, GleitzoneAltAktiv 1 keeps 800 where
  // 850 would apply.
  for (const Fall& c : {Fall{"2012", 2012, 6, 0, 800}, Fall{"2013 altes Recht", 2013, 6, 1, 800},
                        Fall{"2013", 2013, 6, 0, 850}, Fall{"Juni 2019", 2019, 6, 0, 850},
                        Fall{"Juli 2019", 2019, 7, 0, 1300}, Fall{"September 2022", 2022, 9, 0, 1300},
                        Fall{"Oktober 2022", 2022, 10, 0, 1600}, Fall{"2023", 2023, 6, 0, 2000}}) {
    SCOPED_TRACE(c.name);
    auto z = MitEinmalzahlung(c.jahr, 100, c.grenze - 50, c.monat);
    z.fall.GleitzoneAltAktiv = c.alt;
    OpTest t(z);
    Op& op = t.zeigen(0);
    op.Befehl1.click();
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    // The expected limit is formatted with the same vb::Format "Standard" call plus two spaces and
    // €. Only the fragment after "(Gleitzone) von" is matched, not the whole message.
    const std::string grenze = vb::Format(c.grenze, "Standard") + "  €";
    EXPECT_NE(t.dialoge.messages[0].text.find("(Gleitzone) von " + grenze), std::string::npos)
        << t.dialoge.messages[0].text;
  }
  // Both bounds are strict: a gross exactly at the limit gets no message.
  OpTest t(MitEinmalzahlung(2023, 100, 2000));
  t.zeigen(0).Befehl1.click();
  EXPECT_TRUE(t.dialoge.messages.empty());
}

TEST(OpSchliessen, UebergabeDerOptionen) {
  struct Fall {
    const char* name;
    int jahr;
    std::function<void(Op&)> eingabe;
    std::function<void(OpTest&)> pruefen;
  };
  // ArbGebTeil option 3 yields 39 in 2001 and 30 in 2002, so the same option maps to a different
  // amount depending on the year.
  const std::vector<Fall> faelle = {
      {"Arbeitgeberanteil Option 3 in 2001: 39 DM", 2001, [](Op& op) { op.vermoegen.ArbGebTeil.select(3); },
       [](OpTest& t) { EXPECT_EQ(t.f().VWLArbeitgeberAnteil, 39); }},
      {"Arbeitgeberanteil Option 3 in 2002: 30 €", 2002, [](Op& op) { op.vermoegen.ArbGebTeil.select(3); },
       [](OpTest& t) { EXPECT_EQ(t.f().VWLArbeitgeberAnteil, 30); }},
      {"anderer Wert: der eingegebene Betrag", 2020,
       [](Op& op) {
         // VermLeist option 4 makes the larger shares selectable. ArbGebTeil option 7 takes the
         // amount typed into Text1 instead of a fixed one.
         op.vermoegen.VermLeist.select(4);
         op.vermoegen.ArbGebTeil.select(7);
         op.vermoegen.Text1.setText("13");
       },
       [](OpTest& t) {
         EXPECT_EQ(t.f().VWLArbeitgeberAnteil, 13);
         EXPECT_TRUE(t.motor.vlSichtbar);
         EXPECT_EQ(t.motor.vl, "(13,00)");  // contained in the gross
       }},
      {"Arbeitgeberanteil zusätzlich zum Brutto", 2020,
       [](Op& op) {
         op.vermoegen.VermLeist.select(4);
         op.vermoegen.ArbGebTeil.select(7);
         op.vermoegen.Text1.setText("13");
         // Enthalten option 1 changes the display from "(13,00)" to "13,00+".
         op.vermoegen.Enthalten.select(1);
       },
       [](OpTest& t) { EXPECT_EQ(t.motor.vl, "13,00+"); }},
      {"pauschale Kirchensteuer Option 5: 7 %", 2020, [](Op& op) { op.kirche.PauKir.select(5); },
       [](OpTest& t) { EXPECT_EQ(t.f().KirchensteuersatzPauschal, 7); }},
      {"Option 0 ab 2001: 4 %", 2020, [](Op& op) { op.kirche.PauKir.select(0); },
       [](OpTest& t) { EXPECT_EQ(t.f().KirchensteuersatzPauschal, 4); }},
      {"Kappung 3,5 % und Hebesatz 8 %", 2020,
       [](Op& op) {
         // Kappung option 3 gives 3.5 % and Hebesatz option 0 gives 8 %. With church tax switched
         // off in the next row, the same option 0 gives 0.
         op.kirche.Kappung.select(3);
         op.kirche.Hebesatz.select(0);
       },
       [](OpTest& t) {
         EXPECT_FLOAT_EQ(t.f().KappungSatz, 3.5f);
         EXPECT_EQ(t.f().KirchensteuerHebesatz, 8);
       }},
      {"ohne Kirchensteuerpflicht: Hebesatz 0", 2020,
       [](Op& op) {
         op.kirche.Kirchensteuerpflichtig.setValue(0);
         op.kirche.Hebesatz.select(0);
       },
       [](OpTest& t) { EXPECT_EQ(t.f().KirchensteuerHebesatz, 0); }},
      {"kurzfristig ohne DV: 25 %", 2020, [](Op& op) { op.sonst1.Kurzfrist.setValue(1); },
       [](OpTest& t) { EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 25); }},
      {"2006 DV nach § 40b: 20 %", 2006, [](Op& op) { op.bav.DirektVers.setText("100"); },
       [](OpTest& t) {
         // In 2006 a direct insurance of 100 under the old rule is taxed flat at 20 %, and all 100
         // count as flat-taxed. With AltNeu 1 and DirektArt 1 the flat rate is 0.
         EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 20);
         EXPECT_EQ(t.f().DVBeitrag, 100);
         EXPECT_EQ(t.z().lauf.DVBeitragPauschal, 100);
       }},
      {"2006 DV nach § 3 Nr. 63: 0 %", 2006,
       [](Op& op) {
         op.bav.AltNeu.select(1);
         op.bav.DirektArt.select(1);
         op.bav.DirektVers.setText("100");
       },
       [](OpTest& t) { EXPECT_EQ(t.z().parameter.PauschSteuerSatz, 0); }},
      {"DV über der Grenze: pauschal nur bis 146", 2010, [](Op& op) { op.bav.DirektVers.setText("200"); },
       [](OpTest& t) { EXPECT_EQ(t.z().lauf.DVBeitragPauschal, 146); }},
      {"Insolvenzgeldumlage 2010 ohne Befreiung", 2010, [](Op& op) { op.sonst1.InsoChk.setValue(1); },
       [](OpTest& t) { EXPECT_FLOAT_EQ(t.f().InsolvenzUmlageSatz, 0.41f); }},
      {"Insolvenzgeldumlage 2010 befreit", 2010, [](Op&) {},
       [](OpTest& t) { EXPECT_EQ(t.f().InsolvenzUmlageSatz, 0); }},
      {"Insolvenzgeldumlage 2011", 2011, [](Op& op) { op.sonst1.InsoChk.setValue(1); },
       [](OpTest& t) { EXPECT_EQ(t.f().InsolvenzUmlageSatz, 0); }},
      {"Neue Bundesländer", 2020, [](Op& op) { op.sv.NeueLaender.setValue(1); },
       [](OpTest& t) { EXPECT_EQ(t.f().Neuland, 1); }},
      {"Steuerfreie Beträge", 2020,
       [](Op& op) {
         op.bav.SteuerFrei.setText("44");
         op.bav.Steuerfrei3.setText("12,5");
       },
       [](OpTest& t) {
         EXPECT_EQ(t.f().SteuerfreiAnteil, 44);
         EXPECT_EQ(t.f().Steuerfrei3Betrag, 12.5f);
       }},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    OpTest t(test::Fall(c.jahr));
    Op& op = t.zeigen(0);
    c.eingabe(op);
    op.Befehl1.click();
    // Every row must close without a stop. On failure the last message is printed to show which
    // check held.
    ASSERT_TRUE(op.entladen()) << (t.dialoge.messages.empty() ? "" : t.dialoge.messages.back().text);
    c.pruefen(t);
  }
}

TEST(OpSchliessen, KeineZahlWirdAbgewiesenNichtsGeschrieben) {
  struct Fall {
    const char* name;
    // feld returns a reference into the Op of the current row, because each row builds its own
    // OpTest.
    std::function<TextBox&(Op&)> feld;
    const char* text;
    // tab is the tab the close must switch to when it rejects that field.
    int tab;
  };
  const std::vector<Fall> faelle = {
      {"geldwerter Vorteil", [](Op& op) -> TextBox& { return op.sonst1.GeldVorteil; }, "1,2,3", 5},
      {"SV-Tage zu groß für eine ganze Zahl", [](Op& op) -> TextBox& { return op.einmal.SVtage; }, "99999", 1},
      {"Kammerbeitrag", [](Op& op) -> TextBox& { return op.sonst1.KammBei; }, "x", 5},
      {"Mindestkirchensteuer", [](Op& op) -> TextBox& { return op.kirche.MiniBeKir; }, "0,3a", 2},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    OpTest t(test::Fall(2020));
    Op& op = t.zeigen(0);
    op.sonst1.GeldVorteil.setText("1");  // would be written on success
    TextBox& feld = c.feld(op);
    feld.setText(c.text);
    // The case is copied before the close, so the test can show that a rejected number leaves even
    // the valid GeldVorteil unwritten.
    const engine::LohnFall vorher = t.f();
    op.Befehl1.click();
    ASSERT_EQ(t.dialoge.messages.size(), 1u);
    // The message quotes the rejected text in double quotes.
    EXPECT_NE(t.dialoge.messages[0].text.find(std::string("\"") + c.text + "\""), std::string::npos);
    EXPECT_EQ(t.dialoge.messages[0].title, "Eingabe korrigieren!");
    EXPECT_EQ(op.Tab(), c.tab);
    EXPECT_EQ(op.fokus().feld, &feld);
    EXPECT_FALSE(op.entladen());
    EXPECT_EQ(t.f().GeldwerterVorteil, vorher.GeldwerterVorteil);
    EXPECT_EQ(t.f().DatenGeaendert, 0);
    // Nothing reaches the engine: unlike the 121-day stop, monatsgeber stays empty, so the number
    // checks run before the month is handed over.
    EXPECT_TRUE(t.motor.monatsgeber.empty());
    EXPECT_EQ(t.motor.neuberechnungen, 0);
  }
}

TEST(OpSchliessen, LeeresMindestkirchensteuerFeldGiltAlsNull) {
  OpTest t(Fall(2020));
  Op& op = t.zeigen(2);
  // An empty minimum church tax field counts as 0 and lets the close pass, whereas "0,3a" in the
  // same field stops it.
  op.kirche.MiniBeKir.setText("");
  op.Befehl1.click();
  EXPECT_TRUE(op.entladen());
  EXPECT_EQ(t.f().Mindestkirchensteuer, 0);
}

}  // namespace
}  // namespace mv::rechner::test
