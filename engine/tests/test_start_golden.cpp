// Runs every case of tools/engine-probe/golden/start_passes.txt (the engine's
// start-up, then a pass) through the probe tool and compares its whole output
// with the lines stored there (checked against official figures when the file
// was written; see its head).
#include <gtest/gtest.h>

#include "engine/tests/probe_aufruf.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

using mv::engine::ProbeAusgabe;

const std::string kGolden = std::string(MEROVANT_SOURCE_DIR) + "/tools/engine-probe/golden/";

// The words of a case's head line, "@" standing for the golden folder.
std::vector<std::string> Argumente(const std::string& kopf) {
  std::vector<std::string> argumente;
  std::istringstream woerter(kopf);
  std::string wort;
  while (woerter >> wort) {
    if (const auto at = wort.find('@'); at != std::string::npos) wort.replace(at, 1, kGolden);
    argumente.push_back(wort);
  }
  return argumente;
}

// Each argument goes to the shell in single quotes; one that holds a quote is refused.
std::string Befehl(const std::vector<std::string>& argumente) {
  std::string befehl = std::string(ENGINE_PROBE) + " start";
  for (const std::string& a : argumente) {
    if (a.find('\'') != std::string::npos) return {};
    befehl += " '" + a + "'";
  }
  return befehl + " 2>&1";
}

TEST(StartGolden, EveryStoredStartGivesItsStoredLines) {
  const auto faelle = mv::engine::GoldfaelleLesen(kGolden + "start_passes.txt", "start");
  ASSERT_GE(faelle.size(), 12u);
  for (const mv::engine::Goldfall& fall : faelle) {
    SCOPED_TRACE("start_passes.txt line " + std::to_string(fall.zeile));
    const std::string befehl = Befehl(Argumente(fall.kopf));
    ASSERT_FALSE(befehl.empty());
    EXPECT_EQ(ProbeAusgabe(befehl), fall.erwartet);
  }
}

}  // namespace
