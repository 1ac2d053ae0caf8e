// The rows of the five detail windows: the rate line, monthly = 30 x daily,
// the 21 % cell, the pension-gap window with its own constants and the
// region suffixes, the fixed texts with their typos.
#include <gtest/gtest.h>

#include "effects/detail_zeilen.h"

namespace mv::effects {
namespace {

// The dereference assumes the literal parses; every text passed in here is a valid amount.
Currency C(const char* text) { return *Currency::parse(text); }

// With 126 as the first value, amounts carry the euro sign after two spaces; 100 gives "DM"
// instead, as the last check of UnemploymentPayRows shows.
const rules::Waehrungsanzeige kEuro{126, 0};

TEST(DetailZeilen, UnemploymentPayRows) {
  SVAuswirkungsWerte w;
  w.SVEntgeltRVVorher = C("3000");
  w.SVEntgeltRVNachher = C("2800");
  w.ALGBemessungTagVorher = C("98.63");
  w.ALGBemessungTagNachher = C("92.05");
  w.ALGZahlTagVorher = C("41.17");
  w.ALGZahlTagNachher = C("38.59");
  const Detailfenster f = ALGZeilen(w, 0.5f, kEuro);
  EXPECT_EQ(f.titel, "Arbeitslosengeld I");
  // The fixed text is checked word for word, typo included.
  EXPECT_NE(f.text.find("ergilbt sich dann als 365tel."), std::string::npos);
  ASSERT_EQ(f.zeilen.size(), 9u);
  EXPECT_EQ(f.zeilen[0].vorher, "3.000,00  €");
  EXPECT_EQ(f.zeilen[2].beschriftung, "SV-Pauschale 21%");
  // The 21 % row is taken from the daily assessment: 98.63 × 0.21 = 20.7123, shown as 20,71.
  EXPECT_EQ(f.zeilen[2].vorher, "20,71  €");  // 98.63 x 0.21 = 20.7123
  EXPECT_EQ(f.zeilen[6].beschriftung, "davon  67% (mit Kindern)");
  // The 67 % row is a label with no amount.
  EXPECT_TRUE(f.zeilen[6].vorher.empty());
  EXPECT_EQ(f.zeilen[7].vorher, "41,17  €");
  EXPECT_EQ(f.zeilen[8].beschriftung, "monatlicher Zahlbetrag (immer 30 Tage)");
  // The monthly row is 30 times the daily payment: 41.17 × 30 = 1235.10 before, 38.59 × 30 =
  // 1157.70 after.
  EXPECT_EQ(f.zeilen[8].vorher, "1.235,10  €");
  EXPECT_EQ(f.zeilen[8].nachher, "1.157,70  €");

  // A second argument of 0 switches the label to 60 % without children; 0.5 above gave 67 %.
  EXPECT_EQ(ALGZeilen(w, 0, kEuro).zeilen[6].beschriftung, "davon  60% (ohne Kinder)");
  // Years before the euro show DM.
  EXPECT_EQ(ALGZeilen(w, 0, {100, 0}).zeilen[0].vorher, "3.000,00 DM");
}

TEST(DetailZeilen, SickPayRowsMonthlyIsThirtyTimesDaily) {
  SVAuswirkungsWerte w;
  w.SVEntgeltKVVorher = C("3000");
  w.KGBrutto70Vorher = C("2100");
  w.KGNetto90Vorher = C("1800");
  w.KGTagVorher = C("60");
  w.KGRVTagVorher = C("5.58");
  w.KGAVTagVorher = C("0.78");
  w.KGPVTagVorher = C("1.38");
  w.KGZahlTagVorher = C("52.26");
  w.KGZahlTagNachher = C("49.99");
  // Only the before values and the two daily payments are set; the checks read just those rows.
  const Detailfenster f = KrankenZeilen(w, kEuro);
  EXPECT_EQ(f.titel, "Krankengeld");
  ASSERT_EQ(f.zeilen.size(), 9u);
  const char* beschriftungen[] = {"SV-pflichtiges Monatseinkommen", "70% vom Bruttoentgelt",
                                  "max. 90% vom Nettoentgelt",       "tägliches Krankengeld in Höhe",
                                  "Rentenversicherung",             "Arbeitslosenversicherung",
                                  "Pflegeversicherung",             "täglicher Zahlbetrag",
                                  "monatlicher Zahlbetrag (immer 30 Tage)"};
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(f.zeilen[i].beschriftung, beschriftungen[i]);
  EXPECT_EQ(f.zeilen[4].vorher, "5,58  €");
  // Monthly again equals 30 × daily: 52.26 × 30 = 1567.80 and 49.99 × 30 = 1499.70.
  EXPECT_EQ(f.zeilen[8].vorher, "1.567,80  €");
  EXPECT_EQ(f.zeilen[8].nachher, "1.499,70  €");
}

TEST(DetailZeilen, CapitalAndPensionWindows) {
  const Detailfenster k = KapitalZeilen();
  EXPECT_EQ(k.titel, "Kapitalbildung in der BAV");
  // The formula string is compared character for character, subscript and superscript signs
  // included.
  EXPECT_EQ(std::string(kKapitalFormel), "Kₙ = r · (12 / (q − 1) + 6,5) · (qⁿ − 1)");
  ASSERT_EQ(k.hinweise.size(), 1u);
  EXPECT_NE(k.hinweise[0].find("nach n Jahren . q = (1 + Zinssatz)"), std::string::npos);

  // The last hint shows the two shares passed in, men first, then women.
  EXPECT_EQ(RentenZeilen(100, 0).hinweise.back(), "Unisex-Modell m/w: 100/0");
  EXPECT_EQ(RentenZeilen(60, 40).hinweise.back(), "Unisex-Modell m/w: 60/40");
  EXPECT_EQ(RentenZeilen(60, 40).titel, "BAV-Rente");
}

TEST(DetailZeilen, PensionGapWithItsOwnConstantsAndTheRegion) {
  SVAuswirkungsWerte w;
  w.SVEntgeltRVVorher = C("3000");
  w.SVEntgeltRVNachher = C("2800");
  const RentLueckeFenster west = RentLueckeZeilen(w, 0, "30", "Bis bAV-Rente mit 67 noch", kEuro);
  ASSERT_EQ(west.fenster.zeilen.size(), 5u);
  EXPECT_EQ(west.fenster.zeilen[0].vorher, "3.000,00  €");
  EXPECT_EQ(west.fenster.zeilen[0].nachher, "2.800,00  €");
  // The yearly difference is 12 × (2800 − 3000) = −2400.
  EXPECT_EQ(west.fenster.zeilen[1].vorher, "-2.400,00  €");
  // −2400 / 51944 = −0.046203…, shown with five decimals.
  EXPECT_EQ(west.fenster.zeilen[2].vorher, "-0,04620");  // -2400 / 51944
  EXPECT_EQ(west.fenster.zeilen[3].beschriftung, "Wert eines Rentenpunktes (west)");
  EXPECT_EQ(west.fenster.zeilen[3].vorher, "40,79  €");
  EXPECT_EQ(west.fenster.zeilen[4].beschriftung, "Rentenfaktor (west)");
  EXPECT_EQ(west.fenster.zeilen[4].vorher, "1");
  // WartJahre and BisText are handed back exactly as passed in.
  EXPECT_EQ(west.WartJahre, "30");
  EXPECT_EQ(west.BisText, "Bis bAV-Rente mit 67 noch");
  EXPECT_NE(west.fenster.text.find("in zukünftigen  Jahren"), std::string::npos);
  EXPECT_NE(west.fenster.text.find("Diese \"Rentenlücke\" kann"), std::string::npos);

  // Region 1 only changes the labels to "ost"; the point value and the points stay the same as
  // with region 0.
  const RentLueckeFenster ost = RentLueckeZeilen(w, 1, "30", "Bis bAV-Rente mit 63 noch", kEuro);
  EXPECT_EQ(ost.fenster.zeilen[3].beschriftung, "Wert eines Rentenpunktes (ost)");
  EXPECT_EQ(ost.fenster.zeilen[4].beschriftung, "Rentenfaktor (ost)");
  EXPECT_EQ(ost.fenster.zeilen[3].vorher, west.fenster.zeilen[3].vorher);
  EXPECT_EQ(ost.fenster.zeilen[2].vorher, west.fenster.zeilen[2].vorher);
}

}  // namespace
}  // namespace mv::effects
