// Runs every stored case of golden/effekte.txt through effects-probe and
// compares its whole output with the lines stored there. How the figures were
// checked when the file was written is told in its head.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/tests/probe_aufruf.h"

namespace {

struct Fall {
  std::string datei;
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
    if (zeile.rfind("run ", 0) == 0) {
      faelle.push_back({zeile.substr(4), {}, nummer});
    } else if (!faelle.empty()) {
      faelle.back().erwartet.push_back(zeile);
    }
  }
  return faelle;
}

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
  const auto faelle = FaelleLesen(ordner + "effekte.txt");
  ASSERT_GE(faelle.size(), 6u);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("effekte.txt line " + std::to_string(fall.zeile) + ": " + fall.datei);
    ASSERT_TRUE(Harmlos(fall.datei));
    const std::string befehl = std::string(EFFECTS_PROBE) + " run '" + ordner + fall.datei + "' 2>&1";
    EXPECT_EQ(mv::engine::ProbeAusgabe(befehl), fall.erwartet);
  }
}

}  // namespace
