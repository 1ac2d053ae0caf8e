// Link texts, the line protocol's rules, and the handling of a linked gross,
// tax class and child count on a real engine.
#include <gtest/gtest.h>

#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/verknuepfung.h"
#include "platform/fake_ports.h"
#include "platform/number_text.h"

namespace mv::calc {
namespace {

// LinkZerlegen splits only at the first '!': "a|t!i!x" gives topic "a|t" and item "i!x". "a|t"
// gives the item " ", and "nichts" is refused.
TEST(Verknuepfung, LinkTextSplitAtTheFirstExclamationMark) {
  const auto a = LinkZerlegen("a|t!i!x");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->thema, "a|t");
  EXPECT_EQ(a->element, "i!x");
  const auto b = LinkZerlegen("a|t");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->thema, "a|t");
  EXPECT_EQ(b->element, " ");
  EXPECT_FALSE(LinkZerlegen("nichts"));
  EXPECT_EQ(LinkText("SteuernDDE"), "brevanto|Form1!SteuernDDE");
}

// Only the text "1" turns the service on; a missing setting, "-1" and the empty text leave it off.
TEST(Verknuepfung, ServiceIsOffUnlessTheSettingSaysExactlyOne) {
  EXPECT_FALSE(DienstEingeschaltet(std::nullopt));
  EXPECT_FALSE(DienstEingeschaltet(std::string("-1")));
  EXPECT_FALSE(DienstEingeschaltet(std::string("")));
  EXPECT_TRUE(DienstEingeschaltet(std::string("1")));
}

// An engine on year code 124, month 6 and tax class 1, calculated once so that the items have
// values before any request.
struct Motor {
  engine::Lohn lohn;
  FakeUserDialogs dialoge;
  engine::LohnFormular formular{lohn, engine::FormularDienste{&dialoge, {}, nullptr}};
  MotorVerknuepfung items{formular, &dialoge};
  Motor() {
    lohn.fall().Jahrescode = 124;
    lohn.fall().RechenMonat = 6;
    lohn.fall().AktSteuerklasse = 1;
    formular.Option3D1.select(124 - 92);
    formular.JetztBerechnen();
  }
};

// Each refusal carries its own NACK reason, while ADVISE and UNADVISE report their item in
// abonniert and abbestellt.
TEST(Verknuepfung, ProtocolReadsItemsRefusesWritesOfReadOnlyItemsAndUnknownRequests) {
  Motor m;
  EXPECT_EQ(Bearbeiten("REQUEST Form1 SteuernDDE", m.items).zeile,
            "DATA Form1 SteuernDDE " + m.lohn.ansicht().SteuernDDE);
  EXPECT_EQ(Bearbeiten("POKE Form1 SteuernDDE 5", m.items).zeile, "NACK nur-lesen");
  EXPECT_EQ(Bearbeiten("POKE Form1 DDEKi 5", m.items).zeile, "NACK nur-lesen");
  EXPECT_EQ(Bearbeiten("REQUEST Form2 SteuernDDE", m.items).zeile, "NACK unbekanntes-thema");
  EXPECT_EQ(Bearbeiten("REQUEST Form1 Passwort", m.items).zeile, "NACK unbekanntes-element");
  EXPECT_EQ(Bearbeiten("EXECUTE Form1 [Beenden]", m.items).zeile, "NACK nicht-unterstuetzt");
  EXPECT_EQ(Bearbeiten("REQUEST Form1 ../x", m.items).zeile, "NACK ungueltiger-name");
  EXPECT_EQ(Bearbeiten("POKE Form1 DDE 1\x01", m.items).zeile, "NACK ungueltiger-wert");
  // A line of 600 characters is refused as too long before it is parsed.
  EXPECT_EQ(Bearbeiten(std::string(600, 'A'), m.items).zeile, "NACK zeile-zu-lang");
  const Antwort abo = Bearbeiten("ADVISE Form1 DDESoli", m.items);
  EXPECT_EQ(abo.abonniert.value_or(""), "DDESoli");
  EXPECT_EQ(Bearbeiten("UNADVISE Form1 DDESoli", m.items).abbestellt.value_or(""), "DDESoli");
}

// "3456,78" is split into 3456 on the euro input and 78 on the cent input, marks the data changed
// and starts exactly one calculation run.
TEST(Verknuepfung, LinkedGrossKeepsItsCentsAndRecalculates) {
  Motor m;
  const auto laeufe = m.lohn.laufZaehler();
  EXPECT_EQ(Bearbeiten("POKE Form1 DDE 3456,78", m.items).zeile, "ACK");
  EXPECT_EQ(m.formular.GeldEingabe.value(), 3456);
  EXPECT_EQ(m.formular.PfgEingabe.value(), 78);
  EXPECT_DOUBLE_EQ(m.lohn.fall().BruttoMonat, 3456.78);
  EXPECT_EQ(m.lohn.laufZaehler(), laeufe + 1);
  EXPECT_EQ(m.lohn.fall().DatenGeaendert, 1);
  EXPECT_EQ(m.lohn.ansicht().SteuernDDE, vb::DoubleText(m.lohn.lauf().LohnsteuerWert));
  EXPECT_GT(m.lohn.lauf().LohnsteuerWert, 0);

  // 30000.99: on the bars, no message.
  m.items.BruttoUebernehmen("30000,99");
  EXPECT_EQ(m.formular.GeldEingabe.value(), 30000);
  EXPECT_EQ(m.formular.PfgEingabe.value(), 99);
  EXPECT_TRUE(m.dialoge.messages.empty());

  // 30001: the scroll-bar warning, the bars stay, the gross is computed as entered.
  m.items.BruttoUebernehmen("30001");
  ASSERT_EQ(m.dialoge.messages.size(), 1u);
  EXPECT_EQ(m.dialoge.messages[0].text, "Bei Betätigung des Reglers springt der eingegebene Wert zurück!");
  EXPECT_EQ(m.formular.GeldEingabe.value(), 30000);
  EXPECT_DOUBLE_EQ(m.lohn.fall().BruttoMonat, 30001);
  EXPECT_EQ(m.lohn.ergebnis().ErgebnisBrutto.Text, "30.001,00  €");

  // 99999.99 accepted (with the warning), anything larger refused and nothing changed.
  m.items.BruttoUebernehmen("99999,99");
  EXPECT_DOUBLE_EQ(m.lohn.fall().BruttoMonat, 99999.99);
  // The run count is taken just before the refused value, to show that 100000 starts no
  // calculation.
  const auto laeufeVorher = m.lohn.laufZaehler();
  m.items.BruttoUebernehmen("100000");
  EXPECT_EQ(m.dialoge.messages.back().text, "Maximal ist Eingabe von 99.999,99  € möglich!!");
  EXPECT_EQ(m.dialoge.messages.back().title, "Brutto-Einkommen");
  EXPECT_DOUBLE_EQ(m.lohn.fall().BruttoMonat, 99999.99);
  EXPECT_EQ(m.lohn.laufZaehler(), laeufeVorher);

  // The messages come again at every linked change.
  const auto meldungen = m.dialoge.messages.size();
  // The same refused value sent again gives a new message; repeats are not suppressed.
  m.items.BruttoUebernehmen("100000");
  EXPECT_EQ(m.dialoge.messages.size(), meldungen + 1);
}

// Texts are limited to 1..6, and halves round to even: "0" gives 1, "7" gives 6, "2,5" gives 2 and
// "3,5" gives 4. Both the case and the tax class box must agree.
TEST(Verknuepfung, LinkedTaxClassIsRoundedToEvenAndLimited) {
  struct Fall {
    const char* text;
    int klasse;
  };
  for (const Fall& c : {Fall{"0", 1}, Fall{"7", 6}, Fall{"2,5", 2}, Fall{"3,5", 4}, Fall{"5", 5}}) {
    // A fresh engine for each case, so no case starts from the class the one before it set.
    Motor m;
    m.items.SteuerklasseUebernehmen(c.text);
    EXPECT_EQ(m.lohn.fall().AktSteuerklasse, c.klasse) << c.text;
    EXPECT_EQ(m.formular.Steuerklasse.selected(), c.klasse) << c.text;
  }
  Motor m;
  m.items.SteuerklasseUebernehmen("3");
  const auto laeufe = m.lohn.laufZaehler();
  m.items.SteuerklasseUebernehmen("");  // unchanged, but applied again
  EXPECT_EQ(m.lohn.fall().AktSteuerklasse, 3);
  EXPECT_GT(m.lohn.laufZaehler(), laeufe);
}

// The child count is written into the MehrKind box as given, and a REQUEST reads that box's text
// back unchanged.
TEST(Verknuepfung, LinkedChildCountGoesThroughTheChildBox) {
  Motor m;
  EXPECT_EQ(Bearbeiten("POKE Form1 MehrKind 1,5", m.items).zeile, "ACK");
  EXPECT_EQ(m.formular.MehrKind.text(), "1,5");
  EXPECT_EQ(Bearbeiten("REQUEST Form1 MehrKind", m.items).zeile, "DATA Form1 MehrKind 1,5");
}

}  // namespace
}  // namespace mv::calc
