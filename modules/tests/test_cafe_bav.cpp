// The BAV tab: stored inputs, recalculation calls, the BRSG box, the subsidy
// boxes and the VWL check.
#include <gtest/gtest.h>

#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;
using Aufrufe = std::vector<std::string>;

// Ticking the conversion enables the amount box and turns its caption dark red. Each amount
// entered is stored in the case as a whole-currency value.
TEST(BAVReiter, InputsStoreTheirValueRunTheTotalsAndMarkTheCase) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.WandlungChk.setValue(1);
  EXPECT_TRUE(c.Text3.enabled());
  EXPECT_EQ(c.WandlungChk.foreColour(), farbe::Dunkelrot);
  c.Text3.setText("200");
  EXPECT_EQ(u.z.fall.EntgeltumwandlungBetrag, Currency::fromWhole(200));
  // The recorder is never cleared here, so these two BAVSummenbildung calls are every
  // recalculation made by the tick and the entry of 200 together.
  EXPECT_EQ(u.rechner.aufrufe, (Aufrufe{"BAVSummenbildung", "BAVSummenbildung"}));
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
  // An emptied box is rewritten to "0", so the case holds zero rather than keeping the old 200.
  c.Text3.setText("");
  EXPECT_EQ(c.Text3.text(), "0") << "an emptied amount reads as 0";
  EXPECT_EQ(u.z.fall.EntgeltumwandlungBetrag, Currency{});
  c.Text3.setText("150");
  // Unticking after entering 150 stores zero instead of 150 and disables the box again.
  c.WandlungChk.setValue(0);
  EXPECT_EQ(u.z.fall.EntgeltumwandlungBetrag, Currency{}) << "an unticked conversion counts 0";
  EXPECT_FALSE(c.Text3.enabled());
}

// Picking list entry 1 stores route index 1, hides KeinLabel and calls BrMindRech once without
// marking the case. Typing free text instead resets the box to its prompt and the route to -1,
// calls BrMindRech and does mark the case.
TEST(BAVReiter, RouteListChangeAndChoice) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  ASSERT_TRUE(c.KeinLabel.visible());
  c.Combo3.setListIndex(1);
  EXPECT_EQ(u.z.programm.BAVDurchfuehrungsweg, 1);
  EXPECT_FALSE(c.KeinLabel.visible());
  EXPECT_EQ(u.rechner.aufrufe, Aufrufe{"BrMindRech"}) << "the largest tax-favoured amount follows the route";
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0) << "a choice from the list alone does not mark the case";
  // Text that is not a list entry is not kept; the prompt replaces it.
  c.Combo3.setText("irgendwas");
  EXPECT_EQ(c.Combo3.text(), "neue BAV auswählen!");
  EXPECT_EQ(u.z.programm.BAVDurchfuehrungsweg, -1);
  EXPECT_TRUE(c.KeinLabel.visible());
  EXPECT_EQ(u.rechner.aufrufe.back(), "BrMindRech");
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
}

// With the subsidy ticked, BRSG forces the percentage to 15 and remembers the 20 entered before.
// Unticking BRSG writes 20 back to both the box and b.AGZuschussProzent, hides label59 and zeroes
// its text and the case's BRSGBegrenzung.
TEST(BAVReiter, BRSGRemembersAndRestoresThePercentage) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.AGZuschChk.setValue(1);
  EXPECT_TRUE(c.BRSGChk.enabled());
  c.AGzupro.setText("20");
  u.z.programm.DatenGeaendert = 0;
  c.BRSGChk.setValue(1);
  EXPECT_EQ(c.AGzupro.text(), "15");
  EXPECT_FLOAT_EQ(u.b.AGZuschussProzent, 15.0f);
  EXPECT_TRUE(c.label59.visible());
  EXPECT_EQ(c.BRSGChk.foreColour(), farbe::Rot);
  c.BRSGChk.setValue(0);
  EXPECT_EQ(c.AGzupro.text(), "20");
  EXPECT_FLOAT_EQ(u.b.AGZuschussProzent, 20.0f);
  EXPECT_FALSE(c.label59.visible());
  EXPECT_EQ(c.label59.text(), "0");
  EXPECT_EQ(u.z.fall.BRSGBegrenzung, 0);
}

// When the percentage is already 15, ticking BRSG remembers nothing, so unticking it writes 0
// rather than 15.
TEST(BAVReiter, BRSGOnAFifteenRemembersNothing) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.AGZuschChk.setValue(1);
  c.AGzupro.setText("15");
  c.BRSGChk.setValue(1);
  c.BRSGChk.setValue(0);
  EXPECT_EQ(c.AGzupro.text(), "0") << "no earlier percentage: 0";
}

// Trace: 10 is entered, BRSG sets 15 and remembers 10, and unticking the subsidy also unticks
// BRSG. That restores the 10 and leaves all four subsidy controls disabled.
TEST(BAVReiter, UntickingTheSubsidyUnticksBRSG) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.AGZuschChk.setValue(1);
  c.AGzupro.setText("10");
  c.BRSGChk.setValue(1);
  c.AGZuschChk.setValue(0);
  EXPECT_EQ(c.BRSGChk.value(), 0);
  EXPECT_EQ(c.AGzupro.text(), "10");
  EXPECT_FALSE(c.label59.visible());
  for (Control* feld : std::initializer_list<Control*>{&c.Text5, &c.AGzupro, &c.AGZuVWLAnsprTxT, &c.BRSGChk}) {
    EXPECT_FALSE(feld->enabled());
  }
  EXPECT_EQ(u.z.fall.AGZuschussAktiv, 0);
}

// The VWL-obligation amount reaches b.AGVWLAnspruch only while the subsidy is ticked; with it
// unticked an entry of 27 stores zero.
TEST(BAVReiter, VWLObligationCountsOnlyWithTheSubsidy) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.AGZuschChk.setValue(1);
  c.AGZuVWLAnsprTxT.setText("26");
  EXPECT_EQ(u.b.AGVWLAnspruch, Currency::fromWhole(26));
  c.AGZuschChk.setValue(0);
  c.AGZuVWLAnsprTxT.setText("27");
  EXPECT_EQ(u.b.AGVWLAnspruch, Currency{});
}

// IAGVWLChk appears only once VWL is redirected and an employer share is entered, and it is
// enabled only with the employer subsidy.
TEST(BAVReiter, VWLEmployerShareBoxShowsOnlyForRedirectedVWLWithAnEmployerShare) {
  CafeUmgebung u;
  u.z.fall.VWLGesamtEingabe = Currency::fromWhole(40);
  auto& c = u.zeigen();
  c.VWLChk.setValue(1);
  EXPECT_FALSE(c.IAGVWLChk.visible()) << "no employer share";
  c.Text2.setText("26");
  EXPECT_TRUE(c.IAGVWLChk.visible());
  EXPECT_FALSE(c.IAGVWLChk.enabled()) << "enabled only with the employer subsidy";
  // Text4 shows the employee remainder, 40 total minus 26 employer share = 14.
  EXPECT_EQ(c.Text4.text(), "14");
  c.AGZuschChk.setValue(1);
  EXPECT_TRUE(c.IAGVWLChk.enabled());
  // Reset so the next check proves that ticking IAGVWLChk stores its flag without marking the
  // case.
  u.z.programm.DatenGeaendert = 0;
  c.IAGVWLChk.setValue(1);
  EXPECT_EQ(u.b.AGZuschussAufVWL, 1);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
  c.VWLChk.setValue(0);
  EXPECT_FALSE(c.IAGVWLChk.visible());
}

// Leaving Text2 with 41 against a total of 40 shows one warning and sends focus back to Text2.
// Both values stay as entered.
TEST(BAVReiter, EmployerShareAboveTheTotalIsReportedOnLeaving) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  Control* fokus = nullptr;
  // The hook records the focus target, so the test can see where focus is sent.
  c.FokusSetzen = [&fokus](Control& ziel) { fokus = &ziel; };
  c.Text1.setText("40");
  c.Text2.setText("41");
  c.Text2_LostFocus();
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].text, "AG-Anteil darf nicht größer als Gesamtzahlung\rder VWL sein! Bitte korrigieren!");
  EXPECT_EQ(u.fakes.dialogs.messages[0].title, "Achtung!");
  EXPECT_EQ(u.fakes.dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(fokus, &c.Text2);
  EXPECT_EQ(u.z.fall.VWLAGAnteilEingabe, Currency::fromWhole(41)) << "the values stay as entered";
}

// With year code 125 the BRSG notice names 2025 and 10,6%, and its text must start with the
// activation sentence.
TEST(BAVReiter, BRSGNoticeNamesTheYearAndTheHalfRate) {
  CafeUmgebung u(125);
  auto& c = u.zeigen();
  c.Command7.click();
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  const auto& m = u.fakes.dialogs.messages[0];
  EXPECT_EQ(m.title, "Hinweis zur Anwendung des BRSG");
  EXPECT_EQ(m.icon, MessageIcon::Warning);
  EXPECT_NE(m.text.find("(im Jahr 2025 also 10,6%) unterhalb der KV-BBG"), std::string::npos) << m.text;
  // rfind from position 0 tests for a prefix only.
  EXPECT_EQ(m.text.rfind("Eine Aktivierung von BRSG bewirkt", 0), 0u);
}

// An employee amount of 700 above the maximum of 676 shows the lock message on hover. With Sperre
// set to 0, the same hover shows the plain hint.
TEST(BAVReiter, TotalHintNamesTheLock) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  u.b.BAVANBetrag = Currency::fromWhole(700);
  u.b.BAVHoechstbetrag = Currency::fromWhole(676);
  c.BAVgesTxt.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(),
            "Betrag übersteigt den maximal steuerlich förderfähigen Betrag, daher Auswertung gesperrt!");
  u.z.einstellungen.Sperre = 0;
  c.BAVgesTxt.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "Gesamte Zahlung in die BAV");
}

}  // namespace
}  // namespace mv::modules
