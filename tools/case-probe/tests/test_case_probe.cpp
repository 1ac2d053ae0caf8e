// case-probe: a case written by the case writer, read back and run through
// the driver with the real engine, against the official wage-tax figures of
// reference case R0152 (October 2026, class I, one child allowance, church
// tax 9 %, add-on rate 2,9 %: wage tax 2.761,50, surcharge 86,17, church tax
// 217,80).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ausgabe.h"
#include "driver/laufschritte.h"
#include "driver/motor.h"
#include "fall_eingaben.h"
#include "fall/berechnungsfall.h"

namespace mv::caseprobe {
namespace {

namespace fs = std::filesystem;

fall::Berechnungsfall R0152() {
  fall::Berechnungsfall c;
  c.ANName = "Referenz";
  c.FallJahrIndex = 2026 - 2009;
  c.FallMonatIndex = 9;
  c.FallBasisEntgelt = *Currency::parse("10271.73");
  c.TarifEntgelt = *Currency::parse("10271.73");
  c.FallFreibetragText = "0,00 €";
  c.FallSteuerklasseIndex = 0;
  c.FallKinderfreibetragIndex = 2;
  c.FallKirchensteuer = 1;
  c.PVKinderKennung = 1;
  c.KVZusatzbeitrag = 2.9f;
  c.Neuland = 0;
  c.BundeslandIndex = 7;  // Nordrhein-Westfalen
  c.BAValtWeg = -1;
  c.BAVDurchfuehrungsweg = -1;
  c.StFaktor = 1;
  c.PKircheVoll = 1;
  return c;
}

std::vector<std::string> Lauf(const fall::Berechnungsfall& fall) {
  driver::TreiberEingaben e = FallNachTreiber(fall, fall::Einstellungen{});
  driver::Prolog(e);
  driver::FrischerLohnMotor motor;
  driver::Laufschritte schritte;
  return Ausgabe(driver::ErgebnisRechnen(e, motor, {}, &schritte), true);
}

bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile) {
  return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

// The case as the reader gives it back after the writer wrote it.
fall::FallGelesen GeschriebenUndGelesen(const fall::Berechnungsfall& fall) {
  // A name of this process alone: the tests of this file run side by side.
  const fs::path datei =
      fs::temp_directory_path() / ("merovant_case_probe_" + std::to_string(::getpid()) + "_r0152.kvr");
  EXPECT_TRUE(fall::BerechnungsfallSchreiben(datei, fall, "0.1.000").ok);
  fall::FallGelesen gelesen = fall::BerechnungsfallLesen(datei, {}, {});
  fs::remove(datei);
  return gelesen;
}

TEST(CaseProbe, GeschriebenerFallGelesenUndGerechnet) {
  const fall::FallGelesen gelesen = GeschriebenUndGelesen(R0152());
  ASSERT_TRUE(gelesen.gelesen()) << gelesen.meldung;

  const std::vector<std::string> zeilen = Lauf(*gelesen.fall);
  EXPECT_TRUE(Enthaelt(zeilen, "status=berechnet"));
  // Without modules the equal-payout search meets its target at once.
  EXPECT_TRUE(Enthaelt(zeilen, "durchlaeufe=3"));
  EXPECT_TRUE(Enthaelt(zeilen, "vergleich.ende=erreicht"));
  EXPECT_TRUE(Enthaelt(zeilen, "vergleich.iterationen=1"));
  EXPECT_TRUE(Enthaelt(zeilen, "VergleichsBrutto=10271.73"));
  EXPECT_TRUE(Enthaelt(zeilen, "BausteinAnzahl=0"));
  for (const std::string spalte : {"vorher", "nachher"}) {
    EXPECT_TRUE(Enthaelt(zeilen, spalte + ".Lohnsteuer=2761.50")) << spalte;
    EXPECT_TRUE(Enthaelt(zeilen, spalte + ".Solidaritaetszuschlag=86.17")) << spalte;
    EXPECT_TRUE(Enthaelt(zeilen, spalte + ".Kirchensteuer=217.80")) << spalte;
    EXPECT_TRUE(Enthaelt(zeilen, spalte + ".Basisentgelt=10271.73")) << spalte;
    EXPECT_TRUE(Enthaelt(zeilen, spalte + ".Lohnsteuer.text=2.761,50  €")) << spalte;
  }
  // Rows the pass Vorher does not write are not printed.
  EXPECT_FALSE(Enthaelt(zeilen, "vorher.Lohnerhoehung=0.00"));
  EXPECT_TRUE(Enthaelt(zeilen, "nachher.Lohnerhoehung=0.00"));
}

TEST(CaseProbe, MitgelieferterFallIstDerReferenzfall) {
  // The fixture the tool's own tests run is this case, as the writer writes it.
  const fs::path fixtur = fs::path(MEROVANT_SOURCE_DIR) / "tools/case-probe/tests/r0152.kvr";
  const fall::FallGelesen gelesen = fall::BerechnungsfallLesen(fixtur, {}, {});
  ASSERT_TRUE(gelesen.gelesen()) << gelesen.meldung;
  const fall::FallGelesen erwartet = GeschriebenUndGelesen(R0152());
  ASSERT_TRUE(erwartet.gelesen());
  EXPECT_EQ(*gelesen.fall, *erwartet.fall);
}

TEST(CaseProbe, BausteineAusDemFallLiveGerechnet) {
  // 2026, a converted garage of 40, a goods voucher of 50 paid on top, 15
  // meal vouchers as a benefit in kind, a 2 % pay surcharge, a new pension-
  // fund conversion of 200 with a BRSG subsidy of 15 % and a fee per module.
  fall::Berechnungsfall c = R0152();
  c.FallBasisEntgelt = *Currency::parse("7000");
  c.TarifEntgelt = *Currency::parse("7000");
  c.Garagengeld = *Currency::parse("40");
  c.Warengutschein = *Currency::parse("50");
  c.WarenZus = 1;
  c.EssenScheckAktiv = 1;
  c.EssenArt = 0;
  c.TageEssen = 15;
  c.AGZuEssen = *Currency::parse("3.1");
  c.Barlohnplus = 2;
  c.Aufkappung = *Currency::parse("15");
  c.EntgeltumwandlungAktiv = 1;
  c.FallANUmwandlungText = "200";
  c.AGZuschussAktiv = 1;
  c.AGZuschussProzent = 15;
  c.BRSGBegrenzung = 1;
  c.BAVDurchfuehrungsweg = 1;
  c.AGHonorar = 1;
  c.AGBaustein = *Currency::parse("2");
  driver::TreiberEingaben e = FallNachTreiber(c, fall::Einstellungen{});
  const std::vector<std::string> summen = SummenAusgabe(e);
  // 40 + 50 + 15 x 3.10; converted 40 + 46.5 = 86.5, 2 % of it 1.73.
  EXPECT_TRUE(Enthaelt(summen, "summen.BausteinSumme=136.50")) << summen[0];
  EXPECT_TRUE(Enthaelt(summen, "summen.ProzBarlohnminderung=1.73"));
  EXPECT_TRUE(Enthaelt(summen, "summen.BAVANBetrag=200.00"));
  // The pay with the modules lies between the health and the pension
  // ceiling: BRSG gives the half pension and unemployment rate, (18.6 + 2.6)
  // / 2 = 10.6 % of 200.
  EXPECT_TRUE(Enthaelt(summen, "summen.BAVAGBetrag=21.20"));

  const std::vector<std::string> zeilen = Lauf(c);
  EXPECT_TRUE(Enthaelt(zeilen, "status=berechnet"));
  EXPECT_TRUE(Enthaelt(zeilen, "BausteinAnzahl=3"));
  EXPECT_TRUE(Enthaelt(zeilen, "baustein.1=Waren/Tankgutschein: 50,00  €"));
  EXPECT_TRUE(Enthaelt(zeilen, "baustein.3=Essensschecks (Sachbezug): 115,05  € (15 Essensschecks)"));
  EXPECT_TRUE(Enthaelt(zeilen, "EssenschecksGenutzt=1"));
  EXPECT_TRUE(Enthaelt(zeilen, "agnachher.SonstigeKosten=6.00"));  // the fee for three modules
}

TEST(CaseProbe, AbgebrochenerLauf) {
  fall::Berechnungsfall c = R0152();
  c.FallBasisEntgelt = *Currency::parse("30001");
  const std::vector<std::string> zeilen = Lauf(c);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"status=abgebrochen",
                                              "meldung=Ungeeignete Werte über 30.000 EUR, die Berechnung wird "
                                              "abgebrochen!"}));
}

}  // namespace
}  // namespace mv::caseprobe
