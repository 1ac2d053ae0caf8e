/*
 * Turns one engine state into the text cells of the contribution overview. Employee taxes and
 * social-insurance shares are shown as a regular column (M), a one-off column (J) and their sum
 * (S); employer shares, levies and flat taxes are split the same way, with grand totals per
 * column. One-off amounts come from EinmalUebersicht and a few employer fields, and each regular
 * amount is the engine total minus its one-off part. All amounts are formatted with the case's
 * year code and currency-sign setting.
 */
#include "calculator/comparisons/beitragsuebersicht.h"

#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::rechner {

Beitragsuebersicht BeitragsUebersichtFuellen(const engine::LohnZustand& z) {
  const engine::LohnLaufwerte& l = z.lauf;
  const rules::Waehrungsanzeige anzeige{z.fall.Jahrescode, z.fall.EURStattZeichen};
  // Two formatters because engine values are double or float; gf widens the float first so both
  // reach the same BetragMitWaehrung overload.
  const auto g = [&](double x) { return rules::BetragMitWaehrung(x, anzeige); };
  const auto gf = [&](float x) { return rules::BetragMitWaehrung(static_cast<double>(x), anzeige); };
  const auto d = [](float x) { return static_cast<double>(x); };
  Beitragsuebersicht u;

  // Engine values under the overview's names.
  const double lst = l.LohnsteuerWert, soli = l.SoliWert, kist = l.KirchensteuerWert;
  const float pauschAN = l.DVPauschsteuerAN;
  const float pauschANLaufend = l.ANPauschalsteuerVerzicht;  // salary waiver: all on the regular pay
  const float pauschANEinmal = l.ANPauschalsteuerMonat;
  const float kvAN = l.ANAnteilKV, rvAN = l.ANAnteilRV, avAN = l.ANAnteilAV, pvAN = l.ANAnteilPV;
  const float svAN = l.ANAnteilSumme;
  // Layout used here: indices 0-2 are the one-off taxes, 3-6 the employee one-off contributions,
  // 7-8 the employer one-off pension and unemployment parts.
  const std::array<float, 9>& e = l.EinmalUebersicht;
  const float lstE = e[0], soliE = e[1], kistE = e[2];
  const float kvEAN = e[3], rvEAN = e[4], avEAN = e[5], pvEAN = e[6];
  const float kvAG = l.AGAnteilKV, rvAG = l.AGAnteilRV, avAG = l.AGAnteilAV, pvAG = l.AGAnteilPV;
  const float svAG = l.AGAnteilSumme;
  const float kvEAG = l.AGEinmalKV, rvEAG = e[7], avEAG = e[8], pvEAG = l.AGEinmalPV;
  // These separately computed one-off parts enter only the minijob employer total below.
  const float rvEAGBerechnet = l.AGEinmalRV, avEAGBerechnet = l.AGEinmalAV;
  const float agPausch = l.AGPauschalsteuer, agPauschE = l.AGPauschalsteuerEinmal;
  const double laz = l.LAZArbeitgeberSV;
  const double u1 = l.UmlageU1Betrag, u1E = l.UmlageU1Einmal, u2 = l.UmlageU2Betrag, u2E = l.UmlageU2Einmal;
  const double bg = l.BGBetrag, bgE = l.BGEinmal, ins = l.InsolvenzUmlageBetrag, insE = l.InsolvenzUmlageEinmal;
  const float kammer = l.KammerbeitragBetrag, kammerE = l.KammerbeitragEinmal;
  const float svEAN = kvEAN + rvEAN + avEAN + pvEAN;
  const float svEAG = kvEAG + rvEAG + avEAG + pvEAG;
  const double umlagenM = u1 + u2 + bg + ins;
  const double umlagenJ = u1E + u2E + bgE + insE;

  // Employee, column M.
  const double steuerM = (lst - d(lstE)) + (soli - d(soliE)) + (kist - d(kistE)) + d(pauschANLaufend);
  u.MAN = {g(lst - d(lstE)), g(soli - d(soliE)), g(kist - d(kistE)), g(steuerM), gf(kvAN - kvEAN), gf(rvAN - rvEAN),
           gf(avAN - avEAN), gf(pvAN - pvEAN), gf(svAN - svEAN), gf(pauschANLaufend), gf(kammer - kammerE)};
  u.UebersichtANLaufend = static_cast<float>(steuerM + d(svAN - svEAN));
  // Column J.
  const float steuerJ = lstE + soliE + kistE + pauschANEinmal;
  u.JAN = {gf(lstE), gf(soliE), gf(kistE), gf(steuerJ), gf(kvEAN), gf(rvEAN), gf(avEAN), gf(pvEAN), gf(svEAN),
           gf(pauschANEinmal), gf(kammerE)};
  u.UebersichtANEinmal = steuerJ + svEAN;
  u.UebersichtANSVEinmal = svEAN;
  // Column S.
  u.SAN = {g(lst), g(soli), g(kist), g(lst + soli + kist + d(pauschAN)), gf(kvAN), gf(rvAN), gf(avAN), gf(pvAN),
           gf(svAN), gf(pauschAN), gf(kammer)};
  // Copies the five social-insurance cells of column M (health, pension, unemployment, care, sum)
  // into UebersichtTexte 12 to 16.
  for (std::size_t i = 0; i < 5; ++i) u.UebersichtTexte[12 + i] = u.MAN[4 + i];

  // Employer.
  u.MAG = {gf(kvAG - kvEAG), gf(rvAG - rvEAG), gf(avAG - avEAG), gf(pvAG - pvEAG),
           gf((kvAG - kvEAG) + (rvAG - rvEAG) + (avAG - avEAG) + (pvAG - pvEAG)), g(d(agPausch) + laz), g(u1), g(u2),
           g(bg), g(ins)};
  // A case counts as minijob when its contribution-liable gross stays below GeringGrenze, compared
  // in float.
  const bool minijob = z.parameter.GeringGrenze > static_cast<float>(l.SVPflichtBrutto.toDouble());
  // The minijob total uses regular contributions minus the computed one-off pension and
  // unemployment parts and leaves out the one-off flat tax.
  if (minijob)
    u.ALLM = g(d(agPausch) + umlagenM + laz + d(kvAG - kvEAG) + d(rvAG - rvEAGBerechnet) + d(avAG - avEAGBerechnet) +
               d(pvAG - pvEAG));
  else
    u.ALLM = g(umlagenM + d(agPausch) + d(agPauschE) + d(svAG) + laz);
  u.JAG = {gf(kvEAG), gf(rvEAG), gf(avEAG), gf(pvEAG), gf(svEAG), gf(agPauschE), g(u1E), g(u2E), g(bgE), g(insE)};
  u.ALLJ = g(d(agPauschE) + umlagenJ + d(svEAG));
  // Cells 0 to 4 hold one-off employee plus employer contributions per branch and their sum.
  u.UebersichtTexte[0] = gf(kvEAN + kvEAG);
  u.UebersichtTexte[1] = gf(rvEAG + rvEAN);
  u.UebersichtTexte[2] = gf(avEAG + avEAN);
  u.UebersichtTexte[3] = gf(pvEAG + pvEAN);
  u.UebersichtTexte[4] = gf(svEAG + svEAN);
  u.SAG = {gf(kvAG), gf(rvAG), gf(avAG), gf(pvAG), gf(svAG), gf(agPausch + agPauschE), g(u1E + u1), g(u2E + u2),
           g(bgE + bg), g(insE + ins)};
  u.ALLS = g(d(svAG) + d(agPauschE) + laz + d(agPausch) + umlagenM + umlagenJ);
  // The Gigant cells use plain "Fixed" formatting without a currency sign.
  const auto fest = [](float x) { return vb::Format(static_cast<double>(x), "Fixed"); };
  u.Gigant = {fest(kvAG + kvAN), fest(rvAG + rvAN), fest(avAG + avAN), fest(pvAG + pvAN), fest(svAG + svAN)};
  u.UebersichtTexte[5] = gf(kvAG + kvEAN);
  u.UebersichtTexte[6] = gf(rvAG + rvEAN);
  u.UebersichtTexte[7] = gf(avAG + avEAN);
  u.UebersichtTexte[8] = gf(pvAG + pvEAN);
  u.UebersichtTexte[9] = gf(svAG + svEAN);
  u.UebersichtTexte[10] = g(d(agPauschE) + umlagenJ + d(svEAG) + d(svEAN));
  u.UebersichtTexte[11] = g(d(agPausch) + umlagenM + d(agPauschE) + d(svAG) + d(svEAN));
  return u;
}

}  // namespace mv::rechner
