// The module tabs: meal vouchers, travel meals, goods vouchers, commuting,
// the further modules, cash-pay reductions, sick-day and unemployment cover,
// bKV, value account and wage increase, the reset and the commands.
#include <gtest/gtest.h>

#include "modules/tests/cafe_umgebung.h"
#include "platform/tests/temp_folder.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;
using Aufrufe = std::vector<std::string>;

// Expected amounts go through `vb::CCur`, so they compare as Currency values.
Currency Euro(double betrag) { return vb::CCur(betrag); }

// --- Meal vouchers and travel meals -------------------------------------------------------------------------------

TEST(Essensschecks, AtLeastOneBearsTheFlatTaxAndSachbezugKeepsTheChoice) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Option 1 sets `EssenArt` 1, enables the bearer boxes and shows the chosen option red and bold.
  c.ScheckOpt.select(1);
  EXPECT_EQ(u.z.fall.EssenArt, 1);
  EXPECT_TRUE(c.EssenChk[0].enabled());
  EXPECT_EQ(c.ScheckOpt[1].foreColour(), farbe::Rot);
  EXPECT_EQ(c.ScheckOptFett, (std::array<bool, 2>{false, true}));
  c.EssenChk[0].setValue(1);
  c.EssenChk[1].setValue(0);
  EXPECT_EQ(u.z.fall.EssenPauschAG, 1);
  EXPECT_EQ(u.z.fall.EssenPauschAN, 0);
  // Unticking the employer box while the employee box is off would leave no bearer, so the
  // employee box is ticked again.
  c.EssenChk[0].setValue(0);
  EXPECT_EQ(c.EssenChk[1].value(), 1) << "the employee box ticks itself again";
  EXPECT_EQ(u.z.fall.EssenPauschAG, 0);
  EXPECT_EQ(u.z.fall.EssenPauschAN, 1);
  c.EssenChk[0].setValue(1);
  // Option 0 disables both bearer boxes but leaves the stored bearer flags untouched.
  c.ScheckOpt.select(0);
  EXPECT_EQ(u.z.fall.EssenArt, 0);
  EXPECT_FALSE(c.EssenChk[0].enabled());
  EXPECT_FALSE(c.EssenChk[1].enabled());
  EXPECT_EQ(u.z.fall.EssenPauschAG, 1) << "the bearers stay stored";
  EXPECT_EQ(u.z.fall.EssenPauschAN, 1);
}

TEST(Essensschecks, VouchersAndTravelMealDaysExcludeEachOther) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Both travel-meal marks are ticked first, so the voucher mark can be seen clearing them.
  c.VerPflTageFreiTxt.Haken.setValue(1);
  c.VerPflTagePauTxt.Haken.setValue(1);
  c.EssScheck.Haken.setValue(1);
  EXPECT_EQ(u.b.EssenScheckAktiv, 1);
  EXPECT_EQ(u.b.VerpflFreiAktiv, 0);
  EXPECT_EQ(u.b.VerpflPauschalAktiv, 0);
  c.EssScheck.Haken.setValue(0);
  EXPECT_EQ(c.VerPflTageFreiTxt.Haken.value(), 0) << "unticking leaves them cleared";
  // Ticking a travel-meal mark afterwards clears the voucher mark, but does not tick the other day
  // field again.
  c.EssScheck.Haken.setValue(1);
  c.VerPflTagePauTxt.Haken.setValue(1);
  EXPECT_EQ(c.EssScheck.Haken.value(), 0);
  EXPECT_EQ(u.b.EssenScheckAktiv, 0);
  EXPECT_EQ(c.VerPflTageFreiTxt.Haken.value(), 0) << "the other day field's mark stays as it was";
}

TEST(Essensschecks, DaysRecalculateAndDigitalTokensDoNotMarkTheCase) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Typed days go to the settings, run both hooks in this order and mark the case changed.
  c.EssScheck.setText("12");
  EXPECT_EQ(u.z.einstellungen.TageEssen, 12);
  EXPECT_EQ(u.rechner.aufrufe, (Aufrufe{"BrMindRech", "BAVSummenbildung"}));
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
  u.z.programm.DatenGeaendert = 0;
  // The digital token box turns red when ticked, yet leaves the changed flag at 0.
  c.DigEMChk.setValue(1);
  EXPECT_EQ(u.b.DigitaleEssensmarke, 1);
  EXPECT_EQ(c.DigEMChk.foreColour(), farbe::Rot);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
}

TEST(Essensschecks, SubsidyLabelOpensTheSettingsOnTheEmployerTab) {
  CafeUmgebung u;
  u.z.einstellungen.AGZuEssen = Euro(2.5);
  auto& c = u.zeigen();
  // The label opens the settings on tab 3 and records window 2 to return to; afterwards the first
  // hook runs, so the new subsidy applies.
  c.ZuschussLbl.click();
  EXPECT_EQ(u.z.programm.RueckkehrFenster, 2);
  EXPECT_EQ(u.umgebung.aufrufe, Aufrufe{"Einstellungen 3"});
  EXPECT_EQ(u.rechner.aufrufe, Aufrufe{"BrMindRech"}) << "changed settings take effect at once";
}

TEST(Verpflegung, BearerBoxesExcludeEachOther) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // The employer bearer is ticked by default; ticking the second box unticks it and stores bearer
  // 1.
  EXPECT_EQ(c.VerpflPau[0].value(), 1);
  c.VerpflPau[1].setValue(1);
  EXPECT_EQ(c.VerpflPau[0].value(), 0);
  EXPECT_EQ(u.b.VerpflPauschWer, 1);
  // Unticking the second box leaves bearer 1 stored, although no box shows it.
  c.VerpflPau[1].setValue(0);
  EXPECT_EQ(c.VerpflPau[0].value(), 0) << "unticking leaves both unticked";
  EXPECT_EQ(u.b.VerpflPauschWer, 1);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0) << "the bearer boxes do not mark the case";
}

TEST(Verpflegung, DaysLongDistanceAndRateHint) {
  CafeUmgebung u;
  u.z.fall.VMATagessatz = Euro(12);
  auto& c = u.zeigen();
  // 31 days turn the field red without any message.
  c.VerPflTageFreiTxt.setText("31");
  EXPECT_EQ(u.b.VerpflTageFrei, 31);
  EXPECT_EQ(c.VerPflTageFreiTxt.foreColour(), farbe::Rot);
  EXPECT_TRUE(u.meldungen().empty()) << "no day-count message for travel meals";
  c.VerPflTagePauTxt.setText("4");
  EXPECT_EQ(u.b.VerpflTagePauschal, 4);
  c.FernChk.setValue(1);
  EXPECT_EQ(u.z.fall.Fernfahrer[0], 1);
  EXPECT_EQ(c.FernChk.foreColour(), farbe::Rot);
  // Moving over the label shows the hint while the rate is below 14; at 14 the status line is
  // emptied.
  c.VMAAnzeigeLbl.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "Geringerer Betrag von 12 € als maximal 14 € pro Tag eingestellt!");
  u.z.fall.VMATagessatz = Euro(14);
  c.VMAAnzeigeLbl.mouseMove();
  EXPECT_EQ(c.lblStatus.caption(), "");
}

// --- Goods vouchers -------------------------------------------------------------------------------------------------

TEST(Warengutschein, LimitOfFiftyPerMonth) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // 60 is cut to 50 with one message, and the voucher runs BAVSummenbildung before any other hook.
  c.WarenCmb.setText("60");
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"Wert darf 2025 nicht größer als 50 € sein!"});
  EXPECT_EQ(c.WarenCmb.text(), "50");
  EXPECT_EQ(u.b.Warengutschein, Euro(50));
  EXPECT_EQ(u.rechner.aufrufe.front(), "BAVSummenbildung") << "the voucher runs the BAV totals first";
  // A list entry with the euro sign parses to 44.
  c.WarenCmb.setText("44 €");
  EXPECT_EQ(u.b.Warengutschein, Euro(44)) << "a list entry";
  // An emptied box shows 0 and stores zero.
  c.WarenCmb.setText("");
  EXPECT_EQ(c.WarenCmb.text(), "0");
  EXPECT_EQ(u.b.Warengutschein, Currency{});
  EXPECT_EQ(u.meldungen().size(), 1u) << "50 and less pass without a message";
}

TEST(Warengutschein, RenamingRelabelsWithoutMarkingTheCase) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Renaming writes the settings name and relabels `SachLbl[0]`.
  c.GutscheinTxT.setText("Tankkarte:");
  EXPECT_EQ(c.SachLbl[0].caption(), "Tankkarte:");
  EXPECT_EQ(u.z.einstellungen.Warengutscheinname, "Tankkarte:");
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
}

// --- Commuting -----------------------------------------------------------------------------------------------------

TEST(Entfernung, DistanceLimit) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // 40000 km is cut to 32000 with one message.
  c.EntfKM.setText("40000");
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"maximal 32000 km zulässig"});
  EXPECT_EQ(c.EntfKM.text(), "32000");
  EXPECT_EQ(u.b.EntfernungKm, 32000);
  u.z.programm.DatenGeaendert = 0;
  // The flag was reset after the km entry, so this shows that the days alone leave it at 0.
  c.EntFernTageTxt.setText("20");
  EXPECT_EQ(u.z.einstellungen.Tagekm, 20);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0) << "the days do not mark the case";
}

TEST(Entfernung, JobTicketPerYearAndFinancing) {
  struct Fall {
    int jahrescode;
    int ontop;
    int pflicht;
    bool arbeitgeberTraegt;
  };
  // Rows: year code, on-top flag, expected flat-tax flag, and whether only the employer box ends
  // up ticked.
  for (const Fall f : {Fall{125, 1, 0, true}, Fall{125, 0, 1, true}, Fall{119, 0, 0, false},
                       Fall{118, 1, 1, false}}) {
    CafeUmgebung u(f.jahrescode);
    u.z.einstellungen.EntfernZus = f.ontop;
    auto& c = u.zeigen();
    c.EntfKM.setText("12");
    // `WertSetzen` puts 49 into the box before the tick, so the ticket takes the amount already
    // there.
    c.EntfernGeldTxt.WertSetzen(Euro(49));
    // The ticket clears the km, disables the km and day fields and makes the commuting box
    // editable for the ticket's price.
    c.ÖPNVChk.setValue(1);
    const std::string fall = std::to_string(f.jahrescode) + " on top " + std::to_string(f.ontop);
    EXPECT_EQ(u.b.EntfernungKm, 0) << fall;
    EXPECT_FALSE(c.EntfKM.enabled());
    EXPECT_FALSE(c.EntFernTageTxt.enabled());
    EXPECT_FALSE(c.EntfernGeldTxt.readOnly());
    EXPECT_EQ(u.z.fall.JobticketBetrag, Euro(49)) << fall;
    EXPECT_EQ(u.z.fall.EntfernungPauschsteuerPflicht, f.pflicht) << fall;
    EXPECT_EQ(c.EntfPauChk[0].value() == 1 && c.EntfPauChk[1].value() == 0, f.arbeitgeberTraegt) << fall;
    // Typing now updates both the ticket price and the commuting amount.
    c.EntfernGeldTxt.setText("58");
    EXPECT_EQ(u.z.fall.JobticketBetrag, Euro(58));
    EXPECT_EQ(u.b.Entfernungsgeld, Euro(58));
    // Unticking restores km entry, locks the box again and sets the flat-tax flag back to 1 in
    // every row.
    c.ÖPNVChk.setValue(0);
    EXPECT_TRUE(c.EntfernGeldTxt.readOnly());
    EXPECT_TRUE(c.EntfKM.enabled());
    EXPECT_EQ(u.z.fall.EntfernungPauschsteuerPflicht, 1);
  }
}

TEST(Entfernung, AllowanceFirstValueAndBearers) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.EntfKM.setText("20");
  c.EntFernTageTxt.setText("10");
  c.EntfernGeldTxt.setText("1");
  // Worked: 20 km x 0,30 x 10 days = 60 replaces the typed 1.
  EXPECT_EQ(u.b.Entfernungsgeld, Euro(60)) << "km x 0,30 x days until the recalculation replaces it";
  // With the employer box off, unticking the employee box ticks it again, so one bearer stays.
  c.EntfPauChk[1].setValue(0);
  EXPECT_EQ(c.EntfPauChk[1].value(), 1);
  EXPECT_EQ(u.b.EntfernungANPauschal, 1);
  EXPECT_EQ(u.b.EntfernungAGPauschal, 0);
}

// --- Further modules -------------------------------------------------------------------------------------------------

TEST(WeitereBausteine, PhoneFromTheLastThreeBills) {
  struct Fall {
    const char* a;
    const char* b;
    const char* c;
    const char* betrag;
  };
  // 90 % of the mean of three bills: 150 / 3 x 0,9 = 45; 31 / 3 x 0,9 = 9,3, shown as 9.
  for (const Fall f : {Fall{"50", "50", "50", "45"}, Fall{"10", "10", "11", "9"}}) {
    CafeUmgebung u;
    auto& c = u.zeigen();
    // The mark shows the bill fields and disables the amount box, which then only shows the
    // result.
    c.HandyGeldTxt.Haken.setValue(1);
    EXPECT_TRUE(c.HandyTxT[0].visible());
    EXPECT_FALSE(c.HandyGeldTxt.enabled());
    c.HandyTxT[0].setText(f.a);
    c.HandyTxT[1].setText(f.b);
    c.HandyTxT[2].setText(f.c);
    EXPECT_EQ(c.HandyGeldTxt.text(), f.betrag);
    EXPECT_EQ(u.b.Handykosten, vb::CCur(std::stod(f.betrag)));
    // Unticking hides the bill fields and enables the amount box again.
    c.HandyGeldTxt.Haken.setValue(0);
    EXPECT_FALSE(c.HandyTxT[0].visible());
    EXPECT_TRUE(c.HandyGeldTxt.enabled());
  }
}

TEST(WeitereBausteine, HouseholdElectricityCapByInputYear) {
  struct Fall {
    int jahrescode;
    const char* name;
    double betrag;
  };
  // Rows: year code, module name, and the amount expected from a typed 70.
  for (const Fall f : {Fall{125, "Haushaltsstrom:", 50}, Fall{121, "Haushaltsstrom:", 44}, Fall{122, "Haushaltsstrom:", 50},
                       Fall{125, "Haushaltsstrom", 70}, Fall{125, "BGM:", 70}}) {
    CafeUmgebung u(f.jahrescode);
    u.z.fall.HaushaltsstromName = f.name;
    auto& c = u.zeigen();
    c.StromGeldTxt.setText("70");
    // The typed 70 is kept as input, apart from the capped amount.
    EXPECT_EQ(u.b.HaushaltBetragEingabe, Euro(70));
    // Only the exact name "Haushaltsstrom:" is capped: 44 in 2021, 50 from 2022. Without the
    // colon, or under another name, 70 stays.
    EXPECT_EQ(u.b.HaushaltBetrag, Euro(f.betrag)) << f.jahrescode << " " << f.name;
  }
}

TEST(WeitereBausteine, InternetAboveFiftyIsMarkedButUsed) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Above 50 the warning label shows, yet 60 is used in full.
  c.InterNutzCmb.setText("60");
  EXPECT_TRUE(c.Label57.visible());
  EXPECT_EQ(u.b.Internetpauschale, Euro(60));
  c.InterNutzCmb.setText("40");
  EXPECT_FALSE(c.Label57.visible());
  // The employee bearer box ticks itself again when unticked.
  c.InetPauChk[1].setValue(0);
  EXPECT_EQ(c.InetPauChk[1].value(), 1);
}

TEST(WeitereBausteine, RenamableModules) {
  CafeUmgebung u;
  u.z.einstellungen.StromZus = 1;
  auto& c = u.zeigen();
  // The trailing colon is dropped from the stored name, and this name shows the km box.
  c.SonstBauTxt.setText("Werbeflächenmiete:");
  EXPECT_EQ(u.z.fall.SonstBausteinName, "Werbeflächenmiete");
  EXPECT_TRUE(c.WerbeKmTxt.visible());
  c.SonstBauTxt.setText("");
  EXPECT_EQ(u.z.fall.SonstBausteinName, "Werbeflächenmiete") << "an empty name keeps the last one";
  EXPECT_TRUE(c.WerbeKmTxt.visible());
  // This name turns both the holiday-aid box and the electricity box light green.
  c.SonstHaushalt.setText("Erholungsbeihilfe, anteilig:");
  EXPECT_EQ(c.ErholbeiTxt.backColour(), farbe::Hellgruen);
  EXPECT_EQ(c.StromGeldTxt.backColour(), farbe::Hellgruen);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0) << "names do not mark the case";
  // Amounts, unlike names, mark the case.
  c.KindBetrTxt.setText("100");
  EXPECT_EQ(u.b.Kinderbetreuung, Euro(100));
  c.WerkzGeldTxT.setText("30");
  EXPECT_EQ(u.b.WerkzeugBetrag, Euro(30));
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
}

// --- Cash-pay reductions ----------------------------------------------------------------------------------------------

TEST(Barlohn, FixedReductionAndTwelfth) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // A negative fixed reduction shows a yellow background; 0 brings back the window colour.
  c.BarMinFix.setText("-50");
  EXPECT_EQ(u.b.FixBarlohnminderung, Euro(-50));
  EXPECT_EQ(c.BarMinFix.backColour(), farbe::Gelb);
  c.BarMinFix.setText("0");
  EXPECT_EQ(c.BarMinFix.backColour(), farbe::Fenster);
  // Text that is no number stores zero.
  c.ErholbeiTxt.setText("abc");
  EXPECT_EQ(u.z.fall.ErholungsbeihilfeJahr, Currency{});
  c.ErholbeiTxt.setText("156");
  // The button is made visible first; clicking it puts 156 / 12 = 13 into the electricity box.
  c.Command5.setVisible(true);
  c.Command5.click();
  EXPECT_EQ(c.StromGeldTxt.text(), "13");
  EXPECT_EQ(u.b.HaushaltBetragEingabe, Euro(13));
  // Unticking the employer box ticks the employee box.
  c.ErhPauChk[0].setValue(0);
  EXPECT_EQ(c.ErhPauChk[1].value(), 1);
  c.Kindergeldberechtigte.setText("");
  EXPECT_EQ(c.Kindergeldberechtigte.text(), "0");
}

// --- Sick-day and unemployment cover --------------------------------------------------------------------------------

TEST(Absicherung, EmployerShareNotAboveTheTotal) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  Control* fokus = nullptr;
  // Records where the window sends the focus after a refused entry.
  c.FokusSetzen = [&fokus](Control& ziel) { fokus = &ziel; };
  c.GesamtSichKTxT.setText("30");
  c.AGAbsichTxT.setText("30");
  // An employer part equal to the total leaves an employee balance of 0.
  EXPECT_EQ(c.ANAusglTxT2.text(), "0") << "employer part equal to the total is accepted";
  EXPECT_EQ(u.b.KTGANAnteil, Currency{});
  // A total below the employer part is refused only when the field loses focus; meanwhile the
  // result button `Command1[2]` is disabled.
  c.GesamtSichKTxT.setText("20");
  c.GesamtSichKTxT_LostFocus();
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{
                               "AG-Anteil darf nicht größer als Gesamtzahlung\rder Krankentagegeldversicherung sein! "
                               "Bitte korrigieren!"});
  EXPECT_EQ(fokus, &c.GesamtSichKTxT);
  EXPECT_FALSE(c.Command1[2].enabled());
  EXPECT_EQ(u.b.KTGAGAnteil, Euro(30)) << "both values are kept";
  // 35 is at least 30 again, and leaving the field reruns the lock check.
  c.GesamtSichKTxT.setText("35");
  c.GesamtSichKTxT_LostFocus();
  EXPECT_TRUE(c.Command1[2].enabled()) << "the lock check frees the button again";

  // For unemployment cover the employer field is the one checked: 12 > 10 is zeroed, and the focus
  // goes to the total field.
  c.GesamtSichATxT.setText("10");
  c.AGAbsich2TxT.setText("12");
  c.AGAbsich2TxT_LostFocus();
  EXPECT_EQ(u.meldungen().back(),
            "AG-Anteil darf nicht größer als Gesamtzahlung\rder Arbeitslosenversicherung sein! Bitte korrigieren!");
  EXPECT_EQ(c.AGAbsich2TxT.text(), "0");
  EXPECT_EQ(u.b.ALVAGAnteil, Currency{});
  EXPECT_EQ(fokus, &c.GesamtSichATxT);
}

TEST(Absicherung, TickMarksSwitchTheLinesAndKeepTheirAmounts) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Amounts are typed while the mark is off; the hook record is cleared after them.
  c.KTGLeistANTxT.setText("50");
  c.GesamtSichKTxT.setText("30");
  u.rechner.aufrufe.clear();
  // Ticking stores `KTGAktiv` and colours the employer field normally, without running any hook.
  c.KTGLeistANTxT.Haken.setValue(1);
  EXPECT_EQ(u.b.KTGAktiv, 1);
  EXPECT_EQ(c.AGAbsichTxT.foreColour(), farbe::Fenstertext);
  EXPECT_TRUE(u.rechner.aufrufe.empty()) << "benefits and marks do not recalculate";
  // Unticking keeps the benefit of 50 and shows the total in red.
  c.KTGLeistANTxT.Haken.setValue(0);
  EXPECT_EQ(u.b.KTGAktiv, 0);
  EXPECT_EQ(u.b.KTGLeistung, Euro(50));
  EXPECT_EQ(c.GesamtSichKTxT.foreColour(), farbe::Rot);
  c.ANAusglTxT.setText("");
  EXPECT_EQ(c.ANAusglTxT.text(), "0") << "an emptied display field reads as 0";
}

// --- bKV -----------------------------------------------------------------------------------------------------------------

TEST(BKV, StandardTariffAndSettlementKinds) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // At load the first tariff is already in the list, so setting without a choice takes it.
  c.TarifSetzenCmd.click();
  EXPECT_EQ(u.z.fall.BKVTarifName, "bKV Start") << "the first tariff is chosen at load";
  // Index 2 is bKV Comfort at 42,89; the employer takes the whole premium, so the employee part is
  // 0.
  c.BKVTarifCmb.setListIndex(2);
  c.TarifSetzenCmd.click();
  EXPECT_EQ(u.z.fall.BKVTarifName, "bKV Comfort");
  EXPECT_EQ(u.z.fall.BKVGesamtbeitrag, Euro(42.89));
  EXPECT_EQ(u.z.fall.BKVAGBeitrag, Euro(42.89));
  EXPECT_EQ(u.b.BKVANBeitrag, Currency{});
  // Index -1 means no choice, so the click changes nothing.
  c.BKVTarifCmb.setListIndex(-1);
  c.TarifSetzenCmd.click();
  EXPECT_EQ(u.z.fall.BKVTarifName, "bKV Comfort") << "without a choice nothing changes";

  // An employer part of 20 out of 42,89 leaves 22,89 for the employee.
  c.bKVAGBeitrag.setText("20");
  EXPECT_EQ(u.b.BKVANBeitrag, Euro(22.89));
  u.rechner.aufrufe.clear();
  u.z.programm.DatenGeaendert = 0;
  // Kind 1 shows the flat-rate list, locks the employer box, resets it to the total and leaves the
  // case unmarked.
  c.bkvArtopt.select(1);
  EXPECT_EQ(u.z.fall.BKVVerrechnungsArt, 1);
  EXPECT_TRUE(c.bkvPauProzCmb.visible());
  EXPECT_TRUE(c.bKVAGBeitrag.readOnly());
  EXPECT_EQ(c.Label52.caption(), "AG-Zuschuss ist pauschal verst.");
  EXPECT_EQ(u.z.fall.BKVAGBeitrag, Euro(42.89)) << "kind 1: the employer pays all";
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
  // In kind 1 the employer premium follows every change of the total.
  c.bKVGesBeitragCmb.setText("50");
  EXPECT_EQ(u.z.fall.BKVAGBeitrag, Euro(50)) << "the employer premium follows the total";
  EXPECT_EQ(u.b.BKVANBeitrag, Currency{});
  // Kind 2 unlocks the employer box, which keeps 50; a total of 40 then gives 40 - 50 = -10.
  c.bkvArtopt.select(2);
  EXPECT_EQ(c.Label52.caption(), "AG-Zuschuss steuerfrei");
  EXPECT_FALSE(c.bKVAGBeitrag.readOnly());
  c.bKVGesBeitragCmb.setText("40");
  EXPECT_EQ(u.b.BKVANBeitrag, Euro(-10)) << "a negative employee premium is left to the result button";
}

TEST(BKV, EmployerPremiumAboveTheTotalIsReplaced) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // 35 exceeds the total of 30, so it is replaced by the total with one message.
  c.bKVGesBeitragCmb.setText("30");
  c.bKVAGBeitrag.setText("35");
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"AG-Beitrag kann nicht größer als Gesamtbeitrag sein!"});
  EXPECT_EQ(c.bKVAGBeitrag.text(), "30");
  EXPECT_EQ(u.z.fall.BKVAGBeitrag, Euro(30));
}

// The program ships no product sheets: a sheet the user put into the program
// folder opens without a shell; a missing one is answered with where the
// user puts their own (before, the answer named a path that did not exist).
TEST(BKV, ProductSheetsOpenWithoutShellAndAMissingOneSaysWhereItGoes) {
  mv::testing::TempFolder ordner;
  // Two files exist in the temporary program folder; the buttons used further down point to two
  // files that do not.
  mv::testing::writeBytes(ordner / "Produktblatt_bKV_2.pdf", "%PDF-1.4");
  mv::testing::writeBytes(ordner / "Tarifbedingungen_BKV_4_BK.pdf", "%PDF-1.4");
  CafeUmgebung u;
  u.programmordner = ordner.path().string();
  auto& c = u.zeigen();
  // The array index plus one gives the number in the file name: `PBCmd[1]` opens sheet 2,
  // `TarBCmd[3]` opens tariff terms 4.
  c.PBCmd[1].click();
  c.TarBCmd[3].click();
  ASSERT_EQ(u.fakes.launcher.calls.size(), 2u);
  // `document` set means opened as a document, not run as a program.
  EXPECT_TRUE(u.fakes.launcher.calls[0].document);
  EXPECT_EQ(u.fakes.launcher.calls[0].path, (ordner / "Produktblatt_bKV_2.pdf").string());
  EXPECT_EQ(u.fakes.launcher.calls[1].path, (ordner / "Tarifbedingungen_BKV_4_BK.pdf").string());
  EXPECT_TRUE(u.meldungen().empty());

  const struct {
    CommandButton* knopf;
    const char* datei;
  } fehlende[] = {{&c.PBCmd[0], "\"Produktblatt_bKV_1.pdf\""}, {&c.TarBCmd[2], "\"Tarifbedingungen_BKV_3_BK.pdf\""}};
  for (const auto& f : fehlende) {
    SCOPED_TRACE(f.datei);
    u.fakes.dialogs.messages.clear();
    f.knopf->click();
    // The launcher count stays at the two earlier calls.
    EXPECT_EQ(u.fakes.launcher.calls.size(), 2u) << "nothing is started";
    ASSERT_EQ(u.meldungen().size(), 1u);
    const std::string text = u.meldungen()[0];
    EXPECT_NE(text.find("liegen dem Programm nicht bei"), std::string::npos) << text;
    EXPECT_NE(text.find(f.datei), std::string::npos) << text;
    // The message names the folder the user puts the file into, after a line break.
    EXPECT_NE(text.find("in diesen Ordner:\n" + ordner.path().string()), std::string::npos) << text;
  }
}

TEST(BKV, FlatTaxNoticeByYear) {
  // Year code 119 gets the 2019 notice and 120 the rules from 2020; only the start of each text is
  // compared.
  CafeUmgebung u(119);
  u.zeigen().Command6.click();
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].title, "Zur Berechnung der Abgaben");
  EXPECT_EQ(u.fakes.dialogs.messages[0].text.rfind("Berechnung 2019, ab 2020 steuerfrei!\rHier wird", 0), 0u);
  CafeUmgebung v(120);
  v.zeigen().Command6.click();
  EXPECT_EQ(v.fakes.dialogs.messages[0].text.rfind("Neuregelung ab 2020 zur Pauschalierung", 0), 0u);
}

// --- Value account, wage increase, new insurer ----------------------------------------------------------------------

TEST(Wertkonto, EmployerContributionsByRateAndStatus) {
  CafeUmgebung u(124);
  auto& c = u.zeigen();
  u.rechner.aufrufe.clear();
  // 100 + 50 = 150, and 19,6 % of 150 = 29,40.
  c.ZeitwertKto.setText("100");
  c.WertkoAGTxT.setText("50");
  EXPECT_EQ(c.WertKoAllesTxT.text(), "150");
  EXPECT_EQ(u.b.WertkontoSVAG, Euro(29.4)) << "19,6 % nominal (2024 West)";
  // A flat 20 % of 150 = 30 replaces the nominal rate.
  c.SVAGgesetztTxT.setText("20");
  EXPECT_EQ(u.b.WertkontoSVAG, Euro(30)) << "a flat rate replaces the nominal one";
  EXPECT_TRUE(u.rechner.aufrufe.empty()) << "the value account recomputes only its own fields";
  // With status 2 a recomputation gives no employer contributions and shows 0.
  u.z.fall.Beschaeftigtenstatus[0] = 2;
  c.WertKontoBerechnen();
  EXPECT_EQ(u.b.WertkontoSVAG, Currency{});
  EXPECT_EQ(c.WertkoSVTxT.text(), "0");
}

TEST(Lohnerhoehung, PercentageOfTheBasePay) {
  CafeUmgebung u;
  u.z.fall.Basisentgelt = Euro(100);
  auto& c = u.zeigen();
  c.LohnerhTxt.setText("80");
  // A percentage typed while the box is unticked leaves the typed 80 alone.
  c.LErProzTxT.setText("0,5");
  EXPECT_EQ(c.LohnerhTxt.text(), "80") << "the typed amount stays while the box is unticked";
  // Ticking computes 0,5 % of 100 = 0,50 and disables the amount box.
  c.ErhProzChk.setValue(1);
  EXPECT_EQ(c.LohnerhTxt.text(), ",50 €") << "no leading zero below 1 €";
  EXPECT_EQ(u.b.Lohnerhoehung, Euro(0.5));
  EXPECT_FALSE(c.LohnerhTxt.enabled());
  // 3 % of 100 = 3,00, and BAVSummenbildung is the last hook to run.
  c.LErProzTxT.setText("3");
  EXPECT_EQ(c.LohnerhTxt.text(), "3,00 €");
  EXPECT_EQ(u.b.Lohnerhoehung, Euro(3));
  EXPECT_EQ(u.rechner.aufrufe.back(), "BAVSummenbildung");
}

TEST(NeueKrankenkasse, AddOnRateLimitAndNoChangeFlag) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  Control* fokus = nullptr;
  c.FokusSetzen = [&fokus](Control& ziel) { fokus = &ziel; };
  // 3, with the mark ticked, passes on leaving the field and is shown in red.
  c.GKVZusNeu.setText("3");
  c.GKVZusNeu.Haken.setValue(1);
  c.GKVZusNeu_LostFocus();
  EXPECT_TRUE(u.meldungen().empty());
  EXPECT_EQ(c.GKVZusNeu.foreColour(), farbe::Rot);
  // 3,01 exceeds the limit: one message, the focus back on the field, and the value still stored.
  c.GKVZusNeu.setText("3,01");
  c.GKVZusNeu_LostFocus();
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"Neuer Zusatzbeitrag zu hoch, bitte korrigieren!"});
  EXPECT_EQ(fokus, &c.GKVZusNeu);
  EXPECT_FLOAT_EQ(u.z.fall.GKVZusatzNeu, 3.01f) << "the value stays stored";
  // The group accident amount is the one entry here that marks the case.
  c.AGUnfall.setText("12");
  EXPECT_EQ(u.z.fall.GruppenunfallBetrag, Euro(12));
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1) << "only the group accident insurance marked the case";
}

// --- Reset and commands ------------------------------------------------------------------------------------------------

TEST(Befehle, ResettingTheModules) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // The state the reset must clear, plus the conversion amount it must keep.
  c.WandlungChk.setValue(1);
  c.Text3.setText("200");
  c.WarenCmb.setText("40");
  c.EssScheck.Haken.setValue(1);
  c.KTGLeistANTxT.Haken.setValue(1);
  c.EntfKM.setText("15");
  c.ÖPNVChk.setValue(1);
  c.Combo3.setListIndex(0);
  u.z.programm.DatenGeaendert = 0;
  u.rechner.aufrufe.clear();
  // It asks first; "Nein" leaves every module as it is.
  u.fakes.dialogs.answers = {MessageAnswer::No};
  c.mnuBauNUllen.click();
  ASSERT_EQ(u.fakes.dialogs.messages.size(), 1u);
  EXPECT_EQ(u.fakes.dialogs.messages[0].text, kBausteineNullFrage);
  EXPECT_EQ(u.fakes.dialogs.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(u.fakes.dialogs.messages[0].defaultAnswer, MessageAnswer::No);
  EXPECT_EQ(c.WarenCmb.text(), "40");
  EXPECT_EQ(c.ÖPNVChk.value(), 1);
  EXPECT_EQ(u.z.programm.DatenGeaendert, 0);
  EXPECT_TRUE(u.rechner.aufrufe.empty());
  // Yes clears the modules, unticks the job ticket, resets the BAV choice text, marks the case and
  // ends with BrMindRech.
  u.fakes.dialogs.answers = {MessageAnswer::Yes};
  c.mnuBauNUllen.click();
  EXPECT_EQ(u.b.Warengutschein, Currency{});
  EXPECT_EQ(c.ÖPNVChk.value(), 0);
  EXPECT_TRUE(c.EntfKM.enabled());
  EXPECT_EQ(u.b.EntfernungKm, 0);
  EXPECT_EQ(u.b.EssenScheckAktiv, 0);
  EXPECT_EQ(u.b.KTGAktiv, 0);
  EXPECT_EQ(c.Combo3.text(), "neue BAV auswählen!");
  EXPECT_EQ(c.Text3.text(), "200") << "the conversion amount stays";
  EXPECT_EQ(u.z.fall.EntgeltumwandlungAktiv, 0);
  EXPECT_EQ(u.z.fall.EntgeltumwandlungBetrag, Currency{}) << "an unticked conversion counts 0";
  EXPECT_EQ(u.z.programm.DatenGeaendert, 1);
  EXPECT_EQ(u.rechner.aufrufe.back(), "BrMindRech");
}

TEST(Befehle, MenusAndCalculator) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // Each menu entry and the calculator button reach the environment in this order; the settings
  // open with tab -1.
  c.mnuSpeichern[0].click();
  c.mnuSpeichern[1].click();
  c.mnuEinst.click();
  c.mnuUeber2.click();
  c.Rech.click();
  EXPECT_EQ(u.umgebung.aufrufe,
            (Aufrufe{"speichern", "speichern unter", "Einstellungen -1", "über", "Taschenrechner"}));
  // Coming back from the settings records window 2 and runs the first hook.
  EXPECT_EQ(u.z.programm.RueckkehrFenster, 2);
  EXPECT_EQ(u.rechner.aufrufe, Aufrufe{"BrMindRech"}) << "after the settings window";

  // The desktop calculator starts without a shell; when it cannot start,
  // the pocket calculator opens instead.
  CafeUmgebung v;
  // With the desktop calculator chosen and a path given, the click starts that program, not as a
  // document, and calls nothing in the environment.
  v.z.einstellungen.Windowsrechner = 1;
  v.fenster = std::make_unique<Cafe>(v.z, v.b, v.fakes.ports(), v.umgebung, v.rechner,
                                     CafeOrte{"/opt/merovant", "/usr/bin/gnome-calculator"});
  v.fenster->Zeigen();
  v.frisch();
  v.c().Rech.click();
  ASSERT_EQ(v.fakes.launcher.calls.size(), 1u);
  EXPECT_FALSE(v.fakes.launcher.calls[0].document);
  EXPECT_TRUE(v.umgebung.aufrufe.empty());
  // Once the launcher reports the path as missing, the pocket calculator opens instead.
  v.fakes.launcher.missing.push_back("/usr/bin/gnome-calculator");
  v.c().Rech.click();
  EXPECT_EQ(v.umgebung.aufrufe, Aufrufe{"Taschenrechner"});
}

// --- What the recalculation hands the window to show ---------------------------------------------------------------

// Every amount lands in its own box as plain number text; distinct amounts
// show a box that got its neighbour's amount.
TEST(Anzeige, EveryAmountOfTheRecalculationInItsBox) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // This monthly room is shown after the highest amount in `BAVfähigTxt`.
  u.z.fall.ZusatzSteuerfreiMonat = 338;
  Neuberechnungsanzeige a;
  a.Esspauschumw = Euro(1.1);
  a.EssSachbezANSach = Euro(2.2);
  a.EssenScheckUmwandlung = Euro(3.3);
  a.EssenPauschANAnteil = Euro(4.4);
  a.Entfernungsgeld = Euro(63.8);
  a.VerPflFreiGeld = Euro(6.6);
  a.VerPflPauGeld = Euro(7.7);
  a.PauschsteuerAN = Euro(8.8);
  a.PauschsteuerAG = Euro(9.9);
  a.Barlohnminderung = Euro(115.05);
  a.ProzBarlohnminderung = Euro(11.11);
  a.Barlohnumwandlung = Euro(-12.5);
  a.ZusatzBausteinSumme = Euro(13);
  a.BAVHoechstbetrag = Euro(322);
  c.NeuberechnungZeigen(a);
  const std::pair<const Zahlfeld*, std::string> boxen[] = {
      {&c.EssPauschUmwTxt, "1,1"},  {&c.EigenTeilTxt, "2,2"},     {&c.EssenSchUmwTxt, "3,3"},
      {&c.EssPauschANTxt, "4,4"},   {&c.EntfernGeldTxt, "63,8"},  {&c.VerpfFreiGeldTxt, "6,6"},
      {&c.VerpfPauGeldTxT, "7,7"},  {&c.ANPauschSteuer, "8,8"},   {&c.AGPauschSteuer, "9,9"},
      {&c.BrMindTxt, "115,05"},     {&c.ÜberZahlTxt, "11,11"},    {&c.BarUmwand, "-12,5"},
      {&c.ZusBauTxt, "13"},         {&c.BAVfähigTxt, "322   338"},
  };
  // Amounts show with comma decimals, without trailing zeros and without a euro sign.
  for (const auto& [box, text] : boxen) EXPECT_EQ(box->text(), text);

  // The four BAV totals go to the total, employer, employee and `label59` boxes, in that order.
  c.BAVSummenZeigen({Euro(250), Euro(50), Euro(200), Euro(0.4)});
  EXPECT_EQ(c.BAVgesTxt.text(), "250");
  EXPECT_EQ(c.BAVAGtxt.text(), "50");
  EXPECT_EQ(c.BAVANTxt.text(), "200");
  EXPECT_EQ(c.label59.text(), "0,4");
}

// With a job ticket the commuting box is the user's input of the ticket's
// price: a recalculation must not overwrite it with a commuting allowance.
TEST(Anzeige, TheJobTicketsPriceStaysInTheCommutingBox) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  // The job ticket is ticked and its price typed before a recalculation arrives with 63,8.
  c.ÖPNVChk.setValue(1);
  c.EntfernGeldTxt.setText("49");
  Neuberechnungsanzeige a;
  a.Entfernungsgeld = Euro(63.8);
  c.NeuberechnungZeigen(a);
  EXPECT_EQ(c.EntfernGeldTxt.text(), "49");
  EXPECT_EQ(u.z.fall.JobticketBetrag, Euro(49));
}

}  // namespace
}  // namespace mv::modules
