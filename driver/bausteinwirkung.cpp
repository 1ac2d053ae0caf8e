#include "driver/bausteinwirkung.h"

#include <algorithm>
#include <string_view>

namespace mv::driver {

namespace {

using vb::CCur;

Currency Geld(float wert) { return CCur(static_cast<double>(wert)); }
float Single(Currency wert) { return static_cast<float>(wert.toDouble()); }
Currency Hoechstens(Currency a, Currency b) { return std::min(a, b); }
Currency NichtNegativ(Currency a) { return std::max(a, Currency()); }

Currency ZuschlaegeSteuerpflichtig(const fall::FallZustand& f) {
  return f.ZuschlagSteuerpflichtig[0] + f.ZuschlagSteuerpflichtig[1];
}
Currency ZuschlaegeSteuerfrei(const fall::FallZustand& f) { return f.ZuschlagSteuerfrei[0] + f.ZuschlagSteuerfrei[1]; }
Currency ZuschlaegePauschal(const fall::FallZustand& f) { return f.ZuschlagPauschal[0] + f.ZuschlagPauschal[1]; }

// The bKV premium settled as a tax-free benefit in kind: in the gross,
// tax-free and free of social insurance.
Currency BKVSachbezug(const fall::FallZustand& f) {
  return f.BKVVerrechnungsArt == 2 ? f.BKVAGBeitrag * f.BKVAktiv : Currency();
}

}  // namespace

Currency UmwandlungSVpflichtigBerechnen(const TreiberEingaben& e) {
  if (e.fall.EingabeJahrMonat[0] <= 121) return {};
  const fall::Einstellungen& s = e.einstellungen;
  const fall::BausteinZustand& b = e.bausteine;
  return b.VerPflFreiGeld * (1 - s.VerpflMehrZus) + b.Handykosten * (1 - s.HandyZus);
}

Currency SVFreiGrenzeBAVBerechnen(const TreiberEingaben& e, const rules::SVTabellen& tabellen) {
  const float bbg = tabellen.BBGRente(e.fall.EingabeJahrMonat[0], 0, e.fall.KnappschaftVersichert != 0 ? 1 : 0);
  return CCur(static_cast<double>(bbg) * 0.04);
}

Laufwerte LaufwerteBerechnen(const TreiberEingaben& e, const rules::SVTabellen& tabellen) {
  const fall::FallZustand& f = e.fall;
  Laufwerte w;
  w.UmwandlungSVpflichtig = UmwandlungSVpflichtigBerechnen(e);
  w.SVFreiGrenzeBAV = SVFreiGrenzeBAVBerechnen(e, tabellen);
  switch (f.BAValtWeg) {
    case 0:  // direct insurance flat-taxed under § 40b EStG: the engine taxes it
      w.BAValtSVfrei = f.BAValtAGZuschuss;
      w.DVBeitrag = Single(f.BAValtGesamt);
      w.DVSchalterSetzen = true;
      w.DVNeuesRecht = 0;
      w.DVBegrenzungAn = 1;
      w.DVSchalter1 = f.PauschsteuerDurchAN[0];
      break;
    case 1:
    case 2:
    case 3:  // § 3 Nr. 63 EStG: tax-free up to 4 % plus the additional amount
      w.BAValtSteuerfrei = Hoechstens(f.BAValtGesamt, w.SVFreiGrenzeBAV + Geld(f.ZusatzSteuerfreiMonat));
      w.BAValtSVfrei = Hoechstens(f.BAValtGesamt, w.SVFreiGrenzeBAV);
      w.DVSchalterSetzen = false;
      break;
    case 4:  // support fund: wholly tax-free, SV-free within the limit plus the subsidy
      w.BAValtSteuerfrei = f.BAValtGesamt;
      w.BAValtSVfrei = Hoechstens(f.BAValtGesamt, w.SVFreiGrenzeBAV + f.BAValtAGZuschuss);
      break;
    default:
      break;
  }
  return w;
}

Currency GesamtbruttoVorher(const TreiberEingaben& e) {
  const fall::FallZustand& f = e.fall;
  return f.Basisentgelt + f.VWLAGAnteilEingabe + f.BAValtAGZuschuss + ZuschlaegeSteuerpflichtig(f) +
         ZuschlaegeSteuerfrei(f) + ZuschlaegePauschal(f);
}

Currency ZusatzBausteinSumme(const TreiberEingaben& e) {
  const fall::Einstellungen& s = e.einstellungen;
  const fall::BausteinZustand& b = e.bausteine;
  return b.WarenGutscheinWert * s.WarenZus + b.GaragenBetrag * s.GarageZus + b.Kinderbetreuung * s.KiBetreuZus +
         b.WerkzeugBetrag * s.WerkzeugZus + b.Handykosten * s.HandyZus + b.Internetpauschale * s.InternetZus +
         b.Entfernungsgeld * s.EntfernZus + b.SonstBausteinBetrag * s.WerbeZus + b.HaushaltBetrag * s.StromZus +
         b.EssenScheckUmwandlung * s.EssenSachZus + (b.Esspauschumw + b.EssenPauschANAnteil) * s.EssenPauZus +
         (b.VerPflFreiGeld + b.VerPflPauGeld) * s.VerpflMehrZus;
}

Currency GesamtbruttoNachher(const TreiberEingaben& e) {
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  const fall::Einstellungen& s = e.einstellungen;
  // Step 1: the pay, the employer's VWL share unless it moves into the BAV,
  // the new BAV's employer part and the supplements.
  Currency brutto = f.Basisentgelt + f.VWLAGAnteilEingabe * (1 - e.fall.VWLInBAV) + b.BAVAGBetrag + f.BAValtAGZuschuss +
                    ZuschlaegeSteuerpflichtig(f) + ZuschlaegeSteuerfrei(f) + ZuschlaegePauschal(f);
  // Step 2: taxable benefits and pay changes, less the converted pay.
  const Currency bkv = e.fall.BKVVerrechnungsArt == 1 ? Currency() : e.fall.BKVAGBeitrag * e.fall.BKVAktiv;
  brutto += b.EssSachbezANSach * (b.EssenScheckAktiv * s.EssenSachZus) + bkv + b.KTGAGAnteil * b.KTGAktiv +
            b.ALVAGAnteil * b.ALVAktiv + b.Lohnerhoehung - b.BausteinSumme - b.ProzBarlohnminderung -
            b.FixBarlohnminderung;
  // Step 3: the modules paid on top come back in (`BausteinSumme` holds all twelve).
  return brutto + ZusatzBausteinSumme(e);
}

Currency GesamtbruttoMonat(const TreiberEingaben& e, const Passwerte& pass, bool mitBausteinen) {
  Currency brutto = pass.GesamtbruttoLauf + Geld(e.fall.GeldwerterVorteilEingabe);
  if (!mitBausteinen) return brutto;
  const fall::BausteinZustand& b = e.bausteine;
  // `BausteinSumme` holds every module's amount once, whichever way it is
  // financed; the pass gross holds none of them.
  brutto += b.BausteinSumme;
  if (std::string_view(e.cafe.SonstBauTxt).starts_with("Werb")) brutto -= b.SonstBausteinBetrag;
  return brutto;
}

Currency BAVneuSVfreiBerechnen(const TreiberEingaben& e, const Laufwerte& w) {
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  const Currency n = b.BAVANBetrag + b.BAVAGBetrag;
  const Currency g = w.SVFreiGrenzeBAV;
  const Currency a = f.BAValtGesamt;
  // An existing § 3 Nr. 63 BAV shares the limit with a new one of that group,
  // an existing support fund with a new support fund.
  const bool neueUnterstuetzungskasse = e.programm.BAVDurchfuehrungsweg == 3;
  switch (f.BAValtWeg) {
    case 0:
      return neueUnterstuetzungskasse ? Hoechstens(n, g + b.BAVAGBetrag) : Hoechstens(n, g);
    case 1:
    case 2:
    case 3:
      return neueUnterstuetzungskasse ? Hoechstens(n, g + b.BAVAGBetrag)
                                      : NichtNegativ(Hoechstens(n + a, g) - w.BAValtSVfrei);
    case 4:
      return neueUnterstuetzungskasse
                 ? NichtNegativ(Hoechstens(n + a, g + b.BAVAGBetrag + f.BAValtAGZuschuss) - w.BAValtSVfrei)
                 : Hoechstens(n, g);
    default:  // no existing BAV
      return neueUnterstuetzungskasse ? Hoechstens(n + a, g + f.BAValtAGZuschuss + b.BAVAGBetrag)
                                      : Hoechstens(n + a, g);
  }
}

Passwerte PassVorherWerte(const TreiberEingaben& e, const Laufwerte& w) {
  const fall::FallZustand& f = e.fall;
  Passwerte p;
  p.GesamtbruttoLauf = GesamtbruttoVorher(e);
  p.SteuerfreiAnteil = Single(w.BAValtSteuerfrei + ZuschlaegeSteuerfrei(f) + ZuschlaegePauschal(f));
  // `UmwandlungSVpflichtig` belongs to the modules: never part of this pass.
  p.SVBrutto = Single(Geld(f.GeldwerterVorteilEingabe) + p.GesamtbruttoLauf - w.BAValtSVfrei -
                      ZuschlaegeSteuerfrei(f) - ZuschlaegePauschal(f));
  p.KVZusatzbeitrag = f.KVZusatzbeitrag;
  p.BAValtSteuerfrei = w.BAValtSteuerfrei;
  p.BAValtSVfrei = w.BAValtSVfrei;
  p.DVBeitrag = w.DVBeitrag;
  return p;
}

Passwerte PassNachherWerte(const TreiberEingaben& e, const Laufwerte& w) {
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  Passwerte p;
  p.GesamtbruttoLauf = GesamtbruttoNachher(e);
  const float steuerfrei = Single(w.BAValtSteuerfrei + ZuschlaegeSteuerfrei(f) + ZuschlaegePauschal(f) + BKVSachbezug(f));
  // The whole new BAV and the employee's value-account payment are tax-free.
  p.SteuerfreiAnteil = Single(Geld(steuerfrei) + b.WertkontoAN + b.BAVANBetrag + b.BAVAGBetrag);
  p.BAVneuSVfrei = BAVneuSVfreiBerechnen(e, w);
  p.SVBrutto = Single(w.UmwandlungSVpflichtig + Geld(f.GeldwerterVorteilEingabe) + p.GesamtbruttoLauf -
                      w.BAValtSVfrei - p.BAVneuSVfrei - ZuschlaegeSteuerfrei(f) - ZuschlaegePauschal(f) -
                      b.WertkontoAN - BKVSachbezug(f));
  p.KVZusatzbeitrag = KVZusatzbeitragNachher(e);
  p.BAValtSteuerfrei = w.BAValtSteuerfrei;
  p.BAValtSVfrei = w.BAValtSVfrei;
  p.DVBeitrag = w.DVBeitrag;
  return p;
}

float KVZusatzbeitragNachher(const TreiberEingaben& e) {
  return e.fall.GKVZusatzNeuJa == 1 ? e.fall.GKVZusatzNeu : e.fall.KVZusatzbeitragAktuell;
}

}  // namespace mv::driver
