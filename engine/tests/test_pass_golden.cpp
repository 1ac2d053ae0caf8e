// Runs every case of tools/engine-probe/golden/passes.txt through the probe
// tool and compares its whole output with the lines stored there (values
// checked against official figures when the file was written; see its head).
#include <gtest/gtest.h>

#include "engine/tests/probe_aufruf.h"

#include <string>
#include <vector>

namespace {

using mv::engine::GoldfaelleLesen;
using mv::engine::Goldfall;
using mv::engine::ProbeAusgabe;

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
  const auto faelle = GoldfaelleLesen(std::string(MEROVANT_SOURCE_DIR) + "/tools/engine-probe/golden/passes.txt", "pass");
  ASSERT_GE(faelle.size(), 30u);
  for (const Goldfall& fall : faelle) {
    SCOPED_TRACE("passes.txt line " + std::to_string(fall.zeile) + ": " + fall.kopf);
    ASSERT_TRUE(Harmlos(fall.kopf));
    EXPECT_EQ(ProbeAusgabe(Befehl(fall.kopf)), fall.erwartet);
  }
}

}  // namespace
