// Runs every stored case of golden/effekte.txt through effects-probe and
// compares its whole output with the lines stored there. How the figures were
// checked when the file was written is told in its head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/probe_aufruf.h"

namespace {

using mv::engine::Goldfall;

// Only plain file names of the golden folder reach the shell.
bool Harmlos(const std::string& datei) {
  if (datei.empty() || datei.find("..") != std::string::npos) return false;
  for (char c : datei) {
    const bool erlaubt = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    if (!erlaubt) return false;
  }
  return true;
}

TEST(EffekteGolden, JederGespeicherteFallGibtSeineZeilen) {
  const std::string ordner = std::string(MEROVANT_SOURCE_DIR) + "/tools/effects-probe/golden/";
  const auto faelle = mv::engine::GoldfaelleLesen(ordner + "effekte.txt", "run");
  ASSERT_GE(faelle.size(), 6u);
  for (const Goldfall& fall : faelle) {
    SCOPED_TRACE("effekte.txt line " + std::to_string(fall.zeile) + ": " + fall.kopf);
    ASSERT_TRUE(Harmlos(fall.kopf));
    const std::string befehl = std::string(EFFECTS_PROBE) + " run '" + ordner + fall.kopf + "' 2>&1";
    EXPECT_EQ(mv::engine::ProbeAusgabe(befehl), fall.erwartet);
  }
}

}  // namespace
