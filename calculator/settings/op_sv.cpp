// Tab 0 "SV": federal state and region, miners' fund, the care rule of
// Saxony, the contribution rates and ceilings, and voluntary or private
// health and care insurance with the employer's subsidies.
//
// Most handlers write their case variables at once and run the year switch,
// so the rates and ceilings in effect follow every change. A rate switched
// off is 0 together with its liability factor, which keeps the year switch
// from restoring it.
#include <cmath>
#include <string>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"
#include "engine/lauf_beitraege.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/helfer.h"
#include "rules/regelstand.h"

namespace mv::rechner {

namespace {

constexpr Colour kRot = Colour::fromOle(0x0000FF);
constexpr Colour kSchwarz = Colour::fromOle(0);

std::string ZweiStellen(double wert) { return vb::Format(wert, "0.00"); }

// The flat church-tax option of a state of the old federal states; the
// original sets them one after another so that later rules win.
int PauschalKirchenOption(int f, int jahrescode) {
  int p = -1;
  if (f == 4) p = 0;
  if (f == 2) p = 1;
  if (f == 6) p = 3;
  if (f == 0 || f == 1 || f == 3 || f == 5 || f > 6) p = 5;
  if (f == 10) p = jahrescode < 101 ? 5 : 3;
  if (f == 0) {
    if (jahrescode < 105)
      p = 5;
    else if (jahrescode <= 110)
      p = 4;
    else if (jahrescode <= 117)
      p = 3;
    else
      p = 2;
  }
  return p;
}

}  // namespace

void Op::SVTabBinden() {
  sv.Kombi1.onClick = [this] { Kombi1Klick(); };
  sv.NeueLaender.onClick = [this] { NeueLaenderKlick(); };
  sv.Knappsch.onClick = [this] { KnappschKlick(); };
  sv.Feiertagskompensation.onClick = [this] { FeiertagskompensationKlick(); };
  sv.Umschulung[0].onClick = [this] { UmschulungKlick(0); };
  sv.Umschulung[1].onClick = [this] { UmschulungKlick(1); };
  sv.FreiKrank.onClick = [this](int index) { FreiKrankKlick(index); };
  sv.PrivKVchk.onClick = [this] { PrivKVchkKlick(); };
  sv.immerDa.onClick = [this] { f().ImmerIndividuell = sv.immerDa.checked() ? 1 : 0; };
  sv.Befehl2.onClick = [this] {
    // Hiding the modal dialog ends it; the options window takes its place.
    sichtbar_ = false;
    aenderungen_.notify();
    u_.fenster.NebenfensterZeigen(OpNebenfenster::MinijobOptionen);
  };
  // A new health ceiling or health rate on show recomputes the subsidies.
  sv.BemKrank.onChange = [this] { PKVWerteSetzen(); };
  sv.SatzKrank.onChange = [this] { PKVZuschussAnzeigen(f().SVAutomatik); };
}

void Op::LaenderListeFuellen() {
  const auto& namen = rules::BundeslandNamen();
  const int neuland = f().Neuland;
  if (neuland == 1 || neuland == 0) {
    std::vector<std::string> liste;
    const int von = neuland == 1 ? 0 : 6;
    const int bis = neuland == 1 ? 5 : 16;
    for (int i = von; i <= bis; ++i) liste.emplace_back(namen[static_cast<std::size_t>(i)]);
    sv.Kombi1.setItems(std::move(liste));
  }
  IndexWaehlen(sv.Kombi1, f().BundeslandIndex);
}

void Op::Kombi1Klick() {
  const int fi = sv.Kombi1.listIndex();
  if (fi < 0) return;  // no state chosen: nothing to derive
  engine::LohnFall& ff = f();
  const int jc = ff.Jahrescode;
  ff.BundeslandIndex = fi;

  if (ff.Neuland == 1) {
    kirche.Hebesatz.select(1);
    kirche.PauKir.select(1);
    ff.KammerbeitragSatz = 0;
    ff.KammerbeitragAb = 0;
    ff.KammerbeitragMax = 0;
    kammerMaxKopie_ = 0;
    double mindest = 0;
    if (jc < 102) {
      if (fi == 3 || fi == 5) mindest = 0.60;
    } else if (fi >= 2 && fi <= 5) {
      mindest = 0.30;
    }
    kirche.MiniBeKir.setText(ZweiStellen(mindest));
    kirche.MiniKir.setText(ZweiStellen(0));
  } else if (ff.Neuland == 0) {
    if (fi == 0 || fi == 1)
      kirche.Hebesatz.select(0);
    else if (fi == 3 || fi == 4)
      kirche.Hebesatz.select(jc < 101 ? 0 : 1);
    else
      kirche.Hebesatz.select(1);

    kirche.PauKir.select(PauschalKirchenOption(fi, jc));

    // The chamber contribution of employees exists in Bremen and Saarland.
    if (fi == 3 || fi == 9) {
      const OpVorgaben v = u_.motor.Vorgaben();
      ff.KammerbeitragSatz = v.KammerbeitragVorgabe[0];
      ff.KammerbeitragAb = v.KammerbeitragVorgabe[1];
      ff.KammerbeitragMax = v.KammerbeitragMaxVorgabe;
    } else {
      ff.KammerbeitragSatz = 0;
      ff.KammerbeitragAb = 0;
      ff.KammerbeitragMax = 0;
    }

    double mindestBe = 0;
    double mindestAlt = 0;
    if (jc < 102) {
      if (fi == 0 || fi == 4 || fi == 6 || fi == 10) mindestBe = 0.60;
      if (fi == 5) mindestBe = 0.30;
      if (fi == 10) mindestAlt = 0.60;
    } else {
      // Baden-Württemberg (0) has no minimum church tax from 2002, as the
      // engine's own minimum-church-tax rule says.
      if (fi == 4 || fi == 10) mindestBe = 0.30;
      if (fi == 5) mindestBe = 0.15;
      if (fi == 6 && jc <= 114) mindestBe = 0.30;
      if (fi == 10) mindestAlt = 0.30;
    }
    kirche.MiniBeKir.setText(ZweiStellen(mindestBe));
    kirche.MiniKir.setText(ZweiStellen(mindestAlt));
  }

  // Saxony kept the day of prayer; its employees pay one care point more.
  if (ff.Neuland == 1 && fi == 3) {
    sv.Feiertagskompensation.setValue(0);
    ff.PVSachsen = 2;
  } else {
    sv.Feiertagskompensation.setValue(1);
    ff.PVSachsen = 1;
  }

  JahrSetzen();
  SVAnzeigeAktualisieren();
  PKVZuschussAnzeigen(f().SVAutomatik);

  sonst1.KammBei.setText(FormatNullKommaNullRaute(static_cast<double>(f().KammerbeitragSatz)));
  sonst1.Kammab.setText(Zahltext(f().KammerbeitragAb));
  sonst1.Kammmax.setText(Zahltext(f().KammerbeitragMax));
}

void Op::NeueLaenderKlick() {
  engine::LohnFall& ff = f();
  if (sv.NeueLaender.checked()) {
    ff.BundeslandIndex = 4;
    ff.Neuland = 1;
    sv.NeueLaender.setForeColour(kRot);
    ff.KammerbeitragSatz = 0;
    ff.KammerbeitragAb = 0;
    ff.KammerbeitragMax = 0;
    kammerMaxKopie_ = 0;
  } else {
    ff.BundeslandIndex = 6;
    ff.Neuland = 0;
    sv.NeueLaender.setForeColour(kSchwarz);
  }
  ff.BBGLaendergruppeKV = ff.Neuland;
  ff.BBGLaendergruppeRV = ff.Neuland;
  sv.Pendelwort.setVisible(false);
  LaenderListeFuellen();
  IndexWaehlen(sv.Kombi1, f().BundeslandIndex);
  Kombi1Klick();
  JahrSetzen();
  SVAnzeigeAktualisieren();
}

void Op::KnappschKlick() {
  const bool an = sv.Knappsch.checked();
  f().KnappschaftVersichert = an ? 1 : 0;
  JahrSetzen();
  sv.Knappsch.setForeColour(an ? kRot : kSchwarz);
  // Both labels share one place: the pension rate with the miners' addition
  // while the box is ticked.
  sv.SatzReKna.setVisible(an);
  sv.SatzRente.setVisible(!an);
  SVAnzeigeAktualisieren();
}

void Op::FeiertagskompensationKlick() {
  const bool an = sv.Feiertagskompensation.checked();
  sv.Feiertagskompensation.setForeColour(an ? kRot : kSchwarz);
  f().PVSachsen = an ? 1 : 2;
  PKVZuschussAnzeigen(f().SVAutomatik);
}

void Op::UmschulungKlick(int index) {
  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  const int jc = ff.Jahrescode;
  if (index == 0) {
    ff.BBGLaendergruppeKV = std::abs(ff.BBGLaendergruppeKV - 1);
    zz.parameter.BBGKranken = zz.tabellen.BBGKranken(jc, ff.BBGLaendergruppeKV);
    zz.parameter.BBGPflege = zz.tabellen.BBGPflege(jc, ff.BBGLaendergruppeKV);
    sv.BemPflege.setCaption(Zahltext(zz.parameter.BBGPflege));
    sv.BemKrank.setCaption(Zahltext(zz.parameter.BBGKranken));
  } else {
    ff.BBGLaendergruppeRV = std::abs(ff.BBGLaendergruppeRV - 1);
    zz.parameter.BBGArbeitslos = zz.tabellen.BBGArbeitslos(jc, ff.BBGLaendergruppeRV);
    zz.parameter.BBGRente = zz.tabellen.BBGRente(jc, ff.BBGLaendergruppeRV, ff.KnappschaftVersichert);
    sv.BemRente.setCaption(Zahltext(zz.parameter.BBGRente));
    sv.BemArbeitslos.setCaption(Zahltext(zz.parameter.BBGArbeitslos));
  }
  const engine::LohnFall& fc = f();
  sv.Pendelwort.setVisible(!(fc.Neuland == fc.BBGLaendergruppeKV && fc.Neuland == fc.BBGLaendergruppeRV));
}

// --- Rates switched off and on by a double click ------------------------------------

void Op::SatzKrankDoppelklick() {
  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  if (ff.KVSatz > 0) {
    zz.merker.KVSatzGemerkt = ff.KVSatz;
    ff.KVSatz = 0;
    ff.KVZusatzSatz = 0;
  } else {
    const bool rentner = ff.Alter64Erreicht == 1 && ff.AltersrentenBezug == 1;
    if (const auto satz = KVGesetzlicherSatz(ff.Jahrescode, ff.RechenMonat, rentner)) {
      ff.KVSatz = *satz;
      zz.merker.KVSatzGemerkt = *satz;
    }
    ff.KVSatz = zz.merker.KVSatzGemerkt;
  }
  sv.SatzKrank.setCaption(Zahltext(f().KVSatz));
}

void Op::SatzPflegeDoppelklick() {
  engine::LohnZustand& zz = z();
  auto& p = zz.parameter;
  if (p.PVSatz > 0) {
    p.PVSatz = 0;
    zz.fall.PVRVPflichtig[0] = 0;
  } else {
    p.PVSatz = p.PVGrundsatz;
    // The care factor carries the rate itself: any value but 0 is liable.
    zz.fall.PVRVPflichtig[0] = p.PVGrundsatz;
    if (zz.fall.Jahrescode == 96) p.PVSatz = zz.fall.PVSatzGesetzlich;
  }
  sv.SatzPflege.setCaption(Zahltext(p.PVSatz));
  PKVZuschussAnzeigen(f().SVAutomatik);
}

void Op::SatzRenteDoppelklick() {
  engine::LohnZustand& zz = z();
  auto& p = zz.parameter;
  engine::LohnFall& ff = zz.fall;
  if (p.RVSatz > 0) {
    p.RVSatz = 0;
    p.KnappschaftZusatzSatz = 0;
    ff.PVRVPflichtig[2] = 0;
    ff.KnappschaftZusatzPflichtig = 0;
  } else {
    p.RVSatz = zz.tabellen.RVSatz(ff.Jahrescode);
    p.KnappschaftZusatzSatz = zz.tabellen.KnappschaftZusatzSatz(ff.Jahrescode);
    ff.PVRVPflichtig[2] = 1.0f;
    ff.KnappschaftZusatzPflichtig = 1.0f;
    if (ff.Jahrescode == 99) p.RVSatz = RVSatzMonat();
  }
  sv.SatzRente.setCaption(Zahltext(p.RVSatz));
  sv.SatzReKna.setCaption(Zahltext(p.RVSatz + p.KnappschaftZusatzSatz));
}

void Op::SatzArbeitslosDoppelklick() {
  engine::LohnZustand& zz = z();
  auto& p = zz.parameter;
  if (p.AVSatz > 0) {
    p.AVSatz = 0;
    zz.fall.AVPflichtig = 0;
  } else {
    p.AVSatz = zz.tabellen.AVSatz(zz.fall.Jahrescode);
    zz.fall.AVPflichtig = 1.0f;
  }
  sv.SatzArbeitslos.setCaption(Zahltext(p.AVSatz));
}

float Op::RVSatzMonat() {
  // The pension rate of 1999 changed in April; the tables filled for the
  // case's month hold the month's rate.
  rules::SVTabellen monat;
  rules::SVTabellenFuellen(monat, f().RechenMonat);
  return monat.RVSatz(f().Jahrescode);
}

// --- Voluntary and private insurance ----------------------------------------------------

void Op::FreiKrankKlick(int index) {
  engine::LohnFall& ff = f();
  ff.SVAutomatik = index;
  PKVZuschussAnzeigen(ff.SVAutomatik);

  HaekchenSetzen(sv.PrivKVchk, f().PrivatVersichert == 1);
  if (sv.PrivKVchk.checked()) {
    // Private insurance always uses the individual amounts.
    sv.FreiKrank.select(0);
    sv.GesamtPKPV.setVisible(true);
    sv.GesamtPVtxt.setVisible(true);
    sv.FreiBeitrag.setText("0");
    sv.FreiPflege.setText("0");
  } else {
    sv.GesamtPKPV.setVisible(false);
    sv.GesamtPVtxt.setVisible(false);
  }

  if (index != 0) {
    sv.immerDa.setVisible(false);
    f().ImmerIndividuell = 0;
    sv.immerDa.setValue(0);
    sv.GesamtPKPV.setVisible(false);
    sv.GesamtPVtxt.setVisible(false);
    sv.GesamtPKPV.setText("0");
    f().PKVGesamtBeitrag = 0;
    PKVZuschussAnzeigen(f().SVAutomatik);
    return;
  }

  sv.immerDa.setVisible(true);
  sv.PrivKVchk.setVisible(true);
  const bool privat = sv.PrivKVchk.checked();
  sv.GesamtPKPV.setVisible(privat);
  sv.GesamtPVtxt.setVisible(privat);
  JahrSetzen();
  const engine::LohnFall& fc = f();
  const OpVorgaben v = u_.motor.Vorgaben();
  if (v.VorgabeFreiBeitrag == 0 && v.VorgabeErstatt == 0) {
    sv.Erstatt.setText(Zahltext(fc.ErstattungKranken));
    sv.FreiBeitrag.setText(Zahltext(fc.FreiKVBeitrag));
  } else {
    sv.Erstatt.setText(Zahltext(v.VorgabeErstatt));
    sv.FreiBeitrag.setText(Zahltext(v.VorgabeFreiBeitrag));
  }
  if (v.VorgabeFreiPflege == 0 && v.VorgabeErstPflege == 0) {
    sv.FreiPflege.setText(Zahltext(fc.PrivatPVBeitrag));
    sv.ErstPflege.setText(Zahltext(fc.ErstattungPflege));
  } else {
    sv.FreiPflege.setText(Zahltext(v.VorgabeFreiPflege));
    sv.ErstPflege.setText(Zahltext(v.VorgabeErstPflege));
  }
}

void Op::PrivKVchkKlick() {
  const bool an = sv.PrivKVchk.checked();
  if (an) {
    // The total premium certified by the insurer counts from 2010
    // (Bürgerentlastungsgesetz Krankenversicherung).
    const bool ab2010 = f().Jahrescode >= 110;
    sv.GesamtPVtxt.setVisible(ab2010);
    sv.GesamtPKPV.setVisible(ab2010);
    sv.FreiBeitrag.setText("0");
    sv.FreiPflege.setText("0");
  } else {
    sv.GesamtPVtxt.setVisible(false);
    sv.GesamtPKPV.setVisible(false);
    PKVZuschussAnzeigen(f().SVAutomatik);
  }
  f().PrivatVersichert = an ? 1 : 0;
}

void Op::SVAnzeigeAktualisieren() {
  SatzGrenzenAnzeigen();
  PKVWerteSetzen();
}

void Op::SatzGrenzenAnzeigen() {
  // The caption handlers of BemKrank and SatzKrank recompute only the
  // private-insurance amounts; the rates and ceilings stay as read here.
  const auto& p = z().parameter;
  sv.BemRente.setCaption(Zahltext(p.BBGRente));
  sv.BemArbeitslos.setCaption(Zahltext(p.BBGArbeitslos));
  sv.BemPflege.setCaption(Zahltext(p.BBGPflege));
  sv.BemKrank.setCaption(Zahltext(p.BBGKranken));
  sv.SatzRente.setCaption(Zahltext(p.RVSatz));
  sv.SatzArbeitslos.setCaption(Zahltext(p.AVSatz));
  sv.SatzPflege.setCaption(Zahltext(p.PVSatz));
  sv.SatzKrank.setCaption(Zahltext(f().KVSatz));
  sv.SatzReKna.setCaption(Zahltext(p.RVSatz + p.KnappschaftZusatzSatz));
  sv.GerSV.setCaption(Zahltext(p.GeringGrenze));
}

void Op::PKVZuschussBerechnen() { engine::PKVZuschussAktualisieren(z()); }

void Op::PKVFelderSchreiben() {
  sv.Erstatt.setText(Zahltext(f().ErstattungKranken));
  sv.ErstPflege.setText(Zahltext(f().ErstattungPflege));
  sv.FreiBeitrag.setText(Zahltext(f().FreiKVBeitrag));
  sv.FreiPflege.setText(Zahltext(f().PrivatPVBeitrag));
}

void Op::PKVWerteSetzen() {
  OptionWaehlen(sv.FreiKrank, f().SVAutomatik);
  PKVZuschussBerechnen();
  PKVFelderSchreiben();
}

void Op::PKVZuschussAnzeigen(int modus) {
  PKVZuschussBerechnen();
  const bool frei = modus == 0;
  for (TextBox* t : {&sv.FreiBeitrag, &sv.Erstatt, &sv.ErstPflege, &sv.FreiPflege}) t->setEnabled(frei);
  PKVFelderSchreiben();
}

// --- Hints of this tab ---------------------------------------------------------------

void Op::SatzHinweis(const Label& satz) {
  Hinweis(satz.caption() != "0" ? "Doppelklick setzt Beitragssatz auf Null!"
                                : "Doppelklick setzt Beitragssatz auf Standard zurück!");
}

void Op::Befehl2Hinweis() {
  engine::LohnZustand& zz = z();
  const engine::LohnFall& ff = zz.fall;
  const bool abApril2003 = rules::RegelstandNaechster(ff.Jahrescode, ff.RechenMonat).Gleitzone;
  double grenze = zz.parameter.GeringGrenze;
  if (abApril2003) {
    zz.lauf.Gleitzonengrenze = engine::GleitzonengrenzeBestimmen(ff.Jahrescode, ff.RechenMonat, ff.GleitzoneAltAktiv);
    grenze = zz.lauf.Gleitzonengrenze;
  }
  Hinweis("Verhalten des Programms bei Bruttowerten unter " + rules::BetragGanzMitWaehrung(grenze, Anzeige()));
}

}  // namespace mv::rechner
