// The settings dialog's design state, its window-level handlers and the
// machinery shared by the tabs: field rules, the year switch, focus requests.
#include "calculator/settings/op.h"

#include <string>
#include <utility>

#include "calculator/settings/op_feldregeln.h"
#include "engine/lauf_zahlen.h"
#include "rules/jahr_setzen.h"
#include "rules/sv_tabellen.h"

namespace mv::rechner {

namespace {

// OLE colour values keep red in the low byte, so 0x0000FF is pure red; it is used for the two
// warning labels Label27 and bav.Label23.
constexpr Colour kRot = Colour::fromOle(0x0000FF);

// Sets the caption first and the visibility second; every call in this file passes false, so it
// labels controls that start hidden until a handler or the opening shows them.
void Beschriften(Control& c, std::string caption, bool sichtbar = true) {
  c.setCaption(std::move(caption));
  c.setVisible(sichtbar);
}

}  // namespace

// Every design write below runs before Binden() attaches any handler, so none of these captions,
// values or visibility changes triggers dialog logic or a notification.
Op::Op(OpUmgebung umgebung) : u_(umgebung) {
  // Design state: what the controls hold before the opening fills them. Text
  // boxes are empty and no option is chosen, so that filling any value runs
  // the control's handler.
  Befehl1.setCaption("&Schließen");
  Bezeichnung12.setCaption("Bitte geben Sie besondere Einstellungen ein!");
  // Label27 also starts hidden here, and TabSetzen hides it again on every real tab change.
  Beschriften(Label27, "Nur diese DV? Dann Häkchen bei \"nur steuerfrei...\" entfernen!", false);
  Label27.setForeColour(kRot);

  // Tab 0
  sv.NeueLaender.setCaption("Neue Bundesländer");
  sv.Knappsch.setCaption("Knappschaftliche Versicherung");
  sv.Feiertagskompensation.setCaption("Feiertagskompensation");
  sv.KVP.setCaption("+0,9% AN");
  sv.Befehl2.setCaption("Geringfügigkeitsoptionen");
  sv.Bezeichnung1.setCaption("Krankenversicherung");
  sv.Bezeichnung9.setCaption("Pflegevers.");
  sv.Bezeichnung13.setCaption("Geringfügige Beschäftigung bis DM:");
  sv.Bezeichnung15.setCaption("Beiträge");
  sv.Label20.setCaption("Versicherungspflichtgrenze in der GKV:");
  Beschriften(sv.Pendelwort, "Pendler", false);
  sv.SatzReKna.setVisible(false);
  for (auto& b : sv.Umschulung) b.setCaption("<>");
  sv.Frame3D1.setCaption("freiwillige / private Kranken- und Pflegeversicherung");
  sv.FreiKrank[0].setCaption("individuell");
  sv.FreiKrank[1].setCaption("1");
  sv.FreiKrank[2].setCaption("2");
  sv.FreiKrank[3].setCaption("norm.");
  Beschriften(sv.immerDa, "immer", false);
  sv.PrivKVchk.setCaption("privat");
  Beschriften(sv.GesamtPVtxt, "Gesamtbeitrag zur privaten KV+PV", false);
  sv.GesamtPKPV.setVisible(false);

  // Tab 1
  einmal.EinMalZahl.setForeColour(Colour::fromOle(0xFF0000));
  einmal.variante[0].setCaption("auto");
  einmal.variante[1].setCaption("genau");
  einmal.Bezeichnung25.setCaption("Märzklausel");
  einmal.Label2.setCaption("Berechnungsmethode (Jahrestabelle):");
  einmal.Label3.setCaption("SV-pflichtig aus EZ:");
  einmal.Label4.setCaption("Steuerpflichtig bisher (OHNE Einmalzahlng.)");
  einmal.Label5.setCaption("SV-pflichtig bisher (INCL. alter EZ)");
  einmal.Label6.setCaption("SV-Tage gesamt:");
  einmal.Label12.setCaption("Einmahlzahlungen bisher:");
  einmal.Label15.setCaption("KV+PV");
  einmal.Label16.setCaption("AV");
  einmal.Label17.setCaption("RV");
  einmal.B36.setCaption(
      "ACHTUNG: Die Berechnung von Sonderzahlungen erfolgt unter der Annahme gleicher monatlicher Einkünfte im "
      "Jahr! Frühere Sonderzahlungen und Märzklausel werden nicht berücksichtigt!");
  einmal.B37.setCaption("Monat der Zahlung:");
  einmal.B39.setCaption("Einmalbezug, im Brutto NICHT enthalten!");
  Beschriften(einmal.Label19, "Angaben 2001 in DM!", false);
  einmal.Bezeichnung11.setVisible(false);
  einmal.AltKV.setVisible(false);

  // Tab 2
  kirche.Kirchensteuerpflichtig.setCaption("Kirchensteuerpflicht");
  kirche.Rahmen1.setCaption("Kirchensteuerhebesatz");
  kirche.Hebesatz[0].setCaption("8%");
  kirche.Hebesatz[1].setCaption("9%");
  kirche.Rahmen2.setCaption("Kappungssatz");
  // Kappung is declared as {4, 1} in the header and is filled from index 1 to 4, so no caption is
  // set for index 0.
  kirche.Kappung[1].setCaption("keiner");
  kirche.Kappung[2].setCaption("3%");
  kirche.Kappung[3].setCaption("3,5%");
  kirche.Kappung[4].setCaption("4%");
  kirche.Frame3D4.setCaption("pauschale Kirchensteuer");
  // Ten captions for the ten PauKir options; positions 6, 7 and 8 all read "8%".
  const char* pauKir[] = {"4,5%", "5%", "5,5%", "6%", "6,5%", "7%", "8%", "8%", "8%", "9%"};
  for (int i = 0; i < 10; ++i) kirche.PauKir[i].setCaption(pauKir[i]);
  // Hiding positions 6 and 8 leaves index 7 as the only 8 % option visible at the start.
  kirche.PauKir[6].setVisible(false);
  kirche.PauKir[8].setVisible(false);
  kirche.Bezeichnung26.setCaption("Mindestkirchensteuer in DM:");
  kirche.MiniKir.setVisible(false);
  Beschriften(kirche.Label1, "Mindestbetrags-Kirchensteuer in DM:", false);
  kirche.Bezeichnung36.setCaption("Die Werte werden durch die Länderwahl korrekt eingestellt!");

  // Tab 3
  vermoegen.VerGes.setCaption("&Vermögenswirksame Leistungen insgesamt");
  vermoegen.Rahmen4.setCaption("davon Anteil des Arbeitgebers");
  // Index 0 is never read because the loop starts at 1; entries 1 to 6 step by 13, so option 3
  // reads "39" in both groups.
  const char* dm[] = {"", "13", "26", "39", "52", "65", "78"};
  vermoegen.VermLeist[0].setCaption("keine");
  vermoegen.ArbGebTeil[0].setCaption("nichts");
  // VermLeist and ArbGebTeil get identical captions for indices 1 to 6; index 0 of each is
  // labelled separately just above.
  for (int i = 1; i <= 6; ++i) {
    vermoegen.VermLeist[i].setCaption(dm[i]);
    vermoegen.ArbGebTeil[i].setCaption(dm[i]);
  }
  // Index 7 of both groups reads "anderer Wert", but only the VermLeist option starts hidden; the
  // ArbGebTeil one stays visible.
  Beschriften(vermoegen.VermLeist[7], "anderer Wert", false);
  vermoegen.ArbGebTeil[7].setCaption("anderer Wert");
  vermoegen.AndVerm.setVisible(false);
  Beschriften(vermoegen.Bezeichnung39, "DM", false);
  vermoegen.Text1.setVisible(false);
  Beschriften(vermoegen.Bezeichnung14, "DM", false);
  Beschriften(vermoegen.Frame3D3, "Arbeitgeberanteil im angezeigten Brutto enthalten?", false);
  vermoegen.Enthalten[0].setCaption("ja");
  vermoegen.Enthalten[1].setCaption("nein");
  vermoegen.FoerdergrenzenCmd.setCaption("Hinweise zu Förderungen und Fördergrenzen");

  // Tab 4
  auto& b17 = versorgung.Bezeichnung17;
  b17[0].setCaption("Im Bruttoeinkommen enthaltene Versorgungsbezüge pro Monat:");
  b17[1].setCaption(
      "Werden Versorgungsbezüge erhalten, kann die Anwendung der besonderen Tabelle erforderlich sein! Wenn "
      "Versorgungsbezüge sozialversicherungsfrei sind, muß abweichendes SV-Brutto eingetragen werden (Option "
      "Sonst1)!");
  b17[2].setCaption("Jahr der erstmaligen Gewährung von Versorgungsbezügen:");
  b17[3].setCaption("voraussichtliche Sonderzahlung von Versorgungsbezügen. im Kalenderjahr:");
  Beschriften(b17[4], "Geburtsjahr:", false);
  b17[5].setCaption("Versorgungsbezug im Januar 2005 bzw. für den ersten vollen Monat:");
  Beschriften(b17[6], "Besondere Lohnsteuertabelle!", false);
  versorgung.Command4.setCaption("Brutto übernehmen");
  {
    // Index 0 is "vor 2005" and index k is year 2004 + k; for example, index 1 is 2005 and index
    // 21 is 2025, giving 22 entries.
    std::vector<std::string> jahre{"vor 2005"};
    for (int j = 2005; j <= 2025; ++j) jahre.push_back(std::to_string(j));
    versorgung.Combo2.setItems(std::move(jahre));
    // Index 0 is "vor 1940" and index k is year 1939 + k, so index 24 is 1963 and the list holds
    // 25 entries.
    std::vector<std::string> geburt{"vor 1940"};
    for (int j = 1940; j <= 1963; ++j) geburt.push_back(std::to_string(j));
    versorgung.Combo3.setItems(std::move(geburt));
  }
  versorgung.Combo3.setVisible(false);
  versorgung.Jahr64.setCaption("Das 64. Lebensjahr wurde im vorangegangenen");
  versorgung.Bezeichnung18.setCaption("Kalenderjahr oder früher vollendet!");
  Beschriften(versorgung.AltersrenteChk, "Bezieher gesetzlicher Altersrente", false);
  versorgung.Label28.setCaption("DM");
  versorgung.Label29.setCaption("DM");

  // Tab 5
  sonst1.Bezeichnung22.setCaption("geldwerter Vorteil pro Monat (voll versteuert):");
  sonst1.Command2.setCaption("PKW-Nutzung");
  sonst1.Label7.setCaption("Daten für die Berechnung der Personalkosten (Voreinstellungen in der INI-Datei):");
  sonst1.Label8.setCaption("U1:");
  sonst1.Label9.setCaption("U2:");
  sonst1.Label10.setCaption("Berufsgen.:");
  sonst1.Label11.setCaption("Alle Angaben in %");
  sonst1.InsoChk.setCaption("U3 - Insol-U. 0,1%");
  sonst1.Kurzfrist.setCaption("kurzfristige Beschäftigung mit 25% pauschaler Lohnsteuer");
  sonst1.Bezeichnung27.setCaption("Kammerbeitrag:");
  sonst1.Check3D2.setCaption("abweichendes Sozialversicherungsbrutto (z. B. ZVK)");
  sonst1.SVbrutto.setVisible(false);
  sonst1.Bezeichnung38.setCaption("1 Euro entspricht in DM (seit 1.1.1999 fix):");
  // All five unit labels share the same starting caption, including labels that the header
  // describes as belonging to other tabs.
  for (Label* l : {&sonst1.Bezeichnung6, &sonst1.Bezeichnung30, &sonst1.Bezeichnung31, &sonst1.Label13,
                   &sonst1.Label14})
    l->setCaption("DM");

  // Tab 6
  bav.Frame1.setCaption("Beitrag zu einer Direktversicherung:");
  bav.AltNeu[0].setCaption("§40b  bis 2004");
  bav.AltNeu[1].setCaption("§3 Nr. 63 ab 2005");
  bav.Label18.setCaption("DM");
  // Both FreiCheck boxes get the same caption and both start hidden.
  for (auto& c : bav.FreiCheck) Beschriften(c, "nur steuerfrei", false);
  // The box starts ticked; because no handler is bound yet, this write runs no click logic.
  bav.DVBegrenzung.setValue(1);
  bav.DirektArt[0].setCaption("monatl zusätzlich ODER aus Einmalz. (SV-frei)");
  bav.DirektArt[1].setCaption("Entgeltverzicht");
  bav.Bezeichnung24.setCaption("Bitte geben Sie Ihr Bundesland korrekt ein (\"Sozialvers.\")!");
  bav.KirchFrei.setCaption("Befreiung von der pauschalen Kirchensteuer");
  bav.AGUebernahme.setCaption("Arbeitgeber übernimmt pauschale Steuern");
  Beschriften(bav.Label23,
              "Achtung: Bitte beachten Sie bei einer Kombination von DV mit anderen Formen die steuerfreie "
              "Obergrenze selbstständig!",
              false);
  bav.Label23.setForeColour(kRot);
  bav.Label22.setCaption("zusätzlich:");
  bav.Command3.setCaption("??");
  Beschriften(bav.Label25, "4% BBG steuerfrei", false);
  bav.Label24.setCaption("+");
  bav.Label26.setCaption("+");
  bav.Neu05.setCaption("> 2004");
  // The order of these four captions matches Combo1's entries 1 to 4 below, so Befehl3[i] pairs
  // with Combo1 index i + 1.
  const char* wege[] = {"AN-fin. &U-Kasse", "&LAZ-Konto", "Pensions&kasse", "Pensions&fonds"};
  for (int i = 0; i < 4; ++i) {
    bav.Befehl3[static_cast<std::size_t>(i)].setCaption(wege[i]);
    // All four buttons start disabled.
    bav.Befehl3[static_cast<std::size_t>(i)].setEnabled(false);
  }
  // SVTextung holds a fixed prompt as its text, not a number; it and the three SV-free boxes are
  // disabled for input here.
  bav.SVTextung.setText("davon SV-frei im Monat:");
  for (TextBox* t : {&bav.SVTextung, &bav.SVfreiallg, &bav.SVFrei2, &bav.SVFrei3}) t->setEnabled(false);
  bav.Kindstell.setCaption("Kindergeld als Nettobezug 3");
  bav.Bezeichnung34.setCaption("(bei Abweichungen separat eingeben)");
  // Entry 0 "normal" comes before the four ways, so this list has one entry more than Befehl3.
  bav.Combo1.setItems({"normal", "U-Kasse", "LAZ-Konto", "Pensionskasse", "Pensionsfonds"});
  bav.Command1.setCaption("&Pfändung");

  // Handlers are bound only after the design state is set, and every control is subscribed to the
  // notifier last.
  Binden();
  AlleControlsMelden();
}

Op::~Op() = default;

// The field rules are registered before the per-tab handlers are bound; only "&Schließen" is wired
// directly here.
void Op::Binden() {
  Befehl1.onClick = [this] { Schliessen(); };
  FeldregelnBinden();
  SVTabBinden();
  EinmalTabBinden();
  KircheVWLBinden();
  VersorgungSonstBinden();
  BAVTabBinden();
  HinweiseBinden();
}

// Subscribes each control to the dialog's single notifier so that the view hears of any change. A
// control left out of this list changes silently, so a new control must be added here.
void Op::AlleControlsMelden() {
  ChangeNotifier* n = &aenderungen_;
  for (Control* c : std::initializer_list<Control*>{
           &Befehl1, &Bezeichnung12, &Label27,
           &sv.Kombi1, &sv.NeueLaender, &sv.Knappsch, &sv.Feiertagskompensation, &sv.KVP, &sv.Befehl2,
           &sv.Bezeichnung1, &sv.Bezeichnung7, &sv.Bezeichnung9, &sv.Bezeichnung13, &sv.Bezeichnung15,
           &sv.SatzKrank, &sv.SatzPflege, &sv.SatzRente, &sv.SatzReKna, &sv.SatzArbeitslos, &sv.BemKrank,
           &sv.BemPflege, &sv.BemRente, &sv.BemArbeitslos, &sv.GerSV, &sv.Label20, &sv.Label21, &sv.Pendelwort,
           &sv.Umschulung[0], &sv.Umschulung[1], &sv.Frame3D1, &sv.immerDa, &sv.PrivKVchk, &sv.FreiBeitrag,
           &sv.FreiPflege, &sv.Erstatt, &sv.ErstPflege, &sv.GesamtPKPV, &sv.GesamtPVtxt,
           &einmal.EinMalZahl, &einmal.Monat, &einmal.Bezeichnung25, &einmal.EZbisher, &einmal.SteuBisher,
           &einmal.SVBisher, &einmal.SVbisherAV, &einmal.SVbisherRV, &einmal.SVtage, &einmal.AltKV,
           &einmal.svpflichtigKV, &einmal.svpflichtigAV, &einmal.svpflichtigRV, &einmal.Bezeichnung11,
           &einmal.Label2, &einmal.Label3, &einmal.Label4, &einmal.Label5, &einmal.Label6, &einmal.Label12,
           &einmal.Label15, &einmal.Label16, &einmal.Label17, &einmal.B36, &einmal.B37, &einmal.B39, &einmal.Label19,
           &kirche.Kirchensteuerpflichtig, &kirche.Rahmen1, &kirche.Rahmen2, &kirche.Frame3D4, &kirche.MiniBeKir,
           &kirche.MiniKir, &kirche.Bezeichnung26, &kirche.Label1, &kirche.Bezeichnung36,
           &vermoegen.VerGes, &vermoegen.Rahmen4, &vermoegen.Frame3D3, &vermoegen.AndVerm, &vermoegen.Text1,
           &vermoegen.Bezeichnung39, &vermoegen.Bezeichnung14, &vermoegen.FoerdergrenzenCmd,
           &versorgung.Versorgung, &versorgung.JanVBezug, &versorgung.SonderVBezug, &versorgung.Command4,
           &versorgung.Combo2, &versorgung.Combo3, &versorgung.Jahr64, &versorgung.AltersrenteChk,
           &versorgung.Bezeichnung18, &versorgung.Label28, &versorgung.Label29,
           &sonst1.GeldVorteil, &sonst1.Bezeichnung22, &sonst1.Command2, &sonst1.U1Text, &sonst1.U2Text,
           &sonst1.BGText, &sonst1.InsoChk, &sonst1.Kurzfrist, &sonst1.KammBei, &sonst1.Kammab, &sonst1.Kammmax,
           &sonst1.Bezeichnung27, &sonst1.Check3D2, &sonst1.SVbrutto, &sonst1.Bezeichnung38, &sonst1.EURFak,
           &sonst1.Label7, &sonst1.Label8, &sonst1.Label9, &sonst1.Label10, &sonst1.Label11,
           &sonst1.Bezeichnung6, &sonst1.Bezeichnung30, &sonst1.Bezeichnung31, &sonst1.Label13, &sonst1.Label14,
           &bav.Frame1, &bav.DirektVers, &bav.Label18, &bav.FreiCheck[0], &bav.FreiCheck[1], &bav.DVBegrenzung,
           &bav.Bezeichnung35, &bav.Bezeichnung24, &bav.KirchFrei, &bav.AGUebernahme, &bav.Label22, &bav.Label23,
           &bav.Label24, &bav.Label25, &bav.Label26, &bav.Command3, &bav.Neu05, &bav.Befehl3[0], &bav.Befehl3[1],
           &bav.Befehl3[2], &bav.Befehl3[3], &bav.SteuFreiBen, &bav.SteuerFrei, &bav.SteuerFrei2, &bav.Steuerfrei3,
           &bav.SVTextung, &bav.SVfreiallg, &bav.SVFrei2, &bav.SVFrei3, &bav.Kindstell, &bav.Bezeichnung34,
           &bav.BenennungAbzug[0], &bav.BenennungAbzug[1], &bav.BenennungAbzug[2], &bav.SonstAbzug[0],
           &bav.SonstAbzug[1], &bav.SonstAbzug[2], &bav.Combo1, &bav.Command1, &bav.Shape1, &bav.Shape2})
    c->alsoNotify(n);
  // The frame arrays and the Bezeichnung17 labels are subscribed element by element; option groups
  // are subscribed as a whole rather than option by option.
  for (auto& s : Soz) s.alsoNotify(n);
  for (auto& l : versorgung.Bezeichnung17) l.alsoNotify(n);
  for (OptionGroup* g : {&sv.FreiKrank, &einmal.variante, &kirche.Hebesatz, &kirche.Kappung, &kirche.PauKir,
                         &vermoegen.VermLeist, &vermoegen.ArbGebTeil, &vermoegen.Enthalten, &bav.AltNeu,
                         &bav.DirektArt})
    g->alsoNotify(n);
}

// --- Window -------------------------------------------------------------------

void Op::TitelSetzen(std::string titel) {
  // An unchanged title returns early, so setting the same caption again sends no notification.
  if (titel == titel_) return;
  titel_ = std::move(titel);
  aenderungen_.notify();
}

// Selecting the tab that is already shown does nothing: no notification, Label27 is not hidden and
// the title stays as it is.
void Op::TabSetzen(int tab) {
  if (tab == tab_) return;
  tab_ = tab;
  aenderungen_.notify();
  // `Op.SSTab1_Click`
  Label27.setVisible(false);
  // Tabtitel gives an optional value; for a tab without its own title, the current caption stays.
  if (const auto titel = Tabtitel(tab)) TitelSetzen(std::string(*titel));
}

void Op::Zeigen() {
  // Idempotent: a second call neither notifies nor changes state.
  if (sichtbar_) return;
  sichtbar_ = true;
  aenderungen_.notify();
}

// The icon click only asks the window port for the Info side window; the dialog keeps no state of
// its own for it.
void Op::Anzeige1Klick() { u_.fenster.NebenfensterZeigen(OpNebenfenster::Info); }

// An empty hint clears the status text through the engine access, so moving over the background
// wipes any field hint.
void Op::HintergrundMausBewegung() { Hinweis(""); }

// The counter rises with each request, so two requests for the same field are still seen as
// distinct; for example, asking twice for SVtage leaves zaehler at 1 and then 2 with the same
// feld.
void Op::FokusAnfordern(const TextBox& feld) {
  fokus_.feld = &feld;
  ++fokus_.zaehler;
  aenderungen_.notify();
}

// --- Field rules ------------------------------------------------------------------

void Op::Regel(TextBox& feld, Feldregeln regeln, std::function<void(double)> speichern) {
  // The rules are stored for every field, including Keine and Eigene, so that the key and focus
  // rules can still be looked up. Calling Regel again for the same field replaces its entry.
  regeln_[&feld] = regeln;
  // Keine and Eigene leave the field's onChange untouched; only C1 to C4 fields get their change
  // handler here.
  if (regeln.aenderung == Aenderungsregel::Keine || regeln.aenderung == Aenderungsregel::Eigene) return;
  // The lambda keeps a reference to the field, which is a member of this dialog and lives as long
  // as the handler does.
  feld.onChange = [this, &feld, regeln, speichern = std::move(speichern)] {
    AenderungsregelAnwenden(feld, regeln, speichern);
  };
}

// C1 uses RegelC1, C2 and C3 share RegelC2, and C4 uses RegelC4. Only C3 and C4 also pass the
// resulting number to speichern; C1 and C2 only rewrite the text.
void Op::AenderungsregelAnwenden(TextBox& feld, const Feldregeln& regeln,
                                 const std::function<void(double)>& speichern) {
  std::string neu;
  switch (regeln.aenderung) {
    case Aenderungsregel::C1: neu = RegelC1(feld.text()); break;
    case Aenderungsregel::C2:
    case Aenderungsregel::C3: neu = RegelC2(feld.text()); break;
    case Aenderungsregel::C4: neu = RegelC4(feld.text()); break;
    default: return;
  }
  // The new text runs this rule once more; it then finds nothing to change.
  if (neu != feld.text()) feld.setText(neu);
  // When the text was rewritten, the nested run has already stored the value, and this call stores
  // the same value again from the rewritten text. A field bound without speichern is only
  // normalised.
  if ((regeln.aenderung == Aenderungsregel::C3 || regeln.aenderung == Aenderungsregel::C4) && speichern)
    speichern(FeldWert(feld.text()));
}

// Returns a pointer into the map, or nullptr for a field that was never given rules. std::map
// keeps the pointer valid as long as the entry is not erased.
const Feldregeln* Op::Regeln(const TextBox& feld) const {
  const auto it = regeln_.find(&feld);
  return it == regeln_.end() ? nullptr : &it->second;
}

// Fields without rules, and the Keine key rule, pass the character through unchanged. The return
// after the switch covers values outside the four enumerators.
int Op::TasteFiltern(const TextBox& feld, int zeichen) const {
  const Feldregeln* r = Regeln(feld);
  if (r == nullptr) return zeichen;
  switch (r->taste) {
    case Tastenregel::K1: return TasteK1(zeichen);
    case Tastenregel::K2: return TasteK2(zeichen);
    case Tastenregel::MitVorzeichen: return TasteMitVorzeichen(zeichen);
    case Tastenregel::Keine: return zeichen;
  }
  return zeichen;
}

// The fourth member of each rule is the tab the field sits on, following the tab groups below.
void Op::FeldregelnBinden() {
  using A = Aenderungsregel;
  using T = Tastenregel;
  using F = Fokusregel;

  // Tab 0
  Regel(sv.FreiBeitrag, {A::C2, T::K1, F::AllesMarkieren, 0});
  Regel(sv.Erstatt, {A::C2, T::K1, F::AllesMarkieren, 0});
  Regel(sv.FreiPflege, {A::C2, T::K1, F::AllesMarkieren, 0});
  Regel(sv.ErstPflege, {A::C2, T::K1, F::AllesMarkieren, 0});
  // C3 normalises the text like C2 and then writes the number straight into the case; here it is
  // stored as a double.
  Regel(sv.GesamtPKPV, {A::C3, T::K1, F::AllesMarkieren, 0}, [this](double v) { f().PKVGesamtBeitrag = v; });
  // Tab 1
  Regel(einmal.Monat, {A::Eigene, T::K1, F::AllesMarkieren, 1});
  Regel(einmal.EinMalZahl, {A::Eigene, T::K1, F::AllesMarkieren, 1});
  for (TextBox* t : {&einmal.SteuBisher, &einmal.SVBisher, &einmal.SVbisherAV, &einmal.SVbisherRV, &einmal.SVtage,
                     &einmal.EZbisher, &einmal.AltKV})
    Regel(*t, {A::C1, T::K1, F::AllesMarkieren, 1});
  // Tab 2
  Regel(kirche.MiniKir, {A::C1, T::K1, F::AllesMarkieren, 2});
  // MiniBeKir has no change rule and no focus rule, only the K1 key filter.
  Regel(kirche.MiniBeKir, {A::Keine, T::K1, F::Keine, 2});
  // Tab 3
  Regel(vermoegen.AndVerm, {A::C3, T::K1, F::Keine, 3},
        [this](double v) { f().VWLGesamt = static_cast<float>(v); });
  Regel(vermoegen.Text1, {A::Eigene, T::K1, F::AllesMarkieren, 3});
  // Tab 4
  Regel(versorgung.Versorgung, {A::C4, T::K1, F::AllesMarkieren, 4},
        [this](double v) { f().Versorgungsbezuege = static_cast<float>(v); });
  Regel(versorgung.JanVBezug, {A::C4, T::Keine, F::AllesMarkieren, 4},
        [this](double v) { f().ErsterVersorgungsbezug = vb::CCur(v); });
  Regel(versorgung.SonderVBezug, {A::C4, T::Keine, F::AllesMarkieren, 4},
        [this](double v) { f().SonderVersorgungsbezug = vb::CCur(v); });
  // Tab 5
  Regel(sonst1.GeldVorteil, {A::C1, T::K1, F::AllesMarkieren, 5});
  for (TextBox* t : {&sonst1.U1Text, &sonst1.U2Text, &sonst1.BGText})
    Regel(*t, {A::C2, T::K1, F::AllesMarkieren, 5});
  for (TextBox* t : {&sonst1.KammBei, &sonst1.Kammab, &sonst1.Kammmax, &sonst1.SVbrutto})
    Regel(*t, {A::C1, T::K1, F::AllesMarkieren, 5});
  // Tab 6
  Regel(bav.DirektVers, {A::Eigene, T::K1, F::AllesMarkieren, 6});
  // The store step ignores the number and copies the normalised tax-free text into SVfreiallg, so
  // the SV-free field follows each change of SteuerFrei.
  Regel(bav.SteuerFrei, {A::C3, T::K1, F::AllesMarkieren, 6},
        [this](double) { bav.SVfreiallg.setText(bav.SteuerFrei.text()); });
  Regel(bav.SteuerFrei2, {A::Eigene, T::K1, F::AllesMarkieren, 6});
  for (TextBox* t : {&bav.Steuerfrei3, &bav.SVFrei2, &bav.SVFrei3}) Regel(*t, {A::C2, T::K1, F::AllesMarkieren, 6});
  // The deduction amounts accept a sign through MitVorzeichen, unlike the other numeric fields,
  // which use K1.
  for (auto& t : bav.SonstAbzug) Regel(t, {A::Eigene, T::MitVorzeichen, F::AllesMarkieren, 6});
  // The name fields use K2 and no change rule; focusing them selects everything except the last
  // character.
  for (auto& t : bav.BenennungAbzug) Regel(t, {A::Keine, T::K2, F::OhneLetztesZeichen, 6});
  Regel(bav.SteuFreiBen, {A::Keine, T::K2, F::OhneLetztesZeichen, 6});
  Regel(bav.SVTextung, {A::Keine, T::K2, F::Keine, 6});
}

// --- Shared steps -------------------------------------------------------------------

void Op::JahrSetzen() {
  // Both steps work on the engine's live state by reference, so the tables filled here are the
  // ones the year switch reads.
  engine::LohnZustand& zz = z();
  const engine::LohnFall& ff = zz.fall;
  // The switch reads the year tables as they stand; fill them for the
  // case's month first, as the engine does before every run.
  rules::SVTabellenFuellen(zz.tabellen, ff.RechenMonat);
  engine::JahrSetzenFuerFall(zz);
}

// Computed anew on every call from the current tables, year code and miners' insurance flag, so
// the limits follow the latest JahrSetzen and Knappschaft setting.
BAVGrenzwerte Op::Grenzen() {
  return BAVGrenzenDesJahres(z().tabellen, f().Jahrescode, f().KnappschaftVersichert);
}

}  // namespace mv::rechner

namespace mv::rechner {

// An index the list does not accept becomes -1 (no selection); for example, index 30 on Combo2's
// 22 entries selects nothing.
void Op::IndexWaehlen(ComboBox& liste, int index) { liste.setListIndex(liste.acceptsListIndex(index) ? index : -1); }

// Same rule for option groups: an index the group lacks selects no option instead of failing.
void Op::OptionWaehlen(OptionGroup& gruppe, int index) { gruppe.select(gruppe.hasIndex(index) ? index : -1); }

}  // namespace mv::rechner
