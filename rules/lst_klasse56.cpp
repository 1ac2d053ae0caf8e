#include "rules/lst_klasse56.h"

#include <stdexcept>
#include <string>

#include "platform/currency.h"
#include "rules/tarif.h"

namespace mv::rules {
namespace {

using vb::Int;

void pruefen(int jahrescode, int rechenMonat) {
  if (jahrescode < kErsterJahrescode || jahrescode > kLetzterJahrescode)
    throw std::out_of_range("Jahrescode " + std::to_string(jahrescode) + " liegt außerhalb von 92 bis 126.");
  if (rechenMonat < 1 || rechenMonat > 12)
    throw std::out_of_range("Rechenmonat " + std::to_string(rechenMonat) + " liegt außerhalb von 1 bis 12.");
}

// Limits and rates of the rule from 2000. X3 = 0: no 45 % slope that year.
struct Grenzen56 {
  double x1;
  double x2;
  double x3;
  float r;     // rate above X1 and X2 (Single in the original)
  double c3;   // 0.42 × (X3 − X2)
  float e;     // entry rate (Single)
};

Grenzen56 grenzen56(int jahrescode, int rechenMonat) {
  switch (jahrescode) {
    case 100: return {17118, 57348, 0, 0.51f, 0, 0.229f};
    case 101: return {17442, 53784, 0, 0.485f, 0, 0.199f};
    case 102:
    case 103: return {8946, 27306, 0, 0.485f, 0, 0.199f};
    case 104: return {9228, 26072, 0, 0.45f, 0, 0.16f};
    case 105:
    case 106: return {9144, 25812, 0, 0.42f, 0, 0.15f};
    case 107:
    case 108: return {9144, 25812, 200000, 0.42f, 73158.96, 0.15f};
    case 109: return {9225, 26276, 200320, 0.42f, 73098.48, 0.14f};
    case 110:
    case 111:
    case 112: return {9429, 26441, 200584, 0.42f, 73140.06, 0.14f};
    case 113: return {9550, 26441, 200584, 0.42f, 73140.06, 0.14f};
    case 114: return {9763, 26441, 200584, 0.42f, 73140.06, 0.14f};
    case 115: return {9873, 26441, 200584, 0.42f, 73140.06, 0.14f};
    case 116: return {10070, 26832, 203557, 0.42f, 74224.50, 0.14f};
    case 117: return {10240, 27029, 205043, 0.42f, 74765.88, 0.14f};
    case 118: return {10440, 27475, 208426, 0.42f, 75999.42, 0.14f};
    case 119: return {10635, 27980, 212261, 0.42f, 77398.02, 0.14f};
    case 120: return {10898, 28526, 216400, 0.42f, 78907.08, 0.14f};
    case 121: return {11237, 28959, 219690, 0.42f, 80107.02, 0.14f};
    case 122: return {rechenMonat < 6 ? 11480.0 : 11793.0, 29298, 222260, 0.42f, 81044.04, 0.14f};
    case 123: return {12485, 31404, 222260, 0.42f, 80159.52, 0.14f};
    case 124: return {13279, 33380, 222260, 0.42f, 79329.60, 0.14f};
    case 125: return {13785, 34240, 222260, 0.42f, 78968.40, 0.14f};
    default: return {14071, 34939, 222260, 0.42f, 78674.82, 0.14f};  // 126
  }
}

float eingangssatz(int jahrescode) { return grenzen56(jahrescode, 1).e; }

// The core rule on a given tariff. The entry-rate product is a Single (two
// Single factors), then truncated.
template <typename Tarif>
double formel(float x, float e, Tarif tarif) {
  if (x <= 0) return 0.0;
  const double xd = static_cast<double>(x);
  const double h = tarif(1.25 * xd);
  const double n = tarif(0.75 * xd);
  const double d = 2 * (h - n);
  const float produkt = e * x;
  const double m = Int(static_cast<double>(produkt));
  return d < m ? m : d;
}

// Steps 2 to 4 of the rule from 2000 with F the core rule of one tariff.
// X1 may have its own F (the December 2024 correction uses the fixed 2024
// rule there).
template <typename F, typename F1>
double regel56(double x, const Grenzen56& g, F f, F1 fX1) {
  if (x <= 0) return 0.0;
  if (x > g.x2) {
    const double f2 = f(static_cast<float>(g.x2));
    if (g.x3 > 0 && x > g.x3) return Int(f2 + g.c3 + 0.45 * (x - g.x3));
    return Int(f2 + static_cast<double>(g.r) * (x - g.x2));
  }
  const double f1 = f(static_cast<float>(x));
  if (x > g.x1) {
    const double kappe = Int(fX1(static_cast<float>(g.x1)) + static_cast<double>(g.r) * (x - g.x1));
    return f1 < kappe ? f1 : kappe;
  }
  return f1;
}

// Tariff years 1992 to 1999: one limit L, top rate 0.53.
double regelBis1999(double x, int jahrescode, int rechenMonat) {
  if (x <= 0) return 0.0;
  float l = 0;
  float e = 0;
  switch (jahrescode) {
    case 92: case 93: case 94: case 95: l = 60048; e = 0.19f; break;
    case 96: case 97: l = 62856; e = 0.259f; break;
    case 98: l = 63342; e = 0.259f; break;
    default: l = 64476; e = 0.239f; break;  // 99
  }
  const float xs = x > l ? l : static_cast<float>(x);
  const double xd = static_cast<double>(xs);
  auto tarif = [&](double v) { return Int(EStTarif(v, jahrescode, 1, 1.0, rechenMonat).steuer); };
  const double d = 2 * (tarif(1.25 * xd) - tarif(0.75 * xd));
  // The exact product of the two Single values: Int(0.19 × 10000) = 1899.
  const double m = Int(static_cast<double>(e) * xd);
  if (d < m) return m;
  if (x > l) return Int(d + static_cast<double>(0.53f) * (x - l));
  return d;
}

}  // namespace

double StKlasse56Formel(float x, int jahrescode, int rechenMonat) {
  pruefen(jahrescode, rechenMonat);
  if (jahrescode < 100)
    throw std::out_of_range("Jahrescode " + std::to_string(jahrescode) + " hat keine Formel der Klassen V und VI (100 bis 126).");
  if (jahrescode == 100)
    return formel(x, eingangssatz(100),
                  [&](double v) { return Int(EStTarif(v, 100, 1, 1.0, rechenMonat).steuer); });
  return formel(x, eingangssatz(jahrescode),
                [&](double v) { return TarifDesJahres(v, jahrescode, rechenMonat); });
}

double StKlasse56Formel2024(float x) { return formel(x, 0.14f, [](double v) { return Tarif2024(v); }); }

double StKlasse56FormelDez2024(float x) { return formel(x, 0.14f, [](double v) { return Tarif2024Dez(v); }); }

LStKlasse56Ergebnis LStKlasse56(double x, int jahrescode, int rechenMonat, double faktorKlasse4) {
  pruefen(jahrescode, rechenMonat);
  LStKlasse56Ergebnis erg;
  erg.FaktorKlasse4 = faktorKlasse4;
  // The tariff calls of the years up to 2000 go through the general tariff,
  // which sets the caller's factor to 1.0.
  if (jahrescode <= 100) erg.FaktorKlasse4 = 1.0;

  if (jahrescode < 100) {
    erg.betrag = x;
    erg.steuer = regelBis1999(x, jahrescode, rechenMonat);
    return erg;
  }
  // The middle of the 54 DM and 36 euro table steps.
  if (jahrescode == 101) x += 27;
  if (jahrescode == 102 || jahrescode == 103) x += 18;
  erg.betrag = x;

  const Grenzen56 g = grenzen56(jahrescode, rechenMonat);
  auto f = [&](float v) { return StKlasse56Formel(v, jahrescode, rechenMonat); };
  if (jahrescode == 124 && rechenMonat == 12) {
    // December 2024: the tariff change for the whole year is settled in the
    // December tax as S − 11 × (U − S).
    const double u = regel56(x, g, f, [](float v) { return StKlasse56Formel2024(v); });
    auto dez = [](float v) { return StKlasse56FormelDez2024(v); };
    const double s = regel56(x, g, dez, dez);
    erg.steuer = s - 11 * (u - s);
    return erg;
  }
  erg.steuer = regel56(x, g, f, f);
  return erg;
}

}  // namespace mv::rules
