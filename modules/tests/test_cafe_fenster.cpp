// Load, activation, closing and the status events of the benefit-module window.
#include <gtest/gtest.h>

#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;

// Showing a fresh default case marks the caption as new and fills the lists and tab captions. It
// selects tab index 1, takes the day counts from the settings, hides several optional controls and
// sets BRSGHinweisBereit to 1.
TEST(CafeLaden, LayoutListsAndCaptionsOfAFreshCase) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  EXPECT_TRUE(c.Form.visible());
  EXPECT_EQ(c.Form.caption(), "ZQ Merovant - Entgeltumwandlung [neu]");
  EXPECT_EQ(c.Label12.caption(), "Beraten wird:  Herr Max Muster");
  EXPECT_EQ(c.Combo3.text(), "neue BAV auswählen!");
  EXPECT_TRUE(c.KeinLabel.visible());
  // Tab captions keep their leading spaces and & access-key markers, so they are compared
  // character for character.
  EXPECT_EQ(c.SSTab1.beschriftung(0), "  B&AV");
  EXPECT_EQ(c.SSTab1.beschriftung(3), "    b&KV");
  EXPECT_EQ(c.SSTab1.tab(), 1) << "the window opens on the modules";
  EXPECT_EQ(c.SSTab2.beschriftung(0), "Essens-Schecks:");
  EXPECT_EQ(c.BKVTarifCmb.items(), (std::vector<std::string>{"bKV 1  Start  8,45 €", "bKV 2  Basis  15,32 €",
                                                             "bKV 3  Comfort  42,89 €", "bKV 4  Premium  175,81 €"}));
  EXPECT_EQ(c.WarenCmb.items().back(), "50 €");
  EXPECT_EQ(c.mnuEnde.caption(), "&Beenden\tAlt+F4");
  EXPECT_EQ(c.SonstBauTxt.text(), "weiterer steuerfr. Baustein:");
  EXPECT_EQ(c.EssScheck.text(), "15") << "the days of the settings";
  EXPECT_EQ(c.EntFernTageTxt.text(), "15");
  EXPECT_FALSE(c.ZielvektorCmb.visible());
  EXPECT_FALSE(c.Check1.visible());
  EXPECT_FALSE(c.ErholbeiTxt.visible()) << "the recreation aid is hidden in this edition";
  EXPECT_EQ(u.b.BRSGHinweisBereit, 1);
}

// Laden loads without showing the window. A stored route of 5 becomes 3, shown as
// Unterstützungskasse, and only Zeigen makes the form visible.
TEST(CafeLaden, LoadingDoesNotShowTheWindowAndRoutesOfOtherEditionsBecomeTheSupportFund) {
  CafeUmgebung u;
  u.z.programm.BAVDurchfuehrungsweg = 5;
  auto& c = u.bauen();
  c.Laden();
  EXPECT_TRUE(c.geladen());
  EXPECT_FALSE(c.Form.visible());
  EXPECT_EQ(u.z.programm.BAVDurchfuehrungsweg, 3);
  EXPECT_EQ(c.Combo3.text(), "Unterstützungskasse");
  c.Zeigen();
  EXPECT_TRUE(c.Form.visible());
}

// FensterGross -1 with FensterMass 2 gives zoom 1.75 and a booking-month font of 14. The same
// FensterMass without the enlarged flag keeps the font at 8.
TEST(CafeLaden, EnlargedWindowsZoomByTheirStep) {
  CafeUmgebung u;
  u.z.einstellungen.FensterGross = -1;
  u.z.einstellungen.FensterMass = 2;
  auto& c = u.zeigen();
  EXPECT_DOUBLE_EQ(c.Zoomfaktor, 1.75);
  EXPECT_EQ(c.BuchungsmonSchriftgrad, 14);
  CafeUmgebung normal;
  normal.z.einstellungen.FensterMass = 2;
  EXPECT_EQ(normal.zeigen().BuchungsmonSchriftgrad, 8);
}

// Activation copies stored values back; a control that already shows its
// value runs nothing, so the case stays unchanged.
TEST(CafeAktivierung, SecondActivationWithUnchangedValuesLeavesTheCaseUnchanged) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.Form_Activate();
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
  // The recorder is not cleared after showing, so this exact list holds every call from both the
  // showing and the second activation, in order.
  EXPECT_EQ(u.rechner.aufrufe, (std::vector<std::string>{"BrMindRech", "BAVSummenbildung"}))
      << "only the module sums are recomputed";
}

// A total of 40 written into the case reaches Text1 at activation. Its handler copies it to Text4,
// since no employer share is set, enables VWLChk and marks the case.
TEST(CafeAktivierung, ValuesChangedElsewhereComeBackThroughTheHandlers) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // The main window changed the VWL: the box's handler stores it and marks the case.
  u.z.fall.VWLGesamtEingabe = Currency::fromWhole(40);
  c.Form_Activate();
  EXPECT_EQ(c.Text1.text(), "40");
  EXPECT_EQ(c.Text4.text(), "40");
  EXPECT_TRUE(c.VWLChk.enabled());
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
}

TEST(CafeAktivierung, HandlersThatLeaveTheChangedFlagAloneKeepTheCaseUnchanged) {
  CafeUmgebung u(126);
  auto& c = u.zeigen();
  // Digital tokens, the VWL box of the subsidy, the new insurer and the
  // advertising kilometres are stored by handlers that do not mark the case.
  u.b.DigitaleEssensmarke = 1;
  u.b.AGZuschussAufVWL = 1;
  u.z.fall.GKVZusatzNeu = 2.5f;
  u.z.fall.GKVNeuName = "BKK Test";
  u.z.fall.SonstBausteinName = "Werbeflächenmiete";
  u.z.fall.WerbeKm = 12000;
  c.Form_Activate();
  EXPECT_EQ(c.DigEMChk.value(), 1);
  EXPECT_EQ(c.IAGVWLChk.value(), 1);
  // The float 2.5 is displayed with a decimal comma.
  EXPECT_EQ(c.GKVZusNeu.text(), "2,5");
  EXPECT_TRUE(c.WerbeKmTxt.visible());
  EXPECT_EQ(c.WerbeKmTxt.text(), "12000");
  // The component name is shown with a trailing colon.
  EXPECT_EQ(c.SonstBauTxt.text(), "Werbeflächenmiete:");
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);

  // The job ticket box itself leaves the flag alone, but from 2020 it ticks the
  // employer's flat-tax box, whose handler marks the case.
  u.z.fall.JobticketModus = 1;
  c.Form_Activate();
  EXPECT_EQ(c.ÖPNVChk.value(), 1);
  EXPECT_FALSE(c.EntfernGeldTxt.readOnly());
  // Index 0 of EntfPauChk is the employer's flat-tax box that the job ticket ticks.
  EXPECT_EQ(c.EntfPauChk[0].value(), 1);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);

  // BRSG forces the percentage box to 15, and that box's handler marks the case.
  u.z.programm.DatenGeaendert = 0;
  u.z.fall.BRSGBegrenzung = 1;
  c.Form_Activate();
  EXPECT_EQ(c.BRSGChk.value(), 1);
  EXPECT_EQ(c.AGzupro.text(), "15");
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
}

// Year code 119 hides the label. At 120, rate 12 shows "Tag 12 €" bold in red. At 126, rates 14
// and 16 both show "Tag 14 €" in plain black.
TEST(CafeAktivierung, DailyRateLabelByYearAndRate) {
  struct Fall {
    int jahrescode;
    int satz;
    bool sichtbar;
    const char* text;
    bool fett;
  };
  for (const Fall f : {Fall{119, 12, false, "", false}, Fall{120, 12, true, "Tag 12 €", true},
                       Fall{126, 14, true, "Tag 14 €", false}, Fall{126, 16, true, "Tag 14 €", false}}) {
    CafeUmgebung u(f.jahrescode);
    u.z.fall.VMATagessatz = Currency::fromWhole(f.satz);
    auto& c = u.zeigen();
    EXPECT_EQ(c.VMAAnzeigeLbl.visible(), f.sichtbar) << f.jahrescode << "/" << f.satz;
    // A hidden label is not checked for caption, weight or colour.
    if (!f.sichtbar) continue;
    EXPECT_EQ(c.VMAAnzeigeLbl.caption(), f.text);
    EXPECT_EQ(c.VMAAnzeigeFett, f.fett);
    EXPECT_EQ(c.VMAAnzeigeLbl.foreColour(), f.fett ? farbe::Rot : farbe::Schwarz);
  }
}

// fromRaw(25000) is displayed as 2,50. Year code 121 gives a bKV limit of 44 € and 122 gives 50 €.
// With the default meal setting at 122 the subsidy label is hidden, and MeldeText shows at 119
// only.
TEST(CafeAktivierung, MealSubsidyLabelAndBKVLimitByYear) {
  CafeUmgebung u(121);
  u.z.einstellungen.AGZuEssen = Currency::fromRaw(25000);
  auto& c = u.zeigen();
  EXPECT_TRUE(c.ZuschussLbl.visible());
  EXPECT_EQ(c.ZuschussLbl.caption(), "AG-Zuschuss 2,50  €");
  EXPECT_EQ(c.bkvArtopt[2].caption(), "steuerfreier Sachbezug im kumulierten Rahmen von max. 44 € ");
  EXPECT_TRUE(c.MeldeText.visible() == false);

  CafeUmgebung v(122);
  auto& d = v.zeigen();
  EXPECT_FALSE(d.ZuschussLbl.visible()) << "3,10 is the maximum";
  EXPECT_EQ(d.bkvArtopt[2].caption(), "steuerfreier Sachbezug im kumulierten Rahmen von max. 50 € ");

  CafeUmgebung w(119);
  EXPECT_TRUE(w.zeigen().MeldeText.visible()) << "before 2020 the employer bears the employee's contributions";
}

// Label5 names the nominal employer rate. Worked number for 2024: (14,6 + 3,4 + 18,6 + 2,6) / 2 =
// 19,6.
TEST(CafeAktivierung, NominalEmployerRateAndStatus) {
  // 2024: KV 14,6, PV 3,4, RV 18,6, AV 2,6.
  CafeUmgebung west(124);
  EXPECT_EQ(west.zeigen().Label5.caption(), "+ proz. Anteil der AN-Zahlung (SV-AG-Ant. = 19,6%):");
  CafeUmgebung sachsen(124);
  sachsen.z.fall.LandgruppeWahl = 1;
  sachsen.z.fall.BundeslandWahl = 3;
  sachsen.zeigen();
  // Landgruppe 1 with Bundesland 3 yields 0,5 points less than 19,6.
  EXPECT_FLOAT_EQ(sachsen.b.SVAGSatzNominal, 19.1f);
  CafeUmgebung west25(125);
  EXPECT_EQ(west25.zeigen().Label5.caption(), "+ proz. Anteil der AN-Zahlung (SV-AG-Ant. = 19,7%):");

  // Status 1 drops the rate from the caption, forces SVAGSatzVorgabe from 12.5 to 0 and disables
  // its box. Status 2 keeps the rate in the caption.
  CafeUmgebung gf(126);
  gf.z.fall.Beschaeftigtenstatus[0] = 1;
  gf.b.SVAGSatzVorgabe = 12.5f;
  auto& c = gf.zeigen();
  EXPECT_EQ(c.Label5.caption(), "+ proz. Anteil der AN-Zahlung:");
  EXPECT_FLOAT_EQ(gf.b.SVAGSatzVorgabe, 0.0f) << "forced to 0 for a managing partner";
  EXPECT_FALSE(c.SVAGgesetztTxT.enabled());
  CafeUmgebung azubi(126);
  azubi.z.fall.Beschaeftigtenstatus[0] = 2;
  EXPECT_NE(azubi.zeigen().Label5.caption().find("SV-AG-Ant."), std::string::npos);
}

// Each on-top setting paints its inputs light green, and the recreation aid follows StromZus once
// the household name holds its text. DWGarcmb keeps the window colour, and the settings are read
// again at each activation.
TEST(CafeAktivierung, ModulesPaidOnTopAreGreen) {
  CafeUmgebung u;
  u.z.einstellungen.WarenZus = 1;
  u.z.einstellungen.EssenPauZus = 1;
  u.z.einstellungen.StromZus = 1;
  u.z.fall.HaushaltsstromName = "Erholungsbeihilfe, anteilig:";
  auto& c = u.zeigen();
  EXPECT_EQ(c.WarenCmb.backColour(), farbe::Hellgruen);
  EXPECT_EQ(c.EssPauschANTxt.backColour(), farbe::Hellgruen);
  EXPECT_EQ(c.EssPauschUmwTxt.backColour(), farbe::Hellgruen);
  EXPECT_EQ(c.ErholbeiTxt.backColour(), farbe::Hellgruen) << "the recreation aid follows the household flag";
  EXPECT_EQ(c.DWGarcmb.backColour(), farbe::Fenster);
  u.z.einstellungen.WarenZus = 0;
  c.Form_Activate();
  EXPECT_EQ(c.WarenCmb.backColour(), farbe::Fenster) << "a changed setting shows at the next activation";
}

TEST(CafeAktivierung, NewHealthInsurerOnlyFrom2020) {
  CafeUmgebung u(119);
  auto& c = u.bauen();
  c.Laden();
  // A case file writes the fields before the window is shown.
  c.GKVZusNeu.setText("1,5");
  c.GKVZusNeu.Haken.setValue(1);
  c.GKVNeuNameTxT.setText("BKK Test");
  ASSERT_EQ(u.z.fall.GKVZusatzNeuJa, 1);
  // At year code 119 showing clears these fields: box disabled, tick off, text "0", name back to
  // "Neue GKV", and the case flag and rate zero.
  c.Zeigen();
  EXPECT_FALSE(c.GKVZusNeu.enabled());
  EXPECT_EQ(c.GKVZusNeu.Haken.value(), 0);
  EXPECT_EQ(c.GKVZusNeu.text(), "0");
  EXPECT_EQ(c.GKVNeuNameTxT.text(), "Neue GKV");
  EXPECT_EQ(u.z.fall.GKVZusatzNeuJa, 0) << "cleared whatever the case held";
  EXPECT_FLOAT_EQ(u.z.fall.GKVZusatzNeu, 0.0f);

  // At year code 121 the stored rate, tick and name come through unchanged.
  CafeUmgebung v(121);
  v.z.fall.GKVZusatzNeu = 1.5f;
  v.z.fall.GKVZusatzNeuJa = 1;
  v.z.fall.GKVNeuName = "BKK Test";
  auto& d = v.zeigen();
  EXPECT_TRUE(d.GKVZusNeu.enabled());
  EXPECT_EQ(d.GKVZusNeu.text(), "1,5");
  EXPECT_EQ(d.GKVZusNeu.Haken.value(), 1);
  EXPECT_EQ(d.GKVNeuNameTxT.text(), "BKK Test");
}

TEST(CafeAktivierung, JobTicketFlatTaxFlagByYear) {
  struct Fall {
    int jahrescode;
    int ontop;
    int pflicht;
  };
  // Rows are year code, on-top setting and expected flat-tax flag. At 118 the flag is set, at 119
  // it is clear, and at 121 it is set only when the allowance is not paid on top.
  for (const Fall f : {Fall{118, 1, 1}, Fall{119, 0, 0}, Fall{121, 1, 0}, Fall{121, 0, 1}}) {
    CafeUmgebung u(f.jahrescode);
    u.z.fall.JobticketModus = 1;
    u.z.einstellungen.EntfernZus = f.ontop;
    u.zeigen();
    EXPECT_EQ(u.z.fall.EntfernungPauschsteuerPflicht, f.pflicht) << f.jahrescode << " on top " << f.ontop;
  }
  CafeUmgebung ohne(121);
  ohne.zeigen();
  EXPECT_EQ(ohne.z.fall.EntfernungPauschsteuerPflicht, 1) << "a commuting allowance is always flat-taxed";
}

// --- Closing ------------------------------------------------------------------------------------------

TEST(CafeSchliessen, CloseBoxAsksAndNoKeepsTheWindow) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  u.fakes.dialogs.answers.push_back(MessageAnswer::No);
  // Form_QueryUnload returns true to cancel the close when the answer is No. The question defaults
  // to No, and argument 1 returns false without asking.
  EXPECT_TRUE(c.Form_QueryUnload(0));
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  const auto& frage = u.fakes.dialogs.messages[0];
  EXPECT_EQ(frage.text, "Möchten Sie das Programm beenden?");
  EXPECT_EQ(frage.title, "Achtung!");
  EXPECT_EQ(frage.icon, MessageIcon::Question);
  EXPECT_EQ(frage.defaultAnswer, MessageAnswer::No);
  EXPECT_FALSE(c.Form_QueryUnload(1)) << "an unload from code asks nothing";
  EXPECT_EQ(u.fakes.dialogs.messages.size(), 1u);
}

// After going back (flag set, form hidden) and being shown again, a confirmed close lets the
// unload proceed. Form_Unload(true) then unloads, clears the back flag and ends with "beenden".
TEST(CafeSchliessen, ConfirmedCloseEndsTheProgramAlsoAfterGoingBack) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.Command1[0].click();  // back to the main window
  EXPECT_EQ(u.b.ZurueckZuVerdienst, 1);
  EXPECT_FALSE(c.Form.visible());
  c.Zeigen();  // the hand-over again
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  ASSERT_FALSE(c.Form_QueryUnload(0));
  c.Form_Unload(true);
  EXPECT_TRUE(c.entladen());
  EXPECT_EQ(u.b.ZurueckZuVerdienst, 0);
  EXPECT_EQ(u.umgebung.aufrufe.back(), "beenden");
}

TEST(CafeSchliessen, MainWindowExitWhileHiddenUnloadsOnlyThisWindow) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.Command1[0].click();
  // Cleared so that any environment call made by the unload would show up.
  u.umgebung.aufrufe.clear();
  // Form_Unload(false) unloads only this window and clears the back flag without any further
  // environment call.
  c.Form_Unload(false);
  EXPECT_TRUE(c.entladen());
  EXPECT_EQ(u.b.ZurueckZuVerdienst, 0);
  EXPECT_TRUE(u.umgebung.aufrufe.empty()) << "nothing is unloaded a second time";
}

// Each quit path asks once. No from the menu keeps the window, Yes from Command1[1] unloads it,
// and exactly one "beenden" is recorded.
TEST(CafeSchliessen, QuitButtonAndMenuAskOnce) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  u.fakes.dialogs.answers.push_back(MessageAnswer::No);
  c.mnuEnde.click();
  EXPECT_FALSE(c.entladen());
  u.fakes.dialogs.answers.push_back(MessageAnswer::Yes);
  c.Command1[1].click();
  EXPECT_TRUE(c.entladen());
  EXPECT_EQ(u.fakes.dialogs.messages.size(), 2u);
  EXPECT_EQ(u.umgebung.aufrufe, std::vector<std::string>{"beenden"});
}

// The back button hands Left and Top, 1200 and 900, to the main-window call. It then hides this
// window but keeps it loaded.
TEST(CafeSchliessen, BackButtonPlacesTheMainWindowHere) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.Left = 1200;
  c.Top = 900;
  c.Command1[0].click();
  EXPECT_EQ(u.umgebung.aufrufe, std::vector<std::string>{"Verdienst 1200,900"});
  EXPECT_FALSE(c.Form.visible());
  EXPECT_FALSE(c.entladen()) << "the window stays loaded";
}

// Hovering a control sets its hint, and the bare form clears the text but keeps the colours. With
// Warengutschein at 30 the bKV option warns in red on yellow, and hovering the tab strip restores
// blue on button face.
TEST(CafeStatus, HintsAndTheirReset) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.WandlungChk.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(),
            "Arbeitnehmer verzichtet zugunsten betrieblicher Altersversorgung auf Teil seines Einkommens.");
  c.Form_MouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "");
  u.b.Warengutschein = Currency::fromWhole(30);
  c.bkvArtopt[2].mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "Bereits zu 30 € ausgeschöpft!");
  EXPECT_EQ(c.lblStatus.foreColour(), farbe::Rot);
  EXPECT_EQ(c.lblStatus.backColour(), farbe::Gelb);
  c.Form_MouseMove();
  EXPECT_EQ(c.lblStatus.foreColour(), farbe::Rot) << "the bare window keeps the colours";
  c.SSTab1_MouseMove();
  EXPECT_EQ(c.lblStatus.foreColour(), farbe::Blau);
  EXPECT_EQ(c.lblStatus.backColour(), farbe::Knopfflaeche);
}

// Digits, comma, period, backspace (8) and carriage return (13) pass unchanged. A letter is set to
// 0 and so discarded.
TEST(CafeStatus, TabStripLetsOnlyNumberKeysThrough) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  for (char32_t taste : {U'5', U',', U'.', char32_t{8}, char32_t{13}}) {
    char32_t t = taste;
    c.SSTab1_KeyPress(t);
    EXPECT_EQ(t, taste);
  }
  char32_t buchstabe = U'a';
  c.SSTab1_KeyPress(buchstabe);
  EXPECT_EQ(buchstabe, 0u);
}

}  // namespace
}  // namespace mv::modules
