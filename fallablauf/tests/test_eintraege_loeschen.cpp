// Resetting the entries of both windows.
#include <gtest/gtest.h>

#include <string>

#include "fallablauf/tests/ablauf_umgebung.h"

namespace mv::fallablauf {
namespace {

using mainwindow::Verdienst;

using testhilfe::Ablaufumgebung;
using mainwindow::testhilfe::Startumgebung;

// Dereferences the parse result without a check, so only valid amount texts belong here.
Currency C(const char* text) { return *Currency::parse(text); }

// A case with entries in both windows, in 2025 (the reset goes to today, 2026).
void Eintragen(Ablaufumgebung& u) {
  Verdienst& v = u.v();
  v.JahrCombo.setListIndex(16);
  v.KundenName.setText("Muster");
  v.KundenVorname.setText("Max");
  v.Text4.setText("Firma GmbH");
  u.n.AGStrasse = "Hauptstraße";
  u.n.ANStrasse = "Lindenweg";
  v.BruVer.setText("4200");
  v.Combo1.setListIndex(2);
  v.StatusCash.setListIndex(2);
  v.Landgruppe.select(1);
  v.ZuSteuTxt[0].setText("Nachtzuschlag");
  v.ZuWertPau[0].Haken.setValue(1);
  v.KVPlusCmb.setText("2,9");
  // Shows the benefit-module window, so it is loaded before its boxes are written. A reset on a
  // window that was never opened is tested separately below.
  u.c().Zeigen();
  u.c().WarenCmb.setText("44");
  u.c().KindBetrTxt.setText("100");
  u.c().WandlungChk.setValue(1);
  u.c().Text3.setText("200");
  u.c().GesamtSichKTxT.setText("30");
  // Set in the module variables directly, with no box involved, to show that the reset clears the
  // variables as well as the boxes.
  u.b.ALVLeistung = C("500");
  // A file name, a path and a window caption, with DatenGeaendert forced to 0. These let the tests
  // see that the reset keeps the file and that the case after the reset counts as unchanged.
  u.z().programm.FallDateiName = "alt.kvr";
  u.n.DateiPfad = "/irgendwo/alt.kvr";
  u.z().programm.FensterDateiText = "[alt.kvr]";
  u.z().programm.DatenGeaendert = 0;
  // Drops the messages raised while filling in, so the reset's question is message 0.
  u.vergessen();
}

TEST(EintraegeLoeschen, YesBringsBothWindowsBackToANewCase) {
  Ablaufumgebung u;
  Eintragen(u);
  // The fake dialog takes its queued answers in order; this one answers the reset question.
  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(u.ablauf->EintraegeLoeschen());

  ASSERT_EQ(u.fakes().dialogs.messages.size(), 1u);
  const MessageRequest& frage = u.fakes().dialogs.messages[0];
  EXPECT_EQ(frage.text, "Möchten Sie sämtliche Einträge zurück setzen oder löschen?");
  EXPECT_EQ(frage.title, "Achtung!");
  // The question defaults to No, so just confirming it keeps the entries.
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);

  const Verdienst& v = u.v();
  EXPECT_EQ(v.Form.caption(), "ZQ Merovant - Verdienst [neu]");
  EXPECT_EQ(v.KundenName.text(), "") << "\"Name\" is the view's placeholder, never a value";
  EXPECT_EQ(v.KundenVorname.text(), "");
  EXPECT_EQ(u.f().ANName, "");
  EXPECT_EQ(v.Text4.text(), "");
  EXPECT_EQ(u.n.AGStrasse, "");
  EXPECT_EQ(u.n.ANStrasse, "");
  EXPECT_EQ(u.f().Basisentgelt, Currency());
  // -1 means no tax class is chosen in the list.
  EXPECT_EQ(v.Combo1.listIndex(), -1);
  EXPECT_EQ(v.StatusCash.text(), "Arbeiter/Angestellter");
  // The region and state of the start, not the first of the list.
  EXPECT_EQ(v.Landgruppe.selected(), u.z().einstellungen.Neuland);
  EXPECT_EQ(v.Kombi1.listIndex(), u.z().einstellungen.BundeslandIndex);
  EXPECT_EQ(u.f().BundeslandIndex, u.z().einstellungen.BundeslandIndex);
  // The run's clock defaults to 10 March 2026, so the reset lands on 2026 and März.
  EXPECT_EQ(v.JahrCombo.text(), "2026");
  EXPECT_EQ(v.MonatCombo.text(), "März");
  EXPECT_EQ(u.f().KVZusatzbeitrag, 0.0f);
  EXPECT_EQ(v.ZuSteuTxt[0].text(), "Zuschlag, versteuert");
  EXPECT_EQ(v.ZuschlPautxt[1].text(), "Zuschlag, pauschal.");
  EXPECT_EQ(v.ZuWertFreiTxt[0].text(), "Zuschlag, steuerfrei");
  // The not-tariff-bound marks return to their start values (none set here).
  EXPECT_EQ(v.ZuWertPau[0].Haken.value(), 0);
  EXPECT_EQ(u.f().PauschNT[0], 0);

  // The benefit-module window: module boxes and variables at 0.
  EXPECT_EQ(u.b.Warengutschein, Currency());
  EXPECT_EQ(u.b.Kinderbetreuung, Currency());
  EXPECT_EQ(u.f().EntgeltumwandlungAktiv, 0);
  EXPECT_EQ(u.b.KTGBeitragGesamt, Currency());
  EXPECT_EQ(u.b.ALVLeistung, Currency());
  // This internet flat-tax mark ends ticked, not cleared: the reset restores start values, not
  // zeros.
  EXPECT_EQ(u.c().InetPauChk[1].value(), 1);
  EXPECT_EQ(u.c().ScheckOpt.selected(), 1) << "flat-taxed vouchers, as the start holds them";
  EXPECT_EQ(u.f().EssenArt, 1);
  EXPECT_EQ(u.c().SVAGgesetztTxT.text(), "0,000%");

  // The file of the case stays; the empty case of a start counts as unchanged.
  EXPECT_EQ(u.z().programm.FallDateiName, "alt.kvr");
  EXPECT_EQ(u.n.DateiPfad, "/irgendwo/alt.kvr");
  EXPECT_EQ(u.z().programm.DateiNameNeu, 1);
  EXPECT_EQ(u.z().programm.DatenGeaendert, 0);
  EXPECT_EQ(u.f().UeberschreibAntwort, 6);
}

TEST(EintraegeLoeschen, TheResetLoadsTheBenefitWindowHiddenWhenItWasNeverOpened) {
  Ablaufumgebung u;
  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(u.ablauf->EintraegeLoeschen());
  // The reset loads the window in order to reset its boxes, but never shows it.
  EXPECT_TRUE(u.c().geladen());
  EXPECT_FALSE(u.c().Form.visible());
}

TEST(EintraegeLoeschen, NoKeepsEveryEntryButClearsTheChildrenBoxBeforeJuly2023) {
  for (const int jahrIndex : {13, 16}) {  // 2022, 2025
    SCOPED_TRACE(jahrIndex);
    Ablaufumgebung u;
    Eintragen(u);
    u.v().JahrCombo.setListIndex(jahrIndex);
    // Sets up a visible children box holding 3 with PVP off, which the No branch has to deal with.
    u.v().PVP.setValue(0);
    u.v().KinderCmb.setVisible(true);
    u.v().KinderCmb.setText("3");
    // Erfassen captures the whole case, so the later year can be checked with one equality on
    // everything.
    const fall::Berechnungsfall vorher = u.ablauf->Erfassen();
    u.fakes().dialogs.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(u.ablauf->EintraegeLoeschen());
    EXPECT_EQ(u.v().KundenName.text(), "Muster");
    EXPECT_EQ(u.b.Warengutschein, C("44"));
    EXPECT_EQ(u.z().programm.FensterDateiText, "[alt.kvr]");
    // For the earlier year, the children box is set back to 0 and hidden, and PVKinderZahl
    // follows, even though the user answered No.
    if (jahrIndex == 13) {
      EXPECT_EQ(u.v().KinderCmb.text(), "0");
      EXPECT_FALSE(u.v().KinderCmb.visible());
      EXPECT_EQ(u.f().PVKinderZahl, 0);
    } else {
      EXPECT_EQ(u.v().KinderCmb.text(), "3");
      EXPECT_TRUE(u.ablauf->Erfassen() == vorher);
    }
  }
}

TEST(EintraegeLoeschen, SettingsAreReadAgainWithTheStartsRules) {
  Ablaufumgebung u;
  // The ini file is written after this run's start, so only the reset reads it. It uses CRLF
  // lines, comma decimals, a name longer than its field and a percent value that is no number.
  Startumgebung::ini(u.z().programm.IniPfad,
                     "[Check]\r\nWarengutscheinname=Gutschein mit sehr langem Namen\r\nAGZuEssen=2,50\r\n"
                     "AGBaustein=2,50\r\nUniSexMann=60\r\nScheckProzente=abc\r\nAGLöschen=1\r\n");
  u.z().einstellungen.AGLoeschen = 1;  // read at start in a real run
  Eintragen(u);
  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  u.ablauf->EintraegeLoeschen();
  const fall::Einstellungen& e = u.z().einstellungen;
  EXPECT_EQ(e.Warengutscheinname, "Gutschein mit sehr ");  // 19 characters
  EXPECT_EQ(e.AGZuEssen, C("2.5"));
  EXPECT_EQ(e.AGBaustein, C("2.5"));  // keeps its cents as at the start
  EXPECT_EQ(e.UniSexMann, 60);
  // UniSexFrau is not in the file, yet it comes out as 40 beside UniSexMann 60.
  EXPECT_EQ(e.UniSexFrau, 40);
  EXPECT_EQ(e.ScheckProzente, 0.0f);  // not a number: the key's default
  // With "AGLöschen" the employer stays, the employee goes.
  EXPECT_EQ(u.v().Text4.text(), "Firma GmbH");
  EXPECT_EQ(u.n.AGStrasse, "Hauptstraße");
  EXPECT_EQ(u.n.ANStrasse, "");
}

TEST(EintraegeLoeschen, FlatTaxBoxAndIndividualAmountsComeBackFromTheLastSnapshot) {
  Ablaufumgebung u;
  // The Fall… fields are the last snapshot. Check4 and privatchk are ticked only in the window, so
  // the checks below show that the reset takes the snapshot, not the boxes. FreiBeitrag comes from
  // the private health total and ErstPflege from the care refund.
  u.f().FallAGPauschsteuer = 1;
  u.f().FallKVIndividuell = 1;
  u.f().FallPKVGesamtText = "410,50 €";
  u.f().FallPKVErstattText = "205,25 €";
  u.f().FallPPVGesamtText = "60 €";
  u.f().FallPPVErstattText = "30 €";
  u.v().Check4.setValue(1);
  u.v().privatchk.setValue(1);
  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  u.ablauf->EintraegeLoeschen();
  EXPECT_EQ(u.v().Check2.value(), 1);
  EXPECT_EQ(u.f().PauschsteuerDurchAN[0], 0);
  EXPECT_EQ(u.v().Check4.value(), 0);
  EXPECT_EQ(u.v().privatchk.value(), 0);
  EXPECT_EQ(u.f().PKVBerechnet, 0);
  EXPECT_TRUE(u.v().Check5.enabled());
  EXPECT_EQ(u.v().FreiBeitrag.text(), "410,50 €");
  EXPECT_EQ(u.v().ErstPflege.text(), "30 €");
}

TEST(EintraegeLoeschen, AClockAfterTheLastListYearSaysSoAndTakesThatYear) {
  // A clock of 2 May 2027 lies after the list's last year. The reset takes 2026 but keeps the
  // clock's month, Mai.
  Ablaufumgebung u({2027, 5, 2});
  u.fakes().dialogs.answers.push_back(MessageAnswer::Yes);
  u.ablauf->EintraegeLoeschen();
  EXPECT_EQ(u.v().JahrCombo.text(), "2026");
  EXPECT_EQ(u.v().MonatCombo.text(), "Mai");
  bool gemeldet = false;
  // starts_with because the message may go on after this sentence; any one message is enough.
  for (const std::string& text : u.meldungen()) gemeldet |= text.starts_with("Es wird für das Jahr 2026 gerechnet!");
  EXPECT_TRUE(gemeldet);
}

}  // namespace
}  // namespace mv::fallablauf
