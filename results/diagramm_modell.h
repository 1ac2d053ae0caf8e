#pragma once
// The three bar charts of the results window as data: categories, legend,
// stacked series with their colours, the value axis and the bar style. The
// Qt view draws a `Diagrammvorgabe` as it is; everything it shows is decided
// here.
//
// Policies:
//  - Colours are 32-bit ARGB with the alpha byte first. The one colour the
//    charts define with alpha 0 (green 0x0000FF00) is made opaque here: a
//    transparent bar would vanish.
//  - With fill patterns every series is white with a hatch pattern, so the
//    chart stays readable on a black-and-white printer.
//  - Axis steps and limits follow fixed tables on the chart's reference value;
//    products and quotients in double precision, Int as floor.
//  - A style number outside 0..5 (a hand-edited settings file) counts as the
//    default style 3.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/currency.h"

namespace mv::results {

inline constexpr std::uint32_t kDunkelblau = 0xFF00008B;
inline constexpr std::uint32_t kDiagrammRot = 0xFFFF0000;
inline constexpr std::uint32_t kHellgruen = 0xFF00FF00;  // defined with alpha 0, drawn opaque
inline constexpr std::uint32_t kDunkelorange = 0xFFFF8C00;
inline constexpr std::uint32_t kGelb = 0xFFFFFF00;
inline constexpr std::uint32_t kDiagrammGruen = 0xFF008000;
inline constexpr std::uint32_t kGruengelb = 0xFFADFF2F;
inline constexpr std::uint32_t kViolett = 0xFFEE82EE;
inline constexpr std::uint32_t kOrange = 0xFFFFA500;
inline constexpr std::uint32_t kSilber = 0xFFC0C0C0;
inline constexpr std::uint32_t kMusterWeiss = 0xFFFFFFFF;
inline constexpr std::uint32_t kPlotHintergrund = 0xFFFFF8DC;  // cornsilk

inline constexpr int kGrafikTypVorgabe = 3;
inline constexpr int kGrafikTypen = 6;

struct DiagrammSerie {
  std::vector<double> werte;  // one value per category; 0 where the series has no bar
  std::uint32_t farbe = 0;    // ARGB
  bool muster = false;        // hatch pattern instead of the colour
};

struct Diagrammvorgabe {
  std::vector<std::string> kategorien;
  std::vector<std::string> legende;
  std::vector<DiagrammSerie> serien;  // stacked per category
  double minimum = 0;
  double maximum = 0;
  int striche = 0;    // number of ticks of the value axis
  int balkenTyp = 5;  // the look of the bars, one of 6, 7, 9, 5, 4, 1
  // The values drawn as text with "." as decimal point.
  std::array<std::string, 8> werteTexte;
};

// Whether a series draws a bar: one whose values are all 0 draws nothing and
// is left out of the legend.
bool SerieGezeichnet(const DiagrammSerie& serie);

// A style number the cycle accepts: 0..5, anything else the default.
int GrafikTypGueltig(int grafikTyp);
// The bar look of a style: 0 -> 6, 1 -> 7, 2 -> 9, 3 -> 5, 4 -> 4, 5 -> 1.
int BalkenTypFuer(int grafikTyp);
// The style after a double click: one on, 5 wraps to 0.
int NaechsterGrafikTyp(int grafikTyp);

struct Darstellung {
  int grafikTyp = kGrafikTypVorgabe;
  bool fuellmuster = false;
};

// Mode 1, employee view: the payout before and after ("Überweisung+Gutscheine:").
Diagrammvorgabe ANDiagramm(double auszahlungVorher, double auszahlungNachher, Darstellung d);

// Mode 1, employer view. Amounts as the window shows them in that view.
struct AGDiagrammWerte {
  double gesamtbruttoVorher = 0;     // the pay: row 6 less rows 4 (benefits) and 5 (modules)
  double gesamtbruttoNachher = 0;
  double personalkostenVorher = 0;   // row 19 (employer view)
  double personalkostenNachher = 0;
  Currency bausteineNachher;         // row 5 after
  Currency EssSachbezANSach;         // employee's own meal share, not an employer cost
  double sonstigeKostenVorher = 0;   // row 17 (employer view)
  double sonstigeKostenNachher = 0;
  Currency GruppenunfallBetrag;      // row 30, the fourth module
  Currency AGSonstKostenDiff;
  std::string Baustein4Name;         // caption of the fourth module, ending in a colon
};
Diagrammvorgabe AGDiagramm(const AGDiagrammWerte& w, Darstellung d);

// Mode 2, both views: the employee's net effect and its split.
struct EffektWerte {
  double nettoPlus = 0;           // NettoPlusMonat
  double steuerersparnis = 0;     // wage tax, surcharge and church tax saved, less the modules' flat taxes
  double svErsparnis = 0;         // employee contributions saved
  double ProzBarlohnminderung = 0;
  double FixBarlohnminderung = 0;
  double WertkontoAN = 0;
  double Lohnerhoehung = 0;
  double BAVANBetrag = 0;
  double EntgeltumwandlungBetrag = 0;
};
Diagrammvorgabe EffektDiagramm(const EffektWerte& w, Darstellung d);

}  // namespace mv::results
