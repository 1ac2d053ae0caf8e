#pragma once
// Runs a command line of the probe tool and returns what it printed, line by
// line (standard error included when the command redirects it).
#include <array>
#include <cstdio>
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

}  // namespace mv::engine
