/*
 * Computes the annual Vorsorgepauschale for a year code. VorsorgepauschaleBerechnen sends each
 * code to one rule per period: a percentage with Vorwegabzug for 92-103, a cent-exact variant for
 * 104, a pension part against the old rule for 105-109, a pension part plus health and care
 * against a minimum for 110-125, and unrounded partial amounts with unemployment insurance for
 * 126. prozentregel, rententeil and kvpvZeile pick each table row from the year code. The rules
 * for 104-125 take the wage by reference, and the dispatcher hands them erg.lohn, so their caps
 * and rounding come back to the caller.
 */
#include "rules/vorsorgepauschale.h"

#include <algorithm>

#include "platform/currency.h"

namespace mv::rules {
namespace {

using vb::Int;

// ---------------------------------------------------------------------------
// 1992-2003: percentage of the wage with Vorwegabzug (§ 10c Abs. 2 EStG a.F.).

struct Prozentregel {
  double prozent;        // share of the wage
  double vorwegabzug;    // per factor
  double kuerzung;       // reduction rate of the Vorwegabzug
  double hoechstbetrag;  // basic maximum, per factor
  double halbbetrag;     // half maximum, per factor
  double besondere;      // maximum of the special table, per factor
};

// Picks the row by upper bound: 92 gives k1992, codes up to 95 give k1993, up to 101 give k1996,
// and every later code gives k2002. A code below 92 also falls into k1993, but the dispatcher only
// sends 92..103 here.
const Prozentregel& prozentregel(int jahrescode) {
  static constexpr Prozentregel k1992{0.18, 4000, 0.12, 2340, 1170, 2000};
  static constexpr Prozentregel k1993{0.18, 6000, 0.16, 2610, 1305, 2000};
  static constexpr Prozentregel k1996{0.20, 6000, 0.16, 2610, 1305, 2214};
  static constexpr Prozentregel k2002{0.20, 3068, 0.16, 1334, 667, 1134};
  if (jahrescode == 92) return k1992;
  if (jahrescode <= 95) return k1993;
  if (jahrescode <= 101) return k1996;
  return k2002;
}

// Example for 1996 rules, f=1, w=30000, general table: p=6000, v=max(0, 6000-4800)=1200,
// g=min(4800, 2610)=2610, h=min(2190/2, 1305)=1095, a=min(6000, 4905)=4905, rounded down to a
// multiple of 54 gives 90·54=4860.
double vorsorgeBis2003(int f, double w, int tabellenart, int jahrescode, const VorsorgeEingaben& ein) {
  const Prozentregel& r = prozentregel(jahrescode);
  const double p = w * r.prozent;
  double a = 0.0;
  if (tabellenart == 0) {
    // The Vorwegabzug shrinks by the reduction rate of the wage and never goes below 0; with f=2
    // both its base and the caps double.
    const double v = std::max(0.0, f * r.vorwegabzug - w * r.kuerzung);
    const double g = std::min(p - v, f * r.hoechstbetrag);
    // Only half of what remains after the Vorwegabzug and the basic maximum counts, and that half
    // has its own cap.
    const double h = std::min((p - v - g) / 2, f * r.halbbetrag);
    // The sum can never exceed the share of the wage. When v exceeds p, g becomes p-v and h
    // becomes 0, so a equals p.
    a = std::min(p, v + g + h);
  } else if (tabellenart == 1) {
    a = std::min(p, f * r.besondere);
  }
  // A negative wage makes p negative; the amount then stays at 0 rather than going negative.
  if (a < 0) a = 0;
  // Int of the quotient keeps whole 54-unit steps, for example 4905/54 = 90.8 gives 90 and so
  // 4860.
  if (jahrescode <= 101) return Int(a / 54) * 54;
  // The 36-euro step belongs to the wage-tax tables of 2002/2003; a caller
  // that computes another year's amount with these constants gets whole euros.
  if (ein.Jahrescode == 102 || ein.Jahrescode == 103) return Int(a / 36) * 36;
  // Any other caller year keeps the whole part of the amount.
  return Int(a);
}

// ---------------------------------------------------------------------------
// 2004: the 2002 amounts, computed in cents. Rewrites the wage to whole cents.

double vorsorge2004(int f, double& w, int tabellenart) {
  // Rewrites the caller's wage to whole cents, for example 30000.456 becomes 30000.45. Every later
  // step works from that wage.
  w = Int(w * 100) / 100;
  const double p = Int(w * 0.2 * 100) / 100;
  double ergebnis = 0.0;
  if (tabellenart == 0) {
    // The Vorwegabzug is cut to cents before the comparison and then floored at 0.
    double v = Int((f * 3068 - w * 0.16) * 100) / 100;
    if (v < 0) v = 0;
    // When the share does not exceed the Vorwegabzug, the result stays at cent precision and is
    // not cut to whole euros.
    if (p <= v) {
      ergebnis = p;
    } else {
      const double d = Int((p - v) * 100) / 100;
      if (d <= f * 1334) {
        ergebnis = Int(d + v);
      } else {
        // Half the excess over the basic maximum, rounded up to the next cent. Example f=1,
        // d=3000: (3000-1334)/2 = 833, which the cap then limits to 667, and the result becomes
        // the whole part of v+1334+667.
        const double h = Int((d - f * 1334) / 2 * 100 + 0.99) / 100;
        ergebnis = Int(v + f * 1334 + std::min(h, static_cast<double>(f * 667)));
      }
    }
  } else if (tabellenart == 1) {
    // The special table pays the capped amount f·1134 as it is; below the cap only the whole euros
    // of p count.
    ergebnis = p > f * 1134 ? f * 1134 : Int(p);
  }
  return ergebnis < 0 ? 0 : ergebnis;
}

// ---------------------------------------------------------------------------
// 2005-2026: pension part (§ 39b Abs. 2 Satz 5 Nr. 3 Buchst. a EStG).

struct Rententeil {
  double grenze;    // fixed annual wage cap 2005-2009 (0: 12 × BBGRente)
  double prozent;   // share of the pension contribution taken into account
  double halbsatz;  // employee's half of the pension rate
};

// Code 110 onward has grenze 0, and those years take 12·BBGRente from the inputs instead. The
// default covers 123 and every code not listed, with the full 100 % share.
Rententeil rententeil(int jahrescode) {
  switch (jahrescode) {
    case 105: return {62400, 0.20, 0.0975};
    case 106: return {63000, 0.24, 0.0975};
    case 107: return {63000, 0.28, 0.0995};
    case 108: return {63600, 0.32, 0.0995};
    case 109: return {64800, 0.36, 0.0995};
    case 110: return {0, 0.40, 0.0995};
    case 111: return {0, 0.44, 0.0995};
    case 112: return {0, 0.48, 0.098};
    case 113: return {0, 0.52, 0.0945};
    case 114: return {0, 0.56, 0.0945};
    case 115: return {0, 0.60, 0.0935};
    case 116: return {0, 0.64, 0.0935};
    case 117: return {0, 0.68, 0.0935};
    case 118: return {0, 0.72, 0.093};
    case 119: return {0, 0.76, 0.093};
    case 120: return {0, 0.80, 0.093};
    case 121: return {0, 0.84, 0.093};
    case 122: return {0, 0.88, 0.093};
    default: return {0, 1.00, 0.093};  // 2023-2025
  }
}

// 2005-2009: the amount the 2004 rule would give (§ 10c Abs. 5 EStG, Günstigerprüfung).
double altesRecht(int f, double w, int tabellenart, int jahrescode) {
  // Repeats the 2004 arithmetic without the cent cuts of vorsorge2004 and leaves the wage
  // unchanged.
  const double p = w * 0.2;
  double betrag = 0.0;
  if (tabellenart == 0) {
    const double v = std::max(0.0, f * 3068 - w * 0.16);
    if (p <= v) {
      betrag = p;
    } else {
      const double d = p - v;
      if (d <= f * 1334) {
        betrag = v + d;
      } else {
        // Half the excess is still rounded up to the cent, as in vorsorge2004.
        const double h = Int((d - f * 1334) / 2 * 100 + 0.99) / 100;
        betrag = v + f * 1334 + std::min(h, static_cast<double>(f * 667));
      }
    }
  } else if (tabellenart == 1) {
    // The capped amount f·1134 returns without the final rounding.
    if (p > f * 1134) return f * 1134;
    betrag = p;
  } else {
    // Any table kind other than 0 and 1 has no old-rule amount.
    return 0.0;
  }
  // Rounds up to whole units through 106 and down from 107 on: 4904.20 gives 4905 in 2006 but 4904
  // in 2007.
  return jahrescode <= 106 ? Int(betrag + 0.99) : Int(betrag);
}

// ---------------------------------------------------------------------------
// 2010-2025: health and care partial amount (§ 39b Abs. 2 Satz 5 Nr. 3
// Buchst. b-d EStG), by period.

enum class KVArt { Fest, ZusatzVoll, ZusatzHalb };

struct KVPVZeile {
  double kvGrenze;        // annual health ceiling
  KVArt kvArt;            // how the statutory health rate is formed
  double kvSatz;          // fixed statutory health rate (KVArt::Fest), else the base 0.07
  double pv;              // employee care rate
  double pvSachsen;       // employee care rate in Saxony
  double kinderlos;       // childless surcharge
  bool zuschlagStattKinderlos;  // from April 2024: PVZuschlagAN / 100 when not childless
  double agKV;            // employer health rate for the private-insurance subsidy (<0: 0.07 + KVZusatzSatz / 200)
  double agPV;            // employer care rate
  double agPVSachsen;     // employer care rate in Saxony
};

// The month matters only for 123, which changes rates from July on, and for 124, which switches to
// the surcharge column from April on. The default covers 125 and any other code.
KVPVZeile kvpvZeile(int jahrescode, int monat) {
  constexpr double halbZusatz = -1.0;
  switch (jahrescode) {
    case 110: return {45000, KVArt::Fest, 0.076, 0.00975, 0.01475, 0.0025, false, 0.067, 0.00975, 0.00475};
    case 111: return {44550, KVArt::Fest, 0.079, 0.00975, 0.01475, 0.0025, false, 0.07, 0.00975, 0.00475};
    case 112: return {45900, KVArt::Fest, 0.079, 0.00975, 0.01475, 0.0025, false, 0.07, 0.00975, 0.00475};
    case 113: return {47250, KVArt::Fest, 0.079, 0.01025, 0.01525, 0.0025, false, 0.07, 0.01025, 0.00525};
    case 114: return {48600, KVArt::Fest, 0.079, 0.01025, 0.01525, 0.0025, false, 0.07, 0.01025, 0.00525};
    case 115: return {49500, KVArt::ZusatzVoll, 0.07, 0.01175, 0.01675, 0.0025, false, 0.07, 0.01175, 0.00675};
    case 116: return {50850, KVArt::ZusatzVoll, 0.07, 0.01175, 0.01675, 0.0025, false, 0.07, 0.01175, 0.00675};
    case 117: return {52200, KVArt::ZusatzVoll, 0.07, 0.01275, 0.01775, 0.0025, false, 0.07, 0.01275, 0.00775};
    case 118: return {53100, KVArt::ZusatzVoll, 0.07, 0.01275, 0.01775, 0.0025, false, 0.07, 0.01275, 0.00775};
    case 119: return {54450, KVArt::ZusatzHalb, 0.07, 0.01525, 0.02025, 0.0025, false, halbZusatz, 0.01525, 0.01025};
    case 120: return {56250, KVArt::ZusatzHalb, 0.07, 0.01525, 0.02025, 0.0025, false, halbZusatz, 0.01525, 0.01025};
    case 121: return {58050, KVArt::ZusatzHalb, 0.07, 0.01525, 0.02025, 0.0025, false, halbZusatz, 0.01525, 0.01025};
    case 122: return {58050, KVArt::ZusatzHalb, 0.07, 0.01525, 0.02025, 0.0035, false, halbZusatz, 0.01525, 0.01025};
    case 123:
      // January to June 2023 keep the older care rates and the 0.0035 childless surcharge.
      if (monat <= 6) return {59850, KVArt::ZusatzHalb, 0.07, 0.01525, 0.02025, 0.0035, false, 0.078, 0.01525, 0.01025};
      return {59850, KVArt::ZusatzHalb, 0.07, 0.017, 0.022, 0.006, false, 0.078, 0.017, 0.012};
    case 124:
      // The zuschlagStattKinderlos flag is true from month 4 on, so from April PVZuschlagAN
      // replaces the missing childless surcharge.
      return {62100, KVArt::ZusatzHalb, 0.07, 0.017, 0.022, 0.006, monat >= 4, 0.0785, 0.017, 0.012};
    default:  // 125
      return {66150, KVArt::ZusatzHalb, 0.07, 0.018, 0.023, 0.006, true, 0.0785, 0.017, 0.012};
  }
}

// Example for 2019, w=60000, KVZusatzSatz 0.9, not childless, outside Saxony: lohnKV=min(60000,
// 54450)=54450, kv=0.07+0.0045=0.0745, pv=0.01525, result 54450·0.08975 ≈ 4886.89.
double kvpvTeil(double w, int jahrescode, const VorsorgeEingaben& ein) {
  const KVPVZeile z = kvpvZeile(jahrescode, ein.RechenMonat);
  const double lohnKV = std::min(w, z.kvGrenze);
  const bool sachsen = ein.PVSachsen == 2;
  if (ein.PrivatVersichert == 0) {
    double kv = z.kvSatz;
    // The division runs in float before widening, so the rate carries float fractions.
    if (z.kvArt == KVArt::ZusatzVoll) kv = 0.07 + static_cast<double>(ein.KVZusatzSatz / 100.0f);
    if (z.kvArt == KVArt::ZusatzHalb) kv = 0.07 + static_cast<double>(ein.KVZusatzSatz / 200.0f);
    double pv = sachsen ? z.pvSachsen : z.pv;
    // The childless surcharge excludes PVZuschlagAN; the two are never added together.
    if (ein.PVKinderlos == 1) {
      pv += z.kinderlos;
    } else if (z.zuschlagStattKinderlos) {
      pv += static_cast<double>(ein.PVZuschlagAN / 100.0f);
    }
    return lohnKV * (kv + pv);
  }
  // A privately insured employee in class 6 gets no health and care part.
  if (ein.AktSteuerklasse == 6) return 0.0;
  double betrag = 12 * ein.PKVGesamtBeitrag;
  // The subsidies only decide whether anything is deducted. The amount deducted is the employer
  // rates applied to the capped wage, not the subsidies themselves.
  if (ein.ErstattungPflege + ein.ErstattungKranken > 0) {
    const double agKV = z.agKV < 0 ? 0.07 + static_cast<double>(ein.KVZusatzSatz / 200.0f) : z.agKV;
    betrag -= lohnKV * (agKV + (sachsen ? z.agPVSachsen : z.agPV));
  }
  return betrag;
}

// ---------------------------------------------------------------------------

double vorsorge2005Bis2009(int f, double& w, int tabellenart, int jahrescode, const VorsorgeEingaben& ein) {
  // The 900 is added before the old-rule amount is computed, so both halves of the comparison see
  // the raised wage, and it is passed back to the caller.
  if (ein.Versorgungsbezuege > 0) w += 900;
  const double c = altesRecht(f, w, tabellenart, jahrescode);
  double r = 0.0;
  const Rententeil rt = rententeil(jahrescode);
  if (tabellenart == 0) {
    // Only the general table clamps the wage to 0..grenze. The special table keeps it uncapped and
    // gets no pension part.
    if (w < 0) w = 0;
    if (w > rt.grenze) w = rt.grenze;
    r = w * rt.prozent * rt.halbsatz;
  }
  // Example for 2005, f=1, w=40000, table 0: r=40000·0.20·0.0975=780, k=min(4400, 1500)=1500,
  // m=whole part of 2280.99 = 2280, then compared with the old-rule amount c.
  const double k = std::min(w * 0.11, static_cast<double>(f * 1500));
  const double m = Int(k + r + 0.99);
  const double ergebnis = m > c ? m : c;
  return ergebnis < 0 ? 0 : ergebnis;
}

double vorsorge2010Bis2025(int f, double& w, int tabellenart, int jahrescode, const VorsorgeEingaben& ein) {
  // The health and care part uses the wage before the pension cap; kvpvTeil applies its own health
  // ceiling.
  const double c = kvpvTeil(w, jahrescode, ein);
  double r = 0.0;
  if (tabellenart != 1) {
    // BBGRente is monthly. If it is 0, any table other than 1 caps the wage to 0, and the rule
    // then returns 0.
    const double grenze = static_cast<double>(12 * ein.BBGRente);
    if (w > grenze) w = grenze;
    const Rententeil rt = rententeil(jahrescode);
    r = w * rt.prozent * rt.halbsatz;
  }
  // The higher minimum of 3000 applies to class III and, in 2010 only, to the doubled factor.
  const bool hoch = ein.AktSteuerklasse == 3 || (jahrescode == 110 && f == 2);
  const double mindest = std::min(w * 0.12, hoch ? 3000.0 : 1900.0);
  // Adding 0.999 instead of 0.99 from 2015 rounds up any fraction of at least 0.001 to the next
  // whole unit.
  const double e = jahrescode <= 114 ? 0.99 : 0.999;
  const double x = Int(mindest + r + e);
  const double y = Int(r + c + e);
  // The check comes after the cap, so both a zero wage and a cap of 0 give 0.
  if (w == 0) return 0.0;
  return x > y ? x : y;
}

// 2026: partial amounts including unemployment insurance, unrounded.
double vorsorge2026(double w, const VorsorgeEingaben& ein) {
  // The monthly pension ceiling becomes annual. The pension part is half the rate on the capped
  // wage, and 0 when RVSatz is 0.
  const double bbg = static_cast<double>(12 * ein.BBGRente);
  const double r = ein.RVSatz == 0 ? 0.0 : std::min(w, bbg) * ein.RVSatz / 200;
  double k = 0.0;
  // A zero general health rate also takes the private path, even for someone not privately
  // insured.
  if (ein.KVSatz == 0 || ein.PrivatVersichert == 1) {
    if (ein.AktSteuerklasse != 6) {
      const float zuschuss = 12 * (ein.ErstattungPflege + ein.ErstattungKranken);
      // The private premium less the employer subsidies, each made annual, never goes below 0. In
      // class 6 k stays 0.
      k = std::max(0.0, 12 * ein.PKVGesamtBeitrag - zuschuss);
    }
  } else {
    const double pv = ein.PVSachsen == 2 ? 0.023 : 0.018;
    // The statutory health and care part is levied on the wage up to 69750.
    k = std::min(w, 69750.0) *
        (0.07 + static_cast<double>(ein.KVZusatzSatz / 200.0f) + pv + static_cast<double>(ein.PVZuschlagAN / 100.0f));
  }
  const double s1 = k + r;
  // Without an unemployment rate, or in class 6, only health, care and pension count.
  if (ein.AVSatz == 0 || ein.AktSteuerklasse == 6) return s1;
  const double u = std::min(w, bbg) * ein.AVSatz / 200;
  // Health, care and unemployment together count up to 1900 only. Example: w=50000, r=4650,
  // k=4000, u=650: s2=1900+4650=6550, s1=8650, so 8650 is returned.
  const double s2 = std::min(k + u, 1900.0) + r;
  return s2 > s1 ? s2 : s1;
}

}  // namespace

// Passes the wage by value, so the 2005-2009 amount here is computed without the 900 that
// vorsorge2005Bis2009 adds.
double VorsorgeKVPVTeil(int faktor, double lohn, int tabellenart, int jahrescode, const VorsorgeEingaben& ein) {
  if (jahrescode >= 105 && jahrescode <= 109) return altesRecht(faktor, lohn, tabellenart, jahrescode);
  if (jahrescode >= 110 && jahrescode <= 125) return kvpvTeil(lohn, jahrescode, ein);
  return 0.0;
}

VorsorgeErgebnis VorsorgepauschaleBerechnen(int faktor, double lohn, int tabellenart, int jahrescode,
                                            const VorsorgeEingaben& ein) {
  VorsorgeErgebnis erg;
  // The wage is copied first so that rules taking it by value, and unknown year codes, return it
  // unchanged.
  erg.lohn = lohn;
  if (jahrescode >= 92 && jahrescode <= 103) {
    erg.betrag = vorsorgeBis2003(faktor, lohn, tabellenart, jahrescode, ein);
  } else if (jahrescode == 104) {
    erg.betrag = vorsorge2004(faktor, erg.lohn, tabellenart);
  } else if (jahrescode >= 105 && jahrescode <= 109) {
    erg.betrag = vorsorge2005Bis2009(faktor, erg.lohn, tabellenart, jahrescode, ein);
  } else if (jahrescode >= 110 && jahrescode <= 125) {
    erg.betrag = vorsorge2010Bis2025(faktor, erg.lohn, tabellenart, jahrescode, ein);
  } else if (jahrescode == 126) {
    erg.betrag = vorsorge2026(lohn, ein);
  }
  return erg;
}

}  // namespace mv::rules
