// The lock of the result button: converted pay against the non-tariff pay,
// the BAV total against its tax-favoured maximum, and the day-count guard.
#include <gtest/gtest.h>

#include "modules/bav_zuschuss.h"
#include "modules/sperre.h"
#include "modules/tests/amtliche_werte.h"
#include "modules/tests/cafe_umgebung.h"

namespace mv::modules {
namespace {

using testhilfe::CafeUmgebung;

// Turns a plain euro number into Currency through vb::CCur, so the table and the checks below can
// state amounts as doubles.
Currency Euro(double betrag) { return vb::CCur(betrag); }

TEST(SperrPruefen, Table) {
  struct Fall {
    const char* name;
    int sperre;
    double nichtTarif, summe, proz, fix, zusatz, bavAN, bavAG, hoechst;
    bool frei, barRot, bavRot;
  };
  // The rows trace the sums behind each expectation: 480 + 15 + 5 = 500 equals the non-tariff pay
  // and is free, while 5.01 makes 500.01 and locks; 600 − 150 on-top = 450 stays free; 300 + 376 =
  // 676 meets the maximum and 376.01 passes it; 120 − 30 = 90 ≤ 100 is free. Only Sperre 1 locks,
  // so the rows with 0 or 2 stay free at 900.
  const Fall faelle[] = {
      {"nothing chosen", 1, 500, 0, 0, 0, 0, 0, 0, 0, true, false, false},
      {"conversion exactly the non-tariff pay is free", 1, 500, 480, 15, 5, 0, 0, 0, 0, true, false, false},
      {"a cent above locks, red", 1, 500, 480, 15, 5.01, 0, 0, 0, 0, false, true, false},
      {"on-top modules are deducted from the conversion", 1, 500, 600, 0, 0, 150, 0, 0, 0, true, false, false},
      {"BAV exactly its maximum is free", 1, 500, 0, 0, 0, 0, 300, 376, 676, true, false, false},
      {"BAV a cent above locks, BAV red", 1, 500, 0, 0, 0, 0, 300, 376.01, 676, false, false, true},
      {"locked by BAV, on-top modules colour the conversion red", 1, 500, 600, 0, 0, 150, 700, 0, 676, false, true,
       true},
      {"negative non-tariff pay locks even without modules", 1, -10, 0, 0, 0, 0, 0, 0, 0, false, true, false},
      {"lock switched off", 0, 100, 900, 0, 0, 0, 900, 0, 0, true, false, false},
      {"a setting other than 1 is no lock", 2, 100, 900, 0, 0, 0, 900, 0, 0, true, false, false},
      {"a pay increase lowers the conversion", 1, 100, 120, 0, -30, 0, 0, 0, 0, true, false, false},
  };
  // Each row is checked on its own, and its name is streamed into every failure so a broken row
  // can be found.
  for (const auto& f : faelle) {
    SperrEingaben e;
    e.Sperre = f.sperre;
    e.NichtTarifEntgelt = Euro(f.nichtTarif);
    e.BausteinSumme = Euro(f.summe);
    e.ProzBarlohnminderung = Euro(f.proz);
    e.FixBarlohnminderung = Euro(f.fix);
    e.ZusatzBausteinSumme = Euro(f.zusatz);
    e.BAVANBetrag = Euro(f.bavAN);
    e.BAVAGBetrag = Euro(f.bavAG);
    e.BAVHoechstbetrag = Euro(f.hoechst);
    const auto r = SperrPruefen(e);
    EXPECT_EQ(r.frei, f.frei) << f.name;
    EXPECT_EQ(r.BarUmwandRot, f.barRot) << f.name;
    EXPECT_EQ(r.BAVgesRot, f.bavRot) << f.name;
  }
}

// Each amount is a distinct power of two, so every sum names exactly the amounts that were
// counted. With no flag set the sum is zero, six flags give 127 (1 to 64, the first seven amounts)
// and all twelve give 16383 = 2^14 − 1, all fourteen.
TEST(ZusatzBausteinSumme, CountsEachModuleByItsOnTopFlag) {
  CafeUmgebung u;
  auto& b = u.b;
  b.VerPflFreiGeld = Euro(1);
  b.VerPflPauGeld = Euro(2);
  b.SonstBausteinBetrag = Euro(4);
  b.EssenScheckUmwandlung = Euro(8);
  b.HaushaltBetrag = Euro(16);
  b.WerkzeugBetrag = Euro(32);
  b.HandyBetrag = Euro(64);
  b.GaragenBetrag = Euro(128);
  b.WarenGutscheinWert = Euro(256);
  b.Kinderbetreuung = Euro(512);
  b.Internetpauschale = Euro(1024);
  b.Entfernungsgeld = Euro(2048);
  b.EssenPauschANAnteil = Euro(4096);
  b.Esspauschumw = Euro(8192);
  auto& e = u.z.einstellungen;
  EXPECT_EQ(ZusatzBausteinSummeBerechnen(e, b), Currency{});
  e.VerpflMehrZus = e.WerbeZus = e.EssenSachZus = e.StromZus = e.WerkzeugZus = e.HandyZus = 1;
  EXPECT_EQ(ZusatzBausteinSummeBerechnen(e, b), Euro(127));
  e.GarageZus = e.WarenZus = e.KiBetreuZus = e.InternetZus = e.EntfernZus = e.EssenPauZus = 1;
  EXPECT_EQ(ZusatzBausteinSummeBerechnen(e, b), Euro(16383));
}

// The window shows the decision: the result button and the red amounts.
TEST(SperrPruefung, WindowShowsTheLockAndItsReason) {
  // A conversion of 250 against a non-tariff pay of 200 disables result button index 2 and colours
  // only the conversion red. At 200 the button is free again and the colour returns to black.
  CafeUmgebung u;
  auto& c = u.zeigen();
  u.z.fall.NichtTarifEntgelt = Euro(200);
  u.b.BausteinSumme = Euro(250);
  c.SperrPruefung();
  EXPECT_FALSE(c.Command1[2].enabled());
  EXPECT_EQ(c.BarUmwand.foreColour(), farbe::Rot);
  EXPECT_EQ(c.BAVgesTxt.foreColour(), farbe::Schwarz);
  u.b.BausteinSumme = Euro(200);
  c.SperrPruefung();
  EXPECT_TRUE(c.Command1[2].enabled());
  EXPECT_EQ(c.BarUmwand.foreColour(), farbe::Schwarz);
}

// The BAV total per year against 8 % of the pension ceiling (§ 3 Nr. 63 EStG).
TEST(SperrPruefung, BAVAboveItsTaxFavouredMaximumPerYear) {
  // For each year the computed maximum must equal 8 % of the official pension ceiling. An AN
  // amount exactly at the maximum keeps the button free, and an AG amount of raw 100 on top locks
  // it and colours the BAV total red.
  for (int jahr : {2019, 2022, 2024, 2025, 2026}) {
    const auto amtlich = testhilfe::Jahresanfang(jahr);
    ASSERT_TRUE(amtlich);
    // The environment takes the year counted from 1900, e.g. 2024 becomes 124.
    CafeUmgebung u(jahr - 1900);
    auto& c = u.zeigen();
    u.z.fall.ZusatzSteuerfreiMonat = static_cast<float>(0.04 * amtlich->bbgRvWest);
    u.z.programm.BAVDurchfuehrungsweg = 0;
    u.b.BAVHoechstbetrag = *BAVHoechstbetragBerechnen(u.z);
    const Currency acht = Euro(0.08 * amtlich->bbgRvWest);
    ASSERT_EQ(u.b.BAVHoechstbetrag, acht) << jahr;
    u.b.BAVANBetrag = acht;
    c.SperrPruefung();
    EXPECT_TRUE(c.Command1[2].enabled()) << jahr << ": exactly the maximum";
    u.b.BAVAGBetrag = Currency::fromRaw(100);
    c.SperrPruefung();
    EXPECT_FALSE(c.Command1[2].enabled()) << jahr << ": a cent above";
    EXPECT_EQ(c.BAVgesTxt.foreColour(), farbe::Rot) << jahr;
  }
}

// Typing 31 days turns the box red at once without a message. Leaving the box shows the message
// and stops before the lock check, so the button stays locked although the case is otherwise free.
// At 30 days the check runs and the window-text colour returns.
TEST(TageGrenzePruefen, MoreThanThirtyDaysStopsBeforeTheLockCheck) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  c.EssScheck.setText("31");
  EXPECT_EQ(c.EssScheck.foreColour(), farbe::Rot) << "red at once while typing";
  EXPECT_TRUE(u.meldungen().empty());
  c.EssScheck_LostFocus();
  EXPECT_EQ(u.meldungen(), std::vector<std::string>{"31 Tage sind zuviel für einen Monat!"});
  EXPECT_FALSE(c.Command1[2].enabled()) << "even though the case is otherwise free";
  c.EssScheck.setText("30");
  c.EssScheck_LostFocus();
  EXPECT_TRUE(c.Command1[2].enabled()) << "30 days: the lock check runs and frees the button";
  EXPECT_EQ(c.EssScheck.foreColour(), farbe::Fenstertext);

  // The distance-days box keeps the same 30-day limit: 45 adds the message and locks the button.
  c.EntFernTageTxt.setText("45");
  c.EntFernTageTxt_LostFocus();
  EXPECT_EQ(u.meldungen().back(), "45 Tage sind zuviel für einen Monat!");
  EXPECT_FALSE(c.Command1[2].enabled());
}

// Gaining focus on the booking month or on the voucher option runs the lock check: a non-tariff
// pay of −1 locks, 0 frees.
TEST(SperrPruefung, FocusOnTheBookingMonthOrTheVoucherOptionRunsTheCheck) {
  CafeUmgebung u;
  auto& c = u.zeigen();
  u.z.fall.NichtTarifEntgelt = Euro(-1);
  c.BuchungsmonCmb_GotFocus();
  EXPECT_FALSE(c.Command1[2].enabled());
  u.z.fall.NichtTarifEntgelt = Euro(0);
  c.ScheckOpt_GotFocus();
  EXPECT_TRUE(c.Command1[2].enabled());
}

}  // namespace
}  // namespace mv::modules
