/*
 * Derives the pension-scheme limits of a year and applies them to the dialog's inputs without
 * touching any control. BAVGrenzenDesJahres builds W from the pension contribution ceiling,
 * derives V and G from it, and gets Z from ZusatzSteuerfreiMonat. DVGrenze3Nr63, BAVSummeZuHoch
 * and DVAnpassen read these values. DVAnpassen returns only what the dialog writes back, and
 * leaves optional fields empty where a route does not apply.
 */
#include "calculator/settings/op_grenzen.h"

#include <algorithm>
#include <cmath>

#include "platform/currency.h"
#include "rules/regelstand.h"
#include "rules/tarif.h"

namespace mv::rechner {

BAVGrenzwerte BAVGrenzenDesJahres(const rules::SVTabellen& tabellen, int jahrescode, int knappschaftVersichert) {
  BAVGrenzwerte g;
  // The ceiling is always taken for region 0.
  g.W = static_cast<double>(tabellen.BBGRente(jahrescode, 0, knappschaftVersichert != 0 ? 1 : 0));
  // V is 4 % of W and G is its whole part, so W 7000.50 gives V 280.02 and G 280.
  g.V = 0.04 * g.W;
  g.G = vb::Int(g.V);
  g.Z = ZusatzSteuerfreiMonat(jahrescode, g.W);
  return g;
}

double ZusatzSteuerfreiJahr(int jahrescode, double w) {
  if (jahrescode < 118) return 1800;
  // From year code 118 the amount follows W: W 7000 gives 3360 a year, or 280 a month.
  return std::round(0.48 * w);
}

double ZusatzSteuerfreiMonat(int jahrescode, double w) {
  if (jahrescode < 118) return 150;
  return ZusatzSteuerfreiJahr(jahrescode, w) / 12;
}

int DVGrenze40b(int jahrescode) {
  if (jahrescode < 96) return 250;
  if (jahrescode < 102) return 284;
  return 146;
}

int DVGrenze3Nr63(int nurSteuerfreiDV, const BAVGrenzwerte& g) {
  // For example, V 280 and Z 150 give 430, or 150 when nurSteuerfreiDV is 1.
  return vb::CInt(static_cast<double>(1 - nurSteuerfreiDV) * g.V + g.Z);
}

float InsolvenzUmlageSatzJahr(int jahrescode) {
  switch (jahrescode) {
    case 109: return 0.1f;
    case 110: return 0.41f;
    case 111: return 0.0f;
    case 112: return 0.04f;
    case 113: case 114: case 115: return 0.15f;
    case 116: return 0.12f;
    case 117: return 0.09f;
    case 118: case 119: case 120: return 0.06f;
    case 121: return 0.12f;
    case 122: return 0.09f;
    case 123: case 124: return 0.06f;
    default: return jahrescode >= 125 ? 0.15f : 0.0f;
  }
}

std::optional<float> KVGesetzlicherSatz(int jahrescode, int rechenMonat, bool altersrente) {
  if (jahrescode < 109) return std::nullopt;
  const rules::Regelstand r =
      rules::RegelstandFuer(std::min(jahrescode, rules::kLetzterJahrescode), std::clamp(rechenMonat, 0, 12));
  return altersrente ? r.KVErmaessigterSatz : r.KVAllgemeinerSatz;
}

bool BAVSummeZuHoch(double steuerfrei3, double steuerFrei2, const BAVGrenzwerte& g) {
  // Both sides are narrowed to float; with G 280 and Z 150, a sum of 430.01 is too high but 430 is
  // not.
  return static_cast<float>(steuerfrei3 + steuerFrei2) > static_cast<float>(g.G + g.Z);
}

DVAnpassungErgebnis DVAnpassen(const DVAnpassungEingaben& e) {
  DVAnpassungErgebnis r;
  const BAVGrenzwerte& g = e.grenzen;
  // The new law is dropped below year code 104, whatever the input says.
  r.DVNeuesRecht = (e.Jahrescode < 104 && e.DVNeuesRecht == 1) ? 0 : e.DVNeuesRecht;
  r.NurSteuerfreiKasse = e.NurSteuerfreiKasse;

  // Direct insurance: only a § 3 Nr. 63 contract paid by salary waiver is
  // tax-free here; "nur steuerfrei" uses the additional amount alone.
  const double a = e.DirektVers;
  if (r.DVNeuesRecht == 1 && e.DVSchalter0 == 1) {
    if (e.NurSteuerfreiDV != 1) {
      if (e.DVBegrenzungAn == 1) {
        // With V 280 and Z 150, a contribution of 500 gives Steuerfrei3 430 and SVFrei3 280, and
        // 300 gives 300 and 280.
        r.Steuerfrei3 = a > g.V + g.Z ? g.V + g.Z : a;
        r.SVFrei3 = r.Steuerfrei3 > g.V ? g.V : r.Steuerfrei3;
      } else {
        r.Steuerfrei3 = a;
        r.SVFrei3 = a;
      }
    } else {
      r.Steuerfrei3 = (e.DVBegrenzungAn == 1 && a > g.Z) ? g.Z : a;
      r.SVFrei3 = 0;
    }
  }

  if (e.BAVWeg == 3 || e.BAVWeg == 4) {
    // The amount is taken without its sign, because the net-deduction fields accept a leading
    // minus.
    const double b = std::fabs(e.SonstAbzug1);
    double zusatz = 0;
    if (e.Jahrescode < 105) {
      r.NurSteuerfreiKasse = 0;
    } else {
      // Z is scaled by ZusatzSchalter0, so a value of 0 allows no additional amount.
      zusatz = e.ZusatzSchalter0 * g.Z;
      // A § 40b contract next to it takes the additional amount itself.
      if (e.DirektVers > 0 && r.DVNeuesRecht == 0) zusatz = 0;
    }
    double k = 0;
    if (r.NurSteuerfreiKasse != 0) {
      k = b > zusatz ? zusatz : b;
    } else {
      k = b > g.G + zusatz ? g.G + zusatz : b;
    }
    // Before 2005 the whole Pensionskasse contribution stands in the tax-free
    // field and its excess is flat-taxed (§ 40b EStG).
    const bool alteKasse = e.Jahrescode < 105 && e.BAVWeg == 3;
    // For example, b 400 with G 280 before year code 105 keeps 400 in the field and an overhang of
    // 120.
    r.SteuerFrei2 = alteKasse ? b : k;
    r.PensionskasseUeberhang = alteKasse ? static_cast<float>(b - k) : 0.0f;
    // The social-insurance-free part is capped at G alone and is 0 when only the additional amount
    // is tax-free.
    const double sv = b > g.G ? g.G : b;
    r.SVFrei2 = r.NurSteuerfreiKasse != 0 ? 0.0 : sv;
    if (e.Jahrescode > 104) r.SummeZuHoch = BAVSummeZuHoch(r.Steuerfrei3, *r.SteuerFrei2, g);
  }

  if (e.BAVWeg == 1) {
    const double b = std::fabs(e.SonstAbzug1);
    r.SVFrei2 = b > g.G ? g.G : b;
  }

  // Tells the caller to clear SVFrei2Betrag when SteuerFrei2Betrag is zero.
  r.SVFrei2BetragNull = e.SteuerFrei2Betrag == 0.0f;
  return r;
}

}  // namespace mv::rechner
