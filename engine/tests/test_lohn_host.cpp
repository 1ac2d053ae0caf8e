// The engine host: lazy creation, unload and re-creation, failed start-ups
// (start-up with the calculator's real settings dialog: calculator/settings/tests/test_lohn_op.cpp).
#include "engine/lohn_host.h"

#include <gtest/gtest.h>

#include "engine/tests/start_fall.h"

namespace mv::engine::test {
namespace {

// A built host has not started: it is not loaded, has no starts and has no letzterStart. The first
// formular() call creates the engine. Later formular, lohn and zustand calls reuse it, so starts
// stays 1 and the form keeps its address.
TEST(LohnHost, CreatesTheEngineOnFirstAccessOnly) {
  StartFall s;
  LohnHost& host = s.bauen();
  EXPECT_FALSE(host.geladen());
  EXPECT_EQ(host.starts(), 0);
  EXPECT_FALSE(host.letzterStart().has_value());

  LohnFormular& form = host.formular();
  EXPECT_TRUE(host.geladen());
  EXPECT_EQ(host.starts(), 1);
  EXPECT_EQ(&host.formular(), &form);
  host.lohn();
  host.zustand();
  EXPECT_EQ(host.starts(), 1);
}

TEST(LohnHost, UnloadAndRecreateRunsStartUpAgain) {
  StartFall s;
  s.programmIni("[Starteinstellungen]\nSteuerklasse=1\n");
  LohnHost& host = s.bauen();
  // Entering 3000 as the gross runs the engine and sets DatenGeaendert. entladen then drops the
  // engine, but starts keeps its count.
  host.formular().GeldEingabe.setValue(3000);
  const Rechenergebnis mitBrutto = host.zustand().ergebnis;
  EXPECT_EQ(host.zustand().fall.DatenGeaendert, 1);

  host.entladen();
  EXPECT_FALSE(host.geladen());
  EXPECT_EQ(host.starts(), 1);

  // The new engine starts from the start values again: gross 0.
  EXPECT_EQ(host.zustand().ergebnis.ErgebnisBrutto.Text, "0,00  €");
  // The zustand() call just before already created the new engine, so the count is 2 here.
  EXPECT_EQ(host.starts(), 2);
  EXPECT_EQ(host.formular().GeldEingabe.value(), 0);
  EXPECT_EQ(host.zustand().fall.DatenGeaendert, 0);
  EXPECT_EQ(host.zustand().merker.LohnBereit, 1);
  // Five resets is the same count that a fresh start-up gives.
  EXPECT_EQ(host.rechnerDaten().zuruecksetzungen, 5);

  // And computes the same as the first engine did.
  host.formular().GeldEingabe.setValue(3000);
  EXPECT_EQ(host.zustand().ergebnis.ErgebnisNetto.Text, mitBrutto.ErgebnisNetto.Text);
  EXPECT_EQ(host.zustand().ergebnis.ErgebnisLohnsteuer.Wert, mitBrutto.ErgebnisLohnsteuer.Wert);
}

// Module-level switches of the callers outlive the engine form.
TEST(LohnHost, CaseVariablesOutliveAnUnload) {
  StartFall s;
  LohnHost& host = s.bauen();
  // entladen drops only the engine; the GrafikSperre set on the case survives it.
  host.zustand().fall.GrafikSperre = 1;
  host.entladen();
  EXPECT_EQ(host.zustand().fall.GrafikSperre, 1);
}

// A wrong password ends start-up. formular() throws StartAbgebrochen, nothing stays loaded and
// letzterStart records PasswortFalsch. The next access runs start-up again with the next queued
// input.
TEST(LohnHost, AStartUpThatEndsTheProgramLeavesNoEngine) {
  StartFall s;
  s.programmIni("[Passwort]\nPass=Fgkdkn\nSchluessel=1,2,3\n");
  s.fakes.dialogs.inputs.push_back(std::string("falsch"));
  LohnHost& host = s.bauen();
  EXPECT_THROW(host.formular(), StartAbgebrochen);
  EXPECT_FALSE(host.geladen());
  ASSERT_TRUE(host.letzterStart().has_value());
  EXPECT_EQ(host.letzterStart()->abbruch, StartAbbruch::PasswortFalsch);

  // A later access asks again.
  s.fakes.dialogs.inputs.push_back(std::string("Geheim"));
  EXPECT_NO_THROW(host.formular());
  EXPECT_EQ(host.starts(), 2);
}

// With no dialog port the password cannot be asked for, so start-up reports PasswortLeer.
TEST(LohnHost, WithoutDialogsAPasswordCountsAsCancelled) {
  StartFall s;
  s.umgebung.dialoge = nullptr;
  s.programmIni("[Passwort]\nPass=Fgkdkn\n");
  EXPECT_EQ(s.bauen().starten().abbruch, StartAbbruch::PasswortLeer);
}

// An exception from the hidden settings dialog becomes one error line prefixed "Start abgebrochen:
// " with abbruch Fehler. The host stays unloaded.
TEST(LohnHost, AFailingHiddenSettingsDialogStopsTheStartWithItsReason) {
  StartFall s;
  s.umgebung.einstellungenVerborgenOeffnen = [](LohnFormular&, const EngineEinstellungen&) {
    throw std::runtime_error("kaputt");
  };
  const StartBericht& b = s.starten();
  EXPECT_EQ(b.abbruch, StartAbbruch::Fehler);
  ASSERT_EQ(b.fehler.size(), 1u);
  EXPECT_EQ(b.fehler[0], "Start abgebrochen: kaputt");
  EXPECT_FALSE(s.host->geladen());
}

}  // namespace
}  // namespace mv::engine::test
