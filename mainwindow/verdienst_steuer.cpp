// Tax, status, region and personal inputs of the main window: tax class,
// class-IV factor, child allowances, existing company pension, flat-tax
// rates, benefit in kind, other additions after tax, occupational status,
// region and federal state, personal data; and the key filters of the
// window's numeric boxes.
//
// Every input sets `DatenGeaendert`, except the list choices of the tax class,
// the child allowances and the pension route, and the name, first-name and
// birth-date boxes, which mark the file name to be asked again instead.
#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/verdienst.h"
#include "mainwindow/verdienst_eingaben_intern.h"
#include "rules/eingaberegeln.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "rules/helfer.h"
#include "rules/sv_tabellen.h"

namespace mv::mainwindow {

namespace {

constexpr int kSachsen = 3;  // index of Sachsen in the new states' list

void geaendert(Verdienst& v) { v.programm().DatenGeaendert = 1; }

// Class 6 of an employee is a second job: no main employment, and the
// transition-zone rules of § 20 Abs. 2 SGB IV are not applied to it.
void Hauptbeschaeftigung(Verdienst& v, int wert) {
  v.fall().Hauptbeschaeftigung = wert;
  v.engine().GleitzoneAnwendenSetzen(wert);
}

// Class V has no child allowances (§ 39 Abs. 4 Nr. 2 EStG).
void KinderfreibetraegeNachKlasse(Verdienst& v, bool klasse5) {
  if (klasse5) {
    v.Combo2.setListIndex(0);
    v.Combo2.setEnabled(false);
  } else {
    v.Combo2.setEnabled(true);
  }
}

void Combo1_Change(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  if (v.Combo1.text().empty()) v.Combo1.setText("0");
  f.SteuerklasseEingabe = rules::GanzzahlVonText(rules::ZahlImText(v.Combo1.text()).value_or(0));
  const bool klasse5 = f.SteuerklasseEingabe == 5;
  KinderfreibetraegeNachKlasse(v, klasse5);
  if (klasse5) f.Kinderfreibetraege = 0;
  Hauptbeschaeftigung(v, f.SteuerklasseEingabe == 6 && f.Beschaeftigtenstatus[0] == 0 ? 0 : 1);
  geaendert(v);
}

void Combo1_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  f.SteuerklasseEingabe = v.Combo1.listIndex() + 1;
  KinderfreibetraegeNachKlasse(v, f.SteuerklasseEingabe == 5);
  // The factor procedure of § 39f EStG exists from 2010, only in class IV.
  if (v.regeln().Jahrescode >= 110) {
    if (f.SteuerklasseEingabe == 4) {
      v.FaktorTxt.setEnabled(true);
    } else {
      v.FaktorTxt.setEnabled(false);
      v.FaktorTxt.setText("1,000");
      f.StFaktor = 1;
    }
  }
}

void FaktorTxt_Change(Verdienst& v) {
  if (v.FaktorTxt.text().empty()) v.FaktorTxt.setText("1,000");
  if (!rules::ZahlImText(v.FaktorTxt.text())) v.FaktorTxt.setText("1");
  v.fall().StFaktor = rules::ZahlImText(v.FaktorTxt.text()).value_or(1);
  geaendert(v);
}

// A text that is no list entry counts as no entry chosen, as the list choice
// does: no child allowances rather than a negative number of them.
void Combo2_Setzen(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  const int index = v.Combo2.listIndex();
  f.Kinderfreibetraege = index < 0 ? 0.0f : static_cast<float>(index) * 0.5f;
  if (f.Kinderfreibetraege > 0) {
    v.PVP.setValue(0);
    v.PVP.setEnabled(false);
  } else {
    v.PVP.setEnabled(true);
  }
}

void Combo2_Change(Verdienst& v) {
  if (v.Combo2.text().empty()) v.Combo2.setText("0");
  Combo2_Setzen(v);
  geaendert(v);
}

void Combo3_Change(Verdienst& v) {
  if (v.Combo3.listIndex() < 0) v.Combo3.setText("bestehende BAV auswählen");
  v.fall().BAValtWeg = v.Combo3.listIndex();
  geaendert(v);
}

void Combo3_Click(Verdienst& v) {
  // Only a § 40b direct insurance can have its flat tax borne by the employer.
  v.Check2.setVisible(v.Combo3.listIndex() == 0);
  v.fall().BAValtWeg = v.Combo3.listIndex();
}

void PZuCmb_Change(Verdienst& v, std::size_t zeile) {
  const int index = v.PZuCmb[zeile].listIndex();
  if (index < 0) return;  // no rate chosen: the row keeps its rate
  v.fall().ZuschlagPauschSatz[zeile] = index;
  v.fall().ZuschlagPauschalSatz[zeile] = 0.15f + 0.05f * static_cast<float>(index);
  geaendert(v);
}

void GeldWerterV_Change(Verdienst& v) {
  if (v.GeldWerterV.text().empty()) v.GeldWerterV.setText("0");
  v.fall().GeldwerterVorteilEingabe = static_cast<float>(rules::ZahlImText(v.GeldWerterV.text()).value_or(0));
  geaendert(v);
}

void SonstAbzug_Change(Verdienst& v) {
  if (v.SonstAbzug.text().empty()) v.SonstAbzug.setText("0");
  if (v.SonstAbzug.text() == "-") return;  // a deduction being typed
  v.fall().SonstigeBeAbzuege = vb::CCur(rules::ZahlImText(v.SonstAbzug.text()).value_or(0));
  geaendert(v);
}

// The children box belongs to the child-dependent care rates from July 2023
// and to a parent only.
void PflegeFelderZeigen(Verdienst& v) {
  v.PVP.setVisible(true);
  v.KinderCmb.setVisible(rules::KinderabhaengigePflege(v.regeln().Jahrescode, v.regeln().RechenMonat) &&
                         v.PVP.value() == 0);
}

// Leaving "GS/GF (GGF)" brings back the add-on rate it had put aside; moving
// between the other two statuses keeps the rate typed.
void ZusatzbeitragZurueck(Verdienst& v, int bisherigerStatus) {
  if (bisherigerStatus != 1) return;
  v.fall().KVZusatzbeitrag = v.fall().KVZusatzGemerkt;
  v.KVPlusCmb.setText(vb::SingleText(v.fall().KVZusatzGemerkt));
}

void StatusCash_Click(Verdienst& v) {
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();
  const int index = v.StatusCash.listIndex();
  if (index < 0) {
    v.PKVZuschussRechnen(f.PKVBerechnet);
    return;
  }
  const int bisher = f.Beschaeftigtenstatus[0];
  f.Beschaeftigtenstatus[0] = index;
  geaendert(v);
  switch (index) {
    case 0:  // "Arbeiter/Angestellter"
      PflegeFelderZeigen(v);
      r.BesondereTabelle = 0;
      Hauptbeschaeftigung(v, f.SteuerklasseEingabe == 6 ? 0 : 1);
      v.engine().MinijobSchalterSetzen(1);
      f.KVAllgSatzFenster = f.KVAllgSatz;
      ZusatzbeitragZurueck(v, bisher);
      r.PVSatz = rules::PVSatzNachStatus(r.Jahrescode, r.RechenMonat, r.SVTabellen);
      v.Check4.setValue(0);
      v.privatchk.setValue(0);
      v.PKVZuschussRechnen(f.PKVBerechnet);
      break;
    case 1:  // "GS/GF (GGF)": no statutory insurance, special wage-tax table
      r.BesondereTabelle = 1;
      v.engine().GleitzoneAnwendenSetzen(1);
      v.engine().MinijobSchalterSetzen(1);
      f.KVAllgSatzFenster = 0;
      r.RVSatz = 0;
      r.PVSatz = 0;
      r.AVSatz = 0;
      v.PVP.setValue(0);
      v.KinderCmb.setText("0");
      v.PVP.setVisible(false);
      v.KinderCmb.setVisible(false);
      f.KVZusatzGemerkt = f.KVZusatzbeitrag;
      f.KVZusatzbeitrag = 0;
      v.KVPlusCmb.setText("0");
      v.PKVZuschussRechnen(f.PKVBerechnet);
      v.Check4.setValue(1);
      v.privatchk.setValue(1);
      v.PKVZuschussRechnen(f.PKVBerechnet);
      v.PKVZuschussRechnen(f.PKVBerechnet);
      break;
    default:  // 2 "Auszubildende"
      PflegeFelderZeigen(v);
      r.BesondereTabelle = 0;
      f.Hauptbeschaeftigung = 0;
      f.SVStatusLohn = 0;
      f.KVAllgSatzFenster = f.KVAllgSatz;
      ZusatzbeitragZurueck(v, bisher);
      r.PVSatz = rules::PVSatzNachStatus(r.Jahrescode, r.RechenMonat, r.SVTabellen);
      v.Check4.setValue(0);
      v.privatchk.setValue(0);
      v.PKVZuschussRechnen(f.PKVBerechnet);
      break;
  }
}

void StatusCash_Change(Verdienst& v) {
  if (v.StatusCash.listIndex() < 0) {
    v.ports().dialogs.message({"Änderung nicht zulässig!", {}, MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
    v.StatusCash.setListIndex(0);
  }
  geaendert(v);
}

void Landgruppe_Click(Verdienst& v, int gruppe) {
  fall::FallZustand& f = v.fall();
  fall::RegelWerte& r = v.regeln();
  f.Neuland = gruppe;
  if (gruppe == 1) {
    f.BundeslandIndex = std::min(f.BundeslandIndex, 5);
    // No employees' chamber in the new states.
    r.KammerbeitragSatz = 0;
    r.KammerbeitragAb = 0;
    r.KammerbeitragMax = 0;
  }
  v.LaenderListeFuellen();  // selects BundeslandIndex, which runs the state handler
  v.WerteCashOrdnen(f.EingabeJahrMonat[0]);
  f.LandgruppeWahl = f.Neuland;
  v.EinstellungSchreiben("Starteinstellungen", "Neuland", std::to_string(f.Neuland));
  geaendert(v);
}

void Personenfeld(Verdienst& v, TextBox& feld, std::string fall::FallZustand::*ziel, bool dateinameNeu) {
  v.fall().*ziel = feld.text();
  if (dateinameNeu) {
    v.programm().DateiNameNeu = 1;  // a proposed file name is built from these
  } else {
    geaendert(v);
  }
}

}  // namespace

void Verdienst::LaenderListeFuellen() {
  fall::FallZustand& f = fall();
  const bool neu = f.Neuland == 1;
  const auto& namen = rules::BundeslandNamen();
  std::vector<std::string> liste;
  for (int i = neu ? 0 : 6; i < (neu ? 6 : rules::kBundeslandNamenAnzahl); ++i) {
    liste.emplace_back(namen[static_cast<std::size_t>(i)]);
  }
  Kombi1.setItems(std::move(liste));
  // A state index the region's list does not have (from a hand-edited
  // settings file) becomes the nearest entry.
  f.BundeslandIndex = std::clamp(f.BundeslandIndex, 0, Kombi1.listCount() - 1);
  Kombi1.setListIndex(f.BundeslandIndex);
}

void Verdienst::Kombi1_Click() {
  fall::FallZustand& f = fall();
  fall::RegelWerte& r = regeln();
  const int index = Kombi1.listIndex();
  if (index < 0) return;  // the list is being refilled
  geaendert(*this);
  f.BundeslandIndex = index;
  const int region = f.Neuland == 1 ? 1 : 0;
  const rules::KirchenLandwerte w = rules::KirchenwerteLand(region, index, r.Jahrescode);
  r.KappungSatz = w.KappungSatz;
  f.KirchensteuerSatz = w.KirchensteuerSatz;
  f.KirchensteuersatzPauschal = w.KirchensteuersatzPauschal;
  r.Mindestkirchensteuer = w.Mindestkirchensteuer;
  f.MindestkirchensteuerAlt = w.MindestkirchensteuerAlt;
  r.KammerbeitragSatz = w.Kammerbeitrag ? einstellungen().KammerbeitragVorgabe[0] : 0.0f;
  r.KammerbeitragAb = w.Kammerbeitrag ? einstellungen().KammerbeitragVorgabe[1] : 0.0f;
  r.KammerbeitragMax = w.Kammerbeitrag ? einstellungen().KammerbeitragMaxVorgabe : 0.0f;
  f.PVZuschlagPflicht[1] = region == 1 && index == kSachsen ? 2 : 1;
  rules::SVTabellenFuellen(r.SVTabellen, r.RechenMonat);
  WerteCashOrdnen(f.EingabeJahrMonat[0]);
  PKVZuschussRechnen(f.PKVBerechnet);
  f.BundeslandWahl = f.BundeslandIndex;
  EinstellungSchreiben("Starteinstellungen", "Land", std::to_string(f.BundeslandIndex));
  f.KirchensteuersatzPauschalLand = f.KirchensteuersatzPauschal;
}

void Verdienst::Combo1_LostFocus() {
  if (fall().SteuerklasseEingabe < 7) return;
  ports_.dialogs.message({"Es gibt keine Lohnsteuerklasse über 6!\nBitte wählen Sie eine andere Lohnsteuerklasse!",
                          "Hinweis", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
  Combo1.setListIndex(-1);
  // A typed class is no list entry, so clearing the choice leaves its text:
  // clear the text as well, so the refused class is not kept.
  if (fall().SteuerklasseEingabe >= 7) Combo1.setText("");
  FokusSetzen(Combo1);
}

void Verdienst::FaktorTxt_LostFocus() {
  if (rules::ZahlImText(FaktorTxt.text()).value_or(1) > 1) {
    ports_.dialogs.message({"Faktor kann nicht größer als 1 sein! Bitte korrekt eingeben!", "Korrektur wird verlangt!",
                            MessageIcon::Critical, MessageButtons::Ok, MessageAnswer::Ok});
    FaktorTxt.setText("1,000");
    FokusSetzen(FaktorTxt);
    return;
  }
  FaktorTxt.setText(vb::Format(fall().StFaktor, "0.000"));
}

void Verdienst::KundenName_KeyDown() {
  if (utf8::length(KundenName.text()) > 80) {
    eingaben::Meldung(*this, "Text wird zu lang, bitte 80 Zeichen nicht überschreiten!");
  }
}

void Verdienst::Form_MouseMove() { lblStatus.setCaption(""); }

void Verdienst::FokusSetzen(Control& feld) {
  Fokuswunsch = &feld;
  FensterGeaendert();
}

Verdienst::Tastenregel Verdienst::Tastenfilter(const Control& feld) const {
  const auto ist = [&feld](const Control& c) { return &feld == &c; };
  // The money boxes of the pay area and of the insurance frame, and the
  // child allowances: digits and the decimal comma.
  for (const Control* c : {static_cast<const Control*>(&BruVer), static_cast<const Control*>(&TarifWertTxt),
                           static_cast<const Control*>(&BAValtges), static_cast<const Control*>(&BAValtAG),
                           static_cast<const Control*>(&FreiBeitrag), static_cast<const Control*>(&FreiPflege),
                           static_cast<const Control*>(&Erstatt), static_cast<const Control*>(&ErstPflege),
                           static_cast<const Control*>(&Combo2), static_cast<const Control*>(&GeldWerterV)}) {
    if (ist(*c)) return {true, ","};
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (ist(ZuWertSt[i]) || ist(ZuWertPau[i]) || ist(FrZuschl[i])) return {true, ","};
  }
  if (ist(Combo1)) return {true, ""};
  if (ist(FaktorTxt)) return {true, programm().Dezimaltrenner};
  if (ist(SonstAbzug)) return {true, ",-"};
  if (ist(GesamtPKPV)) return {true, ",."};
  return {};
}

void Verdienst::SteuerBinden() {
  Combo1.onChange = [this] { Combo1_Change(*this); };
  Combo1.onClick = [this] { Combo1_Click(*this); };
  FaktorTxt.onChange = [this] { FaktorTxt_Change(*this); };
  Combo2.onChange = [this] { Combo2_Change(*this); };
  Combo2.onClick = [this] { Combo2_Setzen(*this); };
  Combo3.onChange = [this] { Combo3_Change(*this); };
  Combo3.onClick = [this] { Combo3_Click(*this); };
  for (std::size_t i = 0; i < PZuCmb.size(); ++i) {
    PZuCmb[i].onChange = [this, i] { PZuCmb_Change(*this, i); };
    PZuCmb[i].onClick = PZuCmb[i].onChange;
  }
  GeldWerterV.onChange = [this] { GeldWerterV_Change(*this); };
  SonstAbzug.onChange = [this] { SonstAbzug_Change(*this); };
  StatusCash.onChange = [this] { StatusCash_Change(*this); };
  StatusCash.onClick = [this] { StatusCash_Click(*this); };
  Landgruppe.onClick = [this](int gruppe) { Landgruppe_Click(*this, gruppe); };
  Kombi1.onClick = [this] { Kombi1_Click(); };

  KundenName.onChange = [this] { Personenfeld(*this, KundenName, &fall::FallZustand::ANName, true); };
  KundenVorname.onChange = [this] { Personenfeld(*this, KundenVorname, &fall::FallZustand::ANVorname, true); };
  Geburtsdatum.onChange = [this] { Personenfeld(*this, Geburtsdatum, &fall::FallZustand::KundeGeburtsdatum, true); };
  EintrittsDatum.onChange = [this] { Personenfeld(*this, EintrittsDatum, &fall::FallZustand::ANEintritt, false); };
  PNrTxT.onChange = [this] { Personenfeld(*this, PNrTxT, &fall::FallZustand::ANPersNr, false); };
  SexCmb.onChange = [this] {
    fall().AnredeIndex = SexCmb.listIndex();
    fall().AnredeText = SexCmb.text();
    geaendert(*this);
  };
  SexCmb.onClick = [this] { fall().AnredeIndex = SexCmb.listIndex(); };

  const auto hinweis = [this](std::string text) { return [this, text] { lblStatus.setCaption(text); }; };
  GeldWerterV.onMouseMove = hinweis("Steuer- und SV-pflichtiger geldwerter Vorteil (z.B. Firmenwagen)");
  for (ComboBox& liste : PZuCmb) liste.onMouseMove = hinweis("Höhe der anzuwendenden Pauschalsteuer");
  KundenName.onMouseMove = hinweis("Name des Mitarbeiters/der Mitarbeiterin");
  KundenVorname.onMouseMove = hinweis("Vorname des Mitarbeiters/der Mitarbeiterin");

  // Hints of the window's commands.
  Command1[0].onMouseMove = hinweis("Programm beenden");
  Command1[1].onMouseMove = hinweis("Eingaben zum Aufwand für BAV");
  Command1[2].onMouseMove = hinweis("Die Einträge werden gelöscht, Zustand bei Programmstart.");
  Rech.onMouseMove = hinweis("Taschenrechner");
  ScreenMach.onMouseMove = hinweis("Screenshot für die Dokumentation anfertigen");
}

}  // namespace mv::mainwindow
