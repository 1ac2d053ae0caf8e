/*
 * Checks that UebergabeAusLauf copies a driver run's rows and the case's header values into the
 * hand-over. Result rows keep their text and amount together, the employer view keeps only its
 * exact amount, and the two tax-free supplements arrive as one sum.
 */
#include <gtest/gtest.h>

#include "results/ergebnis_uebergabe.h"

namespace mv::results {
namespace {

TEST(ErgebnisUebergabe, ZeilenUndKopfwerteAusDemLauf) {
  driver::Ergebnisse e;
  e.ErgebnisVorher[19] = {"2.614,28  €", Currency::fromRaw(26142800)};
  e.ErgebnisNachher[27] = {"2.440,85  €", Currency::fromRaw(24408500)};
  // The employer view keeps the exact amount; the window formats it itself.
  e.AGSichtNachher[17] = {"13,19  €", Currency::fromRaw(131875)};
  e.AGSonstKostenDiff = Currency::fromRaw(131875);
  fall::FallZustand f;
  f.FallSteuerklasse = 3;
  f.Kirchensteuerpflicht = 1;
  // 30 and 50 must arrive as the single sum 80.
  f.ZuschlagSteuerfrei = {Currency::fromWhole(30), Currency::fromWhole(50)};
  f.GeldwerterVorteilEingabe = 250;
  const ErgebnisUebergabe u = UebergabeAusLauf(e, f, {"Max", "Mustermann", "Direktversicherung §40b"});
  EXPECT_EQ(u.ErgebnisVorher[19].Text, "2.614,28  €");
  EXPECT_EQ(u.ErgebnisNachher[27].Text, "2.440,85  €");
  EXPECT_EQ(u.ErgebnisVorher[19].Betrag, Currency::fromRaw(26142800)) << "the amount travels beside the text";
  EXPECT_EQ(u.ErgebnisNachher[27].Betrag, Currency::fromRaw(24408500));
  // A row the run left unset arrives with an empty text.
  EXPECT_EQ(u.ErgebnisNachher[20].Text, "");
  EXPECT_EQ(u.AGSichtNachher[17], Currency::fromRaw(131875));
  EXPECT_EQ(u.FallSteuerklasse, 3);
  EXPECT_EQ(u.Kirchensteuerpflicht, 1);
  EXPECT_EQ(u.ZuschlagSteuerfreiSumme, Currency::fromWhole(80));
  EXPECT_FLOAT_EQ(u.GeldwerterVorteil, 250);
  EXPECT_EQ(u.BAValtWegText, "Direktversicherung §40b");
}

}  // namespace
}  // namespace mv::results
