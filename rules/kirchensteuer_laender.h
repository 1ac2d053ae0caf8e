#pragma once
// Church tax of the federal states: the rate on the wage tax, the cap on the
// taxable income, the rate on flat-rate wage tax, the minimum church tax and
// whether the state levies the employees' chamber contribution (Bremen,
// Saarland). One table for every reader; the main window, the reset of the
// inputs and the year switch each take from it the values their own rules
// set (see the functions below).
//
// Policies:
//  - States are given as the program lists them: `neuland` 0 = old states
//    (0 Baden-Württemberg .. 10 Schleswig-Holstein), 1 = new states
//    (0 Berlin (East) .. 5 Thüringen). Anything outside these lists throws
//    std::out_of_range.
//  - Year arguments are year codes (calendar year - 1900). Minimum church tax
//    is in DM before 2002 (year code 102), in euro from then on.
//  - Values are Single (float) percentages and amounts, as the case holds them.
#include <array>
#include <string_view>

namespace mv::rules {

// A value that changes with the year: `wert` holds up to and including the
// year code `bis`.
struct Jahresstufe {
  int bis = 999;
  float wert = 0;
};

struct KirchensteuerLand {
  std::string_view name;
  float KappungSatz = 0;                       // cap, % of the taxable income; 0 = none
  std::array<Jahresstufe, 2> Hebesatz{};       // % of the wage tax, by year
  std::array<Jahresstufe, 4> PauschalSatz{};   // % of the flat-rate wage tax, by year
  float MindestDM = 0;                         // minimum church tax per month before 2002
  float MindestEuro = 0;                       // from 2002
  int MindestBis = 999;                        // last year code of the minimum (999 = still levied)
  bool Kammerbeitrag = false;                  // the employees' chamber contribution is levied
};

// The row of a state; throws std::out_of_range outside the lists.
const KirchensteuerLand& KirchensteuerLandDaten(int neuland, int bundeslandIndex);
// The same, or nullptr outside the lists.
const KirchensteuerLand* KirchensteuerLandSuchen(int neuland, int bundeslandIndex);

// The value of a year ladder in the year `jahrescode`.
float Jahreswert(const std::array<Jahresstufe, 2>& stufen, int jahrescode);
float Jahreswert(const std::array<Jahresstufe, 4>& stufen, int jahrescode);

// The minimum church tax in the year: DM before 2002, euro from then, 0
// after the state stopped levying it.
float MindestkirchensteuerImJahr(const KirchensteuerLand& land, int jahrescode);

// Position of Baden-Württemberg, Bremen, Hamburg and Schleswig-Holstein in
// the old states' list.
inline constexpr int kLandBadenWuerttemberg = 0;
inline constexpr int kLandBremen = 3;
inline constexpr int kLandHamburg = 4;
inline constexpr int kLandSchleswigHolstein = 10;

}  // namespace mv::rules
