/*
 * Computes the employer side of a month's payroll from the employee contributions already in the
 * run state. ArbeitgeberkostenBerechnen first derives the employer rate arguments. It then
 * computes the health, care, pension and unemployment shares on the regular pay and on a one-off
 * payment, lets the mini-job rules overwrite them and sums them. It fills the one-off overview
 * either from its own results or, in bracket mode, from the numbers left in the view, and ends
 * with the levies, accident insurance and flat taxes. It reads the employee amounts, zone bases
 * and zone employer shares that the employee-side calculation writes, so that calculation must run
 * first. AbgabenUebersichtZeigen switches into bracket mode on a right click and reruns the whole
 * calculation.
 */
#include "engine/lauf_arbeitgeber.h"

#include "engine/einmal_grenzen.h"
#include "engine/lauf_beitraege.h"
#include "engine/lauf_zahlen.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::engine {

namespace {

using rules::HalberBeitrag;

// True from month abMonat of year abJahr on; a later year counts whatever the month, so Ab(123, 1,
// 122, 10) is true and Ab(122, 9, 122, 10) is false.
bool Ab(int jahrescode, int rechenMonat, int abJahr, int abMonat) {
  return jahrescode > abJahr || (jahrescode == abJahr && rechenMonat >= abMonat);
}

// Compares as double with the limit included: pay exactly at the limit counts as not above it.
bool NichtUeber(Currency betrag, float grenze) { return betrag.toDouble() <= static_cast<double>(grenze); }

// Sign as -1, 0 or 1; used to switch a rate on or off by whether another rate is set.
float Sgn(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }

// Pensioners past 64 pay no unemployment contribution, and 2017 to 2021 the
// employer's share on them was suspended as well (§ 346 Abs. 3 SGB III).
bool OhneAGArbeitslosenanteil(const LohnFall& f) {
  return f.Alter64Erreicht == 1 && f.AltersrentenBezug == 1 && f.Jahrescode >= 117 && f.Jahrescode <= 121;
}

// The flat-taxed direct-insurance contribution paid out of a one-off payment.
float DVAusEinmalzahlung(const LohnZustand& z) {
  // DVSchalter[0] 0 takes the whole DVBeitragPauschal off the payment and 1 takes nothing; any
  // other value scales it linearly.
  return static_cast<float>(1 - z.fall.DVSchalter[0]) * z.lauf.DVBeitragPauschal;
}

// Employer transition-zone shares from October 2022 replace the regular ones
// when the unreduced pay lies in the zone (upper limit included).
bool GleitzonenanteileAnwenden(const LohnZustand& z) {
  const auto& f = z.fall;
  const auto& l = z.lauf;
  // The lower bound is strict and the upper one inclusive: pay exactly at GeringGrenze is outside
  // the zone, pay exactly at Gleitzonengrenze is inside. The test uses SVBruttoUngemindert, which
  // the employee side sets to the unreduced liable pay.
  return Ab(f.Jahrescode, f.RechenMonat, 122, 10) &&
         static_cast<double>(z.parameter.GeringGrenze) < l.SVBruttoUngemindert.toDouble() &&
         NichtUeber(l.SVBruttoUngemindert, l.Gleitzonengrenze) && f.GleitzoneAnwenden != 0;
}

void MinijobAnteile(LohnZustand& z, Currency lohn) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const int art = f.MinijobAbgabenart;
  // Codes outside 0..5 leave every share as the regular calculation above set it.
  if (art < 0 || art > 5) return;

  // Flat employer contributions (§ 172 Abs. 3 SGB VI, § 249b SGB V) as rate
  // arguments of the half contribution: to March 2003 12 % and 10 %, to June
  // 2006 12 % and 11 %, then 15 % and 13 %.
  float pauschalRV = 24;
  float pauschalKV = 20;
  if (Ab(f.Jahrescode, f.RechenMonat, 103, 4)) pauschalKV = 22;
  if (Ab(f.Jahrescode, f.RechenMonat, 106, 7)) {
    pauschalRV = 30;
    pauschalKV = 26;
  }
  // Mini-job employees pay no health, care or unemployment share. They pay a pension share only
  // when MinijobSchalter[0] is nonzero, and then only the top-up between the full pension rate and
  // the employer's flat rate.
  auto aufstockung = [&] {
    l.ANAnteilAV = l.ANAnteilKV = l.ANAnteilPV = 0;
    l.ANAnteilRV = f.MinijobSchalter[0] == 0
                       ? 0.0f
                       : static_cast<float>(MinijobAufstockungANAnteil(lohn, par.RVSatz, f.Jahrescode, f.RechenMonat, art));
  };
  switch (art) {
    case 0:
      aufstockung();
      l.AGAnteilRV = static_cast<float>(HalberBeitrag(lohn, par.BBGRente, pauschalRV));
      l.AGAnteilKV = static_cast<float>(HalberBeitrag(lohn, par.BBGKranken, pauschalKV));
      l.AGAnteilAV = l.AGAnteilPV = 0;
      break;
    case 1:
      aufstockung();
      l.AGAnteilRV = static_cast<float>(HalberBeitrag(lohn, par.BBGRente, pauschalRV));
      l.AGAnteilKV = l.AGAnteilAV = l.AGAnteilPV = 0;
      break;
    // Code 2 keeps the regular shares computed above and only clears both unemployment shares.
    case 2:
      l.ANAnteilAV = 0;
      l.AGAnteilAV = 0;
      break;
    case 3: {
      // Low earner: the employer bears both halves of every branch.
      l.ANAnteilKV = l.ANAnteilRV = l.ANAnteilAV = l.ANAnteilPV = 0;
      // A member with k 1 adds the miners' extra rate once to the full rate that the doubled half
      // contribution charges.
      const int k = f.KnappschaftVersichert;
      l.AGAnteilRV = static_cast<float>(
          2 * HalberBeitrag(lohn, par.BBGRente, par.RVSatz + static_cast<float>(k) * par.KnappschaftZusatzSatz));
      l.AGAnteilAV = static_cast<float>(2 * HalberBeitrag(lohn, par.BBGArbeitslos, par.AVSatz));
      // From July 2005 the health rate argument is raised by 0.9 before doubling, so the employer
      // carries that part too.
      const float kv = Ab(f.Jahrescode, f.RechenMonat, 105, 7)
                           ? static_cast<float>(static_cast<double>(f.KVSatz) + 0.9)
                           : f.KVSatz;
      l.AGAnteilKV = static_cast<float>(2 * HalberBeitrag(lohn, par.BBGKranken, kv));
      l.AGAnteilPV = static_cast<float>(2 * HalberBeitrag(lohn, par.BBGPflege, par.PVSatz));
      break;
    }
    // Code 4 clears every share, including the one-off pension and unemployment shares that the
    // overview reads later.
    case 4:
      l.ANAnteilKV = l.ANAnteilRV = l.ANAnteilAV = l.ANAnteilPV = 0;
      l.AGAnteilKV = l.AGAnteilRV = l.AGAnteilAV = l.AGAnteilPV = 0;
      l.AGEinmalRV = l.AGEinmalAV = 0;
      break;
    case 5:
      // Private household: 5 % each for pension and health (§ 172 Abs. 3a SGB VI).
      aufstockung();
      l.AGAnteilRV = static_cast<float>(HalberBeitrag(lohn, par.BBGRente, 10));
      l.AGAnteilKV = static_cast<float>(HalberBeitrag(lohn, par.BBGKranken, 10));
      l.AGAnteilAV = l.AGAnteilPV = 0;
      break;
    default:
      break;
  }
}

void EinmalUebersichtNormal(LohnZustand& z, Currency lohn) {
  const auto& f = z.fall;
  auto& l = z.lauf;
  const auto& a = z.ansicht;
  // The taxes on the payment show for any nonzero payment, the insolvency levy below only for a
  // positive one.
  const bool mitZahlung = f.EinmalzahlungMonat != 0;
  l.EinmalUebersicht[0] = mitZahlung ? l.EinmalLohnsteuer : 0.0f;
  l.EinmalUebersicht[1] = mitZahlung ? l.EinmalSoli : 0.0f;
  l.EinmalUebersicht[2] = mitZahlung ? l.EinmalKirchensteuer : 0.0f;
  // Slots 3 to 6 take EinmalWert[4..7], the employee's health, pension, unemployment and care
  // contributions on the payment as EinmalFelderZeigen fills them.
  for (int i = 3; i <= 6; ++i) l.EinmalUebersicht[i] = static_cast<float>(a.EinmalWert[i + 1]);
  l.EinmalUebersicht[7] = l.AGEinmalRV;
  l.EinmalUebersicht[8] = OhneAGArbeitslosenanteil(f) ? 0.0f : l.AGEinmalAV;
  if (f.EinmalzahlungMonat > 0) {
    EinmalGrenzenEingaben e;
    // The levy's base is the payment less the flat-taxed direct-insurance part. Its rate is passed
    // doubled, as step 14 passes the monthly levy rate to HalberBeitrag, and the pension ceiling
    // bounds it.
    e.Einmalbetrag = f.EinmalzahlungMonat - DVAusEinmalzahlung(z);
    e.Monatsentgelt = lohn;
    e.Satz = 2 * f.InsolvenzUmlageSatz;
    e.Grenze = z.parameter.BBGRente;
    e.Monat = f.RechenMonat;
    e.Variante = f.EinmalzahlungVariante;
    e.SVTage = f.SVTageBisher;
    e.BisherPflichtig = f.SVBruttoBisherRV;
    l.InsolvenzUmlageEinmal = EinmalBeitragBerechnen(e);
  } else {
    l.InsolvenzUmlageEinmal = 0;
  }
  // U1 and U2 are not charged on one-off payments (§ 7 Abs. 2 AAG).
  l.UmlageU1Einmal = l.UmlageU2Einmal = 0;
  // Accident insurance and chamber contribution on the payment are plain percentages of the whole
  // payment, with no ceiling; a negative payment gives negative amounts.
  l.BGEinmal = static_cast<double>(f.EinmalzahlungMonat) * f.BerufsgenossenschaftSatz / 100;
  l.KammerbeitragEinmal = f.KammerbeitragSatz * f.EinmalzahlungMonat / 100;
  // Also for a negative payment, which would otherwise keep an earlier run's shares.
  if (!(f.EinmalzahlungMonat > 0)) l.AGEinmalPV = l.AGEinmalKV = 0;
}

// Bracket mode: the panels show a net one-off search's result, and the
// liable pay of the month already contains the payment E.
void EinmalUebersichtKlammer(LohnZustand& z, Currency lohn) {
  const auto& f = z.fall;
  const auto& par = z.parameter;
  auto& l = z.lauf;
  const auto& a = z.ansicht;
  // E is the net search's payment in slot 0, and ohne is the month's liable pay without it.
  const double e = a.EinmalWert[0];
  const Currency ohne = lohn - vb::CCur(e);
  for (int i = 0; i <= 6; ++i) l.EinmalUebersicht[i] = static_cast<float>(a.EinmalWert[i + 1]);
  l.AGEinmalKV = static_cast<float>(a.EinmalWert[4]);
  // The care one-off share is the monthly employer care share less the half contribution on the
  // pay without E, at the same care rate argument step 6 uses.
  l.AGEinmalPV = static_cast<float>(
      static_cast<double>(l.AGAnteilPV) -
      HalberBeitrag(ohne, par.BBGPflege, par.PVSatz - static_cast<float>(f.PVSachsen) + 1));
  // A mini-job under the flat rules (MinijobSchalter[1] -1) at or below the limit shows no pension
  // or unemployment one-off share.
  if (NichtUeber(lohn, par.GeringGrenze) && f.MinijobSchalter[1] == -1) {
    l.EinmalUebersicht[7] = l.EinmalUebersicht[8] = 0;
  } else {
    // Each one-off share is the half contribution on the pay with E less the one on the pay
    // without it, so the ceiling is respected. With lohn 4000, E 1000, AGSatzRV 18.6 and both
    // below the ceiling: 372.00 - 279.00 = 93.00.
    l.EinmalUebersicht[7] = static_cast<float>(HalberBeitrag(lohn, par.BBGRente, l.AGSatzRV) -
                                               HalberBeitrag(ohne, par.BBGRente, l.AGSatzRV));
    l.EinmalUebersicht[8] = OhneAGArbeitslosenanteil(f)
                                ? 0.0f
                                : static_cast<float>(HalberBeitrag(lohn, par.BBGArbeitslos, l.AGSatzAV) -
                                                     HalberBeitrag(ohne, par.BBGArbeitslos, l.AGSatzAV));
  }
  l.UmlageU1Einmal = l.UmlageU2Einmal = 0;
  // Here the levy is the plain rate on E, not an amount bounded by the ceiling.
  l.InsolvenzUmlageEinmal = e * static_cast<double>(f.InsolvenzUmlageSatz) / 100;
  l.BGEinmal = e * f.BerufsgenossenschaftSatz / 100;
  l.KammerbeitragEinmal = static_cast<float>(e * static_cast<double>(f.KammerbeitragSatz) / 100);
}

}  // namespace

// Rates go by year only: codes 125 and later give 0.15, and unlisted earlier codes give 0. An
// exemption flag of 1 turns any rate into 0, and a flag of 0 keeps it.
float InsolvenzUmlageSatzDesJahres(int jahrescode, int insolvenzumlageBefreit) {
  double satz = 0;
  switch (jahrescode) {
    case 109: satz = 0.1; break;
    case 110: satz = 0.41; break;
    case 112: satz = 0.04; break;
    case 113:
    case 114:
    case 115: satz = 0.15; break;
    case 116: satz = 0.12; break;
    case 117: satz = 0.09; break;
    case 118:
    case 119:
    case 120: satz = 0.06; break;
    case 121: satz = 0.12; break;
    case 122: satz = 0.09; break;
    case 123:
    case 124: satz = 0.06; break;
    default: satz = jahrescode >= 125 ? 0.15 : 0.0; break;
  }
  return static_cast<float>(satz * (1 - insolvenzumlageBefreit));
}

double MinijobAufstockungANAnteil(Currency entgelt, float rvSatz, int jahrescode, int rechenMonat,
                                  int minijobAbgabenart) {
  // p is the employer's flat pension rate in percent: 5 for a private household, otherwise 12, or
  // 15 from July 2006.
  double p = minijobAbgabenart == 5 ? 5 : (Ab(jahrescode, rechenMonat, 106, 7) ? 15 : 12);
  auto gerundet = [](double x) { return FormatGerundet(x, 2); };
  const double lohn = entgelt.toDouble();
  // Before code 102, mindest is rvSatz percent of the 300 minimum base. With rvSatz 19.1 and pay
  // 200 the employee owes 57.30 less 24.00 (p 12 % of 200), that is 33.30. Above 300 he owes the
  // rate difference, for example 400 × 7.1 % = 28.40.
  if (jahrescode < 102) {
    // Minimum base 300 DM; below r % of it the employee owes nothing.
    const float mindest = 3 * rvSatz;
    if (!(entgelt > vb::CCur(static_cast<double>(mindest)))) return 0;
    if (entgelt > Currency::fromWhole(300)) return gerundet(lohn * (static_cast<double>(rvSatz) - p) / 100);
    return static_cast<double>(mindest) - gerundet(lohn * p / 100);
  }
  // From code 102 the minimum base is 155, and 175 after code 112; mindest is rvSatz percent of it
  // and stays unrounded, for example 18.9 × 1.75 = 33.075.
  const double faktor = jahrescode <= 112 ? 1.55 : 1.75;
  const std::int64_t basis = jahrescode <= 112 ? 155 : 175;
  const double mindest = static_cast<double>(rvSatz) * faktor;
  // Only code 1 up to year code 112 drops the top-up when the pay does not exceed mindest.
  // Otherwise pay at or below the base owes mindest less the employer's flat part of the pay.
  if (jahrescode <= 112 && minijobAbgabenart == 1 && !(entgelt > vb::CCur(mindest))) return 0;
  if (entgelt > Currency::fromWhole(basis)) return gerundet(lohn * (static_cast<double>(rvSatz) - p) / 100);
  return mindest - gerundet(lohn * p / 100);
}

// Slot 0 holds the payment, slots 1 to 3 its taxes and slots 4 to 7 the employee's health,
// pension, unemployment and care contributions on it; the employer side reads them by these
// indices.
void EinmalFelderZeigen(LohnZustand& z) {
  const auto& f = z.fall;
  const auto& l = z.lauf;
  auto& a = z.ansicht;
  // Without a positive payment all eight panels are hidden and hold 0, so later readers of
  // EinmalWert see zeros and not an earlier run's values.
  if (!(f.EinmalzahlungMonat > 0)) {
    const std::string null = vb::Format(0.0, "Fixed");
    for (int i = 0; i < 8; ++i) {
      a.EinmalSichtbar[i] = false;
      a.Einmal[i] = null;
      a.EinmalWert[i] = 0;
    }
    return;
  }
  const double werte[8] = {f.EinmalzahlungMonat,    l.EinmalLohnsteuer,      l.EinmalSoli,
                           l.EinmalKirchensteuer,   l.EinmalKrankenbeitragAN, l.EinmalRentenbeitragAN,
                           l.EinmalArbeitslosenbeitragAN, l.EinmalPflegebeitragAN};
  for (int i = 0; i < 8; ++i) {
    a.EinmalSichtbar[i] = true;
    a.Einmal[i] = vb::Format(werte[i], "Fixed");
    a.EinmalWert[i] = FormatGerundet(werte[i], 2);
  }
  // Appended after EinmalWert[0] is set, so the marker never enters the number.
  a.Einmal[0] += " +";
}

// Must follow the employee-side calculation. It reads the employee contributions (already
// including their one-off parts), SVPflichtBrutto, SVBruttoUngemindert, the zone bases and shares,
// and z.tabellen. It writes InsolvenzUmlageSatz into z.fall and may refresh the private-insurance
// subsidies there.
void ArbeitgeberkostenBerechnen(LohnZustand& z) {
  auto& f = z.fall;
  const auto& par = z.parameter;
  const auto& tab = z.tabellen;
  auto& l = z.lauf;
  auto& a = z.ansicht;
  const int jc = f.Jahrescode;
  const int k = f.KnappschaftVersichert;
  const Currency lohn = l.SVPflichtBrutto;

  // 1. Insolvency levy rate of the year.
  f.InsolvenzUmlageSatz = InsolvenzUmlageSatzDesJahres(jc, f.InsolvenzumlageBefreit);

  // 2. The add-on rate is shared from 2019; an employee past 64 who is health-
  //    liable still costs the employer its pension and unemployment halves.
  const float zusatzfaktor = jc > 118 ? 1.0f : 0.0f;
  // This is 1 only when a health rate is set and the employee is past 64, and it brings the table
  // rates back in when a parameter rate is 0. Example: par.RVSatz 0, KVSatz 14.6 and
  // Alter64Erreicht 1 give AGSatzRV = tab.RVSatz(jc) plus the miners' part.
  const float alter64 = Sgn(f.KVSatz) * static_cast<float>(f.Alter64Erreicht);

  // 3.
  if (a.Einmal[0].empty()) a.Einmal[0].push_back('0');

  // 4. Employer rate arguments: half the general rate and the whole miners' extra rate.
  const float kz2 = static_cast<float>(2 * k);
  l.AGSatzRV = par.RVSatz + kz2 * par.KnappschaftZusatzSatz;
  if (par.RVSatz == 0) l.AGSatzRV += (tab.RVSatz(jc) + kz2 * tab.KnappschaftZusatzSatz(jc)) * alter64;
  // The previous-year arguments serve the March clause in step 8. They take the previous year's
  // table even when the current parameter rate is set, and become 0 with a zero parameter rate
  // unless alter64 is 1.
  l.AGSatzRVVorjahr = (tab.RVSatz(jc - 1) + kz2 * tab.KnappschaftZusatzSatz(jc - 1)) * (par.RVSatz != 0 ? 1.0f : alter64);
  l.AGSatzAV = par.AVSatz;
  if (par.AVSatz == 0) l.AGSatzAV += tab.AVSatz(jc) * alter64;
  l.AGSatzAVVorjahr = tab.AVSatz(jc - 1) * (par.AVSatz != 0 ? 1.0f : alter64);

  // 5. Employee values; a private subsidy above the premium shows no health or care share.
  l.ANAnteilRV = static_cast<float>(l.RentenbeitragAN);
  l.ANAnteilAV = static_cast<float>(l.ArbeitslosenbeitragAN);
  // A negative health contribution, meaning a subsidy above the premium, zeroes both the health
  // and the care share.
  if (l.KrankenbeitragAN >= 0) {
    l.ANAnteilKV = static_cast<float>(l.KrankenbeitragAN);
    l.ANAnteilPV = static_cast<float>(l.PflegebeitragAN);
  } else {
    l.ANAnteilKV = l.ANAnteilPV = 0;
  }

  // 6. Health and care on the regular pay.
  if (NichtUeber(lohn, par.BBGKranken) && f.ImmerIndividuell != 1) {
    l.AGAnteilKV = static_cast<float>(HalberBeitrag(lohn, par.BBGKranken, f.KVSatz + zusatzfaktor * f.KVZusatzSatz));
    l.AGAnteilPV = static_cast<float>(
        HalberBeitrag(lohn, par.BBGPflege, par.PVSatz - static_cast<float>(f.PVSachsen) + 1));
    if (GleitzonenanteileAnwenden(z)) {
      // The employee side computed these zone shares as the total on R less the employee's share.
      l.AGAnteilKV = static_cast<float>(l.GleitzoneAGAnteilKV.toDouble());
      l.AGAnteilPV = static_cast<float>(l.GleitzoneAGAnteilPV.toDouble());
    }
  } else {
    // The subsidies are refreshed first because the two lines below read them from z.fall.
    PKVZuschussAktualisieren(z);
    l.AGAnteilPV = f.ErstattungPflege;
    l.AGAnteilKV = f.ErstattungKranken;
  }

  const float dv = f.EinmalzahlungMonat > 0 ? DVAusEinmalzahlung(z) : 0.0f;
  const float zahlung = f.EinmalzahlungMonat - dv;
  // With ImmerIndividuell 1 the factor is 0, and the health and care one-off shares vanish.
  const double fKV = 1 - f.ImmerIndividuell;
  EinmalGrenzenEingaben e;
  e.Einmalbetrag = zahlung;
  e.Variante = f.EinmalzahlungVariante;
  e.SVTage = f.SVTageBisher;
  // Under the March clause the payment counts as December of the previous year, with no current
  // monthly pay.
  if (f.Maerzklausel == 0) {
    e.Monatsentgelt = lohn;
    e.Monat = f.RechenMonat;
  } else {
    e.Monatsentgelt = Currency();
    e.Monat = 12;
  }
  // Reuses e: only the rate, the ceiling and the prior liable pay change between calls.
  auto ebb = [&](float satz, float grenze, float bisher) {
    e.Satz = satz;
    e.Grenze = grenze;
    e.BisherPflichtig = bisher;
    return EinmalBeitragBerechnen(e);
  };

  // 7. Health and care on the one-off payment.
  if (f.EinmalzahlungMonat > 0) {
    float pvSatz = par.PVSatz - static_cast<float>(f.PVSachsen) + 1;
    float kvSatz = f.KVSatz + zusatzfaktor * f.KVZusatzSatz;
    float bbgPV = par.BBGPflege;
    float bbgKV = par.BBGKranken;
    if (f.Maerzklausel != 0) {
      pvSatz = Sgn(par.PVSatz) * tab.PVSatz(jc - 1);
      kvSatz = Sgn(f.KVSatz) * f.VorjahresKVSatz[0];
      bbgPV = tab.BBGPflege(jc - 1, f.Neuland);
      bbgKV = tab.BBGKranken(jc - 1, f.Neuland);
    }
    // The one-off shares are folded into the monthly care and health shares. Without a payment,
    // AGEinmalPV and AGEinmalKV are not written here.
    l.AGEinmalPV = static_cast<float>(fKV * ebb(pvSatz, bbgPV, f.SVBruttoBisherKV));
    l.AGAnteilPV += l.AGEinmalPV;
    l.AGEinmalKV = static_cast<float>(fKV * ebb(kvSatz, bbgKV, f.SVBruttoBisherKV));
    l.AGAnteilKV += l.AGEinmalKV;
  }

  // 8. Pension and unemployment on the one-off payment (0 without one).
  if (f.Maerzklausel == 0) {
    l.AGEinmalRV = static_cast<float>(ebb(l.AGSatzRV, par.BBGRente, f.SVBruttoBisherRV));
    l.AGEinmalAV = static_cast<float>(ebb(l.AGSatzAV, par.BBGArbeitslos, f.SVBruttoBisherAV));
  } else {
    // Previous-year ceilings of jc - 1 pair with the previous-year employer rate arguments from
    // step 4.
    l.AGEinmalRV = static_cast<float>(ebb(l.AGSatzRVVorjahr, tab.BBGRente(jc - 1, f.Neuland, k), f.SVBruttoBisherRV));
    l.AGEinmalAV = static_cast<float>(ebb(l.AGSatzAVVorjahr, tab.BBGArbeitslos(jc - 1, f.Neuland), f.SVBruttoBisherAV));
  }

  // 9. Pension and unemployment on the regular pay; pension payments carry none from 2005.
  const Currency basis = jc < 105 ? lohn : lohn - vb::CCur(static_cast<double>(f.Versorgungsbezuege));
  // The regular half contribution plus the one-off share. Inside the zone, from code 105, the zone
  // shares replace this whole sum.
  l.AGAnteilRV = static_cast<float>(HalberBeitrag(basis, par.BBGRente, l.AGSatzRV) + l.AGEinmalRV);
  l.AGAnteilAV = static_cast<float>(HalberBeitrag(basis, par.BBGArbeitslos, l.AGSatzAV) + l.AGEinmalAV);
  if (jc >= 105) {
    if (GleitzonenanteileAnwenden(z)) {
      l.AGAnteilRV = static_cast<float>(l.GleitzoneAGAnteilRV.toDouble());
      l.AGAnteilAV = static_cast<float>(l.GleitzoneAGAnteilAV.toDouble());
    }
    if (OhneAGArbeitslosenanteil(f)) l.AGAnteilAV = 0;
  }

  // 10. Mini-jobs and flat contributions.
  if (NichtUeber(lohn, par.GeringGrenze) && f.MinijobSchalter[1] != 0) MinijobAnteile(z, lohn);

  // 11. Sums.
  l.ANAnteilSumme = l.ANAnteilAV + l.ANAnteilRV + l.ANAnteilKV + l.ANAnteilPV;
  l.AGAnteilSumme = l.AGAnteilAV + l.AGAnteilRV + l.AGAnteilKV + l.AGAnteilPV;
  // With FreiKVBeitrag 0 the private subsidies are taken off the total; otherwise they stay in.
  l.AnteileGesamt = f.FreiKVBeitrag != 0 ? l.ANAnteilSumme + l.AGAnteilSumme
                                         : l.ANAnteilSumme + l.AGAnteilSumme - f.ErstattungPflege - f.ErstattungKranken;

  // 12. One-off values for the overview and the levies on the payment.
  if (f.DVGrenze[1] != -1) {
    EinmalUebersichtNormal(z, lohn);
  } else {
    EinmalUebersichtKlammer(z, lohn);
  }

  // 13.
  l.Gleitzonengrenze = GleitzonengrenzeBestimmen(jc, f.RechenMonat, f.GleitzoneAltAktiv);

  // 14. Levies U1, U2 and U3; inside the zone on the reduced base (the upper limit excluded).
  Currency umlagebasis = lohn;
  const bool zone = static_cast<double>(par.GeringGrenze) < lohn.toDouble() &&
                    lohn.toDouble() < static_cast<double>(l.Gleitzonengrenze) && f.GleitzoneAnwenden != 0 &&
                    Ab(jc, f.RechenMonat, 103, 4);
  // Inside the zone the levies use the reduced base GleitzoneBemessung. The exception is a
  // flat-rule mini-job with both switches at -1 before code 120. A short-term employment always
  // uses the full pay.
  if (zone && !(f.MinijobSchalter[0] == -1 && f.MinijobSchalter[1] == -1 && jc < 120)) {
    umlagebasis = l.GleitzoneBemessung;
  }
  if (f.KurzfristBeschaeftigt == 1) umlagebasis = lohn;
  // Rates are passed doubled, so each levy is its full rate on the base, bounded by the pension
  // ceiling.
  l.UmlageU1Betrag = HalberBeitrag(umlagebasis, par.BBGRente, static_cast<float>(2 * f.UmlageU1Satz));
  l.UmlageU2Betrag = HalberBeitrag(umlagebasis, par.BBGRente, static_cast<float>(2 * f.UmlageU2Satz));
  l.InsolvenzUmlageBetrag = HalberBeitrag(umlagebasis, par.BBGRente, 2 * f.InsolvenzUmlageSatz);

  // 15. Accident insurance, on the pay up to the yearly pay limit.
  const float bgMonat = f.BGGrenze / 12;
  float bgBasis = bgMonat;
  // Example: BGGrenze 60000 gives a monthly limit of 5000. If pay plus tax-free pension
  // contributions exceeds it, the limit is the base. Otherwise the base is the pay plus each
  // tax-free amount whose Nur flag is 0, plus the direct-insurance contribution when DVSchalter[0]
  // is 0 and DVBegrenzungAn is 1.
  if (!((lohn + vb::CCur(static_cast<double>(l.SteuerfreieBAVSumme))).toDouble() > static_cast<double>(bgMonat))) {
    Currency summe = lohn + vb::CCur(static_cast<double>(f.SteuerfreiAnteil)) +
                     vb::CCur(static_cast<double>((1 - f.NurSteuerfreiKasse) * f.SteuerFrei2Betrag)) +
                     vb::CCur(static_cast<double>((1 - f.NurSteuerfreiDV) * f.Steuerfrei3Betrag));
    if (f.DVSchalter[0] == 0 && f.DVBegrenzungAn == 1) summe += vb::CCur(static_cast<double>(f.DVBeitrag));
    bgBasis = static_cast<float>(summe.toDouble());
  }
  // vb::Int cuts the percent product to whole cents before dividing: base 3000.50 at 1.33 gives
  // 3990.665, cut to 3990, so 39.90.
  l.BGBetrag = vb::Int(static_cast<double>(bgBasis) * f.BerufsgenossenschaftSatz) / 100;

  // 16. Employer flat taxes.
  const int pss = par.PauschSteuerSatz;
  // The flat tax charges Steuerbrutto less the payment, with church tax and surcharge added as
  // percentages of it. The payment's own part goes to AGPauschalsteuerEinmal.
  if (pss == 25 || (NichtUeber(lohn, par.GeringGrenze) && f.MinijobSteuerart == 2 && f.MinijobSchalter[1] != 0)) {
    const double einmal = a.EinmalWert[0];
    const double faktor =
        static_cast<double>(1 + f.KirchensteuersatzPauschal / 100 + par.SoliSatz / 100);
    l.AGPauschalsteuer =
        static_cast<float>(((l.Steuerbrutto - vb::CCur(einmal)) * pss).toDouble() * faktor / 100);
    l.AGPauschalsteuerEinmal = static_cast<float>(einmal * pss * faktor / 100);
  } else if (f.DVSchalter[0] != 1 && f.EinmalzahlungMonat > 0) {
    l.AGPauschalsteuerEinmal = static_cast<float>(1 - f.DVSchalter[1]) * l.PauschsteuerDV;
    l.AGPauschalsteuer = 0;
  } else {
    l.AGPauschalsteuer = static_cast<float>(1 - f.DVSchalter[1]) * l.PauschsteuerDV;
    l.AGPauschalsteuerEinmal = 0;
  }
  // Added on top of whatever the branch above set, rounded to cents; Steuerbrutto 450 adds 9.00.
  if (NichtUeber(lohn, par.GeringGrenze) && Ab(jc, f.RechenMonat, 103, 4) && f.MinijobSchalter[1] != 0 &&
      f.MinijobSteuerart == 0) {
    // The 2 % flat tax of mini-jobs (§ 40a Abs. 2 EStG).
    l.AGPauschalsteuer = static_cast<float>(static_cast<double>(l.AGPauschalsteuer) +
                                            rules::Runden(l.Steuerbrutto.toDouble() * 0.02, 2));
  }

  // 17. The employee's flat taxes by the way the direct insurance is paid.
  if (f.DVSchalter[0] == 1) {
    l.ANPauschalsteuerVerzicht = l.DVPauschsteuerAN;
    l.ANPauschalsteuerMonat = 0;
  } else {
    l.ANPauschalsteuerMonat = l.DVPauschsteuerAN;
    l.ANPauschalsteuerVerzicht = 0;
  }
}

bool AbgabenUebersichtZeigen(LohnZustand& z, int maustaste) {
  // Any button other than 2 returns false and leaves the state untouched.
  if (maustaste != 2) return false;
  const auto& a = z.ansicht;
  // A caption that opens with '(' marks a bracketed net result. Bracket mode then stays set in
  // z.fall, because this function never clears it.
  if (a.EinmalSichtbar[0] && !a.Einmal[0].empty() && a.Einmal[0].front() == '(') z.fall.DVGrenze[1] = -1;
  ArbeitgeberkostenBerechnen(z);
  return true;
}

}  // namespace mv::engine
