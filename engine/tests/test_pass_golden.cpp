// Runs every case of tools/engine-probe/golden/passes.txt through the probe
// tool and compares its whole output with the lines stored there (values
// checked against official figures when the file was written; see its head).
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

struct Fall {
  std::string argumente;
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
    if (zeile.rfind("pass ", 0) == 0) {
      faelle.push_back({zeile.substr(5), {}, nummer});
    } else if (!faelle.empty()) {
      faelle.back().erwartet.push_back(zeile);
    }
  }
  return faelle;
}

// Only plain NAME=VALUE words reach the shell.
bool Harmlos(const std::string& argumente) {
  for (char c : argumente) {
    const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '=' ||
                         c == '.' || c == '-' || c == '(' || c == ')' || c == '_' || c == ' ';
    if (!erlaubt) return false;
  }
  return true;
}

std::string Befehl(const std::string& argumente) { return std::string(ENGINE_PROBE) + " pass " + argumente + " 2>&1"; }

TEST(PassGolden, EveryStoredPassGivesItsStoredLines) {
  const auto faelle = FaelleLesen(std::string(MEROVANT_SOURCE_DIR) + "/tools/engine-probe/golden/passes.txt");
  ASSERT_GE(faelle.size(), 30u);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("passes.txt line " + std::to_string(fall.zeile) + ": " + fall.argumente);
    ASSERT_TRUE(Harmlos(fall.argumente));
    EXPECT_EQ(ProbeAusgabe(Befehl(fall.argumente)), fall.erwartet);
  }
}

}  // namespace
