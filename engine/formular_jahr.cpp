// Year selection of the engine form: the DM/euro conversion of the money
// inputs across 2001/2002, the year's own parameters beside the year switch
// of the rules (care surcharge, insolvency levy, health rate, church-tax
// rates, mini-job cases, tax-free company-pension amounts, limits), the
// captions of the calculator window, and one calculation at the end.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/lauf_arbeitgeber.h"
#include "engine/formular_brutto.h"
#include "engine/lauf_zahlen.h"
#include "engine/lohn_formular.h"
#include "engine/pauschbetraege.h"
#include "platform/number_text.h"
#include "rules/kirchensteuer_laender.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"

namespace mv::engine {

namespace {

// DM per euro as the conversion writes it (a Double literal, unlike the
// Single `rules::DMKurs` of the money texts).
constexpr double kDMJeEuro = 1.95583;

// A converted amount as the "Standard" format shows it, read back: every
// converted amount is rounded to the cent this way.
double Standard(double wert) { return vb::ParseGerman(vb::Format(wert, "Standard")).value_or(0); }
double Umgerechnet(double wert, bool zuEuro) { return Standard(zuEuro ? wert / kDMJeEuro : wert * kDMJeEuro); }
float Umgerechnet(float wert, bool zuEuro) { return static_cast<float>(Umgerechnet(static_cast<double>(wert), zuEuro)); }

// The amounts converted with the gross (besides the three net additions).
void BetraegeUmrechnen(LohnZustand& z, bool zuEuro) {
  LohnFall& f = z.fall;
  LohnLaufwerte& l = z.lauf;
  for (float* betrag : {&f.EinmalzahlungMonat, &l.SteuerfreieBAVSumme, &f.SVBrutto, &l.DVBeitragPauschal,
                        &f.DVBeitrag, &f.GeldwerterVorteil, &f.Versorgungsbezuege, &f.VWLGesamt,
                        &f.VWLArbeitgeberAnteil, &f.SVBruttoBisherKV, &f.SVBruttoBisherAV, &f.SVBruttoBisherRV,
                        &f.EinmalzahlungenBisher, &f.ErstattungKranken, &f.FreiKVBeitrag, &f.PrivatPVBeitrag,
                        &f.ErstattungPflege, &f.EingetragenerFreibetrag})
    *betrag = Umgerechnet(*betrag, zuEuro);
  f.SteuerbruttoBisher = vb::CCur(Umgerechnet(f.SteuerbruttoBisher.toDouble(), zuEuro));
}

void NettoBeAbzuegeUmrechnen(LohnFall& f, bool zuEuro) {
  for (float& betrag : f.NettoBeAbzug) betrag = Umgerechnet(betrag, zuEuro);
}

// Church-tax rate on flat-rate taxes in the states whose rate changed with
// the years; the others keep what the reset set.
void KirchensteuersatzPauschalSetzen(LohnFall& f) {
  if (f.Neuland != 0) return;
  const int land = f.BundeslandIndex;
  if (land == rules::kLandBadenWuerttemberg || land == rules::kLandHamburg || land == rules::kLandSchleswigHolstein) {
    f.KirchensteuersatzPauschal = rules::Jahreswert(rules::KirchensteuerLandDaten(0, land).PauschalSatz, f.Jahrescode);
  }
}

// Mini-job cases that the law of the period no longer (or not yet) knows.
void MinijobArtenSetzen(LohnFall& f) {
  if (AbMonat(f, 103, 4)) {
    if (f.MinijobAbgabenart == 4) f.MinijobAbgabenart = 0;
    if (f.MinijobSteuerart == 2) f.MinijobSteuerart = 0;
  } else if (f.Jahrescode >= 99) {
    if (f.MinijobAbgabenart == 4 || f.MinijobAbgabenart == 5) f.MinijobAbgabenart = 0;
    if (f.MinijobSteuerart == 2) f.MinijobSteuerart = 0;
  } else {
    if (f.MinijobAbgabenart != 3) f.MinijobAbgabenart = 4;
    if (f.MinijobSteuerart == 0 || f.MinijobSteuerart == 2) f.MinijobSteuerart = 2;
  }
}

}  // namespace

// § 3 Nr. 63 Satz 3 EStG (to 2017: 1800 a year); from 2018 4 % of the pension
// ceiling of the old states is added on top of the 4 % free amount.
void LohnFormular::ZusatzSteuerfreiBerechnen() {
  LohnZustand& z = zustand();
  if (z.fall.Jahrescode >= 118) {
    const double jahr = static_cast<double>(z.tabellen.BBGRente(z.fall.Jahrescode, 0, z.fall.KnappschaftVersichert)) * 0.48;
    z.merker.ZusatzSteuerfreiJahr = static_cast<float>(vb::ParseGerman(vb::Format(jahr, "0")).value_or(0));
    z.merker.ZusatzSteuerfreiMonat = z.merker.ZusatzSteuerfreiJahr / 12;
  } else {
    z.merker.ZusatzSteuerfreiJahr = 1800;
    z.merker.ZusatzSteuerfreiMonat = 150;
  }
}

// Converts the money inputs when the year crosses from DM to euro or back
// and the user asked for it. `index` is the new year's button, `altesJahr`
// the year code before the switch; the nested gross writes calculate with
// the old year.
void LohnFormular::WaehrungUmrechnen(int index, int altesJahr) {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  if (z.merker.UmrechnungBeiWaehrungswechsel == 0) return;
  const bool zuEuro = index >= 10 && altesJahr < 102;
  if (!zuEuro && !(index <= 9 && altesJahr > 101)) return;
  const double brutto = Umgerechnet(f.BruttoMonat, zuEuro);
  if (zuEuro) {
    NettoBeAbzuegeUmrechnen(f, zuEuro);
  } else {
    if (brutto > rules::kHoechstesMonatsbruttoMitCent) {
      Meldung("Werteumrechnung nicht möglich, weil der DM-Wert größer als 30.000,99 DM wird!", "Abbruch",
              MessageIcon::Critical);
      return;
    }
    BetraegeUmrechnen(z, zuEuro);
    SonstFreiBetrag.setCaption(GeldtextGanz(z, vb::Int(static_cast<double>(f.EingetragenerFreibetrag))));
    NettoBeAbzuegeUmrechnen(f, zuEuro);
  }
  const double ganz = vb::Int(brutto);
  const bool aufBalken = ganz <= rules::kHoechstesMonatsbrutto;
  if (aufBalken) {
    BruttoAufBalken(*this, brutto);
  } else {
    // A direct entry that stays above the bars' range keeps coming in
    // through BruttoMonat, converted.
    f.BruttoMonat = brutto;
  }
  if (zuEuro) {
    BetraegeUmrechnen(z, zuEuro);
    SonstFreiBetrag.setCaption(GeldtextGanz(z, vb::Int(static_cast<double>(f.EingetragenerFreibetrag))));
  }
  Gesamtberechnung();
  if (aufBalken) f.BruttoMonat = static_cast<double>(GeldEingabe.value()) + static_cast<double>(PfgEingabe.value()) / 100;
  BruttoAnzeigen();
}

// The care surcharge of the employee by period (the year's part; the month
// selection refines it within 2023).
void LohnFormular::PflegezuschlagDesJahres() {
  LohnFall& f = fall();
  const int j = f.Jahrescode;
  if (j <= 104) {
    f.PVZuschlagAN = 0;
  } else if (j <= 122) {
    f.PVZuschlagAN = j == 122 ? 0.35f : 0.25f;
    PVP.setCaption(vb::SingleText(f.PVZuschlagAN) + "%");
  } else if (j == 123 && f.RechenMonat <= 6) {
    f.PVZuschlagAN = 0.35f;
    PVP.setCaption("+0.35%");
    f.PVKindercode = f.PVKinderlos == 0 ? 1 : 0;
  } else {
    f.PVZuschlagAN = rules::PVKinderAnpassung(f.PVKindercode);
    PVP.setCaption(PVPBeschriftung(f.PVZuschlagAN));
    if (f.PVKinderlos == 0) {
      PflegeKinderCmb.setVisible(true);
      return;
    }
  }
  PflegeKinderCmb.setText("0");
  PflegeKinderCmb.setVisible(false);
}

void LohnFormular::Fenstertitel_setzen() {
  Fenstertitel = RechnerTitel + std::to_string(fall().Jahrescode + 1900) + " [" + DateiTitel + "]";
}

void LohnFormular::Option3D1_MouseMove(int index) {
  const std::string beschriftung = Option3D1[index].caption();
  const int zahl = std::stoi(beschriftung.substr(beschriftung.size() - 2));
  Status("Schaltet auf das Jahr " + std::to_string(zahl >= 30 ? 1900 + zahl : 2000 + zahl) + " um!");
}

// The option group raises the click only for the newly selected button, so
// clearing the others can never start a second switch.
void LohnFormular::Option3D1_Click(int index) {
  LohnZustand& z = zustand();
  LohnFall& f = z.fall;
  LohnEingabeMerker& m = z.merker;

  WaehrungUmrechnen(index, f.Jahrescode);

  for (int i = 0; i < Option3D1.count(); ++i) Option3D1[i].setForeColour(Colour::fromOle(i == index ? 255 : 0));

  const int altesJahr = f.Jahrescode;
  const std::string beschriftung = Option3D1[index].caption();
  const int zweistellig = std::stoi(beschriftung.substr(beschriftung.size() - 2));
  f.Jahrescode = zweistellig <= 26 ? 100 + zweistellig : zweistellig;
  const int j = f.Jahrescode;
  ZusatzSteuerfreiBerechnen();

  if (j < 105) {
    PVP.setVisible(false);
  } else if (m.SVAbgeschaltet != 2) {
    PVP.setVisible(true);
  }
  Dezember2015Hinweis();
  PflegezuschlagDesJahres();
  f.SonderbeitragVor2015 = j < 115 ? 1 : 0;
  f.InsolvenzUmlageSatz = InsolvenzUmlageSatzDesJahres(j, f.InsolvenzumlageBefreit);
  if (j >= 123) PflegezuschlagDesJahres();

  // Entering 2005 with a company pension: the law of 2005 (§ 3 Nr. 63 EStG)
  // for new direct insurances and the social-insurance-free part of the route.
  const float dvPauschal = z.lauf.DVBeitragPauschal;
  const float vierProzent2005 = static_cast<float>(static_cast<double>(z.tabellen.BBGRente(105, 0, f.KnappschaftVersichert)) * 0.04);
  if ((dvPauschal > 0 || f.BAVWeg > 0) && j == 105 && altesJahr < 105) {
    if (dvPauschal == 0) {
      f.DVNeuesRecht = 1;
      m.ZusatzSchalter[0] = 0;
    }
    if (f.BAVWeg == 1 || f.BAVWeg == 3 || f.BAVWeg == 4)
      f.SVFrei2Betrag = vierProzent2005 >= f.SteuerFrei2Betrag ? f.SteuerFrei2Betrag : vierProzent2005;
    if (f.BAVWeg == 2) f.SVFrei2Betrag = f.SteuerFrei2Betrag;
    if (f.SteuerFrei2Betrag == 0) f.SVFrei2Betrag = 0;
  }
  if (f.ProfilWirdGeladen == 0 && (f.BAVWeg > 0 || dvPauschal > 0) && j >= 99 && f.OhneWarnungen == 0) {
    Meldung("Bitte prüfen Sie wegen des Jahreswechsels die Einstellungen für BAV!", "Achtung!", MessageIcon::Warning);
    if (dienste_.einstellungenZeigen) dienste_.einstellungenZeigen(6);
  }

  f.PVZuschlagJahr = j >= 105 ? 1 : 0;
  if (j >= 105) f.PensionskasseUeberhang = 0;
  z.lauf.SonderbeitragAbJuli2005 = AbMonat(f, 105, 7) ? 1 : 0;

  const bool euro = j >= 102;
  mnuUmwidmung.setEnabled(euro);
  Bezeichnung28.setCaption(euro ? "Summe Kinder+Betreuungs-FB" : "Summe der Kinderfreibeträge");
  EURO_Knopf.setVisible(!euro);
  mnuneteur.setVisible(!euro);
  mnuVorweg.setCaption(euro ? "Direkteingabe &Netto" : "Direkteingabe &Netto (DM)");
  Bezeichnung25.setCaption(!euro ? "DM" : f.EURStattZeichen != 0 ? "EUR" : "€");
  Bezeichnung24.setCaption(euro ? "c" : "Pfg");
  mnuUmwid3.setVisible(j >= 105);

  f.DVGrenze[0] = j < 96 ? 250 : j <= 101 ? 284 : 146;
  f.BGGrenze = euro ? m.BGGrenzeVorgabe : 144000.0f;

  // Tax-free direct insurance by the law from 2005 (§ 3 Nr. 63 EStG): 4 % of
  // the pension ceiling, plus the additional amount when only tax-free.
  const float grenze = static_cast<float>(static_cast<double>(z.tabellen.BBGRente(j, 0, f.KnappschaftVersichert)) * 0.04);
  float betrag = 0;
  float svFrei = 0;
  if (f.DVNeuesRecht == 1 && f.DVSchalter[0] == 1) {
    betrag = f.DVBeitrag;
    if (f.NurSteuerfreiDV != 1) {
      if (f.DVBegrenzungAn == 1) {
        betrag = std::min(betrag, grenze + m.ZusatzSteuerfreiMonat);
        svFrei = std::min(betrag, grenze);
      } else {
        svFrei = betrag;
      }
    } else if (f.DVBegrenzungAn == 1) {
      betrag = std::min(betrag, m.ZusatzSteuerfreiMonat);
    }
  }
  f.Steuerfrei3Betrag = betrag;
  f.SVFrei3Betrag = svFrei;
  if (j < 105 && f.DVNeuesRecht == 1) {
    f.DVNeuesRecht = 0;
    f.Steuerfrei3Betrag = 0;
    f.SVFrei3Betrag = 0;
  }

  for (MenuItem& menue : Vergleichsmenues) menue.setEnabled(j >= 99);
  for (CommandButton& knopf : Vergleichsknoepfe) knopf.setEnabled(j >= 99);

  f.PauschsteuerAbzugBis1999 = (j < 99 || (j == 99 && f.RechenMonat < 4)) ? 1 : 0;
  if (j == 92) z.parameter.SoliSatz = f.RechenMonat <= 6 ? 7.5f : 0.0f;

  Bezeichnung12.setCaption(j <= 103 ? "Haushaltsfreibetrag" : "Entlastungsbetr. f. Alleinerziehende");
  z.ansicht.VermLeistu = Geldtext(z, static_cast<double>(f.VWLGesamt));
  VorteilsGeld.setCaption(Geldtext(z, static_cast<double>(f.GeldwerterVorteil)));
  // The gross text takes the new currency; its number is not converted here.
  std::string& bruttoText = z.ergebnis.ErgebnisBrutto.Text;
  if (bruttoText.size() > 3) {
    if (const auto wert = vb::ParseGermanCurrency(bruttoText.substr(0, bruttoText.size() - 3)))
      bruttoText = Geldtext(z, *wert);
  }
  Fenstertitel_setzen();

  JahrSetzenAufrufen();
  if (f.SVPflicht == 0) {
    z.parameter.RVSatz = 0;
    z.parameter.AVSatz = 0;
    f.KVSatz = 0;
    z.parameter.PVSatz = 0;
  }
  KindergeldwahlSetzen();
  MonatBeschriften();

  if (f.KirchensteuerHebesatz > 0 && f.Neuland == 0 &&
      (f.BundeslandIndex == rules::kLandBremen || f.BundeslandIndex == rules::kLandHamburg))
    f.KirchensteuerHebesatz = rules::Jahreswert(rules::KirchensteuerLandDaten(0, f.BundeslandIndex).Hebesatz, j);
  if (AbMonat(f, 123, 7)) PflegeKinderCmb.setVisible(f.PVKinderlos == 0);
  KirchensteuersatzPauschalSetzen(f);
  MinijobArtenSetzen(f);

  KVSatzSetzen(true);
  mnuGKVWechsel.setVisible(j < 109 || j >= 114);
  if (j < 115) {
    KVPLUSCmb.setVisible(false);
    HBildlauf1.setVisible(true);
  } else {
    HBildlauf1.setVisible(false);
    if (m.SVAbgeschaltet != 2) {
      KVPLUSCmb.setVisible(true);
      PVP.setVisible(true);
    }
  }
  ZusatzSteuerfreiBerechnen();
  Dez24.setVisible(j == 124 && f.RechenMonat == 12);

  if (dienste_.fenster != nullptr) SteuerklassenfeldAnordnen(*dienste_.fenster, j);
  SteuersatzModusAnwenden();
  const Mindestkirchensteuer mindest = Kirchenminipassung(f.Neuland, f.BundeslandIndex, j,
                                                          {f.Mindestkirchensteuer, f.MindestkirchensteuerAlt});
  f.Mindestkirchensteuer = mindest.Mindestkirchensteuer;
  f.MindestkirchensteuerAlt = mindest.MindestkirchensteuerAlt;
  Gesamtberechnung();
  f.DatenGeaendert = 1;
}

}  // namespace mv::engine
