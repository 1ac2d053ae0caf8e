// Tab 4 "Versorg." (pension payments in the gross, the old-age relief of
// § 24a EStG and the receipt of a statutory old-age pension) and tab 5
// "Sonst1" (benefit in kind, employer levies, short-term employment with flat
// wage tax under § 40a EStG, chamber contribution, a differing liable gross).
//
// A statutory old-age pensioner pays no unemployment and no pension
// contribution (§ 28 Nr. 1 SGB III, § 5 Abs. 4 SGB VI) and, from 2009, the
// reduced health rate (§ 243 SGB V).
#include <string>

#include "calculator/settings/op.h"
#include "calculator/settings/op_feldregeln.h"

namespace mv::rechner {

void Op::VersorgungSonstBinden() {
  versorgung.AltersrenteChk.onClick = [this] { AltersrenteKlick(); };
  versorgung.Jahr64.onClick = [this] { Jahr64Klick(); };
  versorgung.Combo3.onClick = [this] { Combo3Klick(); };
  versorgung.Combo2.onClick = [this] {
    if (versorgung.Combo2.listIndex() >= 0) f().VersorgungsbeginnIndex = versorgung.Combo2.listIndex();
  };
  versorgung.Command4.onClick = [this] { versorgung.Versorgung.setText(Zahltext(f().BruttoMonat)); };
  sonst1.InsoChk.onClick = [this] { InsoKlick(); };
  sonst1.Kurzfrist.onClick = [this] { KurzfristKlick(); };
  sonst1.Check3D2.onClick = [this] { Check3D2Klick(); };
  sonst1.Command2.onClick = [this] { u_.fenster.NebenfensterZeigen(OpNebenfenster::PKWNutzung); };
}

// --- Tab 4 ------------------------------------------------------------------------

void Op::AVRVAbschalten() {
  if (z().parameter.AVSatz > 0) SatzArbeitslosDoppelklick();
  if (z().parameter.RVSatz > 0) SatzRenteDoppelklick();
}

void Op::AVRVAusTabellen() {
  engine::LohnZustand& zz = z();
  auto& p = zz.parameter;
  const int jc = zz.fall.Jahrescode;
  p.RVSatz = zz.tabellen.RVSatz(jc);
  p.KnappschaftZusatzSatz = zz.tabellen.KnappschaftZusatzSatz(jc);
  p.AVSatz = zz.tabellen.AVSatz(jc);
  sv.SatzArbeitslos.setCaption(Zahltext(p.AVSatz));
  sv.SatzRente.setCaption(Zahltext(p.RVSatz));
  sv.SatzReKna.setCaption(Zahltext(p.RVSatz + p.KnappschaftZusatzSatz));
  zz.fall.PVRVPflichtig[2] = 1.0f;
  zz.fall.KnappschaftZusatzPflichtig = 1.0f;
  zz.fall.AVPflichtig = 1.0f;
}

void Op::AltersrenteKlick() {
  const bool an = versorgung.AltersrenteChk.checked();
  f().AltersrentenBezug = an ? 1 : 0;
  if (an)
    AVRVAbschalten();
  else
    AVRVAusTabellen();
  engine::LohnFall& ff = f();
  if (const auto satz = KVGesetzlicherSatz(ff.Jahrescode, ff.RechenMonat, an)) {
    ff.KVSatz = *satz;
    if (z().merker.SVAbgeschaltet == 2) ff.KVSatz = 0;
  }
}

void Op::Jahr64Klick() {
  if (!versorgung.Jahr64.checked()) {
    Jahr64Geloescht();
    return;
  }
  f().Alter64Erreicht = 1;
  versorgung.AltersrenteChk.setVisible(true);
  if (f().AltersrentenBezug == 1) AVRVAbschalten();
  versorgung.Combo3.setVisible(true);
  versorgung.Bezeichnung17[4].setVisible(true);
  versorgung.Bezeichnung17[6].setVisible(true);
  engine::LohnFall& ff = f();
  if (const auto satz = KVGesetzlicherSatz(ff.Jahrescode, ff.RechenMonat, ff.AltersrentenBezug == 1)) {
    ff.KVSatz = *satz;
    if (z().merker.SVAbgeschaltet == 2) ff.KVSatz = 0;
  }
}

void Op::Jahr64Geloescht() {
  f().Alter64Erreicht = 0;
  versorgung.AltersrenteChk.setVisible(false);
  versorgung.AltersrenteChk.setValue(0);
  f().AltersrentenBezug = 0;
  engine::LohnFall& ff = f();
  if (const auto satz = KVGesetzlicherSatz(ff.Jahrescode, ff.RechenMonat, false)) ff.KVSatz = *satz;
  AVRVAusTabellen();
  versorgung.Combo3.setVisible(false);
  versorgung.Bezeichnung17[4].setVisible(false);
  versorgung.Bezeichnung17[6].setVisible(false);
}

void Op::Combo3Klick() {
  const int i = versorgung.Combo3.listIndex();
  if (i < 0) return;
  f().GeburtsjahrIndex = i;
  // The relief needs the 64th year completed before the tax year; entry i
  // stands for the birth year 1939 + i. "vor 1940" says only "1939 or
  // earlier", which may well qualify, so it clears nothing: taken as 1939 it
  // would drop the relief of every case before 2004 at each opening.
  if (i > 0 && (f().Jahrescode + 1900) - (1939 + i) < 65) {
    Jahr64Geloescht();
    versorgung.Jahr64.setValue(0);
    f().GeburtsjahrIndex = 0;
    versorgung.Combo3.setListIndex(0);
  }
}

// --- Tab 5 ----------------------------------------------------------------------------

void Op::InsoKlick() {
  const bool an = sonst1.InsoChk.checked();
  engine::LohnFall& ff = f();
  ff.InsolvenzumlageBefreit = an ? 0 : 1;
  ff.InsolvenzUmlageSatz = an ? InsolvenzUmlageSatzJahr(ff.Jahrescode) : 0.0f;
  sonst1.InsoChk.setCaption("(InsoU) U3 " + Zahltext(ff.InsolvenzUmlageSatz) + "%");
}

void Op::KurzfristKlick() {
  engine::LohnZustand& zz = z();
  engine::LohnFall& ff = zz.fall;
  auto& p = zz.parameter;
  const int jc = ff.Jahrescode;
  if (ff.KVZusatzSatz > 0) ff.KVZusatzSatzGemerkt = ff.KVZusatzSatz;
  float zeigen = 0;
  if (sonst1.Kurzfrist.checked()) {
    // Short-term employment is free of social insurance (§ 8 Abs. 1 Nr. 2
    // SGB IV) and flat-taxed at 25 % (§ 40a Abs. 1 EStG).
    ff.SVPflicht = 0;
    p.PauschSteuerSatz = 25;
    ff.KurzfristBeschaeftigt = 1;
    if (z().parameter.AVSatz > 0) SatzArbeitslosDoppelklick();
    if (z().parameter.RVSatz > 0) SatzRenteDoppelklick();
    if (z().parameter.PVSatz > 0) SatzPflegeDoppelklick();
    if (f().KVSatz > 0) SatzKrankDoppelklick();
    f().KVZusatzSatz = 0;
    zeigen = 0;
  } else {
    ff.SVPflicht = 1;
    ff.KurzfristBeschaeftigt = 0;
    p.PauschSteuerSatz = zz.tabellen.PauschSatz(jc);
    p.RVSatz = zz.tabellen.RVSatz(jc);
    p.KnappschaftZusatzSatz = zz.tabellen.KnappschaftZusatzSatz(jc);
    p.AVSatz = zz.tabellen.AVSatz(jc);
    ff.KVSatz = zz.merker.KVSatzGemerkt;
    p.PVSatz = zz.tabellen.PVSatz(jc);
    ff.PVRVPflichtig[0] = p.PVSatz;
    p.PVGrundsatz = p.PVSatz;
    if (jc == 96) p.PVSatz = ff.PVSatzGesetzlich;
    if (jc == 99) p.RVSatz = RVSatzMonat();
    sv.SatzPflege.setCaption(Zahltext(z().parameter.PVSatz));
    sv.SatzArbeitslos.setCaption(Zahltext(z().parameter.AVSatz));
    sv.SatzRente.setCaption(Zahltext(z().parameter.RVSatz));
    sv.SatzKrank.setCaption(Zahltext(f().KVSatz));
    f().PVRVPflichtig[2] = 1.0f;
    f().KnappschaftZusatzPflichtig = 1.0f;
    f().AVPflichtig = 1.0f;
    f().KVZusatzSatz = f().KVZusatzSatzGemerkt;
    zeigen = f().KVZusatzSatzGemerkt;
  }
  u_.motor.KVPLUSCmbSetzen(Zahltext(zeigen));
  PKVZuschussAnzeigen(f().SVAutomatik);
}

void Op::Check3D2Klick() {
  if (sonst1.Check3D2.checked()) {
    sonst1.SVbrutto.setVisible(true);
    f().SVBruttoAbweichend = 1;
  } else {
    sonst1.SVbrutto.setVisible(false);
    sonst1.SVbrutto.setText("0");
    f().SVBruttoAbweichend = 0;
  }
}

}  // namespace mv::rechner
