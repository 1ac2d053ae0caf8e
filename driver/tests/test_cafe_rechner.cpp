// The live recalculation and the BAV sums bound to the benefit-module window:
// inputs typed into the window, the display boxes and variables they leave,
// the bounded re-entry, the lock after BAV inputs and the module list.
#include <gtest/gtest.h>

#include <memory>

#include "driver/cafe_rechner.h"
#include "driver/tests/fall.h"
#include "fall/fall_zustand.h"
#include "modules/bav_zuschuss.h"
#include "modules/cafe.h"
#include "platform/fake_ports.h"
#include "platform/number_text.h"
#include "rules/sv_tabellen.h"

namespace mv::driver {
namespace {

using test::Eur;

// A benefit-module window with the driver's recalculation, shown and
// activated, for an employee with 3000 a month of which 100 are not tariff-bound.
struct Fenster {
  FakePorts fakes;
  fall::GemeinsamerZustand z;
  fall::BausteinZustand b;
  modules::CafeUmgebung umgebung;
  CafeRechner rechner;
  std::unique_ptr<modules::Cafe> cafe;

  explicit Fenster(int jahr = 2026, int monat = 3, int bestehenderWeg = -1) {
    z.programm.Edition = 2;
    z.programm.ProduktName = "ZQ Merovant";
    z.programm.BAVDurchfuehrungsweg = -1;
    z.regeln.Jahrescode = jahr - 1900;
    z.regeln.RechenMonat = monat;
    z.regeln.SachbezugMahlzeit = Eur("4.57");
    rules::SVTabellenFuellen(z.regeln.SVTabellen, monat);
    fall::FallZustand& f = z.fall;
    f.EingabeJahrMonat = {jahr - 1900, monat};
    f.VMATagessatz = Currency::fromWhole(14);
    f.KVAllgSatz = 14.6f;
    f.BAValtWeg = bestehenderWeg;
    f.Basisentgelt = Eur("3000");
    f.TarifEntgelt = Eur("2900");
    f.NichtTarifEntgelt = Eur("100");
    f.ZusatzSteuerfreiMonat = 338;
    f.SonstBausteinName = "weiterer steuerfr. Baustein";
    f.HaushaltsstromName = "Haushaltsstrom:";
    f.EntfernungPauschsteuerPflicht = 1;
    z.einstellungen.Warengutscheinname = "Waren/Tankgutschein:";
    cafe = std::make_unique<modules::Cafe>(z, b, fakes.ports(), umgebung, rechner);
    cafe->Zeigen();
  }
  modules::Cafe& c() { return *cafe; }
  bool Freigegeben() { return c().Command1[2].enabled(); }
};

TEST(CafeRechner, EingabeRechnetSummenUndAnzeigen) {
  Fenster w;
  w.c().DWGarcmb.setText("40");
  w.c().InterNutzCmb.setText("20");
  EXPECT_EQ(w.b.GaragenBetrag, Eur("40"));
  EXPECT_EQ(w.b.InternetBetrag, Eur("20"));
  EXPECT_EQ(w.b.BausteinSumme, Eur("60"));
  EXPECT_EQ(w.b.Barlohnumwandlung, Eur("60"));
  EXPECT_EQ(w.c().BrMindTxt.text(), "60");
  EXPECT_EQ(w.c().BarUmwand.text(), "60");
  EXPECT_EQ(w.c().ZusBauTxt.text(), "0");
  // Internet flat tax at 25 %, borne by the employee without a tick.
  EXPECT_EQ(w.b.PauschsteuerAN, vb::CCur(20 * 0.25 * 1.055));
  EXPECT_EQ(w.c().ANPauschSteuer.text(), "5,275");
  EXPECT_EQ(w.rechner.Liste().BausteinTexte,
            (std::vector<std::string>{"Dienstwagen-Garage: 40,00  €", "Internetpauschale: 20,00  €"}));
  EXPECT_TRUE(w.Freigegeben());

  // Converting more than the non-tariff pay locks the result button.
  w.c().DWGarcmb.setText("81");
  EXPECT_FALSE(w.Freigegeben());
  EXPECT_EQ(w.c().BarUmwand.foreColour(), modules::farbe::Rot);
  w.c().DWGarcmb.setText("80");  // equal is allowed
  EXPECT_TRUE(w.Freigegeben());
}

TEST(CafeRechner, AnzeigefelderRechnenNichtVerschachtelt) {
  // 21 km on 10 days in 2023: the commuting box's own handler would store
  // 21 x 0.30 x 10 = 63; the recalculation's 63.8 stays.
  Fenster w(2023);
  w.c().EntFernTageTxt.setText("10");
  w.c().EntfKM.setText("21");
  EXPECT_EQ(w.b.Entfernungsgeld, Eur("63.8"));
  EXPECT_EQ(w.c().EntfernGeldTxt.text(), "63,8");
  EXPECT_EQ(w.b.BausteinSumme, Eur("63.8"));
  // The largest tax-favoured BAV amount with the additional amount beside it.
  EXPECT_EQ(w.c().BAVfähigTxt.text(), "0   338");
}

TEST(CafeRechner, BAVSummenNachDerNeuberechnungAufIhrenWerten) {
  // 5850 a month, just above the health ceiling (5812.50): the BRSG subsidy
  // is the half pension and unemployment rate (10.6 %) until converted
  // commuting pay brings the liable pay below it (then 15 %).
  Fenster w;
  w.z.fall.Basisentgelt = Eur("5850");
  w.z.fall.NichtTarifEntgelt = Eur("500");
  w.c().Combo3.setListIndex(1);
  w.c().WandlungChk.setValue(1);
  w.c().Text3.setText("100");
  w.c().AGZuschChk.setValue(1);
  w.c().BRSGChk.setValue(1);
  EXPECT_EQ(w.b.BAVAGBetrag, Eur("10.6"));
  w.c().EntFernTageTxt.setText("10");
  // The distance box asks only for the recalculation; the BAV sums that the
  // commuting box asks for inside it follow once it has finished.
  w.c().EntfKM.setText("20");
  EXPECT_EQ(w.b.BausteinSumme, Eur("60"));
  EXPECT_EQ(w.b.BAVAGBetrag, Eur("15"));
  EXPECT_EQ(w.c().BAVAGtxt.text(), "15");
}

TEST(CafeRechner, SperreFolgtDenBAVSummenDerLetztenEingabe) {
  Fenster w;
  w.c().Combo3.setListIndex(0);  // new direct insurance: at most 338 + 338
  const Currency hoechst = modules::VierProzentGrenze(w.z) + Eur("338");
  EXPECT_EQ(w.b.BAVHoechstbetrag, hoechst);
  w.c().WandlungChk.setValue(1);
  // Only the BAV sums run for the conversion box; the lock still follows it.
  w.c().Text3.setText("700");
  EXPECT_EQ(w.b.BAVANBetrag, Eur("700"));
  EXPECT_FALSE(w.Freigegeben());
  EXPECT_EQ(w.c().BAVgesTxt.foreColour(), modules::farbe::Rot);
  w.c().Text3.setText(vb::Format(hoechst, "0.00"));  // equal is allowed
  EXPECT_TRUE(w.Freigegeben());
  EXPECT_EQ(w.c().BAVgesTxt.foreColour(), modules::farbe::Schwarz);

  w.z.einstellungen.Sperre = 0;
  w.c().Text3.setText("900");
  EXPECT_TRUE(w.Freigegeben());
}

TEST(CafeRechner, BRSGMindestzuschussMitDerRegelDesHauptfensters) {
  Fenster w;
  w.c().Combo3.setListIndex(1);
  w.c().WandlungChk.setValue(1);
  w.c().Text3.setText("400");
  w.c().AGZuschChk.setValue(1);
  w.c().BRSGChk.setValue(1);
  // Below the health ceiling: 15 % of the base, capped at 4 % of the pension
  // ceiling (338); the employee part keeps the full conversion.
  EXPECT_EQ(w.b.BAVANBetrag, Eur("400"));
  EXPECT_EQ(w.b.BAVAGBetrag, Eur("50.7"));
  EXPECT_EQ(w.c().label59.text(), "50,7");
  EXPECT_EQ(w.c().BAVgesTxt.text(), "450,7");
  EXPECT_EQ(w.c().BAVANTxt.text(), "400");
  EXPECT_EQ(w.c().BAVAGtxt.text(), "50,7");

  // Without the employer subsidy the BRSG box still shows what the rule gives.
  w.c().AGZuschChk.setValue(0);
  EXPECT_EQ(w.b.BAVAGBetrag, Currency());
}

TEST(CafeRechner, BestehendeUnterstuetzungskasseOhneNeuenWeg) {
  Fenster w(2026, 3, 4);
  w.c().DWGarcmb.setText("10");
  const Currency hoechst = modules::VierProzentGrenze(w.z) + Eur("338");
  EXPECT_EQ(w.b.BAVHoechstbetrag, hoechst);
  EXPECT_EQ(w.c().BAVfähigTxt.text(), vb::DoubleText(hoechst.toDouble()) + "   338");
}

TEST(CafeRechner, EssensscheckVariantenInDenFeldern) {
  Fenster w;
  w.c().EssScheck.setText("15");
  w.c().EssScheck.Haken.setValue(1);
  w.c().ScheckOpt.select(0);
  EXPECT_EQ(w.c().EigenTeilTxt.text(), "68,55");
  EXPECT_EQ(w.c().EssenSchUmwTxt.text(), "46,5");
  EXPECT_EQ(w.c().EssPauschANTxt.text(), "0");
  EXPECT_EQ(w.c().BrMindTxt.text(), "115,05");
  EXPECT_EQ(w.b.EssenPauschBasis, Currency());

  w.c().ScheckOpt.select(1);
  EXPECT_EQ(w.c().EigenTeilTxt.text(), "0");
  EXPECT_EQ(w.c().EssPauschANTxt.text(), "68,55");
  EXPECT_EQ(w.c().EssPauschUmwTxt.text(), "46,5");
  EXPECT_EQ(w.b.EssenPauschBasis, Eur("68.55"));

  // Back to the benefit in kind: the flat-tax base does not linger.
  w.c().ScheckOpt.select(0);
  EXPECT_EQ(w.b.EssenPauschBasis, Currency());
}

TEST(CafeRechner, ModullisteUndNameDesWeiterenBausteins) {
  Fenster w;
  w.c().SonstBauTxt.setText("Fahrradleasing:");
  w.c().SonstStFrTxt.setText("30");
  EXPECT_EQ(w.z.fall.SonstBausteinName, "Fahrradleasing");
  ASSERT_EQ(w.rechner.Liste().BausteinAnzahl, 1);
  EXPECT_EQ(w.rechner.Liste().BausteinTexte[0], "Fahrradleasing: 30,00  €");
}

}  // namespace
}  // namespace mv::driver
