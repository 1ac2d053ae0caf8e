// The input-field rules: key filters, "never empty" and cut-back change
// rules, the fields that store at once, and the rules' assignment to fields.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calculator/settings/op_feldregeln.h"
#include "calculator/settings/tests/op_testumgebung.h"

namespace mv::rechner {
namespace {

// TasteK1 returns the key code it lets through and 0 for a key it swallows, so each expectation is
// either the key itself or 0.
TEST(Feldregeln, TastenfilterK1UndK2) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(TasteK1(c), c);
  // Besides the digits, the key code 8 and both separators pass, so a German amount such as
  // 1.000,5 can be typed into a K1 field.
  for (int c : std::initializer_list<int>{8, ',', '.'}) EXPECT_EQ(TasteK1(c), c);
  // Letters, the minus sign, blanks and the copy, paste and cut shortcuts are swallowed.
  for (int c : std::initializer_list<int>{'a', 'Z', '-', ' ', 3, 22, 24, '+', 'e'}) EXPECT_EQ(TasteK1(c), 0) << c;
  // TasteK2 rewrites the double quote as a single quote rather than swallowing it, which matches
  // NameBereinigen turning "AB" into 'AB' further down.
  EXPECT_EQ(TasteK2('"'), '\'');
  // K2 fields accept letters, the minus sign, blanks and the apostrophe unchanged; only the double
  // quote is rewritten.
  for (int c : std::initializer_list<int>{'a', '-', ' ', '\''}) EXPECT_EQ(TasteK2(c), c);
  // The signed filter passes the minus that K1 swallows and, like K1, swallows a letter.
  EXPECT_EQ(TasteMitVorzeichen('-'), '-');
  EXPECT_EQ(TasteMitVorzeichen('x'), 0);
}

// Each input runs through the four change rules side by side, so one row shows how the rules
// differ on the same text.
TEST(Feldregeln, Aenderungsregeln) {
  // One row: the input and the text each rule must leave in the field.
  struct Fall {
    const char* eingabe;
    const char* c1;
    const char* c2;
    const char* c4;
    const char* vorzeichen;
  };
  // Worked row "12,5x": C1 keeps it, C2 and the signed rule cut back to the leading number 12,5,
  // and C4 gives "0" because the whole text is no number. Every rule turns "" into "0". The signed
  // rule alone keeps a bare minus, as "-0", while C2 drops it.
  const std::vector<Fall> faelle = {
      {"", "0", "0", "0", "0"},
      {"12,5x", "12,5x", "12,5", "0", "12,5"},
      {"12a", "12a", "12", "0", "12"},
      {",", ",", "0", "0", "0"},
      {"a", "a", "0", "0", "0"},
      {"äö", "äö", "0", "0", "0"},
      {"1.000,5", "1.000,5", "1.000,5", "1.000,5", "1.000,5"},
      {"1,2,3", "1,2,3", "1,2", "0", "1,2"},
      {"-", "-", "0", "0", "-0"},
      {"-a", "-a", "0", "0", "-0"},
      {"-05", "-05", "-05", "-05", "-05"},
  };
  for (const Fall& c : faelle) {
    // Labels every failure with its input, since one loop checks all rows.
    SCOPED_TRACE(c.eingabe);
    EXPECT_EQ(RegelC1(c.eingabe), c.c1);
    EXPECT_EQ(RegelC2(c.eingabe), c.c2);
    EXPECT_EQ(RegelC4(c.eingabe), c.c4);
    EXPECT_EQ(RegelMitVorzeichen(c.eingabe), c.vorzeichen);
  }
}

// FeldZahl reads German notation, with a period for thousands and a comma for decimals. Text it
// cannot read wholly yields a result that tests false rather than a partial number.
TEST(Feldregeln, ZahlenErkennung) {
  EXPECT_EQ(FeldZahl("1.000,5"), 1000.5);
  EXPECT_EQ(FeldZahl("-5"), -5);
  // Blanks around the number are ignored.
  EXPECT_EQ(FeldZahl(" 7 "), 7);
  EXPECT_FALSE(FeldZahl(""));
  // A second comma rejects the whole text, whereas RegelC2 cuts the same input back to 1,2.
  EXPECT_FALSE(FeldZahl("1,2,3"));
  EXPECT_FALSE(FeldZahl("12a"));
  // An amount no variable of the dialog holds is not a number here.
  EXPECT_FALSE(FeldZahl("99999999999999"));
}

// NameBereinigen turns double quotes into single ones and drops the trailing CR LF.
// NamensfeldAuswahl gives the range to select when a name field gets the focus.
TEST(Feldregeln, NamenUndIhreAuswahl) {
  EXPECT_EQ(NameBereinigen("Abtretung \"AB\"\r\n"), "Abtretung 'AB'");
  const auto auswahl = NamensfeldAuswahl("Netto-Be-/Abzug 1:");
  ASSERT_TRUE(auswahl);
  EXPECT_EQ(auswahl->start, 0);
  // "Netto-Be-/Abzug 1:" has 18 characters, so the selection runs from 0 over the first 17 of
  // them.
  EXPECT_EQ(auswahl->laenge, 17);  // the colon stays unselected
  // The length is counted in characters: "Ä:" selects 1, whereas a count of the UTF-8 bytes would
  // give 2.
  EXPECT_EQ(NamensfeldAuswahl("Ä:")->laenge, 1);
  // An empty name has no character to leave out, so no selection is returned.
  EXPECT_FALSE(NamensfeldAuswahl(""));
}

}  // namespace

namespace test {
namespace {

TEST(Feldregeln, ZuordnungZuDenFeldern) {
  OpTest t(Fall(2026));
  Op& op = t.laden();
  struct Fall {
    const char* name;
    // A reference into the loaded dialog; Regeln looks the rules up by this field object.
    const TextBox& feld;
    Aenderungsregel aenderung;
    Tastenregel taste;
    Fokusregel fokus;
  };
  using A = Aenderungsregel;
  using T = Tastenregel;
  using F = Fokusregel;
  // Rules do not go together: JanVBezug has C4 but no key filter, and MiniBeKir filters keys but
  // has neither a change nor a focus rule.
  const std::vector<Fall> faelle = {
      {"FreiBeitrag", op.sv.FreiBeitrag, A::C2, T::K1, F::AllesMarkieren},
      {"GesamtPKPV", op.sv.GesamtPKPV, A::C3, T::K1, F::AllesMarkieren},
      {"Monat", op.einmal.Monat, A::Eigene, T::K1, F::AllesMarkieren},
      {"SVtage", op.einmal.SVtage, A::C1, T::K1, F::AllesMarkieren},
      {"MiniBeKir", op.kirche.MiniBeKir, A::Keine, T::K1, F::Keine},
      {"AndVerm", op.vermoegen.AndVerm, A::C3, T::K1, F::Keine},
      {"Versorgung", op.versorgung.Versorgung, A::C4, T::K1, F::AllesMarkieren},
      {"JanVBezug", op.versorgung.JanVBezug, A::C4, T::Keine, F::AllesMarkieren},
      {"U1Text", op.sonst1.U1Text, A::C2, T::K1, F::AllesMarkieren},
      {"Kammmax", op.sonst1.Kammmax, A::C1, T::K1, F::AllesMarkieren},
      {"SteuerFrei", op.bav.SteuerFrei, A::C3, T::K1, F::AllesMarkieren},
      {"SVFrei3", op.bav.SVFrei3, A::C2, T::K1, F::AllesMarkieren},
      {"SonstAbzug", op.bav.SonstAbzug[1], A::Eigene, T::MitVorzeichen, F::AllesMarkieren},
      {"BenennungAbzug", op.bav.BenennungAbzug[2], A::Keine, T::K2, F::OhneLetztesZeichen},
      {"SVTextung", op.bav.SVTextung, A::Keine, T::K2, F::Keine},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    const Feldregeln* r = op.Regeln(c.feld);
    // A field without an entry yields nullptr; the ASSERT ends the row there instead of
    // dereferencing it.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aenderung, c.aenderung);
    EXPECT_EQ(r->taste, c.taste);
    EXPECT_EQ(r->fokus, c.fokus);
  }
  // TasteFiltern applies the field's own key rule. GeldVorteil swallows both a letter and the
  // minus, SonstAbzug[0] lets the minus through, SteuFreiBen rewrites the quote, and JanVBezug,
  // which has no key rule, passes even 'x'.
  EXPECT_EQ(op.TasteFiltern(op.sonst1.GeldVorteil, 'x'), 0);
  EXPECT_EQ(op.TasteFiltern(op.bav.SonstAbzug[0], '-'), '-');
  EXPECT_EQ(op.TasteFiltern(op.sonst1.GeldVorteil, '-'), 0);
  EXPECT_EQ(op.TasteFiltern(op.bav.SteuFreiBen, '"'), '\'');
  EXPECT_EQ(op.TasteFiltern(op.versorgung.JanVBezug, 'x'), 'x');
}

// setText fires the field's change rule at once, and for these fields the result lands in the case
// (t.f()) without closing the dialog.
TEST(Feldregeln, FelderDieSofortSpeichern) {
  OpTest t(Fall(2026));
  Op& op = t.zeigen(0);
  // GesamtPKPV's C3 cuts back like C2 and stores the cut value, 12,5, in PKVGesamtBeitrag.
  op.sv.GesamtPKPV.setText("12,5x");
  EXPECT_EQ(op.sv.GesamtPKPV.text(), "12,5");
  EXPECT_EQ(t.f().PKVGesamtBeitrag, 12.5);
  op.sv.GesamtPKPV.setText("");
  EXPECT_EQ(op.sv.GesamtPKPV.text(), "0");
  EXPECT_EQ(t.f().PKVGesamtBeitrag, 0);

  // The first value is there so that a later "0" shows a replacement and not a leftover.
  op.versorgung.Versorgung.setText("500");
  op.versorgung.Versorgung.setText("12x");  // pasted: replaced, not cut
  EXPECT_EQ(op.versorgung.Versorgung.text(), "0");
  EXPECT_EQ(t.f().Versorgungsbezuege, 0);
  op.versorgung.JanVBezug.setText("1234,56");
  // Currency keeps four decimal places in its raw value: 1234,56 × 10000 = 12345600.
  EXPECT_EQ(t.f().ErsterVersorgungsbezug, Currency::fromRaw(12345600));

  // SteuerFrei mirrors its text into SVfreiallg at once, while the case field is written only when
  // the dialog closes.
  op.bav.SteuerFrei.setText("33,3");
  EXPECT_EQ(op.bav.SVfreiallg.text(), "33,3");
  EXPECT_EQ(t.f().SteuerfreiAnteil, 0);  // taken over on closing only

  // With the signed rule, a bare minus becomes "-0", "-05" stores -5, and a trailing letter is cut
  // back to "-05".
  op.bav.SonstAbzug[0].setText("-");
  EXPECT_EQ(op.bav.SonstAbzug[0].text(), "-0");
  op.bav.SonstAbzug[0].setText("-05");
  EXPECT_EQ(t.f().NettoBeAbzug[0], -5);
  op.bav.SonstAbzug[0].setText("-05x");
  EXPECT_EQ(op.bav.SonstAbzug[0].text(), "-05");

  // GeldVorteil only replaces an empty text by "0" and keeps an unreadable one as typed.
  op.sonst1.GeldVorteil.setText("1,2,3");  // "never empty" only
  EXPECT_EQ(op.sonst1.GeldVorteil.text(), "1,2,3");
  op.sonst1.GeldVorteil.setText("");
  EXPECT_EQ(op.sonst1.GeldVorteil.text(), "0");

  // Option 7 of VermLeist is the free amount; only with it selected does AndVerm's text go into
  // VWLGesamt.
  op.vermoegen.VermLeist.select(7);
  op.vermoegen.AndVerm.setText("25");
  EXPECT_EQ(t.f().VWLGesamt, 25);
}

// With a 2010 case shown, moving the mouse over each control must put its hint into the engine's
// status line. Some controls share a text, such as U1Text and U2Text.
TEST(Hinweise, StatuszeileJeSteuerelement) {
  OpTest t(Fall(2010));
  Op& op = t.zeigen(0);
  struct Fall {
    Control& c;
    const char* text;
  };
  const std::vector<Fall> faelle = {
      {op.sv.Umschulung[1], "Bemessungsgrenze auf andere Ländergruppe umschalten (Ost-West-Pendler)!"},
      {op.sv.KVP, "Ab 1.7.2005 AN-Zuschlag von 0,9% - Bitte den Beitragssatz anpassen!"},
      {op.einmal.SVtage, "Sämtliche SV-Tage bis Ende des Berechnungsmonats (voller Monat mit je 30 Tagen)!"},
      {op.kirche.Frame3D4, "Wird auf Pauschalsteuer bei Direktversicherung abgeführt!"},
      {op.sonst1.U1Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK."},
      {op.sonst1.U2Text, "Umlagepflichtig sind Unternehmen mit bis zu 30 AN; Träger AOK und IKK."},
      {op.bav.DVBegrenzung, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!"},
      {op.bav.Bezeichnung35, "Bei Direktversicherung aus Einmalbezug das Häkchen entfernen!"},
      {op.bav.BenennungAbzug[2], "Vorschuß bzw. Rückzahlung, Pfändung, Abtretung u. a."},
      {op.sv.FreiKrank[2], "Programm rundet auf ganze EUR/DM auf, AG-Beitrag davon 50%."},
      {op.einmal.variante[1], "Doppelklick für Automatik-Werte zur Ansicht"},
      {op.bav.Befehl3[1], "komplett steuerfrei, komplett SV-frei"},
      {op.bav.Befehl3[3], "steuerfrei bis 220  € + ggf. 150  €, darüber regelbesteuert, SV-frei bis 220  €"},
      {op.bav.Neu05, "Versorgungszusage wurde nach dem 31.12.2004 erteilt (dann 150  € zusätzlich steuerfrei)!"},
      {op.sv.SatzKrank, "Doppelklick setzt Beitragssatz auf Null!"},
  };
  for (const Fall& c : faelle) {
    c.c.mouseMove();
    EXPECT_EQ(t.motor.status, c.text);
  }
  // The empty area of a tab page clears the status line.
  op.Soz[3].mouseMove();
  EXPECT_EQ(t.motor.status, "");
  // After the double click the same control announces the reset to standard instead of setting the
  // rate to zero.
  op.SatzKrankDoppelklick();
  op.sv.SatzKrank.mouseMove();
  EXPECT_EQ(t.motor.status, "Doppelklick setzt Beitragssatz auf Standard zurück!");
}

// Hovering over Befehl2 names the year's limit in the status text and also stores it in
// lauf.Gleitzonengrenze: 1300 € for 2021 and 325 € for 2002.
TEST(Hinweise, MinijobKnopfNenntUndSpeichertDieGrenze) {
  {
    OpTest t(Fall(2021));
    t.laden().sv.Befehl2.mouseMove();
    EXPECT_EQ(t.motor.status, "Verhalten des Programms bei Bruttowerten unter 1300  €");
    EXPECT_EQ(t.z().lauf.Gleitzonengrenze, 1300);
  }
  {
    OpTest t(Fall(2002));
    t.laden().sv.Befehl2.mouseMove();
    EXPECT_EQ(t.motor.status, "Verhalten des Programms bei Bruttowerten unter 325  €");
  }
}

}  // namespace
}  // namespace test
}  // namespace mv::rechner
