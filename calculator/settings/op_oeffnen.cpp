// The opening of the settings dialog (`Op.Form_Load`): it fills every tab
// from the case, in a fixed order. Each control write runs that control's
// handler when the value changes, and the opening relies on this to derive
// dependent settings; values those handlers would disturb are remembered
// first and put back afterwards. The same sequence runs when the engine loads
// the dialog hidden at its start and after every profile it reads.
#include <cmath>
#include <string>

#include "calculator/settings/op.h"
#include "platform/number_text.h"
#include "rules/geldtext.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner {

namespace {

constexpr Colour kRot = Colour::fromOle(0x0000FF);
constexpr Colour kSchwarz = Colour::fromOle(0);
constexpr Colour kHellcyan = Colour::fromOle(0x00FFFFC0);
constexpr Colour kHellgelb = Colour::fromOle(0x00C0FFFF);
constexpr Colour kFensterfarbe = Colour::system(SystemColour::WindowBackground);

// Design size of the dialog (twips): outer size and client area.
constexpr int kBreite = 10380;
constexpr int kHoehe = 7095;
constexpr int kClientBreite = 10260;
constexpr int kClientHoehe = 6600;

}  // namespace

void Op::Laden() {
  NotifySuspension einmalMelden(aenderungen_);
  engine::LohnZustand& zz = z();
  // The year tables as the engine holds them after its start: filled for
  // the case's month.
  rules::SVTabellenFuellen(zz.tabellen, zz.fall.RechenMonat);
  const int jc = zz.fall.Jahrescode;

  // 1. Rates the handlers below switch; put back in step 34.
  const float pvSatz = zz.parameter.PVSatz;
  const float rvSatz = zz.parameter.RVSatz;
  const float avSatz = zz.parameter.AVSatz;
  // The March clause: the month and method handlers of steps 24 and 25 clear
  // it while its box is still empty, so the box is filled from this copy.
  const int maerzklausel = zz.fall.Maerzklausel;

  // 2.
  HaekchenSetzen(versorgung.AltersrenteChk, f().AltersrentenBezug == 1);
  HaekchenSetzen(sv.PrivKVchk, f().PrivatVersichert == 1);
  sv.GesamtPKPV.setText(Zahltext(f().PKVGesamtBeitrag));

  // 3. Ceiling regions; put back in step 33.
  const int gruppeKV = f().BBGLaendergruppeKV;
  const int gruppeRV = f().BBGLaendergruppeRV;

  // 4.
  IndexWaehlen(versorgung.Combo2, f().VersorgungsbeginnIndex);
  IndexWaehlen(versorgung.Combo3, f().GeburtsjahrIndex);
  versorgung.SonderVBezug.setText(Zahltext(f().SonderVersorgungsbezug));
  versorgung.JanVBezug.setText(Zahltext(f().ErsterVersorgungsbezug));

  // 5. The pension allowance depends on the first year of payment from 2005
  // (§ 19 Abs. 2 EStG as amended by the Alterseinkünftegesetz).
  const bool ab2006 = jc >= 106;
  for (int i = 2; i <= 5; ++i) versorgung.Bezeichnung17[static_cast<std::size_t>(i)].setVisible(ab2006);
  for (Control* c : std::initializer_list<Control*>{&versorgung.Combo2, &versorgung.Combo3, &versorgung.SonderVBezug,
                                                    &versorgung.JanVBezug, &versorgung.Label28, &versorgung.Label29})
    c->setVisible(ab2006);
  if (f().Alter64Erreicht == 0) {
    versorgung.Combo3.setVisible(false);
    versorgung.Bezeichnung17[4].setVisible(false);
  }

  // 6.
  if (zz.parameter.PauschSteuerSatz == 25) sonst1.Kurzfrist.setValue(1);

  // 7.
  nurSteuerfreiKasseKopie_ = f().NurSteuerfreiKasse;
  nurSteuerfreiDVKopie_ = f().NurSteuerfreiDV;
  fensterGeladen_ = 0;
  waehrungswort_ = Waehrungswort(jc, f().EURStattZeichen);

  // 8. Before 2005 a route's tax-free amount may stand in the general field;
  // it moves to the route's field.
  {
    engine::LohnFall& ff = f();
    if (jc < 105 && ff.BAVWeg >= 1 && std::fabs(ff.NettoBeAbzug[1]) == ff.SteuerfreiAnteil) {
      bav.SteuerFrei.setText("0");
      f().SteuerFrei2Betrag = f().SteuerfreiAnteil;
      f().SteuerfreiAnteil = 0;
      bav.SteuerFrei2.setText(Zahltext(f().SteuerFrei2Betrag));
    } else {
      bav.SteuerFrei.setText(Zahltext(ff.SteuerfreiAnteil));
    }
  }

  // 9. Tax-free amounts and the payment kind; put back in step 35.
  const float steuerfreiAnteil = f().SteuerfreiAnteil;
  const float steuerFrei2Betrag = f().SteuerFrei2Betrag;
  const float steuerfrei3Betrag = f().Steuerfrei3Betrag;
  const float svFrei2Betrag = f().SVFrei2Betrag;
  const float svFrei3Betrag = f().SVFrei3Betrag;
  const int dvSchalter0 = f().DVSchalter[0];

  // 10.
  HaekchenSetzen(bav.Neu05, zz.merker.ZusatzSchalter[0] == 1);

  // 11.
  OeffnenBAVLayout();

  // 12. A second employment has no direct insurance of its own here.
  if (f().AktSteuerklasse == 6) {
    bav.Frame1.setEnabled(false);
    bav.DirektVers.setEnabled(false);
  }

  // 13.
  sv.KVP.setVisible(rules::RegelstandNaechster(jc, f().RechenMonat).KVSonderbeitrag);
  OptionWaehlen(bav.AltNeu, f().DVNeuesRecht);
  sv.KVP.setValue(1);

  // 14.
  if (rules::RegelstandNaechster(jc, f().RechenMonat).Gleitzone) {
    sv.Befehl2.setCaption("Optionen: Mini-Job && Gleitzone");
    sv.Bezeichnung13.setCaption("Mini-Job bis " + waehrungswort_ + ":");
  } else {
    sv.Befehl2.setCaption("Geringfügigkeitsoptionen");
    sv.Bezeichnung13.setCaption("Geringfügige Beschäftigung bis " + waehrungswort_ + ":");
  }

  // 15. Salary conversion into a company pension is tax-free from 1999 only.
  if (jc < 99) {
    bav.Combo1.setVisible(false);
    bav.Combo1.setListIndex(0);
    f().BAVWeg = 0;
  }

  // 16.
  kirche.PauKir[0].setCaption(jc >= 101 ? "4%" : "4,5%");

  // 17.
  if (jc < 103) {
    sv.Label20.setVisible(false);
    sv.Label21.setVisible(false);
  } else {
    sv.Label20.setVisible(true);
    sv.Label21.setVisible(true);
    sv.Label21.setCaption(rules::BetragMitWaehrung(static_cast<double>(z().parameter.VersPflichtGrenze), Anzeige()));
  }

  // 18.
  HaekchenSetzen(bav.DVBegrenzung, f().DVBegrenzungAn == 1);

  // 19. VWL options: 13 DM steps up to 78 DM before 2002, 10 € steps up to 40 €.
  auto& verm = vermoegen.VermLeist;
  auto& teil = vermoegen.ArbGebTeil;
  if (jc >= 102) {
    for (int i : {5, 6}) {
      verm[i].setVisible(false);
      teil[i].setVisible(false);
    }
    for (int i = 1; i <= 4; ++i) {
      verm[i].setCaption(std::to_string(10 * i));
      teil[i].setCaption(std::to_string(10 * i));
    }
  } else {
    for (int i : {5, 6}) {
      verm[i].setVisible(true);
      teil[i].setVisible(true);
    }
    for (int i = 1; i <= 4; ++i) {
      verm[i].setCaption(std::to_string(13 * i));
      teil[i].setCaption(std::to_string(13 * i));
    }
  }
  verm[0].setCaption("keine");
  teil[0].setCaption("nichts");
  verm[7].setCaption("anderer Wert");
  teil[7].setCaption("anderer Wert");

  // 20. Unit labels.
  for (Label* l : {&sonst1.Bezeichnung6, &vermoegen.Bezeichnung14, &vermoegen.Bezeichnung39, &sonst1.Bezeichnung30,
                   &sonst1.Bezeichnung31, &sonst1.Label13, &sonst1.Label14, &bav.Label18, &versorgung.Label28,
                   &versorgung.Label29})
    l->setCaption(waehrungswort_);
  kirche.Bezeichnung26.setCaption("Mindestkirchensteuer in " + waehrungswort_ + ":");
  for (int i = 1; i <= 6; ++i) {
    verm[i].setCaption(verm[i].caption() + " " + waehrungswort_);
    teil[i].setCaption(teil[i].caption() + " " + waehrungswort_);
  }

  // 21.
  if (u_.motor.ImmerOben()) u_.motor.VordergrundAus();

  // 22.
  if (jc >= 99) {
    verm[7].setVisible(true);
    bav.Befehl3[0].setEnabled(true);
    bav.Befehl3[1].setEnabled(true);
  }
  if (jc >= 102) {
    bav.Befehl3[2].setEnabled(true);
    bav.Befehl3[3].setEnabled(true);
  }

  // 23.
  Bezeichnung35Setzen();

  // 24. One-off payments.
  einmal.EinMalZahl.setText(Zahltext(f().EinmalzahlungMonat));
  sv.Bezeichnung7.setCaption(std::to_string(jc + 1900));
  einmal.Monat.setText(Zahltext(f().RechenMonat));
  // Care insurance exists from 1995.
  if (jc >= 95) {
    sv.Bezeichnung9.setVisible(true);
    sv.BemPflege.setVisible(true);
    sv.SatzPflege.setVisible(true);
    sonst1.Command2.setVisible(true);
  } else {
    sv.Bezeichnung9.setVisible(false);
    sv.BemPflege.setVisible(false);
    sv.SatzPflege.setVisible(false);
  }

  // 25.
  if (f().EinmalzahlungMonat == 0) {
    z().lauf.EinmalSVPflichtKV = 0;
    z().lauf.EinmalSVPflichtRV = 0;
    z().lauf.EinmalSVPflichtAV = 0;
  }
  if (f().EinmalzahlungVariante == 1) {
    einmal.variante.select(1);
    const engine::LohnFall& ff = f();
    einmal.SVtage.setText(Zahltext(ff.SVTageBisher));
    einmal.SVBisher.setText(Zahltext(ff.SVBruttoBisherKV));
    einmal.SVbisherAV.setText(Zahltext(f().SVBruttoBisherAV));
    einmal.SVbisherRV.setText(Zahltext(f().SVBruttoBisherRV));
    einmal.AltKV.setText(Zahltext(f().VorjahresKVSatz[0]));
    einmal.SteuBisher.setText(Zahltext(f().SteuerbruttoBisher));
    einmal.EZbisher.setText(Zahltext(f().EinmalzahlungenBisher));
    const auto& l = z().lauf;
    einmal.svpflichtigKV.setCaption(vb::Format(static_cast<double>(l.EinmalSVPflichtKV), "Fixed"));
    einmal.svpflichtigRV.setCaption(vb::Format(static_cast<double>(l.EinmalSVPflichtRV), "Fixed"));
    einmal.svpflichtigAV.setCaption(vb::Format(static_cast<double>(l.EinmalSVPflichtAV), "Fixed"));
  } else {
    einmal.variante.select(0);
    for (TextBox* t : {&einmal.SVtage, &einmal.SVBisher, &einmal.SteuBisher, &einmal.EZbisher}) t->setText("0");
    for (Label* l : {&einmal.svpflichtigKV, &einmal.svpflichtigAV, &einmal.svpflichtigRV}) l->setCaption("0");
    einmal.Bezeichnung11.setVisible(false);
    einmal.AltKV.setVisible(false);
    einmal.Bezeichnung25.setVisible(false);
    einmal.Label5.setCaption("SV-pflichtig bisher");
  }

  // 26. Employer levies; the insolvency levy is collected with the
  // contributions from 2009 (§ 359 SGB III).
  sonst1.InsoChk.setVisible(jc >= 109);
  HaekchenSetzen(sonst1.InsoChk, f().InsolvenzumlageBefreit == 0);
  sonst1.InsoChk.setCaption("(InsoU) U3 " + Zahltext(f().InsolvenzUmlageSatz) + "%");
  sonst1.U1Text.setText(Zahltext(f().UmlageU1Satz));
  sonst1.U2Text.setText(Zahltext(f().UmlageU2Satz));
  sonst1.BGText.setText(Zahltext(f().BerufsgenossenschaftSatz));
  sv.SatzReKna.setCaption(Zahltext(z().parameter.KnappschaftZusatzSatz + z().parameter.RVSatz));
  HaekchenSetzen(sv.Knappsch, f().KnappschaftVersichert == 1);

  // 27. Child benefit as net addition 3: only in child-benefit years before
  // 2005 with children (or in class 5).
  if (jc >= 105) {
    bav.Bezeichnung34.setVisible(false);
    bav.Kindstell.setVisible(false);
    bav.SonstAbzug[2].setText(Zahltext(f().NettoBeAbzug[2]));
    bav.BenennungAbzug[2].setText(f().AbzugName3);
  } else {
    if (f().KinderfreibetraegeInLohnsteuer == 0) {
      bav.Kindstell.setVisible(true);
      bav.Bezeichnung34.setVisible(true);
      HaekchenSetzen(bav.Kindstell, f().KindergeldAlsNettobezug != 0);
      bav.SonstAbzug[2].setText(Zahltext(f().NettoBeAbzug[2]));
      bav.BenennungAbzug[2].setText(f().AbzugName3);
    }
    if ((f().KinderfreibetragZahl == 0 && f().AktSteuerklasse != 5) || f().KinderfreibetraegeInLohnsteuer == 1) {
      bav.Kindstell.setValue(0);
      bav.Kindstell.setVisible(false);
      bav.Bezeichnung34.setVisible(false);
      if (f().AbzugName3 != "Kindergeld:") {
        bav.SonstAbzug[2].setText(Zahltext(f().NettoBeAbzug[2]));
        bav.BenennungAbzug[2].setText(f().AbzugName3);
      } else {
        bav.BenennungAbzug[2].setText(std::string(kAbzugName3Standard));
        bav.SonstAbzug[2].setText("0");
      }
    }
  }

  // 28. Tab 6 and tab 5 values.
  HaekchenSetzen(bav.KirchFrei, f().PauschKirchensteuerPflicht[0] == 0);
  bav.SteuFreiBen.setText(f().SteuerfreiName);
  bav.BenennungAbzug[0].setText(f().AbzugName1);
  bav.BenennungAbzug[1].setText(f().AbzugName2);
  sonst1.GeldVorteil.setText(Zahltext(f().GeldwerterVorteil));
  bav.SonstAbzug[0].setText(Zahltext(f().NettoBeAbzug[0]));
  bav.SonstAbzug[1].setText(Zahltext(f().NettoBeAbzug[1]));
  HaekchenSetzen(sv.immerDa, f().ImmerIndividuell == 1);
  bav.DirektVers.setText(Zahltext(f().DVBeitrag));
  HaekchenSetzen(bav.AGUebernahme, f().DVSchalter[1] == 0);
  if (f().SVBruttoAbweichend != 0) {
    sonst1.Check3D2.setValue(1);
    sonst1.SVbrutto.setText(Zahltext(f().SVBrutto));
  } else {
    sonst1.Check3D2.setValue(0);
    sonst1.SVbrutto.setText("0");
  }

  // 29. Federal state and year.
  LaenderListeFuellen();
  JahrSetzen();
  IndexWaehlen(sv.Kombi1, f().BundeslandIndex);

  // 30.
  kirche.MiniKir.setText(Zahltext(f().MindestkirchensteuerAlt));
  kirche.MiniBeKir.setText(Zahltext(f().Mindestkirchensteuer));
  kammerSatzKopie_ = f().KammerbeitragSatz;
  kammerAbKopie_ = f().KammerbeitragAb;
  kammerMaxKopie_ = f().KammerbeitragMax;
  const float erstattungKranken = f().ErstattungKranken;
  const float freiKVBeitrag = f().FreiKVBeitrag;
  const float privatPVBeitrag = f().PrivatPVBeitrag;
  const float erstattungPflege = f().ErstattungPflege;
  const int bundeslandIndex = f().BundeslandIndex;

  // 31.
  OptionWaehlen(vermoegen.Enthalten, f().VWLEnthaltenWahl);
  versorgung.Versorgung.setText(Zahltext(f().Versorgungsbezuege));
  HaekchenSetzen(sv.Feiertagskompensation, f().PVSachsen == 1);
  HaekchenSetzen(sv.NeueLaender, f().Neuland != 0);

  // 32. Ceilings of the remembered regions (a commuter may pay by the other
  // region's ceilings).
  {
    engine::LohnZustand& zs = z();
    const int jahr = zs.fall.Jahrescode;
    auto& p = zs.parameter;
    p.BBGKranken = zs.tabellen.BBGKranken(jahr, gruppeKV);
    p.BBGPflege = zs.tabellen.BBGPflege(jahr, gruppeKV);
    p.BBGArbeitslos = zs.tabellen.BBGArbeitslos(jahr, gruppeRV);
    p.BBGRente = zs.tabellen.BBGRente(jahr, gruppeRV, zs.fall.KnappschaftVersichert);
    sv.BemRente.setCaption(Zahltext(p.BBGRente));
    sv.BemArbeitslos.setCaption(Zahltext(z().parameter.BBGArbeitslos));
    sv.BemPflege.setCaption(Zahltext(z().parameter.BBGPflege));
    sv.BemKrank.setCaption(Zahltext(z().parameter.BBGKranken));
  }

  // 33.
  f().BBGLaendergruppeKV = gruppeKV;
  f().BBGLaendergruppeRV = gruppeRV;
  sv.Pendelwort.setVisible(!(gruppeKV == f().Neuland && gruppeRV == f().Neuland));

  // 34.
  {
    auto& p = z().parameter;
    p.PVSatz = pvSatz;
    p.RVSatz = rvSatz;
    p.AVSatz = avSatz;
    sv.SatzReKna.setCaption(Zahltext(p.KnappschaftZusatzSatz + p.RVSatz));
    sv.SatzArbeitslos.setCaption(Zahltext(z().parameter.AVSatz));
    sv.SatzRente.setCaption(Zahltext(z().parameter.RVSatz));
    sv.SatzPflege.setCaption(Zahltext(z().parameter.PVSatz));
    sv.SatzKrank.setCaption(Zahltext(f().KVSatz));
    sv.GerSV.setCaption(Zahltext(z().parameter.GeringGrenze));
  }
  sv.FreiPflege.setText(Zahltext(privatPVBeitrag));
  sv.ErstPflege.setText(Zahltext(erstattungPflege));
  HaekchenSetzen(versorgung.Jahr64, f().Alter64Erreicht == 1);
  f().FreiKVBeitrag = freiKVBeitrag;
  f().ErstattungKranken = erstattungKranken;
  f().PrivatPVBeitrag = privatPVBeitrag;
  f().ErstattungPflege = erstattungPflege;

  // 35.
  bav.SteuerFrei.setText(Zahltext(steuerfreiAnteil));
  bav.SteuerFrei2.setText(Zahltext(steuerFrei2Betrag));
  bav.Steuerfrei3.setText(Zahltext(steuerfrei3Betrag));
  bav.SVFrei2.setText(Zahltext(svFrei2Betrag));
  bav.SVFrei3.setText(Zahltext(svFrei3Betrag));
  f().DVSchalter[0] = dvSchalter0;
  OptionWaehlen(bav.DirektArt, dvSchalter0);

  // 36. The engine's health-rate scroll bar; a new value means a new result.
  if (u_.motor.HBildlauf1Setzen(vb::CInt(static_cast<double>(f().KVSatz) * 10))) u_.motor.Neuberechnen();
  f().BundeslandIndex = bundeslandIndex;
  PKVWerteSetzen();
  IndexWaehlen(sv.Kombi1, f().BundeslandIndex);

  // 37.
  KirchenWerteAnzeigen();

  // 38.
  sonst1.KammBei.setText(FormatNullKommaNullRaute(static_cast<double>(kammerSatzKopie_)));
  sonst1.Kammab.setText(Zahltext(kammerAbKopie_));
  sonst1.Kammmax.setText(Zahltext(kammerMaxKopie_));
  HaekchenSetzen(einmal.Bezeichnung25, maerzklausel != 0);
  sonst1.EURFak.setCaption(Zahltext(rules::DMKurs) + " DM");
  IndexWaehlen(bav.Combo1, f().BAVWeg);

  // 39.
  f().NurSteuerfreiKasse = nurSteuerfreiKasseKopie_;
  f().NurSteuerfreiDV = nurSteuerfreiDVKopie_;
  HaekchenSetzen(bav.FreiCheck[1], f().NurSteuerfreiKasse != 0);
  HaekchenSetzen(bav.FreiCheck[0], f().NurSteuerfreiDV != 0);
  bav.FreiCheck[0].setForeColour(bav.FreiCheck[0].checked() ? kRot : kSchwarz);
  bav.SVFrei3.setText(Zahltext(f().SVFrei3Betrag));
  bav.SVFrei2.setText(Zahltext(f().SVFrei2Betrag));

  // 40. (The original let pending window messages through here; the model
  // runs on without yielding.)
  fensterGeladen_ = 1;

  // 41.
  OeffnenVWLAuswahl();

  // 42.
  OeffnenPrivatversicherung();

  // 43.
  vermoegen.FoerdergrenzenCmd.setVisible(jc >= 111);

  // The direct-insurance law option of step 13 sets the flat rate to 20 or 0;
  // short-term employment keeps its 25 % (§ 40a EStG), as the closing does.
  if (sonst1.Kurzfrist.checked()) z().parameter.PauschSteuerSatz = 25;

  // 44.
  OeffnenFensterlage();
}

void Op::OeffnenBAVLayout() {
  const int jc = f().Jahrescode;
  // The Alterseinkünftegesetz brought § 3 Nr. 63 for direct insurances and
  // the additional tax-free amount from 2005.
  const bool ab2005 = jc >= 105;
  bav.Neu05.setVisible(ab2005);
  sv.KVP.setVisible(ab2005);
  if (jc >= 119)
    sv.KVP.setCaption("+" + Zahltext(f().KVZusatzSatz) + "%");
  else if (jc >= 115)
    sv.KVP.setCaption("+" + Zahltext(f().KVZusatzSatz) + "%AN");
  sv.Bezeichnung1.setCaption(ab2005 ? "Krankenvers." : "Krankenversicherung");
  for (Control* c : std::initializer_list<Control*>{&bav.Shape1, &bav.Shape2, &bav.Label23, &bav.Label24,
                                                    &bav.Label26, &bav.Steuerfrei3, &bav.Command3, &bav.FreiCheck[0],
                                                    &bav.FreiCheck[1], &bav.SVTextung, &bav.SVFrei2, &bav.SVFrei3})
    c->setVisible(ab2005);
  if (ab2005) {
    const std::string frei = "nur steuerfrei (max. " + Zahltext(Grenzen().Z) + "€)";
    bav.FreiCheck[0].setCaption(frei);
    bav.FreiCheck[1].setCaption(frei);
  }
  bav.Bezeichnung34.setVisible(!ab2005);
  if (!ab2005) bav.Label25.setVisible(false);
  bav.DirektVers.setBackColour(ab2005 ? kHellcyan : kFensterfarbe);
  bav.SteuerFrei2.setBackColour(ab2005 ? kHellgelb : kFensterfarbe);
  bav.SVFrei2.setBackColour(ab2005 ? kHellgelb : kFensterfarbe);
  bav.Linie1Hoehe = ab2005 ? 3180 : 2940;
  if (!ab2005) {
    bav.KirchFrei.setVisible(true);
    bav.AGUebernahme.setVisible(true);
    bav.SVFrei3.setText("0");
    bav.SVFrei2.setText("0");
    bav.AltNeu.select(0);
    bav.AltNeu[1].setEnabled(false);
  }
}

void Op::OeffnenVWLAuswahl() {
  const int jc = f().Jahrescode;
  const int schritt = jc >= 102 ? 10 : 13;
  const int groesste = jc >= 102 ? 4 : 6;
  // An amount that is no exact option value is "anderer Wert".
  auto option = [&](float betrag) {
    const double x = static_cast<double>(betrag) / schritt;
    if (x == std::floor(x) && x >= 0 && x <= groesste) return static_cast<int>(x);
    return 7;
  };
  const int gesamt = option(f().VWLGesamt);
  vermoegen.VermLeist.select(gesamt);
  if (gesamt == 7) vermoegen.AndVerm.setText(Zahltext(f().VWLGesamt));
  const int anteil = option(f().VWLArbeitgeberAnteil);
  vermoegen.ArbGebTeil.select(anteil);
  if (anteil == 7) vermoegen.Text1.setText(Zahltext(f().VWLArbeitgeberAnteil));
}

void Op::OeffnenPrivatversicherung() {
  HaekchenSetzen(sv.PrivKVchk, f().PrivatVersichert == 1);
  sv.GesamtPKPV.setText(Zahltext(f().PKVGesamtBeitrag));
  if (f().PrivatVersichert == 1) {
    sv.FreiKrank.select(0);
    sv.immerDa.setVisible(true);
    const bool ab2010 = f().Jahrescode >= 110;
    sv.GesamtPVtxt.setVisible(ab2010);
    sv.GesamtPKPV.setVisible(ab2010);
    sv.FreiBeitrag.setText(Zahltext(f().FreiKVBeitrag));
    sv.FreiPflege.setText(Zahltext(f().PrivatPVBeitrag));
    sv.FreiBeitrag.setEnabled(true);
  } else {
    OptionWaehlen(sv.FreiKrank, f().SVAutomatik);
    sv.immerDa.setVisible(false);
    sv.GesamtPKPV.setVisible(false);
    sv.GesamtPVtxt.setVisible(false);
    PKVZuschussAnzeigen(3);
    if (f().SVAutomatik == 0) {
      sv.immerDa.setVisible(true);
      for (TextBox* t : {&sv.FreiBeitrag, &sv.Erstatt, &sv.ErstPflege, &sv.FreiPflege}) t->setEnabled(true);
    }
  }
}

void Op::OeffnenFensterlage() {
  lage_ = Fensterlage{false, false, kBreite, kHoehe};
  if (u_.bildschirm == nullptr) return;
  const ScreenInfo schirm = u_.bildschirm->primary();
  const double schirmHoehe = schirm.heightPx * schirm.twipsPerPixelY();
  const double groessereHoehe = kHoehe - kClientHoehe + 1.5 * kClientHoehe;
  // On a screen too low for the enlarged dialog it keeps its design size and
  // place.
  if (groessereHoehe >= schirmHoehe) return;
  if (u_.motor.FensterVergroessert()) {
    lage_.vergroessert = true;
    lage_.breiteTwips = static_cast<int>(kBreite - kClientBreite + 1.5 * kClientBreite);
    lage_.hoeheTwips = static_cast<int>(groessereHoehe);
  }
  lage_.zentriert = true;
}

}  // namespace mv::rechner
