// The contribution overview: columns M and J add up to S, the panels agree,
// the flat taxes follow the way the direct insurance is paid, and the
// mini-job total takes its own formula.
#include <gtest/gtest.h>

#include "calculator/comparisons/beitragsuebersicht.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "engine/lauf_arbeitgeber.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner::test {
namespace {

Currency Zahl(const std::string& text) { return *rules::GeldtextWert(text); }

Beitragsuebersicht Uebersicht(Rechnerfall& t, const std::function<void(engine::Rechenfall&)>& setzen) {
  engine::Rechenfall e = t.eingaben();
  setzen(e);
  const engine::Abrechnung r = t.rechnen(e);
  if (!r.berechnet()) throw std::runtime_error(r.meldung);
  EXPECT_TRUE(engine::AbgabenUebersichtZeigen(t.lohn.zustand(), engine::kRechteMaustaste));
  return BeitragsUebersichtFuellen(t.lohn.zustand());
}

TEST(Beitragsuebersicht, RegularPayAndOneOffPaymentAddUpToTheSumInEveryRow) {
  Rechnerfall t;  // 2026, class 1, West, church tax, 3000
  const Beitragsuebersicht u = Uebersicht(t, [](engine::Rechenfall& e) { e.fall.EinmalzahlungMonat = 2000; });
  const engine::Rechenergebnis& r = t.r();
  for (std::size_t i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE((Zahl(u.MAN[i]) + Zahl(u.JAN[i]) - Zahl(u.SAN[i])).toDouble(), 0.011);
    EXPECT_GE((Zahl(u.MAN[i]) + Zahl(u.JAN[i]) - Zahl(u.SAN[i])).toDouble(), -0.011);
  }
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const double rest = (Zahl(u.MAG[i]) + Zahl(u.JAG[i]) - Zahl(u.SAG[i])).toDouble();
    EXPECT_NEAR(rest, 0, 0.011);
  }
  // The sums are the panels of the month.
  EXPECT_EQ(u.SAN[0], r.ErgebnisLohnsteuer.Text);
  EXPECT_EQ(u.SAN[1], r.ErgebnisSoli.Text);
  EXPECT_EQ(u.SAN[2], r.ErgebnisKirchensteuer.Text);
  EXPECT_EQ(u.SAN[4], r.ErgebnisKVAN.Text);
  EXPECT_EQ(u.SAN[5], r.ErgebnisRVAN.Text);
  // The payment carries tax and contributions of its own.
  EXPECT_GT(Zahl(u.JAN[0]), Currency());
  EXPECT_GT(Zahl(u.JAN[5]), Currency());
  EXPECT_GT(Zahl(u.JAG[1]), Currency());
  // No one-off part of U1 and U2.
  EXPECT_EQ(u.JAG[6], "0,00  €");
  EXPECT_EQ(u.JAG[7], "0,00  €");
  // Per branch: employee and employer, two decimals, no currency.
  EXPECT_EQ(u.Gigant[1], vb::Format((Zahl(u.SAN[5]) + Zahl(u.SAG[1])).toDouble(), "Fixed"));
  EXPECT_EQ(u.UebersichtTexte[12], u.MAN[4]);
  EXPECT_NEAR(static_cast<double>(u.UebersichtANSVEinmal), Zahl(u.JAN[8]).toDouble(), 0.006);
}

TEST(Beitragsuebersicht, EmployeeFlatTaxesFollowTheWayTheDirectInsuranceIsPaid) {
  for (int verzicht : {1, 0}) {
    SCOPED_TRACE(verzicht);
    Rechnerfall t;
    const Beitragsuebersicht u = Uebersicht(t, [&](engine::Rechenfall& e) {
      e.fall.DVBeitrag = 100;
      e.fall.DVSchalter = {verzicht, 1};  // the employee bears the flat taxes
    });
    const Currency flat = Zahl(u.SAN[9]);
    ASSERT_GT(flat, Currency());
    EXPECT_EQ(Zahl(verzicht == 1 ? u.MAN[9] : u.JAN[9]), flat);
    EXPECT_EQ(Zahl(verzicht == 1 ? u.JAN[9] : u.MAN[9]), Currency());
  }
}

TEST(Beitragsuebersicht, MiniJobTotalTakesTheEmployerSharesOfTheRegularPay) {
  Fallangaben a;
  a.brutto = 500;  // below the mini-job limit of 2026
  Rechnerfall t(a);
  const Beitragsuebersicht u = Uebersicht(t, [](engine::Rechenfall&) {});
  const engine::LohnLaufwerte& l = t.lohn.zustand().lauf;
  ASSERT_GT(static_cast<double>(t.lohn.zustand().parameter.GeringGrenze), 500.0);
  const double erwartet = static_cast<double>(l.AGPauschalsteuer) + l.UmlageU1Betrag + l.UmlageU2Betrag +
                          l.BGBetrag + l.InsolvenzUmlageBetrag + l.LAZArbeitgeberSV +
                          static_cast<double>(l.AGAnteilKV + l.AGAnteilRV + l.AGAnteilAV + l.AGAnteilPV);
  EXPECT_NEAR(Zahl(u.ALLM).toDouble(), erwartet, 0.011);
}

}  // namespace
}  // namespace mv::rechner::test
