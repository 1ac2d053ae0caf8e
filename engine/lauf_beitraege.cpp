/*
 * Computes the employee's social insurance contributions for the month and, on the same pass, the
 * employer's transition-zone shares that the employer side later reads. BeitraegeANBerechnen picks
 * one of three paths for the liable pay: the mini-job rules, the transition zone (the formula
 * before or from October 2022, chosen by UebergangsbereichBemessung), or full liability. Each path
 * writes all four employee contributions; then the zone limit, the rate tables and the indicator
 * label are set. EinmalBeitraegeANBerechnen must run afterwards: it computes the contributions on
 * a one-off payment, in the current year or under the March clause, and adds them onto the monthly
 * ones. PKVZuschussAktualisieren refreshes the private-insurance subsidies in z.fall for the paths
 * above the health ceiling.
 */
#include "engine/lauf_beitraege.h"

#include <cmath>

#include "engine/einmal_grenzen.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

namespace {

using rules::HalberBeitrag;

bool Ab(int jahrescode, int rechenMonat, int abJahr, int abMonat) {
  return jahrescode > abJahr || (jahrescode == abJahr && rechenMonat >= abMonat);
}

// A currency amount against a Single limit, as the program compares them.
bool NichtUeber(Currency betrag, float grenze) { return betrag.toDouble() <= static_cast<double>(grenze); }

// Sign as -1, 0 or 1; multiplying a table rate by the sign of a parameter rate keeps it only while
// that parameter is nonzero.
double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Factor of the transition-zone formula (§ 163 Abs. 10 SGB VI, § 20 Abs. 2a
// SGB IV), announced each year.
double GleitzonenFaktor(int jahrescode, int rechenMonat) {
  // Codes 106 and 122 change the factor within the year, after June and after September; codes
  // after 125 take the last value. Before April 2003 the factor is never asked for.
  switch (jahrescode) {
    case 103: return 0.5995;
    case 104:
    case 105: return 0.5952;
    case 106: return rechenMonat <= 6 ? 0.5967 : 0.716;
    case 107: return 0.7673;
    case 108: return 0.7732;
    case 109: return 0.7472;
    case 110: return 0.7585;
    case 111: return 0.7435;
    case 112: return 0.7491;
    case 113:
    case 114: return 0.7605;
    case 115: return 0.7585;
    case 116: return 0.7547;
    case 117: return 0.7509;
    case 118: return 0.7547;
    case 119: return 0.7566;
    case 120: return 0.7547;
    case 121: return 0.7509;
    case 122: return rechenMonat <= 9 ? 0.7509 : 0.7009;
    case 123: return 0.6922;
    case 124: return 0.6846;
    case 125: return 0.6683;
    default: return 0.6619;
  }
}

// Lower bound L of the zone from October 2022 (the mini-job limit).
double UntereGrenzeAbOktober2022(int jahrescode) {
  // Only the October 2022 branch of UebergangsbereichBemessung calls this, so codes below 122 do
  // not reach it; codes after 125 give 603.
  switch (jahrescode) {
    case 122:
    case 123: return 520;
    case 124: return 538;
    case 125: return 556;
    default: return 603;
  }
}

// Rate argument of the employee's health half: the general rate, plus 1.8 for the special
// contribution when SonderbeitragVor2015 is 1, otherwise plus twice the add-on over ht. With ht 1
// the employee carries the whole add-on, with ht 2 half of it. KVSatz 14.6 and add-on 1.0 give
// 16.6, or 15.6 from code 119.
double KVSatzGesamtAN(const LohnZustand& z, int ht) {
  const auto& f = z.fall;
  return static_cast<double>(f.KVSatz) + 1.8 * z.lauf.SonderbeitragAbJuli2005 * f.SonderbeitragVor2015 +
         2.0 * (1 - f.SonderbeitragVor2015) * static_cast<double>(f.KVZusatzSatz) / ht;
}

// The health rate of the transition zone: general rate, the 0.9 % special
// contribution and the add-on rate, as the total contribution carries them.
float KVSatzGleitzone(const LohnZustand& z) {
  // Unlike KVSatzGesamtAN this is the total rate, with the special contribution and the add-on
  // counted once.
  const auto& f = z.fall;
  return static_cast<float>(static_cast<double>(f.KVSatz) +
                            0.9 * z.lauf.SonderbeitragAbJuli2005 * f.SonderbeitragVor2015 +
                            (1 - f.SonderbeitragVor2015) * static_cast<double>(f.KVZusatzSatz));
}

// The employee's health and care shares of a fully liable month, with the
// private-insurance amounts in place of them above the health ceiling.
void KrankenUndPflegeVoll(LohnZustand& z, Currency p, int ht, double s) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  // s is doubled so that the half contribution charges the employee the whole surcharge or
  // discount.
  l.KrankenbeitragAN = HalberBeitrag(p, par.BBGKranken, static_cast<float>(KVSatzGesamtAN(z, ht)));
  l.PflegebeitragAN = HalberBeitrag(
      p, par.BBGPflege, static_cast<float>(static_cast<double>(par.PVSatz) + (f.PVSachsen - 1) + 2.0 * s));
  // A zero health or care rate clears that contribution, whatever the formula gave.
  if (f.KVSatz == 0) l.KrankenbeitragAN = 0;
  if (par.PVSatz == 0) l.PflegebeitragAN = 0;
  // Above the health ceiling, or with ImmerIndividuell 1, the employee pays the private premiums
  // less the refreshed subsidies. A subsidy larger than the premium gives a negative value, which
  // the employer side treats as no health or care share.
  if (!NichtUeber(p, par.BBGKranken) || f.ImmerIndividuell == 1) {
    PKVZuschussAktualisieren(z);
    l.KrankenbeitragAN = static_cast<double>(z.fall.FreiKVBeitrag - z.fall.ErstattungKranken);
    l.PflegebeitragAN = static_cast<double>(z.fall.PrivatPVBeitrag - z.fall.ErstattungPflege);
  }
}

// Transition zone from October 2022: the employee pays on his own base, the
// total is due on R, the employer pays the difference (§ 20 Abs. 2a SGB IV).
void GleitzoneAbOktober2022(LohnZustand& z, Currency r, Currency an, double s) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const float k = KVSatzGleitzone(z);
  // The employee pays on his own base an and the total is due on r, both at the zone health rate,
  // so the employer share below is their difference.
  l.KrankenbeitragAN = HalberBeitrag(an, par.BBGKranken, k);
  const double kvGesamt = 2 * HalberBeitrag(r, par.BBGKranken, k);

  // Neuland 1 with BundeslandIndex 3 adds 1 to the employee's care rate argument only; the total
  // on r stays at PVSatz.
  const bool sachsen = f.Neuland == 1 && f.BundeslandIndex == 3;
  l.PflegebeitragAN = HalberBeitrag(an, par.BBGPflege, sachsen ? par.PVSatz + 1 : par.PVSatz);
  // The childless surcharge is due on R, a child discount only on the employee's base.
  auto zuschlag = [&](Currency basis) {
    return 2 * Sgn(f.PVZuschlagAN) * HalberBeitrag(basis, par.BBGPflege, static_cast<float>(s));
  };
  // A positive PVZuschlagAN puts the surcharge on r, a zero or negative one on the employee's
  // base. The same amount enters both the employee's care share and the total, so it does not
  // reach the employer's difference.
  const Currency zuschlagBasis = f.PVZuschlagAN > 0 ? r : an;
  l.PflegebeitragAN += zuschlag(zuschlagBasis);
  const double pvGesamt = 2 * HalberBeitrag(r, par.BBGPflege, par.PVSatz) + zuschlag(zuschlagBasis);

  if (f.KVSatz == 0) l.KrankenbeitragAN = 0;
  if (par.PVSatz == 0) l.PflegebeitragAN = 0;

  l.ArbeitslosenbeitragAN = HalberBeitrag(an, par.BBGArbeitslos, par.AVSatz);
  const double avGesamt = 2 * HalberBeitrag(r, par.BBGArbeitslos, par.AVSatz);
  // Equals the employee's half of the pension rate on an, rounded on half of it before doubling.
  l.RentenbeitragAN = 2 * HalberBeitrag(an, par.BBGRente, par.RVSatz / 2);
  const double rvGesamt = 2 * HalberBeitrag(r, par.BBGRente, par.RVSatz);
  l.GleitzoneAGAnteilRV = vb::CCur(rvGesamt - l.RentenbeitragAN);
  l.GleitzoneAGAnteilAV = vb::CCur(avGesamt - l.ArbeitslosenbeitragAN);

  // For an old-age pensioner the employer zone shares are the half table rates on r rather than a
  // difference, since the employee pays nothing.
  if (f.AltersrentenBezug == 1) {
    // An old-age pensioner pays no pension or unemployment contribution; the
    // employer still pays its half of the table rates (§ 172 SGB VI, § 346 Abs. 3 SGB III).
    l.RentenbeitragAN = 0;
    l.GleitzoneAGAnteilRV = vb::CCur(HalberBeitrag(r, par.BBGRente, z.tabellen.RVSatz(f.Jahrescode)));
    l.ArbeitslosenbeitragAN = 0;
    l.GleitzoneAGAnteilAV = vb::CCur(HalberBeitrag(r, par.BBGArbeitslos, z.tabellen.AVSatz(f.Jahrescode)));
  }
  l.GleitzoneAGAnteilKV = vb::CCur(kvGesamt - l.KrankenbeitragAN);
  l.GleitzoneAGAnteilPV = vb::CCur(pvGesamt - l.PflegebeitragAN);
}

// Transition zone April 2003 to September 2022: the total is due on R, the
// employer pays its normal half on E, the employee the rest.
void GleitzoneBisSeptember2022(LohnZustand& z, Currency r, Currency e, double s) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const float k = KVSatzGleitzone(z);
  // The employer's half in the old zone includes the add-on from code 119, when the add-on is
  // shared.
  const float kAG = f.Jahrescode <= 118 ? f.KVSatz : f.KVSatz + f.KVZusatzSatz;
  // Total on r less the employer's normal half on the full pay e. With r 500, e 600 and both rates
  // at 14.6: 73.00 - 43.80 = 29.20.
  l.KrankenbeitragAN = 2 * HalberBeitrag(r, par.BBGKranken, k) - HalberBeitrag(e, par.BBGKranken, kAG);
  l.PflegebeitragAN =
      2 * HalberBeitrag(r, par.BBGPflege, static_cast<float>(static_cast<double>(par.PVSatz) + s)) -
      HalberBeitrag(e, par.BBGPflege, par.PVSatz - static_cast<float>(f.PVSachsen - 1));
  if (f.KVSatz == 0) l.KrankenbeitragAN = 0;
  if (par.PVSatz == 0) l.PflegebeitragAN = 0;
  l.ArbeitslosenbeitragAN =
      2 * HalberBeitrag(r, par.BBGArbeitslos, par.AVSatz) - HalberBeitrag(e, par.BBGArbeitslos, par.AVSatz);
  if (f.MinijobSchalter[0] != 0) {
    // The employee waived the reduction of the pension base.
    l.RentenbeitragAN = HalberBeitrag(e, par.BBGRente, par.RVSatz);
  } else {
    l.RentenbeitragAN = 2 * HalberBeitrag(r, par.BBGRente, par.RVSatz) - HalberBeitrag(e, par.BBGRente, par.RVSatz);
  }
}

// Employer contributions on the amount paid into a working-time account:
// what the six branches cost on the pay before the conversion less what
// they cost on the converted pay.
double LAZArbeitgeberBeitraege(const LohnZustand& z, Currency p) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  // vorher is p less NettoBeAbzug[1]. Each branch contributes its half contribution on vorher less
  // that on p under its own ceiling, and U1 and U2 are passed doubled so they count at full rate.
  const Currency vorher = p - vb::CCur(static_cast<double>(f.NettoBeAbzug[1]));
  auto differenz = [&](float grenze, float satz) {
    return HalberBeitrag(vorher, grenze, satz) - HalberBeitrag(p, grenze, satz);
  };
  return differenz(par.BBGKranken, f.KVSatz) +
         differenz(par.BBGPflege, par.PVSatz - static_cast<float>(f.PVSachsen - 1)) +
         differenz(par.BBGRente, par.RVSatz) + differenz(par.BBGArbeitslos, par.AVSatz) +
         differenz(par.BBGRente, static_cast<float>(2 * f.UmlageU1Satz)) +
         differenz(par.BBGRente, static_cast<float>(2 * f.UmlageU2Satz));
}

void MinijobZweig(LohnZustand& z, Currency p, int ht, double s) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  auto& a = z.ansicht;
  const bool ab2003 = Ab(f.Jahrescode, f.RechenMonat, 103, 4);
  a.GleittextSichtbar = p > Currency();
  a.Gleittext = ab2003 ? "Mini-Job" : "geringfügige Beschäftigung";
  // Not written by the original's mini-job branch; kept, it would add an
  // earlier run's working-time-account contributions to the personnel cost.
  l.LAZArbeitgeberSV = 0;
  // The employer side tests this copy for the transition zone; left from an
  // earlier run it could put that run's zone shares into a mini-job's.
  l.SVBruttoUngemindert = p;

  // Code 2 pays the regular health, care and pension halves but no unemployment share; codes 3 and
  // 4 leave the employee nothing.
  switch (f.MinijobAbgabenart) {
    case 2:
      KrankenUndPflegeVoll(z, p, ht, s);
      l.RentenbeitragAN = HalberBeitrag(p, par.BBGRente, par.RVSatz);
      l.ArbeitslosenbeitragAN = 0;
      break;
    case 3:
    case 4:
      l.KrankenbeitragAN = l.PflegebeitragAN = l.RentenbeitragAN = l.ArbeitslosenbeitragAN = 0;
      break;
    default:  // 0, 1, 5; a code outside 0..5 counts as 0 rather than keeping stale shares
      l.KrankenbeitragAN = l.PflegebeitragAN = l.RentenbeitragAN = l.ArbeitslosenbeitragAN = 0;
      if (f.MinijobSchalter[0] != 0) {
        // The employee owes the pension top-up only when MinijobSchalter[0] is nonzero.
        l.RentenbeitragAN = MinijobAufstockungAN(p, par.RVSatz, f.Jahrescode, f.RechenMonat, f.MinijobAbgabenart);
      }
      break;
  }
}

// The indicator label at the end of the stage (P restored).
void GleittextSetzen(LohnZustand& z, Currency p) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& a = z.ansicht;
  const bool ab2003 = Ab(f.Jahrescode, f.RechenMonat, 103, 4);
  const double betrag = p.toDouble();
  const double gg = static_cast<double>(par.GeringGrenze);
  const double gz = static_cast<double>(z.lauf.Gleitzonengrenze);
  const bool minijobAngewandt = f.MinijobSchalter[1] == -1;
  // Pay below the mini-job limit shows the label only when positive; with zero or negative pay the
  // text is still set but hidden.
  if (betrag <= 0 || betrag < gg) {
    a.GleittextSichtbar = betrag > 0;
    a.Gleittext = minijobAngewandt ? "MiniJob" : "MiniJob nicht angewendet";
  } else if (betrag == gg) {
    a.GleittextSichtbar = true;
    if (minijobAngewandt) {
      a.Gleittext = ab2003 ? "Mini-Job" : "geringfügige Beschäftigung";
    } else {
      a.Gleittext = ab2003 ? "Mini-Job nicht angewandt!" : "geringf. Beschäft. nicht angew.!";
    }
  } else if (ab2003 && betrag < gz) {
    a.GleittextSichtbar = true;
    if (f.GleitzoneAnwenden == -1) {
      if (f.Jahrescode >= 113 && f.Jahrescode <= 119) a.Gleittext = "Gleitzone";
      if (f.Jahrescode >= 120) a.Gleittext = "Übergangsbereich";
    } else {
      a.Gleittext = f.Jahrescode <= 119 ? "Gleitzone nicht angewendet!" : "Übergangsber. nicht angewendet!";
    }
  } else {
    a.GleittextSichtbar = false;
  }
}

// The DM amount the program forms in 2002 for a previous-year (DM) ceiling:
// the euro amount times the rate, through its "Standard" text.
float StandardText(double wert) {
  // Formats with "Standard" and reparses the German text, so the result carries that text's
  // rounding; an unparsable text gives 0.
  const auto zahl = vb::ParseGerman(vb::Format(wert, "Standard"));
  return static_cast<float>(zahl.value_or(0.0));
}

}  // namespace

// Codes before 113 give 800. Code 113 gives 850, or 800 with gleitzoneAltAktiv 1. From July of
// code 119 until September of code 122 the limit is 1300, from October 1600, and from code 123 on
// 2000.
float GleitzonengrenzeBestimmen(int jahrescode, int rechenMonat, int gleitzoneAltAktiv) {
  float grenze = 800;
  if (jahrescode >= 113) grenze = static_cast<float>(850 - 50 * gleitzoneAltAktiv);
  if (Ab(jahrescode, rechenMonat, 119, 7)) grenze = 1300;
  if (Ab(jahrescode, rechenMonat, 122, 10)) grenze = 1600;
  if (jahrescode > 122) grenze = 2000;
  return grenze;
}

Uebergangsbemessung UebergangsbereichBemessung(Currency entgelt, int jahrescode, int rechenMonat,
                                               int gleitzoneAltAktiv) {
  Uebergangsbemessung b;
  b.Bemessung = entgelt;
  // Before April 2003 the pay itself is returned as the base.
  if (!Ab(jahrescode, rechenMonat, 103, 4)) return b;
  const double f = GleitzonenFaktor(jahrescode, rechenMonat);
  auto ueber = [&](double grenze) { return (entgelt - vb::CCur(grenze)).toDouble(); };
  double r = 0;
  // Old formula F × 400 + (2 - F) × (pay - 400). It also applies for codes 113 and 114 with
  // gleitzoneAltAktiv 1 and pay up to 450.
  if (jahrescode <= 112 || (jahrescode <= 114 && gleitzoneAltAktiv == 1 && entgelt.toDouble() <= 450)) {
    r = f * 400 + (2 - f) * ueber(400);
  } else if (!Ab(jahrescode, rechenMonat, 119, 7)) {
    r = f * 450 + (850.0 / 400 - 450.0 / 400 * f) * ueber(450);
  } else if (!Ab(jahrescode, rechenMonat, 122, 10)) {
    r = f * 450 + (1300.0 / 850 - 450.0 / 850 * f) * ueber(450);
  } else {
    const double l = UntereGrenzeAbOktober2022(jahrescode);
    const double u = jahrescode == 122 ? 1600 : 2000;
    // From October 2022, r = F × L + (U/(U-L) - L/(U-L) × F) × (pay - L), and the employee's base
    // is U/(U-L) × (pay - L). Code 123 with pay 1000 (L 520, U 2000, F 0.6922) gives r = 891.85
    // and an employee base of 648.65.
    r = f * l + (u / (u - l) - l / (u - l) * f) * ueber(l);
    b.MitANBemessung = true;
    b.BemessungAN = vb::CCur(rules::Runden(u / (u - l) * ueber(l), 2));
  }
  // r is rounded to cents only once, at the end.
  b.Bemessung = vb::CCur(rules::Runden(r, 2));
  return b;
}

double MinijobAufstockungAN(Currency entgelt, float rvSatz, int jahrescode, int rechenMonat, int minijobAbgabenart) {
  const double p = entgelt.toDouble();
  const double r = static_cast<double>(rvSatz);
  auto gerundet = [](double x) { return FormatGerundet(x, 2); };
  // Before code 102, pay up to r percent of the 300 base owes nothing. Up to 300 the employee owes
  // that minimum less 12 % of the pay, and above 300 the rate difference to 12.
  if (jahrescode < 102) {
    const double mindest = static_cast<double>(3 * rvSatz);  // r % of the 300 DM minimum base
    if (p <= mindest) return 0;
    if (p <= 300) return mindest - gerundet(p * 0.12);
    return gerundet(p * static_cast<double>(rvSatz - 12) / 100);
  }
  const bool haushalt = minijobAbgabenart == 5;
  const double faktor = jahrescode <= 112 ? 1.55 : 1.75;
  const double basis = jahrescode <= 112 ? 155 : 175;
  // a is the employer's flat rate: 15, 5 for a household, and 12 up to June 2006.
  int a = 15;
  if (haushalt) {
    a = 5;
  } else if (jahrescode <= 112 && !Ab(jahrescode, rechenMonat, 106, 7)) {
    a = 12;
  }
  // Up to the minimum base the employee owes r percent of it, unrounded, less the rounded flat
  // part: code 113, r 18.9 and pay 100 give 33.075 - 15.00 = 18.075.
  if (p <= basis) return faktor * r - gerundet(p * a / 100);
  return gerundet(p * static_cast<double>(rvSatz - static_cast<float>(a)) / 100);
}

// Passes the current subsidy fields as the previous result and writes the four new values back
// into z.fall. Callers must call it before they read ErstattungKranken, FreiKVBeitrag,
// ErstattungPflege or PrivatPVBeitrag.
void PKVZuschussAktualisieren(LohnZustand& z) {
  auto& f = z.fall;
  rules::PKVZuschussEingaben e;
  e.Jahrescode = f.Jahrescode;
  e.BBGKranken = z.parameter.BBGKranken;
  e.BBGPflege = z.parameter.BBGPflege;
  e.KVSatz = f.KVSatz;
  e.KVZusatzSatz = f.KVZusatzSatz;
  e.PVSatz = z.parameter.PVSatz;
  e.PVSachsen = f.PVSachsen;
  e.PVZuschlagAN = f.PVZuschlagAN;
  e.PVZuschlagAnwenden = z.lauf.PVZuschlagAnwenden;
  e.PVZuschlagJahr = f.PVZuschlagJahr;
  e.SonderbeitragVor2015 = f.SonderbeitragVor2015;
  e.SonderbeitragAbJuli2005 = z.lauf.SonderbeitragAbJuli2005;
  const rules::PKVZuschuss bisher{f.ErstattungKranken, f.FreiKVBeitrag, f.ErstattungPflege, f.PrivatPVBeitrag};
  const rules::PKVZuschuss neu = rules::PKVZuschussBerechnen(f.SVAutomatik, e, bisher);
  f.ErstattungKranken = neu.ErstattungKranken;
  f.FreiKVBeitrag = neu.FreiKVBeitrag;
  f.ErstattungPflege = neu.ErstattungPflege;
  f.PrivatPVBeitrag = neu.PrivatPVBeitrag;
}

void BeitraegeANBerechnen(LaufKontext& k) {
  LohnZustand& z = k.z;
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const Currency p = l.SVPflichtBrutto;
  // ht is 2 from code 119, which halves the employee's add-on share. s is 0 whenever
  // PVZuschlagJahr or PVZuschlagAnwenden is 0.
  const int ht = f.Jahrescode <= 118 ? 1 : 2;
  // Care surcharge (+) or child discount (-) in effect, percentage points.
  const double s = static_cast<double>(f.PVZuschlagJahr * l.PVZuschlagAnwenden) * static_cast<double>(f.PVZuschlagAN);

  // The mini-job rules apply only at or below the limit and with MinijobSchalter[1] -1. Any other
  // pay in that range is charged as a normal or zone employment.
  if (NichtUeber(p, par.GeringGrenze) && f.MinijobSchalter[1] == -1) {
    MinijobZweig(z, p, ht, s);
  } else {
    // Set before the zone test, which reads it. It is recomputed after both branches so that the
    // mini-job path also leaves it current.
    l.Gleitzonengrenze = GleitzonengrenzeBestimmen(f.Jahrescode, f.RechenMonat, f.GleitzoneAltAktiv);
    l.SVBruttoUngemindert = p;
    // The zone is pay above the mini-job limit up to and including Gleitzonengrenze, from April
    // 2003, with the zone not switched off. The formula is then picked by MitANBemessung, that is,
    // by date.
    const bool zone = !NichtUeber(p, par.GeringGrenze) && NichtUeber(p, l.Gleitzonengrenze) &&
                      Ab(f.Jahrescode, f.RechenMonat, 103, 4) && f.GleitzoneAnwenden != 0;
    if (zone) {
      const Uebergangsbemessung b = UebergangsbereichBemessung(p, f.Jahrescode, f.RechenMonat, f.GleitzoneAltAktiv);
      l.GleitzoneBemessung = b.Bemessung;
      if (b.MitANBemessung) {
        l.GleitzoneBemessungAN = b.BemessungAN;
        GleitzoneAbOktober2022(z, b.Bemessung, b.BemessungAN, s);
      } else {
        GleitzoneBisSeptember2022(z, b.Bemessung, p, s);
      }
      if (f.Neuland == 0 && f.BundeslandIndex == 9 && f.Jahrescode > 103) {
        // Saarland: the chamber contribution follows the pay inside the zone.
        l.KammerbeitragBetrag = static_cast<float>(rules::BeitragAusBasis(
            p, static_cast<float>(0.75 * static_cast<double>(par.BBGRente)), f.KammerbeitragSatz));
      }
    } else {
      KrankenUndPflegeVoll(z, p, ht, s);
      if (f.Jahrescode > 104) {
        // Pension payments in the pay carry no pension or unemployment contribution.
        const Currency basis = p - vb::CCur(static_cast<double>(f.Versorgungsbezuege));
        l.RentenbeitragAN = HalberBeitrag(basis, par.BBGRente, par.RVSatz);
        l.ArbeitslosenbeitragAN = HalberBeitrag(basis, par.BBGArbeitslos, par.AVSatz);
      } else {
        l.RentenbeitragAN = HalberBeitrag(p, par.BBGRente, par.RVSatz);
        l.ArbeitslosenbeitragAN = HalberBeitrag(p, par.BBGArbeitslos, par.AVSatz);
      }
      z.ansicht.GleittextSichtbar = false;
      // Outside the zone the reduced base equals the pay, so the employer's levies never use an
      // earlier run's reduced base.
      l.GleitzoneBemessung = p;
    }
    // LAZ employer contributions are charged only with BAVWeg 2; any other value clears them.
    l.LAZArbeitgeberSV = f.BAVWeg == 2 ? LAZArbeitgeberBeitraege(z, p) : 0.0;
  }

  l.Gleitzonengrenze = GleitzonengrenzeBestimmen(f.Jahrescode, f.RechenMonat, f.GleitzoneAltAktiv);
  // Fills the month's tables, which the employer side and later calculations read through
  // z.tabellen.
  rules::SVTabellenFuellen(z.tabellen, f.RechenMonat);
  GleittextSetzen(z, p);
}

void EinmalBeitraegeANBerechnen(LaufKontext& k) {
  LohnZustand& z = k.z;
  const auto& f = z.fall;
  const auto& par = z.parameter;
  const auto& tab = z.tabellen;
  auto& l = z.lauf;
  // Without a positive payment nothing is written, and the monthly contributions keep no one-off
  // part.
  if (!(f.EinmalzahlungMonat > 0)) return;

  // A flat-taxed direct-insurance contribution paid out of the payment.
  const float d = static_cast<float>(1 - f.DVSchalter[0]) * l.DVBeitragPauschal;
  // With ImmerIndividuell 1 the factor is 0, which removes health and care on the payment.
  const double fKV = 1 - f.ImmerIndividuell;
  const int ht = f.Jahrescode <= 118 ? 1 : 2;
  const double s = static_cast<double>(f.PVZuschlagJahr * l.PVZuschlagAnwenden) * static_cast<double>(f.PVZuschlagAN);

  EinmalGrenzenEingaben e;
  e.Variante = f.EinmalzahlungVariante;
  e.SVTage = f.SVTageBisher;
  // Both lambdas reuse e, so Einmalbetrag, Monatsentgelt and Monat must be set before the first
  // call, as both branches below do.
  auto beitrag = [&](float satz, float grenze, float bisher) {
    e.Satz = satz;
    e.Grenze = grenze;
    e.BisherPflichtig = bisher;
    return EinmalBeitragBerechnen(e);
  };
  auto pflichtig = [&](float satz, float grenze, float bisher) {
    e.Satz = satz;
    e.Grenze = grenze;
    e.BisherPflichtig = bisher;
    return static_cast<double>(EinmalSVPflichtigBerechnen(e));
  };

  if (f.Maerzklausel == 0) {
    e.Einmalbetrag = f.EinmalzahlungMonat - d;
    e.Monatsentgelt = l.SVPflichtBrutto;
    e.Monat = f.RechenMonat;
    // The employee's health share on the payment uses his own rate argument, including the special
    // contribution or the add-on share.
    l.EinmalKrankenbeitragAN = static_cast<float>(
        fKV * beitrag(static_cast<float>(KVSatzGesamtAN(z, ht)), par.BBGKranken, f.SVBruttoBisherKV));
    l.EinmalRentenbeitragAN = static_cast<float>(beitrag(par.RVSatz, par.BBGRente, f.SVBruttoBisherRV));
    l.EinmalArbeitslosenbeitragAN = static_cast<float>(beitrag(par.AVSatz, par.BBGArbeitslos, f.SVBruttoBisherAV));
    l.EinmalPflegebeitragAN = static_cast<float>(
        fKV * beitrag(static_cast<float>(static_cast<double>(par.PVSatz) + (f.PVSachsen - 1) + 2 * s), par.BBGPflege,
                      f.SVBruttoBisherKV));
    // The liable amounts use the plain health rate, without the special contribution or the
    // add-on.
    l.EinmalSVPflichtKV = static_cast<float>(fKV * pflichtig(f.KVSatz, par.BBGKranken, f.SVBruttoBisherKV));
    l.EinmalSVPflichtRV = static_cast<float>(pflichtig(par.RVSatz, par.BBGRente, f.SVBruttoBisherRV));
    l.EinmalSVPflichtAV = static_cast<float>(pflichtig(par.AVSatz, par.BBGArbeitslos, f.SVBruttoBisherAV));
  } else {
    // March clause (§ 23a Abs. 4 SGB IV): the payment counts against the
    // previous year's ceilings and rates, as if paid in its December.
    const int vj = f.Jahrescode - 1;
    // For code 102 the previous year's ceilings are in DM. The payment and the deduction are
    // converted at 1.95583 through StandardText, and the results are converted back the same way.
    const bool dmVorjahr = f.Jahrescode == 102;
    const double kurs = 1.95583;
    float zahlung = f.EinmalzahlungMonat;
    float abzug = d;
    if (dmVorjahr) {
      zahlung = StandardText(static_cast<double>(f.EinmalzahlungMonat) * kurs);
      abzug = StandardText(static_cast<double>(d) * kurs);
    }
    e.Einmalbetrag = zahlung - abzug;
    e.Monatsentgelt = Currency();
    e.Monat = 12;
    const float bbgKV = tab.BBGKranken(vj, f.BBGLaendergruppeKV);
    const float bbgPV = tab.BBGPflege(vj, f.BBGLaendergruppeKV);
    const float bbgRV = tab.BBGRente(vj, f.BBGLaendergruppeRV, f.KnappschaftVersichert);
    const float bbgAV = tab.BBGArbeitslos(vj, f.BBGLaendergruppeRV);
    const float kvVorjahr = f.VorjahresKVSatz[0];
    // After code 106 the previous-year health rate gains 1.8, the employee's special contribution
    // as a half argument; the liable amount uses kvVorjahr without it.
    const float kvSatz = f.Jahrescode <= 106 ? kvVorjahr : kvVorjahr + 1.8f;
    // The sign of the current parameter rate keeps the previous-year table rate only for a branch
    // the employee is liable in now.
    const float rvSatz = static_cast<float>(Sgn(par.RVSatz)) * tab.RVSatz(vj);
    const float avSatz = static_cast<float>(Sgn(par.AVSatz)) * tab.AVSatz(vj);
    float pvSatz = 0;
    // From code 106 the previous-year care rate also carries twice the employee's surcharge when
    // PVZuschlagAnwenden is set.
    if (f.Jahrescode > 105) {
      pvSatz = (2 * static_cast<float>(l.PVZuschlagAnwenden) * f.PVZuschlagAN + tab.PVSatz(vj)) *
                   static_cast<float>(Sgn(par.PVSatz)) +
               static_cast<float>(f.PVSachsen - 1);
    } else {
      pvSatz = static_cast<float>(Sgn(par.PVSatz)) * tab.PVSatz(vj) + static_cast<float>(f.PVSachsen - 1);
    }
    double ergebnis[7] = {
        fKV * beitrag(kvSatz, bbgKV, f.SVBruttoBisherKV),
        beitrag(rvSatz, bbgRV, f.SVBruttoBisherRV),
        beitrag(avSatz, bbgAV, f.SVBruttoBisherAV),
        fKV * beitrag(pvSatz, bbgPV, f.SVBruttoBisherKV),
        fKV * pflichtig(kvVorjahr, bbgKV, f.SVBruttoBisherKV),
        pflichtig(rvSatz, bbgRV, f.SVBruttoBisherRV),
        pflichtig(avSatz, bbgAV, f.SVBruttoBisherAV),
    };
    if (dmVorjahr) {
      // All seven results go back through the DM text, divided by the rate.
      for (double& wert : ergebnis) wert = static_cast<double>(StandardText(wert / kurs));
    }
    l.EinmalKrankenbeitragAN = static_cast<float>(ergebnis[0]);
    l.EinmalRentenbeitragAN = static_cast<float>(ergebnis[1]);
    l.EinmalArbeitslosenbeitragAN = static_cast<float>(ergebnis[2]);
    l.EinmalPflegebeitragAN = static_cast<float>(ergebnis[3]);
    l.EinmalSVPflichtKV = static_cast<float>(ergebnis[4]);
    l.EinmalSVPflichtRV = static_cast<float>(ergebnis[5]);
    l.EinmalSVPflichtAV = static_cast<float>(ergebnis[6]);
  }

  // A zero current rate clears the one-off part, under the March clause as well.
  if (f.KVSatz == 0) l.EinmalKrankenbeitragAN = 0;
  if (par.PVSatz == 0) l.EinmalPflegebeitragAN = 0;
  // Added onto the monthly values, so this must run once per run after BeitraegeANBerechnen has
  // set them afresh; a second call would add the payment twice.
  l.KrankenbeitragAN += l.EinmalKrankenbeitragAN;
  l.RentenbeitragAN += l.EinmalRentenbeitragAN;
  l.ArbeitslosenbeitragAN += l.EinmalArbeitslosenbeitragAN;
  l.PflegebeitragAN += l.EinmalPflegebeitragAN;
}

}  // namespace mv::engine
