// The pay area of the main window and its minimum-wage check: base pay and
// its limit, the non-tariff part with the hand-over button, the supplement
// marks kept in the settings file, the existing company pension, the VWL
// share, church tax, the tax allowance, and "MiLo". Each test starts the
// program (10 March 2026, no settings file) and drives the controls.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mainwindow/mindestlohn.h"
#include "mainwindow/tests/start_umgebung.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"

namespace mv::mainwindow {
namespace {

// Parses a dot-decimal literal such as "630.5" or "-0.01" and dereferences the result unchecked,
// so every literal handed to it must parse.
Currency Euro(const char* betrag) { return *Currency::parse(betrag); }

// Each test gets its own started program in u, with its fake dialogs, case state z.fall and
// program state z.programm.
class Entgelt : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT_TRUE inside SetUp ends the test at once if the start fails, so no test body runs on a
    // half-started window.
    ASSERT_TRUE(u.starten());
    // Start-up may already record messages, input requests or the changed flag; clearing them here
    // means every count a test checks comes from its own actions.
    vergessen();
  }
  // Also called between cases of one loop, so each case sees an empty message list and a changed
  // flag of 0.
  void vergessen() {
    u.fakes.dialogs.messages.clear();
    u.fakes.dialogs.inputRequests.clear();
    u.z.programm.DatenGeaendert = 0;
  }
  Verdienst& v() { return u.v(); }
  fall::FallZustand& f() { return u.z.fall; }
  const std::vector<MessageRequest>& meldungen() const { return u.fakes.dialogs.messages; }
  // Reads a key of the "Check" section; "<fehlt>" is returned for an absent key, which lets a test
  // show that a mark was never written at all.
  std::string ini(std::string_view schluessel) {
    return readIniString(u.z.programm.IniPfad, "Check", schluessel, "<fehlt>", MaxChars{255});
  }
  // The list index is the year minus 2009, e.g. 2026 gives index 17 and 2024 gives 15.
  void jahr(int kalenderjahr) {
    const int index = kalenderjahr - 2009;
    // If that entry is already selected, another one is chosen first (index 1 for 2009, else 0),
    // so the last call always reaches the year from a different entry.
    if (v().JahrCombo.listIndex() == index) v().JahrCombo.setListIndex(index == 0 ? 1 : 0);
    v().JahrCombo.setListIndex(index);
  }

  // Holds the program for the whole test; the second start in the marks test shares its file
  // locations.
  testhilfe::Startumgebung u;
};

// --- Non-tariff part ----------------------------------------------------------------------

TEST_F(Entgelt, NichtTarifAnteilAusBasisTarifUndMarkiertenZuschlaegen) {
  // One row per case: base pay and tariff pay, one amount with its mark in each of the three
  // supplement groups, then the expected non-tariff amount and whether the hand-over button is
  // enabled.
  struct Fall {
    const char* name;
    const char* basis;
    const char* tarif;
    const char* steuer0;
    int markeSteuer0;
    const char* pausch1;
    int markePausch1;
    const char* frei0;
    int markeFrei0;
    const char* nichtTarif;
    bool uebergabeFrei;
  };
  // Entries use a decimal comma, expected values a decimal point for Euro. Traced: 3000 − 2500 +
  // 200 marked = 700; unmarked gives 500; 500 + 50,5 + 80 = 630,5; 2499,99 − 2500 = −0,01.
  const Fall faelle[] = {
      {"markierterVersteuerterZuschlagZaehlt", "3000", "2500", "200", 1, "0", 0, "0", 0, "700", true},
      {"unmarkierterZaehltNicht", "3000", "2500", "200", 0, "0", 0, "0", 0, "500", true},
      {"pauschalUndSteuerfreiMarkiert", "3000", "2500", "0", 0, "50,5", 1, "80", 1, "630.5", true},
      {"unmarkiertePauschalUndSteuerfrei", "3000", "2500", "0", 0, "50,5", 0, "80", 0, "500", true},
      {"tarifUeberBasisSperrtDieUebergabe", "2000", "2500", "0", 0, "0", 0, "0", 0, "-500", false},
      {"markierterZuschlagGleichtAus", "2000", "2500", "500", 1, "0", 0, "0", 0, "0", true},
      {"tarifGleichBasisIstFrei", "2500", "2500", "0", 0, "0", 0, "0", 0, "0", true},
      {"centGenauUnterNull", "2499,99", "2500", "0", 0, "0", 0, "0", 0, "-0.01", false},
  };
  // The cases run one after another on the same window; each sets every box and mark it uses, so
  // nothing is carried over from the previous row.
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    v().BruVer.setText(c.basis);
    v().TarifWertTxt.setText(c.tarif);
    v().ZuWertSt[0].setText(c.steuer0);
    v().ZuWertSt[0].Haken.setValue(c.markeSteuer0);
    v().ZuWertPau[1].setText(c.pausch1);
    v().ZuWertPau[1].Haken.setValue(c.markePausch1);
    v().FrZuschl[0].setText(c.frei0);
    v().FrZuschl[0].Haken.setValue(c.markeFrei0);
    EXPECT_EQ(f().NichtTarifEntgelt, Euro(c.nichtTarif));
    // The box shows the model value formatted as "Standard", so text and model are checked
    // together.
    EXPECT_EQ(v().NichtTarifTxt.text(), vb::Format(Euro(c.nichtTarif), "Standard"));
    // The hand-over is enabled exactly in the rows whose result is 0 or more; the one-cent row
    // −0,01 already disables it.
    EXPECT_EQ(v().Command1[1].enabled(), c.uebergabeFrei);
    // The text colour switches between two values together with the button, so colour and enabled
    // state always agree.
    EXPECT_EQ(v().NichtTarifTxt.foreColour(), c.uebergabeFrei ? Colour::fromOle(0xFF0000) : Colour::fromOle(0x0000FF));
  }
  // None of these entries, not even a negative result, raises a message.
  EXPECT_TRUE(meldungen().empty());
}

// Two tax-free amounts add up in the case: 80 + 20,25 = 100,25.
TEST_F(Entgelt, SteuerfreierNameRechnetNeuUndSummeFolgt) {
  v().FrZuschl[0].setText("80");
  v().FrZuschl[1].setText("20,25");
  EXPECT_EQ(f().ZuschlagSteuerfreiSumme, Euro("100.25"));
  v().ZuWertFreiTxt[1].setText("Nachtzuschlag");
  EXPECT_EQ(f().ZuschlagFreiName[1], "Nachtzuschlag");
  v().ZuSteuTxt[0].setText("Schicht");
  v().ZuschlPautxt[1].setText("Fahrt");
  EXPECT_EQ(f().ZuschlagSteuerName[0], "Schicht");
  EXPECT_EQ(f().ZuschlagPauschName[1], "Fahrt");
  // Marking the employer box of flat-rate supplement 1 sets only index 1; index 0 stays 0.
  v().ZuschlPautxt[1].Haken.setValue(1);
  EXPECT_EQ(f().ZuschlagPauschalAGTraegt[1], 1);
  EXPECT_EQ(f().ZuschlagPauschalAGTraegt[0], 0);
}

// --- Base pay -------------------------------------------------------------------------------

// The limit is checked on the whole entry when the box is left (or Enter is
// pressed), never on a part of it while it is typed; the user's text stays.
TEST_F(Entgelt, BasisentgeltUeber30000WirdBeimVerlassenMitDemTextZurKorrekturAbgelehnt) {
  // Exactly 30000 is accepted, so the limit is inclusive; LostFocus returns true for an accepted
  // entry.
  v().BruVer.setText("30000");
  EXPECT_EQ(f().Basisentgelt, Currency::fromWhole(30000));
  EXPECT_TRUE(v().BruVer_LostFocus());
  EXPECT_TRUE(meldungen().empty());

  // One cent above the limit; setting the text alone raises nothing, only leaving the box does.
  v().BruVer.setText("30000,01");
  EXPECT_TRUE(meldungen().empty()) << "no message while typing";
  EXPECT_FALSE(v().BruVer_LostFocus());
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, "Berechnungen sind nur bis zu einem\nMonatseinkommen von 30.000 € möglich!");
  EXPECT_EQ(meldungen()[0].title, "Hinweis");
  EXPECT_EQ(meldungen()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(v().BruVer.text(), "30000,01") << "left for correction";
  // Although the entry is refused, the model already holds the value the box shows.
  EXPECT_EQ(f().Basisentgelt, *Currency::parse("30000.01")) << "the case holds what the box shows";

  // Typing 3500 and then 35000 without leaving the box adds no message; the count stays at the one
  // from before.
  v().BruVer.setText("3500");
  v().BruVer.setText("35000");
  EXPECT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(v().BruVer.text(), "35000");
  EXPECT_EQ(f().Basisentgelt, Currency::fromWhole(35000));
}

// Each row names a box, what is typed and the text the box shows afterwards.
TEST_F(Entgelt, GeleerteFelderLesenSichAlsNull) {
  struct Fall {
    const char* name;
    TextBox* feld;
    const char* eingabe;
    const char* danach;
  };
  // Entries that hold no number are shown as "0"; only the tariff box keeps a lone minus sign as
  // typed.
  const Fall faelle[] = {
      {"bruttoLeer", &v().BruVer, "", "0"},
      {"bruttoMinus", &v().BruVer, "-", "0"},
      {"bruttoBlank", &v().BruVer, " ", "0"},
      {"tarifLeer", &v().TarifWertTxt, "", "0"},
      {"tarifMinusBleibt", &v().TarifWertTxt, "-", "-"},
      {"zuschlagLeer", &v().ZuWertPau[0], "", "0"},
      {"vwlLeer", &v().VWLgesamtTxT, "", "0"},
      {"bavLeer", &v().BAValtges, "", "0"},
      {"bavMinus", &v().BAValtAG, "-", "0"},
      {"freibetragLeer", &v().Text3, "", "0"},
      {"freibetragNurEuro", &v().Text3, "€", "0"},
      {"freibetragEuroMitBlanks", &v().Text3, " € ", "0"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Setting "12" first means the entry under test is always a change from a non-zero value.
    c.feld->setText("12");
    c.feld->setText(c.eingabe);
    EXPECT_EQ(c.feld->text(), c.danach);
  }
}

TEST_F(Entgelt, TextOhneZahlBehaeltDenLetztenWert) {
  // "2,,5" is no number, so the tariff pay keeps 2500.
  v().TarifWertTxt.setText("2500");
  v().TarifWertTxt.setText("2,,5");
  EXPECT_EQ(f().TarifEntgelt, Currency::fromWhole(2500));
  // A trailing euro sign is accepted: "100,5 €" gives 100,5.
  v().Text3.setText("100,5 €");
  EXPECT_EQ(f().StFreibetragMonat, Euro("100.5"));
  // An entry with no number keeps the model at 100,5 while the box keeps the typed text.
  v().Text3.setText("abc");
  EXPECT_EQ(f().StFreibetragMonat, Euro("100.5"));
  EXPECT_EQ(v().Text3.text(), "abc") << "the text stays in the box";
}

// --- Marks kept in the settings file ---------------------------------------------------------

TEST_F(Entgelt, MarkenWerdenSofortGespeichertUndBeimNaechstenStartGesetzt) {
  // Each mark is written to the settings file at once, under a key built from its group and index:
  // Steuer0, Pausch1, Zustfrei0.
  v().ZuWertSt[0].Haken.setValue(1);
  v().ZuWertPau[1].Haken.setValue(1);
  v().FrZuschl[0].Haken.setValue(1);
  EXPECT_EQ(ini("Steuer0"), "1");
  EXPECT_EQ(ini("Pausch1"), "1");
  EXPECT_EQ(ini("Zustfrei0"), "1");
  // A mark that was never touched has no key at all.
  EXPECT_EQ(ini("Steuer1"), "<fehlt>");
  // Clearing a mark writes "0" instead of removing the key.
  v().ZuWertPau[1].Haken.setValue(0);
  EXPECT_EQ(ini("Pausch1"), "0");
  EXPECT_EQ(f().SteuerNT[0], 1);
  EXPECT_EQ(f().PauschNT[1], 0);
  EXPECT_EQ(f().ZustfreiNT[0], 1);

  // A second program over the same files reads the stored marks at start; loading them does not
  // set the changed flag.
  testhilfe::Startumgebung naechster;
  naechster.orte = u.orte;
  ASSERT_TRUE(naechster.starten());
  EXPECT_EQ(naechster.v().ZuWertSt[0].Haken.value(), 1);
  EXPECT_EQ(naechster.v().ZuWertPau[1].Haken.value(), 0);
  EXPECT_EQ(naechster.v().FrZuschl[0].Haken.value(), 1);
  EXPECT_EQ(naechster.z.fall.SteuerNT[0], 1);
  EXPECT_EQ(naechster.z.fall.ZustfreiNT[0], 1);
  EXPECT_EQ(naechster.z.programm.DatenGeaendert, 0);
}

// --- Existing company pension -------------------------------------------------------------------

TEST_F(Entgelt, BestehendeBAVNullLoeschtZuschussUndWeg) {
  // A pension route must be chosen before total and subsidy are entered.
  v().Combo3.setListIndex(1);
  v().BAValtges.setText("100");
  v().BAValtAG.setText("40");
  EXPECT_EQ(f().BAValtGesamt, Currency::fromWhole(100));
  EXPECT_EQ(f().BAValtAGZuschuss, Currency::fromWhole(40));

  // A subsidy of 0 alone leaves the route in place while the total is still 100.
  v().BAValtAG.setText("0");
  EXPECT_EQ(v().Combo3.listIndex(), 1) << "a subsidy of 0 with a total above 0 keeps the route";

  v().BAValtAG.setText("40");
  // A total of 0 clears the subsidy to 0 and resets the route list to index −1 with its
  // placeholder text; BAValtWeg follows with −1.
  v().BAValtges.setText("0");
  EXPECT_EQ(f().BAValtGesamt, Currency());
  EXPECT_EQ(f().BAValtAGZuschuss, Currency());
  EXPECT_EQ(v().BAValtAG.text(), "0");
  EXPECT_EQ(v().Combo3.listIndex(), -1);
  EXPECT_EQ(v().Combo3.text(), "bestehende BAV auswählen");
  EXPECT_EQ(f().BAValtWeg, -1);

  // A subsidy above the total may stand while typing; the hand-over refuses it.
  v().Combo3.setListIndex(2);
  // 80 above a total of 50 is kept as entered and the route stays 2; no check runs while typing.
  v().BAValtges.setText("50");
  v().BAValtAG.setText("80");
  EXPECT_EQ(f().BAValtAGZuschuss, Currency::fromWhole(80));
  EXPECT_EQ(v().Combo3.listIndex(), 2);
}

// --- Capital-forming payments ----------------------------------------------------------------------

TEST_F(Entgelt, VWLAnteilUeberGesamtWirdBeimVerlassenGemeldet) {
  // An employer share equal to the total passes, so only a strictly greater share is reported.
  v().VWLgesamtTxT.setText("40");
  v().VWLAGTxT.setText("40");
  v().VWLAGTxT_LostFocus();
  EXPECT_TRUE(meldungen().empty()) << "an equal share passes";
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0) << "the VWL boxes leave the changed flag alone";

  // One cent above the total: leaving the box gives the message and asks for the focus back on the
  // share box through Fokuswunsch.
  v().VWLAGTxT.setText("40,01");
  v().VWLAGTxT_LostFocus();
  ASSERT_EQ(meldungen().size(), 1u);
  EXPECT_EQ(meldungen()[0].text, "AG-Anteil darf nicht größer als Gesamtzahlung\rder VWL sein! Bitte korrigieren!");
  EXPECT_EQ(meldungen()[0].title, "Achtung!");
  EXPECT_EQ(v().Fokuswunsch, &v().VWLAGTxT);
  EXPECT_EQ(f().VWLAGAnteilEingabe, Euro("40.01")) << "the values stay as entered";
}

TEST_F(Entgelt, AenderungsmerkerBeiAllenFeldernAusserVWL) {
  // The lambdas capture nothing, so they convert to plain function pointers for aendern.
  struct Fall {
    const char* name;
    void (*aendern)(Verdienst&);
    int geaendert;
  };
  const Fall faelle[] = {
      {"brutto", [](Verdienst& v) { v.BruVer.setText("3100"); }, 1},
      {"tarif", [](Verdienst& v) { v.TarifWertTxt.setText("2000"); }, 1},
      {"zuschlag", [](Verdienst& v) { v.ZuWertSt[1].setText("10"); }, 1},
      {"zuschlagsmarke", [](Verdienst& v) { v.FrZuschl[1].Haken.setValue(1); }, 1},
      {"name", [](Verdienst& v) { v.ZuSteuTxt[1].setText("Nacht"); }, 1},
      {"agTraegt", [](Verdienst& v) { v.ZuschlPautxt[0].Haken.setValue(1); }, 1},
      {"bav", [](Verdienst& v) { v.BAValtges.setText("10"); }, 1},
      {"freibetrag", [](Verdienst& v) { v.Text3.setText("5"); }, 1},
      {"firma", [](Verdienst& v) { v.Text4.setText("Muster GmbH"); }, 1},
      {"kirche", [](Verdienst& v) { v.Check1.setValue(1); }, 1},
      {"pauschsteuer", [](Verdienst& v) { v.Check2.setValue(1); }, 1},
      {"vwlGesamt", [](Verdienst& v) { v.VWLgesamtTxT.setText("40"); }, 0},
      {"vwlAG", [](Verdienst& v) { v.VWLAGTxT.setText("20"); }, 0},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // The flag is reset before each change, so each row shows the effect of that one change alone.
    u.z.programm.DatenGeaendert = 0;
    c.aendern(v());
    EXPECT_EQ(u.z.programm.DatenGeaendert, c.geaendert);
  }
  // The company name typed in the "firma" row is kept in the case.
  EXPECT_EQ(f().AGFirma, "Muster GmbH");
}

// --- Church tax, flat taxes ---------------------------------------------------------------------------

TEST_F(Entgelt, KirchensteuerUndPauschsteuer) {
  // The start state is Bremen with a rate of 9; ticking church tax copies that rate into
  // KirchensteuerHebesatz.
  ASSERT_FLOAT_EQ(f().KirchensteuerSatz, 9.0f);  // Bremen
  v().Check1.setValue(1);
  EXPECT_EQ(f().Kirchensteuerpflicht, 1);
  EXPECT_FLOAT_EQ(f().KirchensteuerHebesatz, 9.0f);
  EXPECT_EQ(f().KirchensteuerpflichtBausteine, 1);
  EXPECT_EQ(v().Check1.foreColour(), Colour::fromOle(0x0000FF));
  // Unticking sets the rate and the building-block flag back to 0 and the text colour back.
  v().Check1.setValue(0);
  EXPECT_FLOAT_EQ(f().KirchensteuerHebesatz, 0.0f);
  EXPECT_EQ(f().KirchensteuerpflichtBausteine, 0);
  EXPECT_EQ(v().Check1.foreColour(), Colour::fromOle(0x000000));

  // Flat taxes start as borne by the employee; Check2 inverts the flag and unticking restores it.
  EXPECT_EQ(f().PauschsteuerDurchAN[0], 1);
  v().Check2.setValue(1);
  EXPECT_EQ(f().PauschsteuerDurchAN[0], 0) << "the employer bears the flat taxes";
  v().Check2.setValue(0);
  EXPECT_EQ(f().PauschsteuerDurchAN[0], 1);
}

TEST_F(Entgelt, HinweiseDerFelder) {
  // Moving the mouse over a control puts its hint into the status label.
  v().ZuWertPau[0].mouseMove();
  EXPECT_EQ(v().lblStatus.caption(),
            "Höhe eines pauschal verst. Zuschlags. Häkchen = für nicht tarifgebundenes Entgelt berücksichtigt!");
  v().BruVer.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(),
            "Monatlicher Bruttoverdienst (laufender Bezug). Sonderzahlungen lassen sich nicht berechnen!");
  v().Command2.mouseMove();
  EXPECT_EQ(v().lblStatus.caption(), "Mindestlohn berechnen, der nicht unterschritten werden darf!");
}

// --- Minimum-wage check ("MiLo") ----------------------------------------------------------------------

TEST_F(Entgelt, MindestlohnSchreibtDenMonatslohnInsTarifentgelt) {
  // One row per case: calendar year, hours typed into the question, the expected tariff text and
  // the hours kept in the case.
  struct Fall {
    const char* name;
    int jahr;
    const char* stunden;
    const char* tariftext;
    float gemerkt;
  };
  // Products in decimal: 40 × 14,60 × 4,34 = 2534,56; 40 × 12,82 × 4,34 = 2225,552;
  // 38,5 × 12 × 4,34 = 2005,08; 48 × 14,60 × 4,34 = 3041,472; 40 × 9,35 × 4,34 = 1623,16;
  // 20 × 9,60 × 4,34 = 833,28.
  const Fall faelle[] = {
      {"2026Mit40Stunden", 2026, "40", "2.534,56", 40},
      {"2024Mit40Stunden", 2024, "40", "2.225,55", 40},
      {"2022MitDezimalkomma", 2022, "38,5", "2.005,08", 38.5f},
      {"48StundenGehenNoch", 2026, "48", "3.041,47", 48},
      {"2019DerSatzVon2020", 2019, "40", "1.623,16", 40},
      {"2021", 2021, "20", "833,28", 20},
      {"nullStunden", 2026, "0", "0,00", 0},
  };
  // Each round chooses the year, sets base pay to 4000, queues the answer and clicks; the tariff
  // text is hours × rate × 4,34, rounded to cents, e.g. 2225,552 → 2.225,55.
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    jahr(c.jahr);
    v().BruVer.setText("4000");
    // The queued answer is consumed by the next input question.
    u.fakes.dialogs.inputs.push_back(std::string(c.stunden));
    v().Command2.click();
    EXPECT_EQ(v().TarifWertTxt.text(), c.tariftext);
    EXPECT_EQ(f().TarifEntgelt, *vb::ParseGermanCurrency(c.tariftext));
    // The non-tariff part follows the new tariff pay: 4000 − 2534,56 = 1465,44 in the 2026 row.
    EXPECT_EQ(f().NichtTarifEntgelt, Currency::fromWhole(4000) - f().TarifEntgelt);
    EXPECT_FLOAT_EQ(f().MiLoWochenstunden, c.gemerkt);
  }
  EXPECT_TRUE(meldungen().empty());
}

TEST_F(Entgelt, MindestlohnFrageMitSatzUndDatum) {
  jahr(2024);
  // An empty optional answers the question as cancelled; the question itself is still recorded.
  u.fakes.dialogs.inputs.push_back(std::nullopt);
  v().Command2.click();
  ASSERT_EQ(u.fakes.dialogs.inputRequests.size(), 1u);
  const InputRequest& frage = u.fakes.dialogs.inputRequests[0];
  EXPECT_EQ(frage.prompt,
            "Als nicht zu unterschreitenden Betrag können Sie einen Mindestlohn einsetzen. Geben Sie dazu bitte die "
            "Anzahl der Wochenarbeitsstunden ein. Daraus wird für 4,34 Wochen und einem Mindestlohn von 12,82 € ab "
            "1.1.2025 der nicht zu unterschreitende Mindestmonatslohn ermittelt!");
  EXPECT_EQ(frage.title, "Wochenstunden für Mindestlohnberücksichtigung");
  // Before any accepted answer, "0" is offered.
  EXPECT_EQ(frage.defaultText, "0");

  jahr(2026);
  u.fakes.dialogs.inputs.push_back(std::string("38,5"));
  v().Command2.click();
  // For 2026 the prompt names 14,6 without a trailing zero and the date 1.1.2027.
  EXPECT_NE(u.fakes.dialogs.inputRequests[1].prompt.find("Mindestlohn von 14,6 € ab 1.1.2027 der"), std::string::npos);
  u.fakes.dialogs.inputs.push_back(std::nullopt);
  v().Command2.click();
  EXPECT_EQ(u.fakes.dialogs.inputRequests[2].defaultText, "38,5") << "the last accepted hours are offered";
}

TEST_F(Entgelt, MindestlohnAntwortenDieNichtsAendern) {
  struct Fall {
    const char* name;
    std::optional<std::string> antwort;
    bool meldung;
  };
  const Fall faelle[] = {
      {"abbrechen", std::nullopt, false},
      {"leer", std::string(""), false},
      {"keineZahl", std::string("vierzig"), false},
      {"negativ", std::string("-5"), false},
      {"ueber48", std::string("48,5"), true},
  };
  // An accepted 40 sets the state each case below must leave unchanged.
  u.fakes.dialogs.inputs.push_back(std::string("40"));
  v().Command2.click();
  const std::string tarif = v().TarifWertTxt.text();
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Clears messages and the changed flag between cases so each row is counted alone.
    vergessen();
    u.fakes.dialogs.inputs.push_back(c.antwort);
    v().Command2.click();
    EXPECT_EQ(v().TarifWertTxt.text(), tarif);
    EXPECT_FLOAT_EQ(f().MiLoWochenstunden, 40.0f);
    EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
    // Only the answer above 48 raises a message; cancel, empty, non-numeric and negative answers
    // are dropped silently. 48 itself is accepted in the earlier test.
    ASSERT_EQ(meldungen().size(), c.meldung ? 1u : 0u);
    if (c.meldung) {
      EXPECT_EQ(meldungen()[0].text, "Wochenstunden über 48 werden nicht akzeptiert!");
    }
  }
}

// The rate of each calculation year is the statutory rate at the date its
// text names (Zweite to Fünfte Mindestlohnanpassungsverordnung and the
// Mindestlohnerhöhungsgesetz of 2022). The rate in force during the year may
// be lower: 2026 has 13,90 €, the program plans with the 14,60 € of 2027.
TEST(Mindestlohn, SatzIstDerGesetzlicheZumGenanntenDatum) {
  struct Gesetzlich {
    const char* ab;
    float satz;
  };
  // The date texts carry a blank on both sides, so a match needs the exact text MindestlohnFuer
  // returns.
  const Gesetzlich gesetzlich[] = {{" ab 1.1.2020 ", 9.35f},  {" ab 1.1.2021 ", 9.50f},  {" ab 1.7.2021 ", 9.60f},
                                   {" ab 1.1.2022 ", 9.82f},  {" ab 1.7.2022 ", 10.45f}, {" ab 1.10.2022 ", 12.00f},
                                   {" ab 1.1.2024 ", 12.41f}, {" ab 1.1.2025 ", 12.82f}, {" ab 1.1.2026 ", 13.90f},
                                   {" ab 1.1.2027 ", 14.60f}};
  // Codes are the year minus 1900 (2024 is 124), so 115 to 126 cover 2015 to 2026; every code must
  // match one date in the table and have its rate.
  for (int jahrescode = 115; jahrescode <= 126; ++jahrescode) {
    SCOPED_TRACE(jahrescode);
    const Mindestlohn m = MindestlohnFuer(jahrescode);
    bool gefunden = false;
    for (const Gesetzlich& g : gesetzlich) {
      if (m.Datumstext != g.ab) continue;
      gefunden = true;
      EXPECT_FLOAT_EQ(m.Stundensatz, g.satz);
    }
    EXPECT_TRUE(gefunden) << m.Datumstext;
  }
  // The first code after the covered range gives rate 0 and an empty date text.
  EXPECT_EQ(MindestlohnFuer(127).Stundensatz, 0.0f);
  EXPECT_EQ(MindestlohnFuer(127).Datumstext, "");
}

}  // namespace
}  // namespace mv::mainwindow
