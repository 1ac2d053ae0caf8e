#pragma once
// Runs a command line of the probe tool and returns what it printed, line by
// line (standard error included when the command redirects it); reads the
// stored cases of a golden file.
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace mv::engine {

inline std::vector<std::string> ProbeAusgabe(const std::string& befehl) {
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

// One stored case of a golden file: the rest of its head line after the
// keyword, the lines it must print, and the head line's number.
struct Goldfall {
  std::string kopf;
  std::vector<std::string> erwartet;
  int zeile = 0;
};

// A golden file holds comment lines ("#..."), blank lines, and cases: a head
// line "<kennwort> ..." followed by the lines the case prints.
inline std::vector<Goldfall> GoldfaelleLesen(const std::string& pfad, const std::string& kennwort) {
  std::ifstream in(pfad);
  std::vector<Goldfall> faelle;
  const std::string kopf = kennwort + " ";
  std::string zeile;
  int nummer = 0;
  while (std::getline(in, zeile)) {
    ++nummer;
    if (zeile.empty() || zeile[0] == '#') continue;
    if (zeile.rfind(kopf, 0) == 0) {
      faelle.push_back({zeile.substr(kopf.size()), {}, nummer});
    } else if (!faelle.empty()) {
      faelle.back().erwartet.push_back(zeile);
    }
  }
  return faelle;
}

}  // namespace mv::engine
