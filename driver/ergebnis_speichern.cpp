#include "driver/ergebnis_speichern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "driver/bausteinwirkung.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::driver {

namespace {

using vb::CCur;
namespace Z = ErgebnisZeilen;

Currency Geld(float wert) { return CCur(static_cast<double>(wert)); }

// The amount a caption of `wert` shows; `wo` names the row or panel when it
// is no amount.
Currency Gezeigt(double wert, const std::string& wo) {
  try {
    return vb::ShownCents(wert);
  } catch (const std::overflow_error&) {
    throw Ablesefehler("Kein Geldbetrag " + wo + ": " + vb::DoubleText(wert));
  }
}

// The amount an engine panel shows (its number is the amount of its caption).
Currency Abgeschnitten(const engine::ErgebnisFeld& feld) { return Gezeigt(feld.Wert, "im Ergebnisfeld"); }

// Writes the rows of one column: each row's number is the amount its text
// shows, taken from the number itself; the text is made from it and never
// read back.
class Spalte {
 public:
  Spalte(Ergebnisspalte& spalte, const TreiberEingaben& e)
      : spalte_(spalte), anzeige_{e.fall.EingabeJahrMonat[0], e.regeln.EURStattZeichen} {}

  void Betrag(int zeile, Currency betrag) { Setzen(zeile, vb::ShownCents(betrag)); }
  // The program held these rows as Singles and formatted the float itself,
  // so they show the Single's decimal rounded, not the money rounded.
  void Single(int zeile, float betrag) { Setzen(zeile, Gezeigt(static_cast<double>(betrag), Wo(zeile))); }
  void Panel(int zeile, const engine::ErgebnisFeld& feld) { Setzen(zeile, Gezeigt(feld.Wert, Wo(zeile))); }
  Currency Wert(int zeile) const { return spalte_[static_cast<std::size_t>(zeile)].Betrag; }

 private:
  static std::string Wo(int zeile) { return "in Zeile " + std::to_string(zeile); }
  void Setzen(int zeile, Currency gezeigt) {
    Ergebniszelle& zelle = spalte_[static_cast<std::size_t>(zeile)];
    zelle.Text = rules::BetragMitWaehrung(gezeigt, anzeige_);
    zelle.Betrag = gezeigt;
  }

  Ergebnisspalte& spalte_;
  rules::Waehrungsanzeige anzeige_;
};

Currency Zuschlaege(const fall::FallZustand& f) {
  return f.ZuschlagSteuerpflichtig[0] + f.ZuschlagSteuerpflichtig[1] + f.ZuschlagPauschal[0] + f.ZuschlagPauschal[1] +
         f.ZuschlagSteuerfrei[0] + f.ZuschlagSteuerfrei[1];
}

// The taxable gross: the pass gross less its tax-free part and the flat-taxed
// direct insurance, plus the benefit in kind.
Currency Steuerbrutto(const TreiberEingaben& e, const Passwerte& p) {
  return p.GesamtbruttoLauf - Geld(p.SteuerfreiAnteil) + Geld(e.fall.GeldwerterVorteilEingabe) -
         Geld(p.DVBeitragPauschal);
}

// Row 0 after: the base pay less the modules financed by converting pay.
Currency BasisNachher(const TreiberEingaben& e) {
  const fall::Einstellungen& s = e.einstellungen;
  const fall::BausteinZustand& b = e.bausteine;
  return e.fall.Basisentgelt - b.BausteinSumme + (b.Esspauschumw + b.EssenPauschANAnteil) * s.EssenPauZus +
         b.Entfernungsgeld * s.EntfernZus + b.Internetpauschale * s.InternetZus + b.Kinderbetreuung * s.KiBetreuZus +
         b.WarenGutscheinWert * s.WarenZus + b.GaragenBetrag * s.GarageZus + b.Handykosten * s.HandyZus +
         b.WerkzeugBetrag * s.WerkzeugZus + b.HaushaltBetrag * s.StromZus +
         b.EssenScheckUmwandlung * s.EssenSachZus + b.SonstBausteinBetrag * s.WerbeZus +
         (b.VerPflFreiGeld + b.VerPflPauGeld) * s.VerpflMehrZus;
}

// The payout rows of the pass Vorher and of the comparison passes.
void VorherZeilen(int i, const TreiberEingaben& e, const PassAblesung& a, Spalte& s, Ergebnisse& ziel) {
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  const Passwerte& p = a.pass;
  s.Betrag(Z::Basisentgelt, f.Basisentgelt);
  s.Betrag(Z::Zuschlaege, Zuschlaege(f));
  s.Single(Z::AGVWLZuschuss, a.VWLArbeitgeberAnteil);
  s.Betrag(Z::TarifEntgelt, f.TarifEntgelt);
  s.Single(Z::GeldwerterVorteil, f.GeldwerterVorteilEingabe);
  s.Betrag(Z::EingesetzteBausteine, Currency());
  s.Betrag(Z::Gesamtbrutto, GesamtbruttoMonat(e, p, false));
  s.Betrag(Z::SteuerpflBrutto, Steuerbrutto(e, p));
  s.Single(Z::SVBrutto, p.SVBrutto);
  s.Panel(Z::Lohnsteuer, a.panels.ErgebnisLohnsteuer);
  ziel.PauschsteuerZuschlagAN = PauschsteuerZuschlaegeAN(e, a.KirchensteuersatzPauschal);
  const Currency r10 = Abgeschnitten(a.panels.ErgebnisPauschsteuerAN) + ziel.PauschsteuerZuschlagAN;
  s.Betrag(Z::ANPauschalsteuern, r10);
  s.Panel(Z::Solidaritaetszuschlag, a.panels.ErgebnisSoli);
  s.Panel(Z::Kirchensteuer, a.panels.ErgebnisKirchensteuer);
  s.Panel(Z::Krankenversicherung, a.panels.ErgebnisKVAN);
  s.Panel(Z::Rentenversicherung, a.panels.ErgebnisRVAN);
  s.Panel(Z::Arbeitslosenversicherung, a.panels.ErgebnisAVAN);
  s.Panel(Z::Pflegeversicherung, a.panels.ErgebnisPVAN);
  const Currency netto = Abgeschnitten(a.panels.ErgebnisNetto);
  if (i == 0) ziel.NettoVorher = netto;
  s.Betrag(Z::SonstBeAbzuege, f.SonstigeBeAbzuege);
  // A §40b direct insurance was deducted by the engine; the other routes are
  // paid out of the net pay.
  const bool dv40b = f.BAValtWeg == 0;
  const Currency ueberweisung = dv40b ? netto - ziel.PauschsteuerZuschlagAN + f.SonstigeBeAbzuege
                                      : netto - f.BAValtGesamt - r10 + f.SonstigeBeAbzuege;
  s.Betrag(Z::Ueberweisung, ueberweisung);
  s.Betrag(Z::BausteineVorher, b.BausteinSumme + b.EssSachbezANSach);
  const Currency verfuegbar = dv40b
                                  ? netto - ziel.PauschsteuerZuschlagAN - b.BausteinSumme - b.EssenPauschBasis
                                  : netto - f.BAValtGesamt - r10 - b.BausteinSumme - b.EssenPauschBasis;
  s.Betrag(Z::Verfuegbar, verfuegbar);
  s.Single(Z::UeberweisungVWL, a.VWLGesamt);
  if (i == 0) {
    ziel.KammerbeitragVorher = f.Beschaeftigtenstatus[0] == 1 ? Currency() : Geld(a.KammerbeitragBetrag);
  } else {
    ziel.VergleichIstwert = s.Wert(Z::Ueberweisung) - b.BAVAGBetrag;
  }
}

void NachherZeilen(const TreiberEingaben& e, const PassAblesung& a, Spalte& s, Ergebnisse& ziel) {
  const fall::FallZustand& f = e.fall;
  const fall::BausteinZustand& b = e.bausteine;
  const Passwerte& p = a.pass;
  const Currency ktgAG = b.KTGAGAnteil * b.KTGAktiv;
  const Currency alvAG = b.ALVAGAnteil * b.ALVAktiv;
  const Currency ktgAN = b.KTGANAnteil * b.KTGAktiv;
  const Currency alvAN = b.ALVANAnteil * b.ALVAktiv;
  const Currency bkvAN = b.BKVANBeitrag * e.fall.BKVAktiv;
  const Currency bkvAGPremie = e.fall.BKVAGBeitrag * e.fall.BKVAktiv;
  // A premium the employer flat-taxes outside the pay is in no row.
  const Currency bkvAG = e.fall.BKVVerrechnungsArt == 1 ? Currency() : bkvAGPremie;
  // The parts of the new BAV not financed by capital-forming payments moved into it.
  const Currency bavAG = b.BAVAGBetrag - f.VWLAGAnteilEingabe * e.fall.VWLInBAV;
  const Currency bavAN = b.BAVANBetrag - (f.VWLGesamtEingabe - f.VWLAGAnteilEingabe) * e.fall.VWLInBAV;

  s.Betrag(Z::Basisentgelt, BasisNachher(e));
  s.Betrag(Z::Zuschlaege, Zuschlaege(f) + (e.fall.BKVVerrechnungsArt == 2 ? bkvAGPremie : Currency()));
  s.Single(Z::AGVWLZuschuss, static_cast<float>(1 - e.fall.VWLInBAV) * a.VWLArbeitgeberAnteil);
  s.Betrag(Z::TarifEntgelt, f.TarifEntgelt);
  s.Betrag(Z::GeldwerterVorteil, Geld(f.GeldwerterVorteilEingabe) + ktgAG + alvAG +
                                     (e.fall.BKVVerrechnungsArt == 0 ? bkvAGPremie : Currency()));
  s.Betrag(Z::EingesetzteBausteine, b.BausteinSumme + b.EssSachbezANSach);
  s.Betrag(Z::Gesamtbrutto, GesamtbruttoMonat(e, p, true));
  s.Betrag(Z::SteuerpflBrutto, Steuerbrutto(e, p));
  s.Single(Z::SVBrutto, p.SVBrutto);
  s.Panel(Z::Lohnsteuer, a.panels.ErgebnisLohnsteuer);
  const Currency r10 = Abgeschnitten(a.panels.ErgebnisPauschsteuerAN) +
                       PauschsteuerZuschlaegeAN(e, a.KirchensteuersatzPauschal) + b.PauschsteuerAN;
  s.Betrag(Z::ANPauschalsteuern, r10);
  s.Panel(Z::Solidaritaetszuschlag, a.panels.ErgebnisSoli);
  s.Panel(Z::Kirchensteuer, a.panels.ErgebnisKirchensteuer);
  s.Panel(Z::Krankenversicherung, a.panels.ErgebnisKVAN);
  s.Panel(Z::Rentenversicherung, a.panels.ErgebnisRVAN);
  s.Panel(Z::Arbeitslosenversicherung, a.panels.ErgebnisAVAN);
  s.Panel(Z::Pflegeversicherung, a.panels.ErgebnisPVAN);
  const Currency netto = Abgeschnitten(a.panels.ErgebnisNetto);
  const Currency nettoMitBausteinen = netto + b.BausteinSumme;
  s.Betrag(Z::SonstBeAbzuege, f.SonstigeBeAbzuege - alvAN - ktgAN - bkvAN);

  const bool dv40b = f.BAValtWeg == 0;
  const Currency bestehend = dv40b ? F40BBerechnen(e, a.KirchensteuerHebesatz) : -f.BAValtGesamt;
  const Currency abzuege = bkvAG + ktgAG + alvAG + bkvAN + alvAN + ktgAN + bavAG + bavAN + b.WertkontoAN + r10;
  // Only the payout loses what the household module's cap cut off.
  s.Betrag(Z::Ueberweisung, nettoMitBausteinen + f.SonstigeBeAbzuege - abzuege -
                                (b.HaushaltBetragEingabe - b.HaushaltBetrag) + bestehend);
  s.Betrag(Z::Verfuegbar, netto - abzuege - b.EssenPauschBasis + bestehend);
  s.Single(Z::UeberweisungVWL, static_cast<float>(1 - e.fall.VWLInBAV) * a.VWLGesamt);
  s.Betrag(Z::Lohnerhoehung, b.Lohnerhoehung);
  s.Betrag(Z::BAVAGZuschuss, b.BAVAGBetrag);
  s.Betrag(Z::Lohnaenderung, -(b.ProzBarlohnminderung + b.FixBarlohnminderung));
  s.Betrag(Z::BAVANUmwandlung, b.BAVANBetrag);
  s.Betrag(Z::Wertkonto, b.WertkontoAN);
  ziel.VergleichZielwert = s.Wert(Z::Ueberweisung) + b.BAVANBetrag;
  ziel.KammerbeitragNachher = f.Beschaeftigtenstatus[0] == 1 ? Currency() : Geld(a.KammerbeitragBetrag);
}

}  // namespace

Currency PauschsteuerZuschlaegeAN(const TreiberEingaben& e, float kirchensteuersatzPauschal) {
  const fall::FallZustand& f = e.fall;
  // Flat tax plus 5.5 % surcharge on it plus the church rate in percent.
  const double faktor = static_cast<double>(kirchensteuersatzPauschal / 100.0f) + 1.055;
  Currency summe;
  for (std::size_t k = 0; k < 2; ++k) {
    const double steuer = (1 - f.ZuschlagPauschalAGTraegt[k]) * f.ZuschlagPauschal[k].toDouble() *
                          static_cast<double>(f.ZuschlagPauschalSatz[k]) * faktor;
    summe += CCur(steuer);
  }
  return summe;
}

Currency F40BBerechnen(const TreiberEingaben& e, float kirchensteuerHebesatz) {
  const fall::FallZustand& f = e.fall;
  const Currency beitrag = std::min(f.BAValtGesamt, Currency::fromWhole(146));
  const double faktor = static_cast<double>(kirchensteuerHebesatz / 100.0f) + 1.055;
  return CCur(beitrag.toDouble() * f.PauschsteuerDurchAN[0] * 0.2 * faktor);
}

void WerteNehmen(int i, const TreiberEingaben& e, const PassAblesung& a, Ergebnisse& ziel) {
  if (i >= 0 && i <= 2) ziel.Anzeige = {e.fall.EingabeJahrMonat[0], e.regeln.EURStattZeichen};
  switch (i) {
    case 0: {
      Spalte s(ziel.ErgebnisVorher, e);
      VorherZeilen(0, e, a, s, ziel);
      break;
    }
    case 1: {
      Spalte s(ziel.ErgebnisNachher, e);
      NachherZeilen(e, a, s, ziel);
      break;
    }
    case 2: {
      Spalte s(ziel.ErgebnisVergleich, e);
      VorherZeilen(2, e, a, s, ziel);
      break;
    }
    default:
      break;
  }
}

}  // namespace mv::driver
