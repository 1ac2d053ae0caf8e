/*
 * Implements the tab strip control and the construction, design state, life cycle, header handlers
 * and lock check of the benefit-module window. The constructor routes the change notice of every
 * control into the one window notifier, writes the design state, then binds the handlers area by
 * area. The display methods copy the hook's recalculation and BAV totals into read-only boxes. The
 * lock check feeds the module sums into SperrPruefen and enables the result button only when it
 * frees them. The two flags geladen_ and entladen_ make load run once, and an unloaded window
 * stays unloaded.
 */
#include "modules/cafe.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/number_text.h"
#include "rules/geldtext.h"

namespace mv::modules {

// --- Registerleiste --------------------------------------------------------------------------------

Registerleiste::Registerleiste(std::vector<std::string> beschriftungen)
    : Control(farbe::Knopftext, farbe::Knopfflaeche),
      beschriftungen_(std::move(beschriftungen)),
      sichtbar_(beschriftungen_.size(), true) {}

// Holds the bounds check shared by every tab accessor. The other methods call it only for its
// throw, so a bad index fails before any vector is read or written.
const std::string& Registerleiste::beschriftung(int tab) const {
  if (tab < 0 || tab >= anzahl()) throw InvalidPropertyValue("Ungültiger Eigenschaftswert: Tab = " + std::to_string(tab));
  return beschriftungen_[static_cast<std::size_t>(tab)];
}

void Registerleiste::setBeschriftung(int tab, std::string text) {
  // An unchanged caption returns before changed(), so writing the same text notifies no one. An
  // index outside the strip throws here first.
  if (beschriftung(tab) == text) return;
  beschriftungen_[static_cast<std::size_t>(tab)] = std::move(text);
  changed();
}

bool Registerleiste::tabSichtbar(int tab) const {
  // Called only to validate the index; its caption is discarded.
  beschriftung(tab);
  return sichtbar_[static_cast<std::size_t>(tab)];
}

void Registerleiste::setTabSichtbar(int tab, bool sichtbar) {
  // Setting the same visibility again is a no-op, and a bad index throws inside tabSichtbar before
  // the vector is touched.
  if (tabSichtbar(tab) == sichtbar) return;
  sichtbar_[static_cast<std::size_t>(tab)] = sichtbar;
  changed();
}

// The index is validated before tab_ changes, so a bad tab leaves the strip and its listeners
// untouched. Selecting the tab already shown runs neither changed() nor onClick. The handler runs
// after the notify, so it already sees the new tab_.
void Registerleiste::setTab(int tab) {
  beschriftung(tab);
  if (tab == tab_) return;
  tab_ = tab;
  changed();
  runHandler(onClick);
}

// --- Construction --------------------------------------------------------------------------------------

Cafe::Cafe(fall::GemeinsamerZustand& zustand, fall::BausteinZustand& bausteine, Ports ports, CafeUmgebung& umgebung,
           BausteinRechner& rechner, CafeOrte orte, Hauptfenster* verdienst)
    : z_(zustand),
      b_(bausteine),
      ports_(ports),
      umgebung_(umgebung),
      rechner_(&rechner),
      orte_(std::move(orte)),
      verdienst_(verdienst) {
  // The singly declared controls are gathered here so that one loop can hook them all to
  // Fensternachricht. The control arrays and the AG/AN check-box pairs are appended below.
  std::vector<Control*> alle{&Form, &Label7, &Label12, &Rech, &ScreenMach, &SSTab1, &ZielvektorCmb, &Check1,
                             &lblStatus, &mnuBauNUllen, &mnuEnde, &mnuEinst, &mnuUeber2, &Combo3, &KeinLabel,
                             &WandlungChk, &Text3, &VWLChk, &Text1, &Text2, &Text4, &AGZuschChk, &Text5, &AGzupro,
                             &AGZuVWLAnsprTxT, &BRSGChk, &IAGVWLChk, &label59, &Command7, &BAVgesTxt, &BAVAGtxt,
                             &BAVANTxt, &BAVfähigTxt, &SonstAGZu, &Label5, &GutscheinTxT, &WarenCmb, &DWGarcmb,
                             &KindBetrTxt, &WerkzGeldTxT, &HandyGeldTxt, &InterNutzCmb, &Label57, &EntfKM,
                             &EntFernTageTxt, &EntfernGeldTxt, &ÖPNVChk, &SonstBauTxt, &SonstStFrTxt, &WerbeKmTxt,
                             &WerbeKMLbl, &SonstHaushalt, &StromGeldTxt, &ErholbeiTxt, &BuchungsmonCmb,
                             &Kindergeldberechtigte, &Command4, &Command5, &BrMindTxt, &ÜberZahlTxt, &BarMinFix,
                             &BarUmwand, &NichtTarifTxt, &ANPauschSteuer, &AGPauschSteuer, &KlickErläuterungLbl,
                             &Label42, &SSTab2, &EssScheck, &ZuschussLbl, &DigEMChk, &Command2, &EssenSchUmwTxt,
                             &EigenTeilTxt, &EssPauschANTxt, &EssPauschUmwTxt, &Label43, &VerPflTageFreiTxt,
                             &VerPflTagePauTxt, &VerpfFreiGeldTxt, &VerpfPauGeldTxT, &FernChk, &Command3,
                             &VMAAnzeigeLbl, &Label44, &KTGLeistANTxT, &GesamtSichKTxT, &AGAbsichTxT, &ANAusglTxT2,
                             &ALVLeistANTxT, &GesamtSichATxT, &AGAbsich2TxT, &ANAusglTxT, &BenennungKTGVersCmb,
                             &BenennungALVVersCmb, &ZeitwertKto, &WertkoAGTxT, &WertKoAllesTxT, &SVAGgesetztTxT,
                             &WertkoSVTxT, &LohnerhTxt, &LErProzTxT, &ErhProzChk, &AGUnfall, &ZusBauTxt, &GKVZusNeu,
                             &GKVNeuNameTxT, &BKVTarifTxT, &BKVTarifCmb, &TarifSetzenCmd, &bKVGesBeitragCmb,
                             &bKVAGBeitrag, &bKVANBeitrag, &AbdeckerFrm, &Frame3, &bkvPauProzCmb, &Label56,
                             &MeldeText, &Command6, &Label52, &Label51};
  for (auto& c : Command1) alle.push_back(&c);
  for (auto& c : mnuSpeichern) alle.push_back(&c);
  for (auto& c : SachLbl) alle.push_back(&c);
  for (auto& c : HandyTxT) alle.push_back(&c);
  // The five AG/AN pairs share one shape, so they go through one nested loop.
  for (auto* paar : {&InetPauChk, &EntfPauChk, &ErhPauChk, &EssenChk, &VerpflPau}) {
    for (auto& c : *paar) alle.push_back(&c);
  }
  for (auto& c : PBCmd) alle.push_back(&c);
  for (auto& c : TarBCmd) alle.push_back(&c);
  // A number box's check mark is a control of its own, so it must be hooked as well. dynamic_cast
  // picks out the Zahlfeld members of the mixed list.
  for (Control* c : alle) {
    c->alsoNotify(&Fensternachricht);
    if (auto* feld = dynamic_cast<Zahlfeld*>(c)) feld->Haken.alsoNotify(&Fensternachricht);
  }
  for (auto& c : HandyTxT) c.Haken.alsoNotify(&Fensternachricht);
  // The two option groups are hooked apart from the control list.
  ScheckOpt.alsoNotify(&Fensternachricht);
  bkvArtopt.alsoNotify(&Fensternachricht);

  // The design state is written before any binder attaches this window's handlers, so its writes
  // reach none of them. The binders then run one area of the window at a time.
  Entwurfszustand();
  KopfBinden();
  BAVBinden();
  AbsicherungBinden();
  BKVBinden();
  SonstigesBinden();
  EssenBinden();
  VerpflegungBinden();
  WarenBinden();
  EntfernungBinden();
  WeitereBinden();
  BarlohnBinden();
  BefehleBinden();
}

// Only std::exception and what derives from it is swallowed; anything else still propagates to the
// caller.
void Cafe::Schritt(const std::function<void()>& schritt) {
  try {
    schritt();
  } catch (const std::exception&) {
    // The window's load and activation go on with the next step.
  }
}

// A single-button message through the dialogs port; its answer is not used.
void Cafe::Melden(const std::string& text, const std::string& titel, MessageIcon icon) {
  ports_.dialogs.message({text, titel, icon, MessageButtons::Ok, MessageAnswer::Ok});
}

// With no view hook set, focus requests are dropped.
void Cafe::Fokus(Control& control) {
  if (FokusSetzen) FokusSetzen(control);
}

void Cafe::Hinweis(std::string text) { lblStatus.setCaption(std::move(text)); }

// Both delegate to the current hook, which setRechner can replace after construction.
void Cafe::BrMindRech() { rechner_->BrMindRech(*this); }
void Cafe::BAVSummenbildung() { rechner_->BAVSummenbildung(*this); }

// Each write may fire that box's change handler, so the handlers run in the order of these lines.
void Cafe::NeuberechnungZeigen(const Neuberechnungsanzeige& a) {
  EssPauschUmwTxt.setText(Zahltext(a.Esspauschumw));
  EigenTeilTxt.setText(Zahltext(a.EssSachbezANSach));
  EssenSchUmwTxt.setText(Zahltext(a.EssenScheckUmwandlung));
  EssPauschANTxt.setText(Zahltext(a.EssenPauschANAnteil));
  // With a job ticket the box is the user's input of the ticket's amount.
  if (z_.fall.JobticketModus == 0) EntfernGeldTxt.setText(Zahltext(a.Entfernungsgeld));
  VerpfFreiGeldTxt.setText(Zahltext(a.VerPflFreiGeld));
  VerpfPauGeldTxT.setText(Zahltext(a.VerPflPauGeld));
  ANPauschSteuer.setText(Zahltext(a.PauschsteuerAN));
  AGPauschSteuer.setText(Zahltext(a.PauschsteuerAG));
  BrMindTxt.setText(Zahltext(a.Barlohnminderung));
  ÜberZahlTxt.setText(Zahltext(a.ProzBarlohnminderung));
  BarUmwand.setText(Zahltext(a.Barlohnumwandlung));
  ZusBauTxt.setText(Zahltext(a.ZusatzBausteinSumme));
  // The box shows the BAV ceiling, then three spaces and the extra tax-free monthly amount, as one
  // text.
  BAVfähigTxt.setText(Zahltext(a.BAVHoechstbetrag) + "   " + vb::SingleText(z_.fall.ZusatzSteuerfreiMonat));
}

void Cafe::BAVSummenZeigen(const BAVSummenanzeige& a) {
  BAVgesTxt.setText(Zahltext(a.Gesamt));
  BAVAGtxt.setText(Zahltext(a.AGBetrag));
  BAVANTxt.setText(Zahltext(a.ANBetrag));
  label59.setText(Zahltext(a.Prozentzuschuss));
}

// --- The window's stored design -------------------------------------------------------------------

void Cafe::Entwurfszustand() {
  // This title is only the design value; FensterTitel later builds the real one from the product
  // name and the file text.
  Form.setCaption(" -  Entgeltumwandlung");
  Form.setVisible(false);
  Label7.setCaption("2");
  Label12.setCaption("Beraten wird:");
  Rech.setCaption("Taschenrechner");
  ScreenMach.setVisible(false);
  Command1[0].setCaption("<-- &Eingaben zum Verdienst");
  Command1[1].setCaption("&Beenden");
  Command1[2].setCaption("Ergebnis&darstellung -->");
  Check1.setCaption("+/-0");
  lblStatus.setForeColour(farbe::Blau);
  lblStatus.setBackColour(farbe::Knopfflaeche);
  // The window opens on the second tab of the strip, "Bausteine".
  SSTab1.setTab(1);
  mnuSpeichern[0].setCaption("Berechnungsfall &speichern");
  mnuSpeichern[1].setCaption("Berechnungsfall speichern &unter");
  mnuBauNUllen.setCaption("Bausteine, bAV etc. auf Null setzen");
  mnuEnde.setCaption("&Beenden");
  mnuEinst.setCaption("&Einstellungen");
  mnuUeber2.setCaption("...über");

  // Numeric boxes show 0 until a handler or the window writes them.
  for (Zahlfeld* f : {&Text3, &Text1, &Text2, &Text4, &Text5, &AGzupro, &AGZuVWLAnsprTxT, &label59, &BAVgesTxt,
                      &BAVAGtxt, &BAVANTxt, &WarenCmb, &DWGarcmb, &KindBetrTxt, &WerkzGeldTxT, &HandyGeldTxt,
                      &InterNutzCmb, &EntfKM, &EntFernTageTxt, &EntfernGeldTxt, &SonstStFrTxt, &WerbeKmTxt,
                      &StromGeldTxt, &ErholbeiTxt, &Kindergeldberechtigte, &BrMindTxt, &ÜberZahlTxt, &BarMinFix,
                      &BarUmwand, &NichtTarifTxt, &ANPauschSteuer, &AGPauschSteuer, &EssScheck, &EssenSchUmwTxt,
                      &EigenTeilTxt, &EssPauschANTxt, &EssPauschUmwTxt, &VerPflTageFreiTxt, &VerPflTagePauTxt,
                      &VerpfFreiGeldTxt, &VerpfPauGeldTxT, &KTGLeistANTxT, &GesamtSichKTxT, &AGAbsichTxT,
                      &ANAusglTxT2, &ALVLeistANTxT, &GesamtSichATxT, &AGAbsich2TxT, &ANAusglTxT, &ZeitwertKto,
                      &WertkoAGTxT, &WertKoAllesTxT, &SVAGgesetztTxT, &WertkoSVTxT, &LohnerhTxt, &LErProzTxT,
                      &AGUnfall, &ZusBauTxt, &GKVZusNeu, &bKVGesBeitragCmb, &bKVAGBeitrag, &bKVANBeitrag}) {
    f->setText("0");
  }
  // The three phone boxes are money-formatted, start at 0 and stay hidden until a handler shows
  // them.
  for (auto& f : HandyTxT) {
    f.Anzeige = Anzeigeformat::Geld;
    f.setText("0");
    f.setVisible(false);
    f.setBackColour(farbe::Hellcyan);
  }

  // Tab 0.
  Combo3.setBackColour(farbe::Hellgelb);
  KeinLabel.setCaption("Kein Durchführungsweg ausgewählt!");
  KeinLabel.setVisible(false);
  KeinLabel.setForeColour(farbe::Rot);
  WandlungChk.setCaption("AN-Entgelt&umwandlung von Einkommen pro Monat");
  VWLChk.setCaption("Zahlung der &VWL wird beendet und nun in BAV gezahlt");
  AGZuschChk.setCaption("Arbeitgeber zahlt zusätzlich monatlichen &Zuschuss von");
  BRSGChk.setCaption("BRSG");
  BRSGChk.setEnabled(false);
  IAGVWLChk.setCaption("incl. AG-VWL");
  for (Zahlfeld* f : {&Text3, &Text5, &AGzupro, &AGZuVWLAnsprTxT}) f->setEnabled(false);
  AGzupro.setMaxLength(8);
  Text1.setReadOnly(true);
  Text2.setReadOnly(true);
  Text4.setReadOnly(true);
  Text4.setEnabled(false);
  Text4.setBackColour(farbe::Grau);
  label59.setReadOnly(true);
  label59.setVisible(false);
  label59.setForeColour(farbe::Rot);
  Command7.setCaption("?");
  for (Zahlfeld* f : {&BAVgesTxt, &BAVAGtxt, &BAVANTxt}) {
    f->setReadOnly(true);
    f->setBackColour(farbe::Hellgelb);
    f->setForeColour(farbe::Schwarz);
  }
  BAVfähigTxt.setReadOnly(true);
  BAVfähigTxt.setText("");
  BAVfähigTxt.setForeColour(farbe::Gruentext);
  BAVfähigTxt.setBackColour(farbe::Hellgelb);
  SonstAGZu.setVisible(false);
  Label5.setCaption("+ proz. Anteil der AN-Zahlung:");

  // Tab 1.
  const std::array<const char*, 14> sachLbl{"Waren/Tankgutschein:", "Dienstwagen-Garage:", "Kinderbetreuung:",
                                            "Werkzeuggeld:", "Private Handykosten:", "Verpflegungsaufwand (Tage)",
                                            "Internetpauschale:", "Entfernungspauschale:",
                                            "Gruppenunfallversicherung:", "Essens-Schecks:", "Erholungsbeihilfe:",
                                            "Tage", "Tage", "Tage"};
  // SachLbl and the caption table both hold 14 entries, so every label gets exactly one caption.
  for (std::size_t i = 0; i < SachLbl.size(); ++i) SachLbl[i].setCaption(sachLbl[i]);
  SachLbl[5].setVisible(false);   // lies right of the visible width
  SachLbl[10].setVisible(false);  // the recreation-aid row is hidden in this edition
  // Of the row's check marks only the phone's means something and is saved
  // with the case; the internet and distance boxes offer none.
  HandyGeldTxt.Haken.setVisible(true);
  for (auto* paar : {&InetPauChk, &EntfPauChk, &EssenChk, &VerpflPau, &ErhPauChk}) {
    (*paar)[0].setCaption("AG");
    (*paar)[1].setCaption("AN");
  }
  // The starting sides of the pairs: internet, distance and meal flat tax start on the AN box,
  // while travel meals and recreation aid start on the AG box.
  InetPauChk[1].setValue(1);
  EntfPauChk[1].setValue(1);
  EssenChk[1].setValue(1);
  VerpflPau[0].setValue(1);
  ErhPauChk[0].setValue(1);
  for (auto& c : ErhPauChk) c.setVisible(false);
  Label57.setCaption("Nur max 50 EUR zulässig!");
  Label57.setVisible(false);
  Label57.setForeColour(farbe::Rot);
  EntfernGeldTxt.setReadOnly(true);
  ÖPNVChk.setCaption("als ÖPNV Monatsticket");
  SonstBauTxt.setText("weiterer steuerfr. Baustein:");
  SonstBauTxt.setBackColour(farbe::Knopfflaeche);
  WerbeKmTxt.setVisible(false);
  WerbeKMLbl.setCaption("km");
  WerbeKMLbl.setVisible(false);
  SonstHaushalt.setText("Haushaltsstrom:");
  SonstHaushalt.setBackColour(farbe::Knopfflaeche);
  ErholbeiTxt.setVisible(false);
  BuchungsmonCmb.setVisible(false);
  Kindergeldberechtigte.setVisible(false);
  Command4.setCaption("?");
  Command5.setCaption("Zwölftel setzen");
  Command5.setVisible(false);
  for (Zahlfeld* f : {&BrMindTxt, &ÜberZahlTxt, &BarUmwand, &NichtTarifTxt, &ANPauschSteuer, &AGPauschSteuer,
                      &EssenSchUmwTxt, &EigenTeilTxt, &EssPauschANTxt, &EssPauschUmwTxt, &VerpfFreiGeldTxt,
                      &VerpfPauGeldTxT}) {
    f->setReadOnly(true);
  }
  BarUmwand.setForeColour(farbe::Schwarz);
  NichtTarifTxt.setForeColour(farbe::Blau);
  ANPauschSteuer.setBackColour(farbe::Hellgelb);
  AGPauschSteuer.setBackColour(farbe::Hellgelb);
  KlickErläuterungLbl.setCaption("Klick auf Bausteinnamen oder ? für Erläuterung");
  Label42.setCaption("Die rechtliche Zulässigkeit von Bausteinen wird nicht geprüft!");

  // Inner tabs.
  EssScheck.Haken.setVisible(true);
  ScheckOpt[0].setCaption("Sachbezug");
  ScheckOpt[1].setCaption("pauschal");
  // Option 0 starts selected and red, and ScheckOptFett records that it is the bold one. The two
  // flags must stay in step with the selection.
  ScheckOpt.select(0);
  ScheckOpt[0].setForeColour(farbe::Rot);
  ScheckOptFett = {true, false};
  EssenChk[0].setEnabled(false);
  EssenChk[1].setEnabled(false);
  ZuschussLbl.setCaption("AG-Zuschuss");
  DigEMChk.setCaption("Digitale EM");
  Command2.setCaption("?");
  Label43.setCaption("Innendienst");
  Label44.setCaption("Außendienst");
  VerPflTageFreiTxt.Haken.setVisible(true);
  VerPflTagePauTxt.Haken.setVisible(true);
  FernChk.setCaption("Fernfahrer (24h)");
  Command3.setCaption("?");

  // Tab 2.
  KTGLeistANTxT.setCaption("Leistung KTG");
  KTGLeistANTxT.Haken.setVisible(true);
  ALVLeistANTxT.setCaption("Leistung ALV");
  ALVLeistANTxT.Haken.setVisible(true);
  // The three KTG boxes and the three ALV boxes share captions, so each row is labelled by its
  // section.
  for (Zahlfeld* f : {&GesamtSichKTxT, &AGAbsichTxT, &ANAusglTxT2}) f->setCaption("KTG-Bei.");
  for (Zahlfeld* f : {&GesamtSichATxT, &AGAbsich2TxT, &ANAusglTxT}) f->setCaption("ALV-Bei.");
  for (Zahlfeld* f : {&KTGLeistANTxT, &GesamtSichKTxT, &AGAbsichTxT, &ANAusglTxT2, &ALVLeistANTxT, &GesamtSichATxT,
                      &AGAbsich2TxT, &ANAusglTxT}) {
    f->setForeColour(farbe::Rot);  // a line is red while its cover is not ticked
  }
  // The two employee-balance boxes are computed, never typed: read-only and grey.
  for (Zahlfeld* f : {&ANAusglTxT2, &ANAusglTxT}) {
    f->setReadOnly(true);
    f->setBackColour(farbe::Grau);
  }
  BenennungKTGVersCmb.setVisible(false);
  BenennungALVVersCmb.setVisible(false);
  ZeitwertKto.setCaption("AN");
  WertkoAGTxT.setCaption("AG");
  WertKoAllesTxT.setCaption("ges.");
  WertKoAllesTxT.setReadOnly(true);
  SVAGgesetztTxT.setCaption("AG-SV pauschal:");
  SVAGgesetztTxT.setMaxLength(8);
  WertkoSVTxT.setCaption("SV");
  WertkoSVTxT.setReadOnly(true);
  LErProzTxT.setCaption("vom Basisentgelt:");
  LErProzTxT.setMaxLength(8);
  ZusBauTxt.setReadOnly(true);
  ZusBauTxt.setBackColour(farbe::Hellgruen);
  GKVZusNeu.setCaption("Wechsel in neue GKV mit ZusBeitrag");
  GKVZusNeu.Haken.setVisible(true);
  GKVZusNeu.setMaxLength(4);
  GKVNeuNameTxT.setText("Neue GKV");

  // Tab 3.
  BKVTarifTxT.setCaption("Tarif");
  BKVTarifTxT.setText("keine bKV");
  BKVTarifTxT.Haken.setVisible(true);
  BKVTarifCmb.setCaption("Tarif");
  BKVTarifCmb.setText("bitte auswählen");
  TarifSetzenCmd.setCaption("Tarif einsetzen");
  bKVANBeitrag.setReadOnly(true);
  bKVANBeitrag.setBackColour(farbe::Grau);
  // The captions count from 1 while the indexes count from 0; PBCmd and TarBCmd share the same
  // labels.
  for (int i = 0; i < 4; ++i) {
    PBCmd[static_cast<std::size_t>(i)].setCaption("bKV " + std::to_string(i + 1));
    TarBCmd[static_cast<std::size_t>(i)].setCaption("bKV " + std::to_string(i + 1));
  }
  AbdeckerFrm.setVisible(false);
  Frame3.setCaption("Art der Verrechnung");
  bkvArtopt[0].setCaption("geldwerter Vorteil");
  bkvArtopt[1].setCaption("pauschal versteuert durch AG");
  bkvArtopt[2].setCaption("steuerfreier Sachbezug im kumulierten Rahmen von max. 44 € ");
  bkvPauProzCmb.setText("");
  bkvPauProzCmb.setVisible(false);
  Label56.setCaption("Pauschalsteuer in %");
  Label56.setVisible(false);
  MeldeText.setCaption("AG übernimmt auch AN-SV-Beitrag als geldwerten Vorteil!");
  Command6.setCaption("?");
  Label52.setCaption("AG-Zuschuss ist geldw. Vorteil");
  Label51.setCaption("AN-Zahlung aus dem Netto");
}

// --- Life of the window ---------------------------------------------------------------------------------

void Cafe::Laden() {
  // The load runs only on the first use and never after an unload; after an unload the window must
  // be a new Cafe.
  if (!geladen_ && !entladen_) Form_Load();
}

void Cafe::Zeigen() {
  Laden();
  if (entladen_) return;
  // Activation runs only on the change from hidden to visible, so showing an already visible
  // window does not repeat Form_Activate. An unloaded window is neither shown nor activated.
  const bool warSichtbar = Form.visible();
  Form.setVisible(true);
  if (!warSichtbar) Form_Activate();
}

void Cafe::Verstecken() { Form.setVisible(false); }

void Cafe::FensterTitel() {
  // The title joins the product name, the fixed text and the file text; the literal carries the
  // only spaces.
  Form.setCaption(z_.programm.ProduktName + " - Entgeltumwandlung " + z_.programm.FensterDateiText);
}

bool Cafe::Form_QueryUnload(int modus) {
  // Only mode 0, the user's close box, asks the user. Every other mode returns false and lets the
  // close go on. A true result keeps the window, hence the negation.
  if (modus != 0) return false;
  return !BeendenBestaetigt();
}

bool Cafe::BeendenBestaetigt() {
  // Unsaved changes: their question stands in for the quit question.
  if (const std::optional<bool> weiter = ResolveUnsavedChanges(ports_)) return *weiter;
  // Reached only when the unsaved-changes step leaves the decision open. No is the default answer,
  // so an unanswered dialog keeps the program running.
  return ports_.dialogs.message({"Möchten Sie das Programm beenden?", "Achtung!", MessageIcon::Question,
                                 MessageButtons::YesNo, MessageAnswer::No}) == MessageAnswer::Yes;
}

void Cafe::Form_Unload(bool benutzerBestaetigt) {
  // The guard makes a second unload a no-op. Both flags are set before anything else, so a
  // re-entrant call from a handler also stops here.
  if (entladen_) return;
  entladen_ = true;
  geladen_ = false;
  Form.setVisible(false);
  if (b_.ZurueckZuVerdienst == 1 && !benutzerBestaetigt) {
    // The main window, shown again, is ending the program: only this window goes.
    b_.ZurueckZuVerdienst = 0;
    return;
  }
  // Every path leaves ZurueckZuVerdienst at 0. The program ends unless the flag was 1 and no
  // confirmation came from this window.
  b_.ZurueckZuVerdienst = 0;
  umgebung_.ProgrammBeenden();
}

void Cafe::Form_MouseMove() { lblStatus.setCaption(""); }

void Cafe::SSTab1_MouseMove() {
  // Moving over the strip also restores the panel's design colours, not only its text.
  lblStatus.setForeColour(farbe::Blau);
  lblStatus.setBackColour(farbe::Knopfflaeche);
  lblStatus.setCaption("");
}

void Cafe::SSTab1_KeyPress(char32_t& taste) {
  // Setting the key to 0 swallows it; the filter table decides which keys pass.
  if (!TasteErlaubt(Tastenfilter::Registerleiste, taste)) taste = 0;
}

// --- The header and footer -------------------------------------------------------------------------------

void Cafe::KopfBinden() {
  Form.onMouseMove = [this] { Form_MouseMove(); };
  SSTab1.onMouseMove = [this] { SSTab1_MouseMove(); };
  // The tab change stores nothing and recomputes nothing.
  SSTab1.onClick = [] {};
  // Each step is wrapped on its own, so a failing show of the main window still sets the flag and
  // hides this window. verdienst_ may be null; the environment is told in every case. The flag 1
  // is what lets a later unload without confirmation leave the program running.
  Command1[0].onClick = [this] {
    // Back to the main window at this window's place; this window stays loaded.
    Schritt([this] {
      if (verdienst_ != nullptr) verdienst_->Zeigen(Left, Top);
      umgebung_.VerdienstZeigen(Left, Top);
    });
    b_.ZurueckZuVerdienst = 1;
    Schritt([this] { Verstecken(); });
  };
  Command1[1].onClick = [this] {
    // The quit question comes first. Form_Unload(true) then ends the program whatever the return
    // flag holds.
    if (!BeendenBestaetigt()) return;
    Form_Unload(true);
  };
  Command1[2].onClick = [this] { umgebung_.ErgebnisdarstellungStarten(); };
  // The hidden "+/-0" box stores its value at once, without marking the case changed.
  Check1.onClick = [this] { b_.PlusMinusNull = Check1.value(); };
  Rech.onMouseMove = [this] { Hinweis("Taschenrechner"); };
}

// --- Shared procedures of the window -----------------------------------------------------------------

void Cafe::SperrPruefung() {
  const auto& e = z_.einstellungen;
  // The extra module sum is recomputed and stored before the check reads it, so the shared state
  // and the check see the same value.
  b_.ZusatzBausteinSumme = ZusatzBausteinSummeBerechnen(e, b_);
  SperrEingaben ein;
  ein.Sperre = e.Sperre;
  ein.NichtTarifEntgelt = z_.fall.NichtTarifEntgelt;
  ein.BausteinSumme = b_.BausteinSumme;
  ein.ProzBarlohnminderung = b_.ProzBarlohnminderung;
  ein.FixBarlohnminderung = b_.FixBarlohnminderung;
  ein.ZusatzBausteinSumme = b_.ZusatzBausteinSumme;
  ein.BAVANBetrag = b_.BAVANBetrag;
  ein.BAVAGBetrag = b_.BAVAGBetrag;
  ein.BAVHoechstbetrag = b_.BAVHoechstbetrag;
  const SperrErgebnis r = SperrPruefen(ein);
  // The result sets two warning colours and the result button's enabled state. The button is the
  // only gate to the result display that the check controls.
  BarUmwand.setForeColour(r.BarUmwandRot ? farbe::Rot : farbe::Schwarz);
  BAVgesTxt.setForeColour(r.BAVgesRot ? farbe::Rot : farbe::Schwarz);
  Command1[2].setEnabled(r.frei);
}

bool Cafe::TageGrenzePruefen(Zahlfeld& feld, int tage) {
  // A count above 30 disables the result button, marks the box red, reports, and skips the lock
  // check, so the button stays off until a valid count runs SperrPruefung. A count of exactly 30
  // passes; 31 gives the message "31 Tage sind zuviel für einen Monat!".
  if (tage > 30) {
    Command1[2].setEnabled(false);
    feld.setForeColour(farbe::Rot);
    Melden(std::to_string(tage) + " Tage sind zuviel für einen Monat!");
    return false;
  }
  // A valid count restores the normal text colour and lets SperrPruefung enable the button again
  // if the sums allow it.
  feld.setForeColour(farbe::Fenstertext);
  SperrPruefung();
  return true;
}

}  // namespace mv::modules
