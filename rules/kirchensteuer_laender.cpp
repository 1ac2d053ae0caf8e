/*
 * Holds the church-tax rows of the old and new states in two constant tables and answers lookups
 * into them. KirchensteuerLandSuchen picks the table by the region flag and checks the index
 * against its bounds. KirchensteuerLandDaten wraps that lookup and throws where it would return
 * null. Values that change with the year are ladders of Jahresstufe, read by Jahreswert through
 * the template Wert. MindestkirchensteuerImJahr applies the DM/euro switch and the last year code
 * of the minimum.
 */
#include "rules/kirchensteuer_laender.h"

#include <stdexcept>
#include <string>

namespace mv::rules {
namespace {

// Sources: the church-tax laws of the states and the rates the tax offices
// publish. Rates on the wage tax: 8 % in Baden-Württemberg and Bavaria, 9 %
// elsewhere (Bremen and Hamburg 8 % up to 2000). Flat-rate church tax (on
// flat-rate wage tax, § 40 ff. EStG) as the state decrees set it.
constexpr Jahresstufe immer(float wert) { return {999, wert}; }

// clang-format off
constexpr std::array<KirchensteuerLand, 11> kAlteLaender{{
    {"Baden-Württemberg",   3.5f, {{immer(8)}}, {{{104, 7}, {110, 6.5f}, {117, 6}, immer(5.5f)}}, 0.60f, 0.30f, 114, false},
    {"Bayern",              0,    {{immer(8)}}, {{immer(7)}},                                      0,     0,     999, false},
    {"Berlin",              3,    {{immer(9)}}, {{immer(5)}},                                      0,     0,     999, false},
    {"Bremen",              3,    {{{100, 8}, immer(9)}}, {{immer(7)}},                            0,     0,     999, true},
    {"Hamburg",             3,    {{{100, 8}, immer(9)}}, {{{100, 4.5f}, immer(4)}},               0.60f, 0.30f, 999, false},
    {"Hessen",              4,    {{immer(9)}}, {{immer(7)}},                                      0.30f, 0.15f, 999, false},
    {"Niedersachsen",       3.5f, {{immer(9)}}, {{immer(6)}},                                      0.60f, 0.30f, 114, false},
    {"Nordrhein-Westfalen", 4,    {{immer(9)}}, {{immer(7)}},                                      0,     0,     999, false},
    {"Rheinland-Pfalz",     4,    {{immer(9)}}, {{immer(7)}},                                      0,     0,     999, false},
    {"Saarland",            4,    {{immer(9)}}, {{immer(7)}},                                      0,     0,     999, true},
    {"Schleswig-Holstein",  3.5f, {{immer(9)}}, {{{100, 7}, immer(6)}},                            0.60f, 0.30f, 999, false},
}};
constexpr std::array<KirchensteuerLand, 6> kNeueLaender{{
    {"Berlin",                 3,    {{immer(9)}}, {{immer(5)}}, 0,     0,     999, false},
    {"Brandenburg",            3,    {{immer(9)}}, {{immer(5)}}, 0,     0,     999, false},
    {"Mecklenburg-Vorpommern", 0,    {{immer(9)}}, {{immer(5)}}, 0,     0.30f, 999, false},
    {"Sachsen",                3.5f, {{immer(9)}}, {{immer(5)}}, 0.60f, 0.30f, 999, false},
    {"Sachsen-Anhalt",         3.5f, {{immer(9)}}, {{immer(5)}}, 0,     0.30f, 999, false},
    {"Thüringen",              3.5f, {{immer(9)}}, {{immer(5)}}, 0.60f, 0.30f, 999, false},
}};
// clang-format on

template <std::size_t N>
float Wert(const std::array<Jahresstufe, N>& stufen, int jahrescode) {
  // Returns the value of the first step whose last year code `bis` is at or above the year code,
  // so the steps must be in ascending order of `bis`. Hamburg's Hebesatz gives 8 for year code 100
  // and 9 for 101.
  for (const Jahresstufe& s : stufen) {
    if (jahrescode <= s.bis) return s.wert;
  }
  // Reached only for a year code above every `bis`; ladders ending in immer (999) reach it only
  // above 999.
  return stufen.back().wert;
}

}  // namespace

// Any `neuland` other than 0 or 1, or an index outside the chosen table, gives nullptr. Index 0 is
// Baden-Württemberg in the old list but Berlin in the new one.
const KirchensteuerLand* KirchensteuerLandSuchen(int neuland, int bundeslandIndex) {
  if (neuland == 1 && bundeslandIndex >= 0 && bundeslandIndex < static_cast<int>(kNeueLaender.size())) {
    return &kNeueLaender[static_cast<std::size_t>(bundeslandIndex)];
  }
  if (neuland == 0 && bundeslandIndex >= 0 && bundeslandIndex < static_cast<int>(kAlteLaender.size())) {
    return &kAlteLaender[static_cast<std::size_t>(bundeslandIndex)];
  }
  return nullptr;
}

const KirchensteuerLand& KirchensteuerLandDaten(int neuland, int bundeslandIndex) {
  if (const KirchensteuerLand* land = KirchensteuerLandSuchen(neuland, bundeslandIndex)) return *land;
  // Region 0 with index 11, for example, throws with the text "state 11 of region 0".
  throw std::out_of_range("state " + std::to_string(bundeslandIndex) + " of region " + std::to_string(neuland));
}

float Jahreswert(const std::array<Jahresstufe, 2>& stufen, int jahrescode) { return Wert(stufen, jahrescode); }
float Jahreswert(const std::array<Jahresstufe, 4>& stufen, int jahrescode) { return Wert(stufen, jahrescode); }

float MindestkirchensteuerImJahr(const KirchensteuerLand& land, int jahrescode) {
  // Year codes after MindestBis give 0. Baden-Württemberg (MindestBis 114) gives 0.60 in year code
  // 101, 0.30 in 110 and 0 in 115.
  if (jahrescode > land.MindestBis) return 0;
  return jahrescode < 102 ? land.MindestDM : land.MindestEuro;
}

}  // namespace mv::rules
