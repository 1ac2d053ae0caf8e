// Runs every case of tools/engine-probe/golden/start_passes.txt (the engine's
// start-up, then a pass) through the probe tool and compares its whole output
// with the lines stored there (checked against official figures when the file
// was written; see its head).
#include <gtest/gtest.h>

#include "engine/tests/probe_aufruf.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using mv::engine::ProbeAusgabe;

const std::string kGolden = std::string(MEROVANT_SOURCE_DIR) + "/tools/engine-probe/golden/";

struct Fall {
  std::vector<std::string> argumente;
  std::vector<std::string> erwartet;
  int zeile = 0;
};

std::vector<Fall> FaelleLesen(const std::string& pfad) {
  std::ifstream in(pfad);
  std::vector<Fall> faelle;
  std::string zeile;
  int nummer = 0;
  while (std::getline(in, zeile)) {
    ++nummer;
    if (zeile.empty() || zeile[0] == '#') continue;
    if (zeile.rfind("start ", 0) == 0) {
      Fall fall;
      fall.zeile = nummer;
      std::istringstream woerter(zeile.substr(6));
      std::string wort;
      while (woerter >> wort) {
        if (const auto at = wort.find('@'); at != std::string::npos) wort.replace(at, 1, kGolden);
        fall.argumente.push_back(wort);
      }
      faelle.push_back(std::move(fall));
    } else if (!faelle.empty()) {
      faelle.back().erwartet.push_back(zeile);
    }
  }
  return faelle;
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
  const auto faelle = FaelleLesen(kGolden + "start_passes.txt");
  ASSERT_GE(faelle.size(), 12u);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("start_passes.txt line " + std::to_string(fall.zeile));
    const std::string befehl = Befehl(fall.argumente);
    ASSERT_FALSE(befehl.empty());
    EXPECT_EQ(ProbeAusgabe(befehl), fall.erwartet);
  }
}

}  // namespace
