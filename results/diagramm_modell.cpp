/*
 * Turns the results window's before and after amounts into descriptions of three stacked bar
 * charts: employee payout, employer costs and the employee's net effect. Each builder starts from
 * Grundgeruest for the bar look and sets the value axis from a reference value through a step
 * table. It then writes the shown values as dot-decimal text and adds its series with SerieHinzu,
 * which swaps every colour for white when fill patterns are on. The style helpers map any
 * out-of-range style number to kGrafikTypVorgabe before indexing.
 */
#include "results/diagramm_modell.h"

#include <algorithm>
#include <string>

#include "platform/number_text.h"
#include "platform/utf8.h"

namespace mv::results {

namespace {

struct Stufe {
  double ab;  // the step applies when the reference value is above this
  double schritt;
};

// Returns the step of the first stage whose threshold the value strictly exceeds, so stages must
// be listed from the highest threshold down. For example, ANSchritt(3000) skips 3000 and gives
// 200, and 50 falls through to the default.
double SchrittAus(double wert, std::initializer_list<Stufe> stufen, double sonst) {
  for (const Stufe& s : stufen) {
    if (wert > s.ab) return s.schritt;
  }
  return sonst;
}

double ANSchritt(double v) {
  return SchrittAus(v, {{3000, 400}, {1000, 200}, {500, 100}, {300, 50}, {200, 40}, {100, 20}}, 10);
}
double AGSchritt(double v) {
  return SchrittAus(v, {{8000, 500}, {5000, 400}, {2000, 200}, {500, 100}, {300, 50}, {200, 40}, {100, 20}}, 10);
}
double EffektSchritt(double r) { return SchrittAus(r, {{500, 100}, {300, 50}, {200, 40}, {100, 20}, {50, 10}}, 5); }

// The chart values are handed on as text with a decimal point.
std::string WertText(double wert) {
  std::string text = vb::DoubleText(wert);
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// Top and ticks of the two before/after charts: room for 10 % more than the
// larger bar and two steps above it.
void Achse(Diagrammvorgabe& vorgabe, double v, double schritt) {
  // k counts whole steps in 1.1 times the value, and the axis runs to k + 2 steps with a tick per
  // step plus zero. E.g. v = 1500, step 200: 1650 / 200 = 8.25, k = 8, maximum 2000, 11 ticks.
  const double k = vb::Int(1.1 * v / schritt);
  vorgabe.maximum = (k + 2) * schritt;
  vorgabe.striche = static_cast<int>(k) + 3;
}

void SerieHinzu(Diagrammvorgabe& vorgabe, std::vector<double> werte, std::uint32_t farbe, const Darstellung& d) {
  DiagrammSerie serie;
  serie.werte = std::move(werte);
  serie.farbe = d.fuellmuster ? kMusterWeiss : farbe;
  serie.muster = d.fuellmuster;
  vorgabe.serien.push_back(std::move(serie));
}

Diagrammvorgabe Grundgeruest(const Darstellung& d) {
  Diagrammvorgabe vorgabe;
  vorgabe.balkenTyp = BalkenTypFuer(d.grafikTyp);
  return vorgabe;
}

}  // namespace

bool SerieGezeichnet(const DiagrammSerie& serie) {
  return std::any_of(serie.werte.begin(), serie.werte.end(), [](double wert) { return wert != 0; });
}

int GrafikTypGueltig(int grafikTyp) {
  return grafikTyp >= 0 && grafikTyp < kGrafikTypen ? grafikTyp : kGrafikTypVorgabe;
}

int BalkenTypFuer(int grafikTyp) {
  static constexpr std::array<int, kGrafikTypen> kBalken = {6, 7, 9, 5, 4, 1};
  return kBalken[static_cast<std::size_t>(GrafikTypGueltig(grafikTyp))];
}

int NaechsterGrafikTyp(int grafikTyp) {
  const int typ = GrafikTypGueltig(grafikTyp);
  return typ == kGrafikTypen - 1 ? 0 : typ + 1;
}

Diagrammvorgabe ANDiagramm(double auszahlungVorher, double auszahlungNachher, Darstellung d) {
  Diagrammvorgabe vorgabe = Grundgeruest(d);
  const double v = std::max(auszahlungVorher, auszahlungNachher);
  const double schritt = ANSchritt(v);
  Achse(vorgabe, v, schritt);
  std::string erste = "vorher";
  if (auszahlungVorher < 0) {
    // A pay waiver larger than the pay: the axis window moves down and keeps its ticks.
    vorgabe.minimum = -(vb::Int(-auszahlungVorher / schritt) + 1) * schritt;
    erste = "Lohnverzicht";
  }
  vorgabe.maximum += vorgabe.minimum;
  vorgabe.werteTexte[0] = WertText(auszahlungVorher);
  vorgabe.werteTexte[1] = WertText(auszahlungNachher);
  vorgabe.kategorien = {erste, "nachher"};
  vorgabe.legende = {"AN-Netto alt", "AN-Netto neu"};
  SerieHinzu(vorgabe, {auszahlungVorher, 0}, kDunkelblau, d);
  SerieHinzu(vorgabe, {0, auszahlungNachher}, auszahlungVorher > auszahlungNachher ? kDiagrammRot : kHellgruen, d);
  return vorgabe;
}

Diagrammvorgabe AGDiagramm(const AGDiagrammWerte& w, Darstellung d) {
  Diagrammvorgabe vorgabe = Grundgeruest(d);
  std::array<double, 8> W = {w.gesamtbruttoVorher,
                             w.gesamtbruttoNachher,
                             w.personalkostenVorher,
                             w.personalkostenNachher,
                             (w.bausteineNachher - w.EssSachbezANSach).toDouble(),
                             w.sonstigeKostenVorher,
                             w.sonstigeKostenNachher,
                             w.GruppenunfallBetrag.toDouble()};
  // Set before the subtraction below, so the axis is scaled on the full personnel costs.
  const double v = std::max(W[2], W[3]);
  Achse(vorgabe, v, AGSchritt(v));
  // The employer's social insurance is what remains of the personnel costs
  // once gross pay, modules and other costs are taken out.
  W[2] = W[2] - W[0] - W[5];
  W[3] = W[3] - W[1] - W[4] - W[5] - w.GruppenunfallBetrag.toDouble() - w.AGSonstKostenDiff.toDouble();
  for (std::size_t i = 0; i < W.size(); ++i) vorgabe.werteTexte[i] = WertText(W[i]);
  vorgabe.kategorien = {"vorher", "nachher"};
  vorgabe.legende = {"GesBrutto", "Neue Lohnbest.", "SV-AG", "div.Ko"};
  if (w.GruppenunfallBetrag > Currency()) {
    // The fifth legend entry exists only with a group accident amount; its caption loses its last
    // character, the colon.
    vorgabe.legende.push_back(utf8::dropRight(w.Baustein4Name, 1));
  }
  SerieHinzu(vorgabe, {W[0], W[1]}, kDunkelblau, d);
  SerieHinzu(vorgabe, {0, W[4]}, kDunkelorange, d);
  SerieHinzu(vorgabe, {W[2], W[3]}, W[0] + W[2] < W[1] + W[3] ? kDiagrammRot : kHellgruen, d);
  SerieHinzu(vorgabe, {W[5], W[6]}, kGelb, d);
  SerieHinzu(vorgabe, {0, W[7]}, kDiagrammGruen, d);
  return vorgabe;
}

Diagrammvorgabe EffektDiagramm(const EffektWerte& w, Darstellung d) {
  Diagrammvorgabe vorgabe = Grundgeruest(d);
  const double N = w.nettoPlus;
  const double S = w.steuerersparnis + w.svErsparnis;
  double m = 0;
  // The branches make m the smallest of N, S and 0, the depth of the axis below zero.
  if (N <= 0 && S <= 0) {
    m = S < N ? S : N;
  } else if (N > 0 && S <= 0) {
    m = S;
  } else if (N <= 0 && S > 0) {
    m = N;
  }
  if (m > 0) m = 0;
  // T1 adds the reductions, the time account and a non-negative net effect, and T2 is the raise
  // plus positive savings. R spans from m up to the larger of the two.
  double T1 = w.ProzBarlohnminderung + w.FixBarlohnminderung + w.WertkontoAN;
  if (N >= 0) T1 += N;
  const double T2 = S > 0 ? S + w.Lohnerhoehung : w.Lohnerhoehung;
  const double M = T1 > T2 ? T1 : T2;
  const double R = M - m;
  const double schritt = EffektSchritt(R);
  // Gives about 30 % headroom in whole steps, raised by one step when the floor falls below R: R =
  // 3 with step 5 gives 0, then 5.
  double oben = vb::Int(1.3 * R / schritt) * schritt;
  if (oben < R) oben += schritt;
  // Worked through: N = -30, savings 200, reductions 300 and all else 0 give m = -30, T1 = 300, R
  // = 330 and step 50. Then oben = 8 * 50 = 400, minimum = Int(1.6) * -50 = -50, maximum = 450,
  // and there are (450 + 50) / 50 + 1 = 11 ticks.
  vorgabe.minimum = m < 0 ? vb::Int(1 - m / schritt) * -schritt : m;
  vorgabe.maximum = oben - vorgabe.minimum;
  vorgabe.striche = static_cast<int>(vb::Int((vorgabe.maximum - vorgabe.minimum) / schritt)) + 1;

  const std::array<double, 8> werte = {w.Lohnerhoehung,
                                       w.steuerersparnis,
                                       w.svErsparnis,
                                       N,
                                       w.ProzBarlohnminderung + w.FixBarlohnminderung - w.Lohnerhoehung,
                                       w.WertkontoAN,
                                       w.BAVANBetrag,
                                       w.EntgeltumwandlungBetrag};
  for (std::size_t i = 0; i < werte.size(); ++i) vorgabe.werteTexte[i] = WertText(werte[i]);
  vorgabe.kategorien = {"gesamt", "Aufteilung"};
  vorgabe.legende = {"AN-Effekt", w.Lohnerhoehung > 0 ? "Lohnabs./erh." : "Lohnabs.", "Steuerspar", "SV-spar",
                  "Zeitkonto",  "AN-BAV-EU"};
  // The series follow the legend order, one per entry; BAVANBetrag appears only in the value
  // texts.
  SerieHinzu(vorgabe, {werte[3], 0}, kDunkelblau, d);
  SerieHinzu(vorgabe, {werte[4], 0}, kGelb, d);
  SerieHinzu(vorgabe, {0, werte[1]}, kGruengelb, d);
  SerieHinzu(vorgabe, {0, werte[2]}, kViolett, d);
  SerieHinzu(vorgabe, {werte[5], 0}, kOrange, d);
  SerieHinzu(vorgabe, {werte[7], 0}, kSilber, d);
  return vorgabe;
}

}  // namespace mv::results
