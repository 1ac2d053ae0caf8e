// Runs every case of tools/engine-probe/golden/passes.txt through the probe
// tool and compares its whole output with the lines stored there (values
// checked against official figures when the file was written; see its head).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

std::vector<std::string> ProbeAusgabe(const std::string& argumente) {
  const std::string befehl = std::string(ENGINE_PROBE) + " pass " + argumente + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> rohr(popen(befehl.c_str(), "r"), pclose);
  std::vector<std::string> zeilen;
  if (!rohr) return zeilen;
  std::string text;
  std::array<char, 4096> puffer{};
  std::size_t n = 0;
  while ((n = fread(puffer.data(), 1, puffer.size(), rohr.get())) > 0) text.append(puffer.data(), n);
  std::istringstream in(text);
  std::string zeile;
  while (std::getline(in, zeile)) zeilen.push_back(zeile);
  return zeilen;
}

TEST(PassGolden, EveryStoredPassGivesItsStoredLines) {
  const auto faelle = FaelleLesen(std::string(MEROVANT_SOURCE_DIR) + "/tools/engine-probe/golden/passes.txt");
  ASSERT_GE(faelle.size(), 30u);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("passes.txt line " + std::to_string(fall.zeile) + ": " + fall.argumente);
    ASSERT_TRUE(Harmlos(fall.argumente));
    EXPECT_EQ(ProbeAusgabe(fall.argumente), fall.erwartet);
  }
}

}  // namespace
