#pragma once
// The calculator's settings dialog `Op` ("Einstellungen") as a headless
// window model: seven tabs of controls on the control-state base, their
// handlers, the opening that fills them from the case and the closing that
// checks and hands them back.
//
// Policies:
//  - The dialog is a view on the case variables of the engine state
//    (OpMotorZugriff::Zustand()). Laden() fills the controls from them; every
//    control write runs that control's handler when the value changes, as the
//    user's input would, and many handlers write their case variable at once.
//    Values written at once stay in the case whether or not the dialog is
//    closed with "&Schließen"; the rest is handed over by Schliessen().
//  - One object is one loading of the dialog: construct, Laden(), then either
//    show it (Zeigen()) or drop it (the hidden opening). Nothing survives to
//    the next loading except what was written into the case.
//  - `FensterGeladen` is 0 while Laden() fills the controls and 1 afterwards;
//    the limit derivation and the "nur steuerfrei" boxes do nothing before.
//  - Messages go to the UserDialogs port in the order the handlers raise
//    them; the small windows and the support-fund sub-dialog go to the
//    OpFensterPort. The model never blocks on anything else.
//  - An option, list or check value read from the case that the control
//    cannot hold (a flat church-tax rate off the grid, a state index outside
//    the region's list) selects nothing instead of failing the opening.
//  - Text that is not a number never reaches a conversion: the field rules
//    keep most fields numeric, and Schliessen() refuses any other field with
//    a message, its tab and its focus before writing anything.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "calculator/settings/op_grenzen.h"
#include "calculator/settings/op_motor.h"
#include "calculator/settings/op_texte.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"
#include "rules/geldtext.h"

namespace mv::rechner {

// What the dialog uses of its surroundings. The objects outlive the dialog.
struct OpUmgebung {
  OpMotorZugriff& motor;
  UserDialogs& dialoge;
  const Clock& uhr;
  OpFensterPort& fenster;
  const Screen* bildschirm = nullptr;  // null: no window placement
};

// The rules of one text box (the input-field rules of the dialog).
enum class Aenderungsregel { Keine, C1, C2, C3, C4, Eigene };
enum class Tastenregel { Keine, K1, K2, MitVorzeichen };
enum class Fokusregel { Keine, AllesMarkieren, OhneLetztesZeichen };

struct Feldregeln {
  Aenderungsregel aenderung = Aenderungsregel::Keine;
  Tastenregel taste = Tastenregel::Keine;
  Fokusregel fokus = Fokusregel::Keine;
  int tab = 0;
};

// Window size and place decided at the end of the opening (in twips).
struct Fensterlage {
  bool vergroessert = false;          // 1.5 times larger, resizable, controls scaled
  bool zentriert = false;             // centred on the screen
  int breiteTwips = 0;
  int hoeheTwips = 0;
};

class Op {
 public:
  explicit Op(OpUmgebung umgebung);
  Op(const Op&) = delete;
  Op& operator=(const Op&) = delete;
  ~Op();

  // --- Lifecycle -----------------------------------------------------------
  // `Op.Form_Load`: the opening sequence.
  void Laden();
  // The caller shows the dialog (after choosing caption and tab).
  void Zeigen();
  bool sichtbar() const { return sichtbar_; }
  // True once "&Schließen" has handed the dialog over (`Op.Form_Unload`).
  bool entladen() const { return entladen_; }
  // `Op.Befehl1_Click` ("&Schließen").
  void Schliessen();
  int FensterGeladen() const { return fensterGeladen_; }
  const Fensterlage& lage() const { return lage_; }

  // --- Window and tabs ------------------------------------------------------
  const std::string& Titel() const { return titel_; }
  void TitelSetzen(std::string titel);
  int Tab() const { return tab_; }
  // `SSTab1.Tab`: a different tab runs `Op.SSTab1_Click`.
  void TabSetzen(int tab);

  // The view and the engine's callers learn of every change of any control,
  // of the caption, tab, visibility and focus requests here.
  ChangeNotifier& aenderungen() { return aenderungen_; }

  // A field the dialog wants focused with a selection (after a refused
  // entry); the counter changes with every request.
  struct FokusAnforderung {
    const TextBox* feld = nullptr;
    std::uint64_t zaehler = 0;
  };
  const FokusAnforderung& fokus() const { return fokus_; }

  // --- Field rules for the view -------------------------------------------
  const Feldregeln* Regeln(const TextBox& feld) const;
  // The key rule of the field applied to a typed character code: the code
  // to insert, 0 to swallow the key.
  int TasteFiltern(const TextBox& feld, int zeichen) const;

  // --- Mouse events of the view that the control base has no handler for ---
  void SatzKrankDoppelklick();
  void SatzPflegeDoppelklick();
  void SatzRenteDoppelklick();  // also `SatzReKna`
  void SatzArbeitslosDoppelklick();
  void VarianteDoppelklick();   // either method option
  void FreiCheckFokusErhalten(int index);
  void HintergrundMausBewegung();  // dialog background and the tab frames
  void Anzeige1Klick();            // the icon

  // --- Controls -------------------------------------------------------------
  CommandButton Befehl1;  // "&Schließen"
  Label Bezeichnung12;    // "Bitte geben Sie besondere Einstellungen ein!"
  Label Label27;          // red note above the tabs (company-pension tab)
  std::array<Frame, kTabAnzahl> Soz;

  // Tab 0 "SV"
  struct SVTab {
    ComboBox Kombi1;
    CheckBox NeueLaender;
    CheckBox Knappsch;
    CheckBox Feiertagskompensation;
    CheckBox KVP;
    CommandButton Befehl2;
    Label Bezeichnung1, Bezeichnung7, Bezeichnung9, Bezeichnung13, Bezeichnung15;
    Label SatzKrank, SatzPflege, SatzRente, SatzReKna, SatzArbeitslos;
    Label BemKrank, BemPflege, BemRente, BemArbeitslos;
    Label GerSV, Label20, Label21, Pendelwort;
    std::array<CommandButton, 2> Umschulung;
    Frame Frame3D1;
    OptionGroup FreiKrank{4};
    CheckBox immerDa;
    CheckBox PrivKVchk;
    TextBox FreiBeitrag, FreiPflege, Erstatt, ErstPflege;
    TextBox GesamtPKPV;
    Label GesamtPVtxt;
  } sv;

  // Tab 1 "Einmal"
  struct EinmalTab {
    TextBox EinMalZahl;
    OptionGroup variante{2};
    TextBox Monat;
    CheckBox Bezeichnung25;  // "Märzklausel"
    TextBox EZbisher, SteuBisher, SVBisher, SVbisherAV, SVbisherRV, SVtage, AltKV;
    Label svpflichtigKV, svpflichtigAV, svpflichtigRV;
    Label Bezeichnung11, Label2, Label3, Label4, Label5, Label6, Label12, Label15, Label16, Label17;
    Label B36, B37, B39, Label19;
  } einmal;

  // Tab 2 "Kirche"
  struct KircheTab {
    CheckBox Kirchensteuerpflichtig;
    Frame Rahmen1, Rahmen2, Frame3D4;
    OptionGroup Hebesatz{2};       // 0 `Acht` (8 %), 1 `Neun` (9 %)
    OptionGroup Kappung{4, 1};     // `Option1`..`Option4`: none, 3 %, 3.5 %, 4 %
    OptionGroup PauKir{10};
    TextBox MiniBeKir, MiniKir;
    Label Bezeichnung26, Label1, Bezeichnung36;
  } kirche;

  // Tab 3 "Vermögen"
  struct VermoegenTab {
    Frame VerGes, Rahmen4, Frame3D3;
    OptionGroup VermLeist{8};
    OptionGroup ArbGebTeil{8};
    OptionGroup Enthalten{2};      // 0 "ja", 1 "nein"
    TextBox AndVerm, Text1;
    Label Bezeichnung39, Bezeichnung14;
    CommandButton FoerdergrenzenCmd;
  } vermoegen;

  // Tab 4 "Versorg."
  struct VersorgungTab {
    TextBox Versorgung, JanVBezug, SonderVBezug;
    CommandButton Command4;
    ComboBox Combo2, Combo3;
    CheckBox Jahr64, AltersrenteChk;
    std::array<Label, 7> Bezeichnung17;
    Label Bezeichnung18, Label28, Label29;
  } versorgung;

  // Tab 5 "Sonst1"
  struct Sonst1Tab {
    TextBox GeldVorteil;
    Label Bezeichnung22;
    CommandButton Command2;  // "PKW-Nutzung"
    TextBox U1Text, U2Text, BGText;
    CheckBox InsoChk, Kurzfrist;
    TextBox KammBei, Kammab, Kammmax;
    Label Bezeichnung27;
    CheckBox Check3D2;
    TextBox SVbrutto;
    Label Bezeichnung38, EURFak;
    Label Label7, Label8, Label9, Label10, Label11;
    // Unit labels of several tabs that take the currency word.
    Label Bezeichnung6, Bezeichnung30, Bezeichnung31, Label13, Label14;
  } sonst1;

  // Tab 6 "Sonst2/BAV"
  struct BAVTab {
    Frame Frame1;
    OptionGroup AltNeu{2};     // 0 § 40b, 1 § 3 Nr. 63
    TextBox DirektVers;
    Label Label18;
    std::array<CheckBox, 2> FreiCheck;
    CheckBox DVBegrenzung;
    Label Bezeichnung35;
    OptionGroup DirektArt{2};  // 0 monthly on top / one-off payment, 1 salary waiver
    Label Bezeichnung24;
    CheckBox KirchFrei, AGUebernahme;
    Label Label22, Label23, Label24, Label25, Label26;
    CommandButton Command3;    // "??"
    CheckBox Neu05;
    std::array<CommandButton, 4> Befehl3;
    TextBox SteuFreiBen;
    TextBox SteuerFrei, SteuerFrei2, Steuerfrei3;
    TextBox SVTextung, SVfreiallg, SVFrei2, SVFrei3;
    CheckBox Kindstell;
    Label Bezeichnung34;
    std::array<TextBox, 3> BenennungAbzug;
    std::array<TextBox, 3> SonstAbzug;
    ComboBox Combo1;
    CommandButton Command1;    // "&Pfändung"
    Frame Shape1, Shape2;
    int Linie1Hoehe = 2940;    // separator line (twips)
  } bav;

  // --- For the support-fund sub-dialog and the engine's callers -------------
  // `Op.DVanpasser`: the tax-free and SV-free parts of tab 6 from its inputs.
  void DVanpasser();
  OpMotorZugriff& motor() { return u_.motor; }
  UserDialogs& dialoge() { return u_.dialoge; }
  engine::LohnZustand& z() { return u_.motor.Zustand(); }
  engine::LohnFall& f() { return u_.motor.Zustand().fall; }
  BAVGrenzwerte Grenzen();

  // Control writes from case values: an index the control has no entry for
  // selects nothing instead of failing.
  static void IndexWaehlen(ComboBox& liste, int index);
  static void OptionWaehlen(OptionGroup& gruppe, int index);
  static void HaekchenSetzen(CheckBox& box, bool an) { box.setValue(an ? 1 : 0); }

  // Dialog-level variables.
  int ArbGebTeilWahl() const { return arbGebTeilWahl_; }
  float KammerMaxKopie() const { return kammerMaxKopie_; }
  float VWLArbeitgeberAnteilEingabe() const { return vwlArbeitgeberAnteilEingabe_; }

 private:
  void Binden();
  void FeldregelnBinden();
  void HinweiseBinden();
  void SVTabBinden();
  void EinmalTabBinden();
  void KircheVWLBinden();
  void VersorgungSonstBinden();
  void BAVTabBinden();
  void AlleControlsMelden();

  // Field rules
  void Regel(TextBox& feld, Feldregeln regeln, std::function<void(double)> speichern = {});
  void AenderungsregelAnwenden(TextBox& feld, const Feldregeln& regeln, const std::function<void(double)>& speichern);

  // Year switch `MODUL2.JahrSetzen` with the case's own year.
  void JahrSetzen();
  void Hinweis(const std::string& text) { u_.motor.StatusText(text); }
  rules::Waehrungsanzeige Anzeige() { return {f().Jahrescode, f().EURStattZeichen}; }
  void FokusAnfordern(const TextBox& feld);

  // Tab 0
  void LaenderListeFuellen();
  void Kombi1Klick();
  void NeueLaenderKlick();
  void KnappschKlick();
  void FeiertagskompensationKlick();
  void UmschulungKlick(int index);
  void FreiKrankKlick(int index);
  void PrivKVchkKlick();
  void SVAnzeigeAktualisieren();
  void SatzGrenzenAnzeigen();
  void PKVWerteSetzen();
  void PKVZuschussAnzeigen(int modus);
  void PKVZuschussBerechnen();
  void PKVFelderSchreiben();
  void SatzHinweis(const Label& satz);
  void Befehl2Hinweis();
  float RVSatzMonat();

  // Tab 1
  void EinMalZahlAenderung();
  void MonatAenderung();
  void VarianteKlick(int index);
  void MaerzklauselAnzeigen();
  void MaerzklauselKlick();
  void VorwerteAutomatisch();

  // Tabs 2, 3
  void KirchenWerteAnzeigen();
  void VermLeistKlick(int index);
  void ArbGebTeilKlick(int index);
  void Text1Aenderung();

  // Tabs 4, 5
  void AltersrenteKlick();
  void Jahr64Klick();
  void Jahr64Geloescht();
  void AVRVAbschalten();
  void AVRVAusTabellen();
  void Combo3Klick();
  void InsoKlick();
  void KurzfristKlick();
  void Check3D2Klick();

  // Tab 6
  void AltNeuKlick(int index);
  void DVBegrenzungKlick();
  void DirektVersAenderung();
  void FreiCheckKlick();
  void KindstellKlick();
  void SonstAbzugAenderung(int index);
  void SteuerFrei2Aenderung();
  void Befehl3Klick(int index);
  void Bezeichnung35Setzen();
  void Befehl3Hinweis(int index);

  // Opening steps grouped
  void OeffnenBAVLayout();
  void OeffnenVWLAuswahl();
  void OeffnenPrivatversicherung();
  void OeffnenFensterlage();

  // Closing
  bool FelderPruefen();

  OpUmgebung u_;
  ChangeNotifier aenderungen_;
  std::map<const TextBox*, Feldregeln> regeln_;

  std::string titel_ = "Einstellungen";
  int tab_ = 0;
  bool sichtbar_ = false;
  bool entladen_ = false;
  Fensterlage lage_;
  FokusAnforderung fokus_;

  // Dialog-level variables (start at 0 with every loading).
  int fensterGeladen_ = 0;
  int arbGebTeilWahl_ = 0;
  float kammerSatzKopie_ = 0;
  float kammerAbKopie_ = 0;
  float kammerMaxKopie_ = 0;
  int nurSteuerfreiKasseKopie_ = 0;
  int nurSteuerfreiDVKopie_ = 0;
  int freiCheckFokus_ = 0;
  float vwlArbeitgeberAnteilEingabe_ = 0;  // the employer share typed as "anderer Wert"
  std::string waehrungswort_;
};

}  // namespace mv::rechner
