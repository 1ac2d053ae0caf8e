#include "rules/tarif.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/currency.h"

namespace mv::rules {
namespace {

using vb::Int;

// One zone of a tariff. Quadratic: (a*y + b)*y + c with y = (x - versatz) / 10000;
// linear: a*x - c. The zone applies above `grenze`.
struct Zone {
  double grenze = 0;
  bool linear = false;
  double a = 0;
  double b = 0;
  double c = 0;
  double versatz = 0;
  // Exact double evaluation in `EStTarif` instead of the three-decimal Horner rule.
  bool exakt = false;
};

// A tariff of up to four taxed zones; below the first zone's limit the tax is 0.
struct Tarif {
  std::array<Zone, 4> zonen{};
  int anzahl = 0;
};

constexpr Zone linear(double grenze, double r, double c, bool exakt = false) {
  return Zone{grenze, true, r, 0, c, 0, exakt};
}
constexpr Zone quadratisch(double grenze, double a, double b, double c, double versatz, bool exakt) {
  return Zone{grenze, false, a, b, c, versatz, exakt};
}

// The shape of every tariff from 2005: zone 2 from L1, zone 3 from L2 with the
// fixed linear coefficient 2397, 42 % from L3 and 45 % from L4 (none when L4 is 0).
constexpr Tarif ab2005(double l1, double a2, double b2, double l2, double a3, double c3, double l3, double c4,
                       double l4, double c5) {
  Tarif t;
  t.zonen[0] = quadratisch(l1, a2, b2, 0, l1, true);
  t.zonen[1] = quadratisch(l2, a3, 2397, c3, l2, true);
  t.zonen[2] = linear(l3, 0.42, c4);
  t.anzahl = 3;
  if (l4 > 0) {
    t.zonen[3] = linear(l4, 0.45, c5);
    t.anzahl = 4;
  }
  return t;
}

constexpr Tarif tarif(std::initializer_list<Zone> zonen) {
  Tarif t;
  for (const Zone& z : zonen) t.zonen[static_cast<std::size_t>(t.anzahl++)] = z;
  return t;
}

// DM tariffs 1992-2001 are evaluated on the Horner rule throughout. In 1996-1998
// the quadratic coefficients a enter as single-precision values (the original
// keeps them in Single variables), hence the float literals.
const Tarif kTarif1992 = tarif({linear(5616, 0.19, 1067),
                                quadratisch(8153, 151.94, 1900, 472, 8100, false),
                                linear(120041, 0.53, 22842)});
const Tarif kTarif1996 = tarif({quadratisch(12095, static_cast<double>(86.63f), 2590, 0, 12042, false),
                                quadratisch(55727, static_cast<double>(151.91f), 3346, 12949, 55674, false),
                                linear(120041, 0.53, 22842)});
const Tarif kTarif1998 = tarif({quadratisch(12365, static_cast<double>(91.19f), 2590, 0, 12312, false),
                                quadratisch(58643, static_cast<double>(151.96f), 3434, 13938, 58590, false),
                                linear(120041, 0.53, 22843)});
const Tarif kTarif1999 = tarif({quadratisch(13067, 350.35, 2390, 0, 13014, false),
                                quadratisch(17063, 101.31, 2670, 1011, 17010, false),
                                quadratisch(66365, 151.93, 3669, 16637, 66312, false),
                                linear(120041, 0.53, 22886)});
const Tarif kTarif2000 = tarif({quadratisch(13499, 262.76, 2290, 0, 13446, false),
                                quadratisch(17495, 133.74, 2500, 957, 17442, false),
                                linear(114695, 0.51, 20575)});
const Tarif kTarif2001 = tarif({quadratisch(14093, 387.89, 1990, 0, 14040, false),
                                quadratisch(18089, 142.49, 2300, 857, 18036, false),
                                linear(107567, 0.485, 19299)});
// Euro from 2002. `EStTarif` evaluates 2002/2003 exactly and 2004 exactly only in zone 3.
const Tarif kTarif2002 = tarif({quadratisch(7235, 768.85, 1990, 0, 7200, true),
                                quadratisch(9251, 278.65, 2300, 432, 9216, true),
                                linear(55007, 0.485, 9872)});
const Tarif kTarif2004 = tarif({quadratisch(7664, 793.10, 1600, 0, 7664, false),
                                quadratisch(12739, 265.78, 2405, 1016, 12739, true),
                                linear(52151, 0.45, 8845)});
const Tarif kTarif2005 = ab2005(7664, 883.74, 1500, 12739, 228.74, 989, 52151, 7914, 0, 0);
const Tarif kTarif2007 = ab2005(7664, 883.74, 1500, 12739, 228.74, 989, 52151, 7914, 250000, 15414);
const Tarif kTarif2009 = ab2005(7834, 939.68, 1400, 13139, 228.74, 1007, 52551, 8064, 250400, 15576);
const Tarif kTarif2010 = ab2005(8004, 912.17, 1400, 13469, 228.74, 1038, 52881, 8172, 250730, 15694);
const Tarif kTarif2013 = ab2005(8130, 933.70, 1400, 13469, 228.74, 1014, 52881, 8196, 250730, 15718);
const Tarif kTarif2014 = ab2005(8354, 974.58, 1400, 13469, 228.74, 971, 52881, 8239, 250730, 15761);
const Tarif kTarif2015 = ab2005(8472, 997.60, 1400, 13469, 228.74, 948.68, 52881, 8261.29, 250730, 15783.19);
const Tarif kTarif2016 = ab2005(8652, 993.62, 1400, 13669, 225.40, 952.48, 53665, 8394.14, 254446, 16027.52);
const Tarif kTarif2017 = ab2005(8820, 1007.27, 1400, 13769, 223.76, 939.57, 54057, 8475.44, 256303, 16164.53);
const Tarif kTarif2018 = ab2005(9000, 997.80, 1400, 13996, 220.13, 948.49, 54949, 8621.75, 260532, 16437.70);
const Tarif kTarif2019 = ab2005(9168, 980.14, 1400, 14254, 216.16, 965.58, 55960, 8780.90, 265326, 16740.68);
const Tarif kTarif2020 = ab2005(9408, 972.87, 1400, 14532, 212.02, 972.79, 57051, 8963.74, 270500, 17078.74);
const Tarif kTarif2021 = ab2005(9744, 995.21, 1400, 14753, 208.85, 950.96, 57918, 9136.63, 274612, 17374.99);
// 2022: the tariff as enacted (withheld in January to May) and as raised in
// mid-year with effect for the whole year (withheld from June).
const Tarif kTarif2022Jan = ab2005(9984, 1008.70, 1400, 14926, 206.43, 938.24, 58596, 9267.53, 277825, 17602.28);
const Tarif kTarif2022Jun = ab2005(10347, 1088.67, 1400, 14926, 206.43, 869.32, 58596, 9336.45, 277825, 17671.20);
const Tarif kTarif2023 = ab2005(10908, 979.18, 1400, 15999, 192.59, 966.53, 62809, 9972.98, 277825, 18307.73);
// 2024: the tariff as enacted and as raised in November 2024 with effect for
// the whole year (withheld in December only).
const Tarif kTarif2024 = ab2005(11604, 922.98, 1400, 17005, 181.19, 1025.38, 66760, 10602.13, 277825, 18936.88);
const Tarif kTarif2024Dez = ab2005(11784, 954.80, 1400, 17005, 181.19, 991.21, 66760, 10636.31, 277825, 18971.06);
const Tarif kTarif2025 = ab2005(12096, 932.30, 1400, 17443, 176.64, 1015.13, 68480, 10911.92, 277825, 19246.67);
const Tarif kTarif2026 = ab2005(12348, 914.51, 1400, 17799, 173.10, 1034.87, 69878, 11135.63, 277825, 19470.38);

enum class Grenztest { Groesser, AbGrenzePlusEins };
enum class Auswertung { WieTabelle, ImmerHorner };

// The three-decimal Horner rule of the statute up to 2003: each product is cut
// to three decimals before the next step.
double horner(double a, double b, double c, double y) {
  const double p = Int(1000 * a * y) / 1000;
  const double q = Int(1000 * (p + b) * y) / 1000;
  return q + c;
}

bool ueberGrenze(float x, double grenze, Grenztest test) {
  return test == Grenztest::Groesser ? x > grenze : x >= grenze + 1;
}

// The raw tax of the zone x falls in (before truncation and the floor at 0).
double zonensteuer(const Tarif& t, float x, Grenztest test, Auswertung auswertung) {
  const Zone* zone = nullptr;
  for (int i = 0; i < t.anzahl; ++i) {
    const Zone& z = t.zonen[static_cast<std::size_t>(i)];
    if (ueberGrenze(x, z.grenze, test)) zone = &z;
  }
  if (zone == nullptr) return 0;
  const double xd = x;
  if (zone->linear) {
    // r*x cut to three decimals, less c, taken in whole thousandths so that a
    // tax of exactly N units is N and not N - 1 after the binary subtraction.
    const double tausendstel = Int(1000 * zone->a * xd) - std::round(1000 * zone->c);
    return tausendstel / 1000;
  }
  const double y = (xd - zone->versatz) / 10000;
  if (zone->exakt && auswertung == Auswertung::WieTabelle) return (zone->a * y + zone->b) * y + zone->c;
  return horner(zone->a, zone->b, zone->c, y);
}

std::string jahrText(int jahrescode) { return std::to_string(jahrescode); }

void pruefeJahrescode(int jahrescode) {
  if (jahrescode < kErsterJahrescode || jahrescode > kLetzterJahrescode)
    throw std::out_of_range("Jahrescode " + jahrText(jahrescode) + " liegt außerhalb von 92 bis 126.");
}

void pruefeMonat(int rechenMonat) {
  if (rechenMonat < 1 || rechenMonat > 12)
    throw std::out_of_range("Rechenmonat " + std::to_string(rechenMonat) + " liegt außerhalb von 1 bis 12.");
}

// The original's conversion of the income to Single; what it would stop on
// with a run-time error is refused here.
float alsSingle(double x) {
  if (std::isnan(x)) throw std::invalid_argument("Das zu versteuernde Einkommen ist keine Zahl.");
  const float xs = static_cast<float>(x);
  if (std::isinf(xs)) throw std::overflow_error("Das zu versteuernde Einkommen ist zu groß.");
  return xs;
}

const Tarif& tarifNachJahrescode(int jahrescode, int rechenMonat) {
  switch (jahrescode) {
    case 92: case 93: case 94: case 95: return kTarif1992;
    case 96: case 97: return kTarif1996;
    case 98: return kTarif1998;
    case 99: return kTarif1999;
    case 100: return kTarif2000;
    case 101: return kTarif2001;
    case 102: case 103: return kTarif2002;
    case 104: return kTarif2004;
    case 105: case 106: return kTarif2005;
    case 107: case 108: return kTarif2007;
    case 109: return kTarif2009;
    case 110: case 111: case 112: return kTarif2010;
    case 113: return kTarif2013;
    case 114: return kTarif2014;
    case 115: return kTarif2015;
    case 116: return kTarif2016;
    case 117: return kTarif2017;
    case 118: return kTarif2018;
    case 119: return kTarif2019;
    case 120: return kTarif2020;
    case 121: return kTarif2021;
    case 122: return rechenMonat < 6 ? kTarif2022Jan : kTarif2022Jun;
    case 123: return kTarif2023;
    case 124: return kTarif2024;
    case 125: return kTarif2025;
    case 126: return kTarif2026;
    default: break;
  }
  pruefeJahrescode(jahrescode);
  throw std::logic_error("Jahrescode ohne Tarif");
}

// The per-year procedures: Horner rule in both quadratic zones, nothing added to x.
double jahrestarif(const Tarif& t, double x, Grenztest test) {
  const double steuer = zonensteuer(t, alsSingle(x), test, Auswertung::ImmerHorner);
  return steuer > 0 ? Int(steuer) : 0;
}
double jahrestarifBis2009(const Tarif& t, double x) { return jahrestarif(t, x, Grenztest::Groesser); }
double jahrestarifAb2010(const Tarif& t, double x) { return jahrestarif(t, x, Grenztest::AbGrenzePlusEins); }

// Exact evaluation, limit test x >= L + 1, truncated and multiplied by the factor.
double tarif2024MitFaktor(const Tarif& t, double x, double faktor) {
  const float xs = alsSingle(x);
  if (!ueberGrenze(xs, t.zonen[0].grenze, Grenztest::AbGrenzePlusEins)) return 0;
  const double steuer = zonensteuer(t, xs, Grenztest::AbGrenzePlusEins, Auswertung::WieTabelle);
  return Int(Int(steuer > 0 ? steuer : 0) * faktor);
}

// Low-income relief of 1994 and 1995 (Z-Tabelle) on the tariff amount; it may
// exceed the normal tariff just below the upper limit.
double entlastung1994(int jahrescode, float x, double steuer) {
  const bool j1994 = jahrescode == 94;
  const double obergrenze = j1994 ? 13607 : 15173;
  const double untergrenze = j1994 ? 11069 : 11555;
  if (x > obergrenze) return steuer;
  if (x <= untergrenze) return 0;
  return j1994 ? (Int(steuer) - 1038) * 3 : (Int(steuer) - 1135) * 2.5;
}

}  // namespace

TarifErgebnis EStTarif(double x, int jahrescode, int ohneZTabelle, double faktor, int rechenMonat) {
  pruefeJahrescode(jahrescode);
  pruefeMonat(rechenMonat);
  TarifErgebnis ergebnis;
  // The factor method exists from 2010; before, the caller's factor is reset.
  ergebnis.faktor = jahrescode < 110 ? 1.0 : faktor;

  float xs = alsSingle(x);
  // Step middle of the 54 DM (2001) and 36 euro (2002, 2003) table steps.
  if (jahrescode == 101) xs = xs + 27.0f;
  if (jahrescode == 102 || jahrescode == 103) xs = xs + 18.0f;

  const Grenztest test = jahrescode < 114 ? Grenztest::Groesser : Grenztest::AbGrenzePlusEins;
  double steuer = 0;
  if (jahrescode == 124 && rechenMonat == 12) {
    // December 2024: the raised tariff applies to the whole year, so December
    // withholds the new annual tax less eleven times what January to November
    // withheld too much.
    if (xs < 11605) {
      steuer = 0;
    } else {
      const double alt = zonensteuer(kTarif2024, xs, test, Auswertung::WieTabelle);
      const double neu = zonensteuer(kTarif2024Dez, xs, test, Auswertung::WieTabelle);
      steuer = Int(neu) - 11 * (Int(alt) - Int(neu));
    }
  } else {
    steuer = zonensteuer(tarifNachJahrescode(jahrescode, rechenMonat), xs, test, Auswertung::WieTabelle);
  }
  if (steuer < 0) steuer = 0;

  if ((jahrescode == 94 || jahrescode == 95) && ohneZTabelle == 0) steuer = entlastung1994(jahrescode, xs, steuer);

  ergebnis.steuer = jahrescode <= 95 ? Int(steuer) : Int(Int(steuer) * ergebnis.faktor);
  return ergebnis;
}

double Tarif2001(double x) { return jahrestarifBis2009(kTarif2001, x); }
double Tarif2002(double x) { return jahrestarifBis2009(kTarif2002, x); }
double Tarif2004(double x) { return jahrestarifBis2009(kTarif2004, x); }
double Tarif2005(double x) { return jahrestarifBis2009(kTarif2005, x); }
double Tarif2007(double x) { return jahrestarifBis2009(kTarif2007, x); }
double Tarif2009(double x) { return jahrestarifBis2009(kTarif2009, x); }
double Tarif2010(double x) { return jahrestarifAb2010(kTarif2010, x); }
double Tarif2013(double x) { return jahrestarifAb2010(kTarif2013, x); }
double Tarif2014(double x) { return jahrestarifAb2010(kTarif2014, x); }
double Tarif2015(double x) { return jahrestarifAb2010(kTarif2015, x); }
double Tarif2016(double x) { return jahrestarifAb2010(kTarif2016, x); }
double Tarif2017(double x) { return jahrestarifAb2010(kTarif2017, x); }
double Tarif2018(double x) { return jahrestarifAb2010(kTarif2018, x); }
double Tarif2019(double x) { return jahrestarifAb2010(kTarif2019, x); }
double Tarif2020(double x) { return jahrestarifAb2010(kTarif2020, x); }
double Tarif2021(double x) { return jahrestarifAb2010(kTarif2021, x); }
double Tarif2022(double x, int rechenMonat) {
  pruefeMonat(rechenMonat);
  return jahrestarifAb2010(rechenMonat < 6 ? kTarif2022Jan : kTarif2022Jun, x);
}
double Tarif2023(double x) { return jahrestarifAb2010(kTarif2023, x); }
double Tarif2024(double x) { return jahrestarifAb2010(kTarif2024, x); }
double Tarif2024Dez(double x) { return jahrestarifAb2010(kTarif2024Dez, x); }
double Tarif2025(double x) { return jahrestarifAb2010(kTarif2025, x); }
double Tarif2026(double x) { return jahrestarifAb2010(kTarif2026, x); }

double TarifDesJahres(double x, int jahrescode, int rechenMonat) {
  pruefeMonat(rechenMonat);
  switch (jahrescode) {
    case 101: return Tarif2001(x);
    case 102: case 103: return Tarif2002(x);
    case 104: return Tarif2004(x);
    case 105: case 106: return Tarif2005(x);
    case 107: case 108: return Tarif2007(x);
    case 109: return Tarif2009(x);
    case 110: case 111: case 112: return Tarif2010(x);
    case 113: return Tarif2013(x);
    case 114: return Tarif2014(x);
    case 115: return Tarif2015(x);
    case 116: return Tarif2016(x);
    case 117: return Tarif2017(x);
    case 118: return Tarif2018(x);
    case 119: return Tarif2019(x);
    case 120: return Tarif2020(x);
    case 121: return Tarif2021(x);
    case 122: return Tarif2022(x, rechenMonat);
    case 123: return Tarif2023(x);
    case 124: return Tarif2024(x);
    case 125: return Tarif2025(x);
    case 126: return Tarif2026(x);
    default: break;
  }
  throw std::out_of_range("Jahrescode " + jahrText(jahrescode) + " hat keinen Jahrestarif (101 bis 126).");
}

double Tarif2024Faktor(double x, double faktor) { return tarif2024MitFaktor(kTarif2024, x, faktor); }
double Tarif2024DezFaktor(double x, double faktor) { return tarif2024MitFaktor(kTarif2024Dez, x, faktor); }

Tarif1993Ergebnis Tarif1993Entlastung(double x, int ohneZTabelle, int steuerklasse) {
  if (steuerklasse < 1 || steuerklasse > 6)
    throw std::out_of_range("Steuerklasse " + std::to_string(steuerklasse) + " liegt außerhalb von 1 bis 6.");
  // The month does not matter for 1993.
  const TarifErgebnis tarif = EStTarif(x, 93, ohneZTabelle, 1.0, 1);
  const float t = static_cast<float>(tarif.steuer);

  // Relief of 1993 on the tax of the tax class: limits of the tested amount.
  double untergrenze = 0;
  double obergrenze = 0;
  double betrag = t;
  switch (steuerklasse) {
    case 1: case 2: untergrenze = 1233; obergrenze = 1857; break;
    case 3: untergrenze = 1482; obergrenze = 2228; betrag = 2.0 * t; break;
    case 4: untergrenze = 741; obergrenze = 1114; break;
    default: break;
  }
  const bool mitEntlastung = steuerklasse <= 4 && ohneZTabelle == 0;
  if (mitEntlastung && betrag <= obergrenze) {
    if (betrag <= untergrenze) {
      betrag = 0;
    } else {
      const double entlastet = std::max(0.0, 3 * (Int(betrag) - untergrenze));
      betrag = std::min(betrag, entlastet);
    }
  }
  const double ergebnis = steuerklasse == 3 ? betrag / 2 : betrag;
  return Tarif1993Ergebnis{static_cast<float>(Int(std::max(ergebnis, 0.0))), tarif.faktor};
}

}  // namespace mv::rules
