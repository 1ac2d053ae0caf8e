// The engine form: controls, their binding, the calculation the handlers ask
// for, and the handlers of the two gross scroll bars.
#include "engine/lohn_formular.h"
#include "engine/formular_brutto.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/lauf_zahlen.h"
#include "platform/currency.h"
#include "rules/jahr_setzen.h"
#include "rules/regelstand.h"
#include "rules/sv_tabellen.h"

namespace mv::engine {

namespace {

// "92".."99", "00".."26": the last two digits of the year.
std::string Jahresbeschriftung(int index) {
  // Index 0 is 1992. For example, index 8 gives 2000 % 100 = 0, shown as "00", and index 17 gives
  // "09".
  const int jahr = (1992 + index) % 100;
  return (jahr < 10 ? "0" : "") + std::to_string(jahr);
}

}  // namespace

LohnFormular::LohnFormular(Lohn& lohn, FormularDienste dienste) : lohn_(lohn), dienste_(std::move(dienste)) {
  // Anlegen runs before Binden, so setting the initial control values fires no handler and starts
  // no calculation.
  Anlegen();
  Binden();
}

// Ranges, captions and the values the engine state already holds. No handler
// is bound yet, so nothing here runs one.
void LohnFormular::Anlegen() {
  LohnZustand& z = zustand();
  const LohnSteuerelemente& s = z.steuerelemente;

  GeldEingabe.setRange(0, rules::kHoechstesMonatsbrutto);
  GeldEingabe.setSteps(1, 10);
  GeldEingabe.setValue(s.GeldEingabe);
  PfgEingabe.setRange(0, 100);
  PfgEingabe.setSteps(1, 10);
  PfgEingabe.setValue(s.PfgEingabe);
  // The range 0..300 matches the 0..300 tenths of a percent that Pruefen accepts for the health
  // rate.
  HBildlauf1.setRange(0, 300);
  HBildlauf1.setSteps(1, 10);
  HBildlauf1.setValue(s.HBildlauf1);
  Monatsgeber.setRange(1, 12);
  Monatsgeber.setValue(s.Monatsgeber);

  for (int i = 0; i < Option3D1.count(); ++i) Option3D1[i].setCaption(Jahresbeschriftung(i));
  // -1: no year button pressed yet (the reset presses one).
  Option3D1.select(Option3D1.hasIndex(s.Option3D1) ? s.Option3D1 : -1);

  Faktorverf.setText(s.Faktorverf);
  faktorText_ = s.Faktorverf;
  PVP.setValue(s.PVP);
  PflegeKinderCmb.setItems({"0", "1", "2", "3", "4", "5"});
  PflegeKinderCmb.setText(s.PflegeKinderCmb);
  KVPLUSCmb.setText(s.KVPLUSCmb);

  VorPausch[0].setCaption("allgemeine");
  VorPausch[1].setCaption("besondere");
  VorPausch.select(s.VorPausch);
  for (int k = 1; k <= 6; ++k) Steuerklasse[k].setCaption(std::to_string(k));
  Steuerklasse.select(s.Steuerklasse);
  static const char* const kKinder[] = {"keine", "0,5", "1", "1,5", "2", "2,5", "3", "3,5", "4", "mehr"};
  // These are ten captions for buttons 0..9, counting allowances in steps of one half up to 4.
  for (int i = 0; i < 10; ++i) Kinder[i].setCaption(kKinder[i]);
  Kinder.select(s.Kinder);
  MehrKind.setText(s.MehrKind);
  MehrKind.setVisible(false);
  MehrKind.setMaxLength(4);  // up to "99,5" allowances

  Kindgeldwahl.setCaption("Kindergeld");
  Kindgeldwahl.setValue(s.Kindgeldwahl);
  ZTAB.setCaption("Z-Tabelle");
  ZTAB.setValue(s.ZTAB);
  OhnSol.setCaption("ohne Soli");
  OhnSol.setValue(s.OhnSol);
  OhnSol.setVisible(false);
  Anfangsfeld.setVisible(false);
  Dez24.setCaption("Sonder- Rechnung!");
  Dez24.setVisible(false);
  Steuerklassenwahl.setCaption("Steuerklasse");
  Bezeichnung22.setCaption("Solidaritätszuschlag:");

  // The handlers read the year tables (pension ceiling) before the first run fills them.
  rules::SVTabellenFuellen(z.tabellen, z.fall.RechenMonat);
}

void LohnFormular::Binden() {
  // The mouse-move handlers only write status texts; none of them starts a calculation.
  GeldEingabe.onMouseMove = [this] { Status("Maximaler Wert 30.000"); };
  HBildlauf1.onMouseMove = [this] {
    Status("Einstellen des korrekten Krankenversicherungsbeitrags (Freiw. + priv. Vers. über Einstellungen!)");
  };
  Monatsgeber.onMouseMove = [this] {
    Status("Berechnungsmonat - Bitte z. B. 1999 beachten, weil sich ab 1.4. der RV-Beitrag änderte!");
  };
  Kinderfreibetraegewahl.onMouseMove = [this] { Status("Siehe Lohnsteuerkarte!"); };
  Kindgeldwahl.onMouseMove = [this] {
    Status("Lohnsteuerberechnung immer ohne Kinderfreibeträge! Familienleistungsausgleich erfolgt über das Kindergeld!");
  };
  // Both the change and the scroll events of the gross and cents bars end in GeldEingabe_Scroll,
  // the one path that calculates and updates BruttoMonat.
  GeldEingabe.onChange = [this] { GeldEingabe_Change(); };
  GeldEingabe.onScroll = [this] { GeldEingabe_Scroll(); };
  PfgEingabe.onChange = [this] { PfgEingabe_Change(); };
  PfgEingabe.onScroll = [this] { PfgEingabe_Scroll(); };
  // The change event forwards to the scroll handler.
  HBildlauf1.onChange = [this] { HBildlauf1_Scroll(); };
  HBildlauf1.onScroll = [this] { HBildlauf1_Scroll(); };
  Monatsgeber.onChange = [this] { Monatsgeber_Scroll(); };
  Monatsgeber.onScroll = [this] { Monatsgeber_Scroll(); };
  Monat.onChange = [this] { Monat_Change(); };
  Monat.onMouseMove = [this] { Monat_MouseMove(); };
  Option3D1.onClick = [this](int index) { Option3D1_Click(index); };
  // Each lambda captures its own index by value, so the handler knows which button the mouse is
  // over.
  for (int i = 0; i < Option3D1.count(); ++i) Option3D1[i].onMouseMove = [this, i] { Option3D1_MouseMove(i); };

  Faktorverf.onChange = [this] { Faktorverf_Change(); };
  PVP.onClick = [this] { PVP_Click(); };
  PVP.onMouseMove = [this] { PVP_MouseMove(); };
  // Both combo boxes route change and click to the same handler.
  PflegeKinderCmb.onChange = [this] { PflegeKinderCmb_Click(); };
  PflegeKinderCmb.onClick = [this] { PflegeKinderCmb_Click(); };
  KVPLUSCmb.onChange = [this] { KVPLUSCmb_Change(); };
  KVPLUSCmb.onClick = [this] { KVPLUSCmb_Change(); };
  VorPausch.onClick = [this](int index) { VorPausch_Click(index); };
  for (int i = 0; i < 2; ++i) VorPausch[i].onMouseMove = [this, i] { VorPausch_MouseMove(i); };

  Steuerklasse.onClick = [this](int klasse) { Steuerklasse_Click(klasse); };
  for (int k = 1; k <= 6; ++k) Steuerklasse[k].onMouseMove = [this, k] { Steuerklasse_MouseMove(k); };
  Steuerklassenwahl.onMouseMove = [this] { Steuerklassenwahl_MouseMove(); };
  Kinder.onClick = [this](int index) { Kinder_Click(index); };
  MehrKind.onChange = [this] { MehrKind_Change(); };
  Kindgeldwahl.onClick = [this] { Kindgeldwahl_Click(); };
  ZTAB.onClick = [this] { ZTAB_Click(); };
  OhnSol.onClick = [this] { OhnSol_Click(); };
}

// The run reads the control values from the engine state; bring them in step.
void LohnFormular::Abgleichen() {
  LohnSteuerelemente& s = zustand().steuerelemente;
  // Every control's current value is copied into steuerelemente, because the run and
  // EingangDerSteuerelemente read only those copies and never the controls.
  s.GeldEingabe = GeldEingabe.value();
  s.PfgEingabe = PfgEingabe.value();
  s.HBildlauf1 = HBildlauf1.value();
  s.Option3D1 = Option3D1.selected();
  s.Monatsgeber = Monatsgeber.value();
  s.Faktorverf = Faktorverf.text();
  s.PVP = PVP.value();
  s.PflegeKinderCmb = PflegeKinderCmb.text();
  s.KVPLUSCmb = KVPLUSCmb.text();
  s.VorPausch = VorPausch.selected();
  s.Steuerklasse = Steuerklasse.selected();
  s.Kinder = Kinder.selected();
  s.MehrKind = MehrKind.text();
  s.Kindgeldwahl = Kindgeldwahl.value();
  s.ZTAB = ZTAB.value();
  s.OhnSol = OhnSol.value();
}

void LohnFormular::Gesamtberechnung() {
  // sammeln_ counts open batches, and while it is above zero a handler's request is dropped rather
  // than deferred.
  if (sammeln_ > 0) return;  // the batch's owner calculates once at its end
  JetztBerechnen();
}

LaufErgebnis LohnFormular::JetztBerechnen() {
  // The sync comes first because EingangDerSteuerelemente reads steuerelemente. A box that holds
  // no number goes to Ablehnen, so no run starts, the state stays and the reason is kept.
  Abgleichen();
  LaufEingang eingang;
  try {
    eingang = EingangDerSteuerelemente(fall(), zustand().steuerelemente);
  } catch (const std::exception& fehler) {
    return lohn_.Ablehnen(std::string("Berechnung abgebrochen: ") + fehler.what());
  }
  return lohn_.Berechnen(eingang);
}

LaufEingang EingangDerSteuerelemente(const LohnFall& f, const LohnSteuerelemente& s) {
  LaufEingang e;
  // While BruttoMonat stays within the bars' range, the bars decide the gross; for example, 1234
  // and 56 give 1234 + 0.56 = 1234.56. A larger BruttoMonat is used as it stands.
  if (f.BruttoMonat <= rules::kHoechstesMonatsbruttoMitCent)
    e.Brutto = vb::CCur(static_cast<double>(s.GeldEingabe) + static_cast<double>(s.PfgEingabe) / 100);
  else
    e.Brutto = vb::CCur(f.BruttoMonat);
  // A box is parsed only when its value is used: KVPLUSCmb unless BesondereTabelle is 1, and
  // Faktorverf only for class IV from year code 110 on. A non-number in a box that is not read
  // does not stop the run, and the LaufEingang defaults stay.
  if (f.BesondereTabelle != 1) e.KVZusatzSatz = static_cast<float>(ZahlAusText(s.KVPLUSCmb, "KVPLUSCmb"));
  if (f.Jahrescode > 109 && f.AktSteuerklasse == 4) e.FaktorKlasse4 = ZahlAusText(s.Faktorverf, "Faktorverf");
  e.OhneSoli = s.OhnSol;
  return e;
}

void LohnFormular::Meldung(std::string text, std::string titel, MessageIcon symbol) {
  // Without a dialog service the message is dropped without notice.
  if (dienste_.dialoge == nullptr) return;
  dienste_.dialoge->message({std::move(text), std::move(titel), symbol, MessageButtons::Ok, MessageAnswer::Ok});
}

std::optional<std::string> LohnFormular::Eingabe(std::string prompt, std::string titel, std::string vorgabe) {
  // Without a dialog service this returns nullopt, the same as when no input is given.
  if (dienste_.dialoge == nullptr) return std::nullopt;
  return dienste_.dialoge->input({std::move(prompt), std::move(titel), std::move(vorgabe), false});
}

void LohnFormular::Status(std::string text) {
  // The text goes to the main window's label when there is a window, and always to the form's own
  // label.
  if (dienste_.fenster != nullptr) dienste_.fenster->lblStatus = text;
  lblStatus.setCaption(std::move(text));
}

void LohnFormular::BruttoAnzeigen() {
  LohnZustand& z = zustand();
  // The result panel shows BruttoMonat, which the gross handlers set only after their run.
  z.ergebnis.ErgebnisBrutto.Wert = z.fall.BruttoMonat;
  z.ergebnis.ErgebnisBrutto.Text = Geldtext(z, z.fall.BruttoMonat);
}

// --- Gross scroll bars -----------------------------------------------------------
// A change drops a gross entered above the scroll range; a scroll (the thumb
// dragged) does not. The run comes first and `BruttoMonat` follows the bars
// only afterwards, so the run must not rely on it.

void LohnFormular::GeldEingabe_Change() {
  // A BruttoMonat above the bars' range is cleared to 0, so EingangDerSteuerelemente then takes
  // the gross from the bars.
  if (fall().BruttoMonat > rules::kHoechstesMonatsbruttoMitCent) fall().BruttoMonat = 0;
  GeldEingabe_Scroll();
}

void LohnFormular::GeldEingabe_Scroll() {
  // The case is marked as changed before the run. BruttoMonat is rewritten from both bars even
  // when a batch has suppressed the run.
  fall().DatenGeaendert = 1;
  Gesamtberechnung();
  fall().BruttoMonat = static_cast<double>(GeldEingabe.value()) + static_cast<double>(PfgEingabe.value()) / 100;
  BruttoAnzeigen();
}

void LohnFormular::PfgEingabe_Change() {
  if (fall().BruttoMonat > rules::kHoechstesMonatsbruttoMitCent) fall().BruttoMonat = 0;
  PfgEingabe_Scroll();
}

// The cents bar shares the whole gross path, including the run.
void LohnFormular::PfgEingabe_Scroll() { GeldEingabe_Scroll(); }

// Places a gross on the two bars. Both parts are computed before either bar
// is written: the first write's handler rewrites `BruttoMonat` from the bars.
void LohnFormular::Brutto(int ganz, int hundertstel) {
  // Each setValue may fire a handler that runs the calculation and rewrites BruttoMonat from both
  // bars, so in between the cents bar still holds its old value.
  GeldEingabe.setValue(ganz);
  PfgEingabe.setValue(hundertstel);
}

void BruttoAufBalken(LohnFormular& form, double brutto) {
  const double ganz = vb::Int(brutto);
  // For example, 1234.56 gives ganz 1234, and (1234.56 - 1234) * 100 comes out slightly off 56 in
  // binary, which CInt rounds back to 56.
  const int hundertstel = vb::CInt((brutto - ganz) * 100);
  form.GeldEingabe.setValue(static_cast<int>(ganz));
  form.PfgEingabe.setValue(hundertstel);
}

// The year switch reads the tables as they were last filled, just as a run would.
void LohnFormular::JahrSetzenAufrufen() { JahrSetzenFuerFall(zustand()); }

}  // namespace mv::engine
