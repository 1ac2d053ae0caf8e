// Start-up of the engine with the calculator's real settings dialog wired into
// the engine's port for its hidden opening.
#include "calculator/settings/lohn_op.h"

#include <gtest/gtest.h>

#include "engine/tests/start_fall.h"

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

}  // namespace
}  // namespace mv::engine::test
