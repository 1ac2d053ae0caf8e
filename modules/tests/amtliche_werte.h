#pragma once
// The official social-insurance values per year (reference data of the
// statutes), read for independent checks.
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace mv::modules::testhilfe {

struct AmtlicheJahreswerte {
  int jahr = 0;
  int monat = 1;             // in force from
  double bbgRvWest = 0;      // monthly pension ceilings
  double bbgRvOst = 0;
  double bbgKv = 0;          // monthly health ceiling
  double rvSatz = 0;         // total rates, %
  double avSatz = 0;
};

inline std::vector<AmtlicheJahreswerte> AmtlicheWerte() {
  std::ifstream in(std::string(MEROVANT_SOURCE_DIR) + "/rules/tests/data/sv-years.csv");
  std::vector<AmtlicheJahreswerte> zeilen;
  std::string zeile;
  bool kopf = true;
  while (std::getline(in, zeile)) {
    if (zeile.empty() || zeile[0] == '#') continue;
    if (kopf) {
      kopf = false;
      continue;
    }
    std::vector<std::string> f;
    std::stringstream s(zeile);
    std::string feld;
    while (std::getline(s, feld, ',')) f.push_back(feld);
    AmtlicheJahreswerte a;
    a.jahr = std::stoi(f[0]);
    a.monat = std::stoi(f[1]);
    a.bbgRvWest = std::stod(f[3]);
    a.bbgRvOst = std::stod(f[4]);
    a.bbgKv = std::stod(f[5]);
    a.rvSatz = std::stod(f[7]);
    a.avSatz = std::stod(f[8]);
    zeilen.push_back(a);
  }
  return zeilen;
}

// The row in force at the start of `jahr`.
inline std::optional<AmtlicheJahreswerte> Jahresanfang(int jahr) {
  for (const auto& a : AmtlicheWerte()) {
    if (a.jahr == jahr && a.monat == 1) return a;
  }
  return std::nullopt;
}

}  // namespace mv::modules::testhilfe
