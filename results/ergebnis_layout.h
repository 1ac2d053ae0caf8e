#pragma once
// The fixed layout of the results window in twips (1440 per inch) at normal
// size: where each row of the before/after table stands and how its cells
// look. Headless data, read by the window model (row order for the clipboard
// text) and by the Qt view (positions).
#include <array>

#include "platform/colour.h"

namespace mv::results {

inline constexpr int kZeilenAnzahl = 31;  // rows 0..30 of the table

// The window at normal size; enlarged windows grow by this fixed factor.
inline constexpr int kFensterBreite = 10620;
inline constexpr int kFensterHoehe = 11520;
inline constexpr double kVergroesserung = 1.25;

// Columns: row captions, before cells, after cells.
inline constexpr int kBeschriftungLinks = 150;
inline constexpr int kVorherLinks = 2400;
inline constexpr int kNachherLinks = 3900;
inline constexpr int kZellenBreite = 1200;
inline constexpr int kZellenHoehe = 240;
// Captions of the net-gain and BAV-plus rows (28, 29) stand further right.
inline constexpr int kSummenBeschriftungLinks = 1140;

struct Tabellenzeile {
  int zeile;  // index of Label1/Label2/Label5
  int oben;   // top in twips
};

// The visible rows from top to bottom. Rows 26 and 27 have no place: they
// stay hidden but keep their texts for the printouts and the clipboard.
// Row 20 is the employee's chamber contribution, shown only where one is
// levied, so that the deductions add up to the payout.
inline constexpr int kKammerbeitragZeile = 20;
inline constexpr std::array<Tabellenzeile, 29> kZeilenReihenfolge = {{
    {0, 1620},  {1, 1875},  {2, 2130},  {3, 2385},  {4, 2640},  {5, 2895},  {23, 3150}, {30, 3405},
    {22, 3660}, {24, 3915}, {21, 4170}, {25, 4415}, {6, 4740},  {7, 4995},  {8, 5250},  {9, 5505},
    {10, 5760}, {11, 6015}, {12, 6270}, {13, 6525}, {14, 6780}, {15, 7035}, {16, 7290}, {20, 7545},
    {18, 7800}, {17, 8055}, {19, 8325}, {28, 8580}, {29, 8790},
}};

// Rows whose caption and cells are bold.
constexpr bool FetteZeile(int zeile) { return zeile == 19 || zeile == 27 || zeile == 28 || zeile == 29; }

// Rows of the modules: no before cell; the light-green rectangle lies behind them.
constexpr bool BausteinZeile(int zeile) {
  return zeile == 5 || zeile == 23 || zeile == 30 || zeile == 22 || zeile == 24 || zeile == 21 || zeile == 25;
}

// The light-green rectangle behind the module rows: left, top, width, height.
inline constexpr std::array<int, 4> kBausteinFlaeche = {60, 2835, 5235, 1830};

// Cell colours.
inline constexpr Colour kNachherFarbe = Colour::rgb(255, 255, 192);         // light yellow
inline constexpr Colour kNachherBausteinFarbe = Colour::rgb(255, 224, 192); // light orange, rows 5 and 23
inline constexpr Colour kBausteinFlaecheFarbe = Colour::rgb(192, 255, 192); // light green
inline constexpr Colour kGruen = Colour::rgb(0, 128, 0);
inline constexpr Colour kRot = Colour::rgb(255, 0, 0);
inline constexpr Colour kDunkelrot = Colour::rgb(192, 0, 0);

// The chart area and the not-applicable frame at normal size.
inline constexpr std::array<int, 4> kDiagrammFlaeche = {5400, 1020, 3705, 7755};
inline constexpr std::array<int, 2> kGehtnichtOrt = {30, 960};
inline constexpr std::array<int, 2> kGehtnichtGroesse = {10400, 7755};

}  // namespace mv::results
