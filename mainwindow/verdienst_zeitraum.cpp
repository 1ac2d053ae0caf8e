// The calculation period of the main window: the year list `JahrCombo` and
// the month list `MonatCombo`. A choice brings every year- or month-dependent
// value and display of the window up to date; neither list sets
// `DatenGeaendert` itself.
#include <string>

#include "mainwindow/verdienst.h"
#include "mainwindow/verdienst_eingaben_intern.h"
#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "rules/beitraege.h"
#include "rules/geldtext.h"

namespace mv::mainwindow {

namespace {

constexpr int kErstesListenjahr = 109;  // "2009", list index 0

// The wage-tax tariff of December 2015 made up for the year's retroactive
// raises of the allowances (Gesetz vom 16.07.2015, BGBl. I S. 1202).
void Dezember2015Hinweis(Verdienst& v) {
  if (v.regeln().Jahrescode != 115 || v.regeln().RechenMonat != 12) return;
  v.ports().dialogs.message(
      {"Im Monat Dezember 2015 erfolgt gemäß gesetzlicher Vorgaben eine kumulierte Berücksichtigung der im Laufe "
       "des Jahres beschlossenen rückwirkenden "
       "Anhebung des steuerlichen Grundfreibetrages, des Kinderfreibetrages und des Entlastungsbetrages für "
       "Alleinerziehende (Korrekturberechnung der Monate 1 bis 11). Daher ist eine Lohnabrechnung aus dem Dezember "
       "2015 nicht für in die Zukunft gerichtete Aussagen geeignet. "
       "Eine Basis-Berechnung für den Dezember 2015 jedoch durchaus möglich!",
       "Achtung!", MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok});
}

// December 2024 settles the tariff raised retroactively for the whole year.
void Sonderrechnung(Verdienst& v) {
  v.Label28.setVisible(v.regeln().Jahrescode == 124 && v.regeln().RechenMonat == 12);
}

// "14,6%": the general rate always has a whole part, so "0.0" shows what the
// original's "#.0" showed.
void AllgemeinenSatzZeigen(Verdienst& v) {
  v.SatzKrankK.setCaption(vb::Format(double{v.fall().KVAllgSatz}, "0.0") + "%");
}

void JahrCombo_Click(Verdienst& v) {
  if (v.JahrCombo.listIndex() < 0) return;  // the list was cleared: no year chosen
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();
  const int jahr = v.JahrCombo.listIndex() + kErstesListenjahr;
  f.EingabeJahrMonat[0] = jahr;
  r.Jahrescode = jahr;

  Sonderrechnung(v);

  // Flat tax on commuting allowances (§ 40 Abs. 2 Satz 2 EStG): in 2019 the
  // job ticket was tax-free without it; from 2020 it is optional again.
  if (jahr <= 118) {
    f.EntfernungPauschsteuerPflicht = 1;
  } else if (jahr == 119) {
    f.EntfernungPauschsteuerPflicht = 0;
  } else {
    f.EntfernungPauschsteuerPflicht = v.einstellungen().EntfernZus == 1 ? 0 : 1;
  }

  // The tax-free part of a company pension beyond the 4 % that is also free
  // of contributions (§ 3 Nr. 63 EStG): 1800 € a year until 2017, from 2018
  // the other 4 % of the annual West pension ceiling (4 % x 12 months = 0.48).
  if (jahr < 118) {
    f.ZusatzSteuerfreiJahr = 1800;
    f.ZusatzSteuerfreiMonat = 150;
  } else {
    const float grenze = r.SVTabellen.BBGRente(jahr, 0, f.KnappschaftVersichert == 1 ? 1 : 0);
    f.ZusatzSteuerfreiJahr = static_cast<float>(rules::Runden(static_cast<double>(grenze) * 0.48, 0));
    f.ZusatzSteuerfreiMonat = f.ZusatzSteuerfreiJahr / 12;
  }

  // Care insurance: the childless surcharge (§ 55 Abs. 3 SGB XI) and, from
  // July 2023, the discount for children under 25.
  if (jahr <= 104) {
    v.KinderCmb.setVisible(false);
    f.PVZuschlagAN = 0;
  } else if (jahr <= 121) {
    v.KinderCmb.setVisible(false);
    f.PVZuschlagAN = 0.25f;
    v.PVP.setCaption("PV-&Zuschlag 0,25% (kinderlos)");
  } else if (jahr == 122) {
    v.KinderCmb.setVisible(false);
    f.PVZuschlagAN = 0.35f;
    v.PVP.setCaption("PV-&Zuschlag 0,35% (kinderlos)");
  } else if (jahr == 123 && r.RechenMonat <= 6) {
    f.PVZuschlagSatz = 0.35f;
    v.KinderCmb.setText("0");
    v.KinderCmb.setVisible(false);
  } else if (f.PVKinderlos == 1) {
    v.KinderCmb.setText("0");
    v.KinderCmb.setVisible(false);
  } else {
    v.KinderCmb.setVisible(true);
  }
  if (jahr >= 123) f.VMATagessatz = Currency::fromWhole(14);

  Dezember2015Hinweis(v);

  // The employee's special health contribution of 0.9 points from July 2005.
  v.Null9.setVisible(jahr > 105 || (jahr == 105 && r.RechenMonat >= 7));

  if (const auto satz = rules::KVAllgSatzNachJahrwahl(r.Jahrescode, r.RechenMonat)) f.KVAllgSatz = *satz;
  f.KVAllgSatzFenster = f.KVAllgSatz;
  AllgemeinenSatzZeigen(v);
  eingaben::KVSatzanzeigeBauen(v, rules::SatzanzeigeAnlass::Jahrwahl);

  const bool privatSichtbar = jahr >= 110 && f.PKVPrivat == 1;
  v.GesamtPKPV.setVisible(privatSichtbar);
  v.GesamtPKPVLabel.setVisible(privatSichtbar);

  if (v.programm().Edition == 3) {
    if (jahr >= 120) v.einstellungen().WarenZus = 1;
    if (jahr >= 122) v.einstellungen().Warengutscheinname = "Sachbezug:";
  }

  eingaben::KinderCmb_Change(v);
  v.WerteCashOrdnen(f.EingabeJahrMonat[0]);
  v.PKVZuschussRechnen(f.PKVBerechnet);
}

void MonatCombo_Click(Verdienst& v) {
  if (v.MonatCombo.listIndex() < 0) return;
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();
  r.RechenMonat = v.MonatCombo.listIndex() + 1;
  Sonderrechnung(v);
  f.AbrechnungsMonatName = v.MonatCombo.text();
  if (const auto satz = rules::KVAllgSatzNachMonatwahl(r.Jahrescode, r.RechenMonat)) f.KVAllgSatz = *satz;
  Dezember2015Hinweis(v);
  AllgemeinenSatzZeigen(v);
  eingaben::KVSatzanzeigeBauen(v, rules::SatzanzeigeAnlass::Monatwahl);

  const int jahr = r.Jahrescode;
  if (jahr <= 104) {
    f.PVZuschlagAN = 0;
    v.KinderCmb.setVisible(false);
  } else if (jahr <= 121) {
    f.PVZuschlagAN = 0.25f;
    v.KinderCmb.setVisible(false);
    v.PVP.setCaption("PV-&Zuschlag 0,25% (kinderlos)");
  } else if (jahr == 122) {
    f.PVZuschlagAN = 0.35f;
    v.KinderCmb.setVisible(false);
    v.PVP.setCaption("PV-&Zuschlag 0,35% (kinderlos)");
  } else if (jahr == 123 && (r.RechenMonat <= 6 || f.EingabeJahrMonat[0] != 123)) {
    f.PVKinderKennung = f.PVZuschlagPflicht[0] == 0 ? 1 : 0;
    v.KinderCmb.setVisible(false);
    f.PVZuschlagSatz = 0.35f;
    v.PVP.setCaption(std::string("+0.35%") + " Pflegevers.-AN");
  } else {
    v.KinderCmb.setVisible(true);
    if (f.PVZuschlagPflicht[0] == 1) {
      v.KinderCmb.setText("0");
      v.KinderCmb.setVisible(false);
    }
    // The child code stays as the children box and the childless box left it.
    f.PVZuschlagSatz = rules::PVKinderAnpassung(f.PVKinderKennung);
    const std::string satz = vb::SingleText(f.PVZuschlagSatz);
    v.PVP.setCaption((f.PVZuschlagSatz >= 0 ? "+" + satz : satz) + "%" + " Pflegevers.-AN");
  }

  f.KVAllgSatzFenster = f.KVAllgSatz;
  v.WerteCashOrdnen(f.EingabeJahrMonat[0]);
  v.PKVZuschussRechnen(f.PKVBerechnet);
}

}  // namespace

void Verdienst::ZeitraumBinden() {
  JahrCombo.onClick = [this] { JahrCombo_Click(*this); };
  MonatCombo.onClick = [this] { MonatCombo_Click(*this); };
  Label28.onMouseMove = [this] {
    lblStatus.setCaption("Rückwirkende Berücksichtigung steuerlicher Entlastungen, NUR im Dezember 2024!");
  };
}

}  // namespace mv::mainwindow
