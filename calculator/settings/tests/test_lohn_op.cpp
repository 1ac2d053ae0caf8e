// Start-up of the engine with the calculator's real settings dialog wired into
// the engine's port for its hidden opening.
#include "calculator/settings/lohn_op.h"

#include <gtest/gtest.h>

#include "calculator/settings/op.h"
#include "engine/eingaben_zuruecksetzen.h"
#include "engine/tests/start_fall.h"
#include "platform/number_text.h"

namespace mv::engine::test {
namespace {

using rechner::EinstellungenVerborgenOeffnen;

// The real hidden opening of the settings dialog brings its share of the case
// into a consistent state and leaves start-up's result valid.
TEST(LohnHost, StartsWithTheRealSettingsDialog) {
  struct Fall {
    const char* name;
    Date heute;
    const char* ini;
  };
  const Fall faelle[] = {
      {"Jahr2026", {2026, 3, 10}, ""},
      {"Juli2023Sachsen", {2023, 8, 1}, "[Starteinstellungen]\nNeuland=1\nLand=3\n"},
      {"Jahr2008Bremen", {2008, 2, 1}, "[Starteinstellungen]\nLand=3\n"},
      {"BesondereTabelle", {2026, 3, 10}, "[Starteinstellungen]\nSonder=1\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    StartFall s;
    s.fakes.clock.current.date = fall.heute;
    s.programmIni(fall.ini);
    s.umgebung.einstellungenVerborgenOeffnen = EinstellungenVerborgenOeffnen(s.fakes.dialogs, s.fakes.clock);
    const StartBericht& b = s.starten();
    ASSERT_TRUE(b.gestartet());
    EXPECT_EQ(b.ersteBerechnung.status, LaufStatus::Berechnet);
    EXPECT_TRUE(s.fakes.dialogs.transcript.empty());
    const LohnFall& f = s.f();
    EXPECT_EQ(f.DatenGeaendert, 0);
    EXPECT_EQ(s.z().merker.LohnBereit, 1);
    EXPECT_EQ(f.PVKindercode, f.PVKinderzahl + f.PVElternteil);
    EXPECT_EQ(f.PVKinderlos, s.form().PVP.value());
    const Rechenergebnis nachStart = s.z().ergebnis;
    s.form().JetztBerechnen();
    EXPECT_EQ(s.z().ergebnis.ErgebnisNetto.Text, nachStart.ErgebnisNetto.Text);
    EXPECT_EQ(s.z().ergebnis.ErgebnisPVAN.Text, nachStart.ErgebnisPVAN.Text);
  }
}

// A short-term employment ticked in the shown dialog is flat-taxed at 25 %
// by the employer (§ 40a Abs. 1 EStG) in every run after it: the runs' own
// year switch, a change of the year and the reset of the case keep the rate.
TEST(LohnHost, ShortTermEmploymentStaysFlatTaxedThroughYearSwitchAndReset) {
  StartFall s;
  s.umgebung.einstellungenVerborgenOeffnen = EinstellungenVerborgenOeffnen(s.fakes.dialogs, s.fakes.clock);
  ASSERT_TRUE(s.starten().gestartet());
  LohnFormular& form = s.form();
  form.Option3D1[2003 - 1992].select();
  form.Steuerklasse[1].select();
  form.GeldEingabe.setValue(1000);
  form.PfgEingabe.setValue(0);
  ASSERT_EQ(form.JetztBerechnen().status, LaufStatus::Berechnet);
  ASSERT_EQ(s.f().AktSteuerklasse, 1);
  ASSERT_GT(s.z().ergebnis.ErgebnisLohnsteuer.Wert, 0);  // by the table

  {
    const auto motor = rechner::FormularMotor(form, s.host->einstellungen());
    rechner::KeineFenster fenster;
    rechner::Op op({*motor, s.fakes.dialogs, s.fakes.clock, fenster});
    op.Laden();
    op.Zeigen();
    op.sonst1.Kurzfrist.setValue(1);
    op.Schliessen();
  }
  ASSERT_EQ(s.f().KurzfristBeschaeftigt, 1);

  // Employer's flat tax: 25 % of the pay with the surcharge and the state's
  // flat church-tax rate on it; no wage tax, no contributions for the employee.
  const auto pruefen = [&](const char* wann, double pay) {
    SCOPED_TRACE(wann);
    ASSERT_EQ(form.JetztBerechnen().status, LaufStatus::Berechnet);
    const LohnFall& f = s.f();
    const Rechenergebnis& r = s.z().ergebnis;
    EXPECT_EQ(s.z().parameter.PauschSteuerSatz, 25);
    EXPECT_EQ(r.ErgebnisLohnsteuer.Wert, 0);
    EXPECT_EQ(r.ErgebnisSoli.Wert, 0);
    EXPECT_EQ(r.ErgebnisKirchensteuer.Wert, 0);
    EXPECT_EQ(r.ErgebnisKVAN.Wert + r.ErgebnisRVAN.Wert + r.ErgebnisAVAN.Wert + r.ErgebnisPVAN.Wert, 0);
    EXPECT_NEAR(r.ErgebnisNetto.Wert, pay, 0.005);
    const double zuschlaege = static_cast<double>(s.z().parameter.SoliSatz + f.KirchensteuersatzPauschal);
    const auto& l = s.z().lauf;
    const double abgaben = l.BGBetrag + l.UmlageU1Betrag + l.UmlageU2Betrag + l.InsolvenzUmlageBetrag +
                           static_cast<double>(l.KammerbeitragBetrag);
    EXPECT_NEAR(r.ErgebnisPersonalkosten.Wert, pay + pay * 0.25 + pay * 0.25 * zuschlaege / 100 + abgaben, 0.005);
  };
  pruefen("2003, 1.000", 1000);
  form.Option3D1[2006 - 1992].select();
  pruefen("2006, 1.000", 1000);
  form.GeldEingabe.setValue(800);
  pruefen("2006, 800", 800);
  Neu(s.host->rechnerKontext());
  ASSERT_EQ(s.f().KurzfristBeschaeftigt, 1);
  pruefen("nach Neu", form.GeldEingabe.value() + form.PfgEingabe.value() / 100.0);
}

}  // namespace
}  // namespace mv::engine::test
