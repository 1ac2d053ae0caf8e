#pragma once
// The benefit-module window `cafe` as a headless model: its controls on the
// control-state base, its load and activation, closing, status and tab
// events, the handlers of its four tabs, its commands and the lock check.
//
// Policies:
//  - Every control is a member under the original's name; a setter runs the
//    bound handler only when the value changes, also when the model writes
//    the control itself. Load and activation write their controls in the
//    order of the window's rules, so the handlers run as they did, nested.
//  - Variables live in the shared state (`GemeinsamerZustand`, `BausteinZustand`);
//    the window holds references. Handlers store their value at once, set
//    `DatenGeaendert` where their rule says so, and ask the hook
//    (`BausteinRechner`) for the module sums.
//  - Load and activation go on with the next step when one step fails (a list
//    index outside its list, a value the control cannot hold); nothing is
//    reported. No handler lets an exception out to a view.
//  - Messages, documents and programs go through the ports; the neighbouring
//    windows through `CafeUmgebung`. Documents open without a shell.
//  - This is the layout of edition 2, the edition of the product.
//  - Unloading ends the window's life: `entladen()` turns true, and a later
//    use of the window is a new `Cafe` object.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fall/fall_zustand.h"
#include "modules/baustein_rechner.h"
#include "fall/baustein_zustand.h"
#include "modules/sperre.h"
#include "modules/zahlfeld.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::modules {

// The question before "Bausteine, bAV etc. auf Null setzen" clears every module.
inline constexpr const char* kBausteineNullFrage =
    "Sollen alle Bausteine, die bAV und die sonstigen Angaben dieses Fensters auf Null gesetzt werden?";

// Colours the window uses (the original's values).
namespace farbe {
inline constexpr Colour Schwarz = Colour::fromOle(0x000000);
inline constexpr Colour Rot = Colour::fromOle(0x0000FF);
inline constexpr Colour Dunkelrot = Colour::fromOle(0x0000C0);   // a ticked BAV box
inline constexpr Colour Blau = Colour::fromOle(0xFF0000);        // the status panel's text
inline constexpr Colour Gelb = Colour::fromOle(0x00FFFF);
inline constexpr Colour Hellgelb = Colour::fromOle(0xC0FFFF);    // sums
inline constexpr Colour Hellgruen = Colour::fromOle(0xC0FFC0);   // modules paid on top
inline constexpr Colour Gruentext = Colour::fromOle(0x00C000);
inline constexpr Colour Hellcyan = Colour::fromOle(0xFFFFC0);
inline constexpr Colour Grau = Colour::fromOle(0xC0C0C0);
inline constexpr Colour Fenster = Colour::system(SystemColour::WindowBackground);
inline constexpr Colour Fenstertext = Colour::system(SystemColour::WindowText);
inline constexpr Colour Knopftext = Colour::system(SystemColour::ButtonText);
inline constexpr Colour Knopfflaeche = Colour::system(SystemColour::ButtonFace);
}  // namespace farbe

// A tab strip: captions, the visibility of each tab and the tab shown.
// Choosing another tab runs onClick (the tab-change event).
class Registerleiste : public Control {
 public:
  explicit Registerleiste(std::vector<std::string> beschriftungen);
  int anzahl() const { return static_cast<int>(beschriftungen_.size()); }
  const std::string& beschriftung(int tab) const;  // throws InvalidPropertyValue outside
  void setBeschriftung(int tab, std::string text);
  bool tabSichtbar(int tab) const;
  void setTabSichtbar(int tab, bool sichtbar);
  int tab() const { return tab_; }
  void setTab(int tab);  // throws InvalidPropertyValue outside 0..anzahl()-1

  Handler onClick;

 private:
  std::vector<std::string> beschriftungen_;
  std::vector<bool> sichtbar_;
  int tab_ = 0;
};

// What the window needs of its neighbours. The defaults do nothing.
class CafeUmgebung {
 public:
  virtual ~CafeUmgebung() = default;
  // The save sequence of the main windows ("speichern" / "speichern unter").
  virtual void FallSpeichern(bool /*unterNeuemNamen*/) {}
  // The settings window, modal; `registerkarte` -1 = the tab it opens on.
  // The caller has set `RueckkehrFenster` = 2.
  virtual void EinstellungenZeigen(int /*registerkarte*/) {}
  // The about box, modal.
  virtual void UeberZeigen() {}
  // The pocket-calculator window, modeless.
  virtual void TaschenrechnerZeigen() {}
  // The result button: the result driver.
  virtual void ErgebnisdarstellungStarten() {}
  // The main window placed at (left, top) in twips and shown.
  virtual void VerdienstZeigen(int /*left*/, int /*top*/) {}
  // The rest of the program is unloaded and the program ends.
  virtual void ProgrammBeenden() {}
};

// The main window as this window reads and moves it: its place and the
// employee's names as they stand in its boxes. The executable wires it to
// the main window, so this folder does not depend on that window.
class Hauptfenster {
 public:
  virtual ~Hauptfenster() = default;
  virtual int Left() const = 0;  // twips
  virtual int Top() const = 0;
  virtual std::string KundenVorname() const = 0;
  virtual std::string KundenName() const = 0;
  // Places the main window at (left, top) in twips and shows it.
  virtual void Zeigen(int left, int top) = 0;
};

// Fixed places the window uses.
struct CafeOrte {
  std::string Programmordner;   // the program's share folder (product sheets)
  std::string Rechnerprogramm;  // the desktop calculator; "" = none (the pocket calculator opens)
};

class Cafe {
 public:
  Cafe(fall::GemeinsamerZustand& zustand, fall::BausteinZustand& bausteine, Ports ports,
       CafeUmgebung& umgebung, BausteinRechner& rechner, CafeOrte orte = {},
       Hauptfenster* verdienst = nullptr);
  Cafe(const Cafe&) = delete;
  Cafe& operator=(const Cafe&) = delete;

  fall::GemeinsamerZustand& zustand() { return z_; }
  fall::BausteinZustand& bausteine() { return b_; }
  Ports& ports() { return ports_; }
  void setRechner(BausteinRechner& rechner) { rechner_ = &rechner; }

  // --- Window -------------------------------------------------------------------------
  ChangeNotifier Fensternachricht;  // every change of any control and of the window's own values
  Frame Form;                       // caption = window title; visible
  int Left = 0;                     // twips
  int Top = 0;
  int Width = 9120;
  int Height = 8190;
  double Zoomfaktor = 1.0;          // (FensterMass + 5) / 4 while enlarged windows are set
  int BuchungsmonSchriftgrad = 8;
  void FensterGeaendert() { Fensternachricht.notify(); }
  // The view moves the focus where a handler asks for it.
  std::function<void(Control&)> FokusSetzen;

  bool geladen() const { return geladen_; }
  bool entladen() const { return entladen_; }
  // Loads the window on the first use (hidden).
  void Laden();
  // Loads when needed, shows the window and activates it.
  void Zeigen();
  void Verstecken();

  void Form_Load();
  void Form_Activate();
  // Close request: mode 0 = the user's close box; returns true to keep the window.
  bool Form_QueryUnload(int modus);
  // The quit question (or, with unsaved changes, the save question); true: quit.
  bool BeendenBestaetigt();
  // Unload; `benutzerBestaetigt`: the user confirmed ending the program in this window.
  void Form_Unload(bool benutzerBestaetigt);
  void Form_MouseMove();
  void SSTab1_MouseMove();
  // Drops every key but digits, backspace, ",", "." and Enter (sets it to 0).
  void SSTab1_KeyPress(char32_t& taste);

  // --- Shared procedures -------------------------------------------------------------------
  void BrMindRech();        // the hook's live recalculation
  void BAVSummenbildung();  // the hook's BAV totals
  // The display boxes of the recalculation and of the BAV totals, as plain
  // number text; their change handlers run as after typing.
  void NeuberechnungZeigen(const Neuberechnungsanzeige& a);
  void BAVSummenZeigen(const BAVSummenanzeige& a);
  void WertKontoBerechnen();
  void BKVSichtAnpassen();
  void SperrPruefung();
  // The day-count guard of the meal-voucher and commuting days; true when
  // the lock check may follow.
  bool TageGrenzePruefen(Zahlfeld& feld, int tage);
  // Writes a hint into the status panel.
  void Hinweis(std::string text);

  // --- Focus events the view forwards ----------------------------------------------------------
  void Text2_LostFocus();
  void GesamtSichKTxT_LostFocus();
  void GesamtSichATxT_LostFocus();
  void AGAbsichTxT_LostFocus();
  void AGAbsich2TxT_LostFocus();
  void GKVZusNeu_LostFocus();
  void EssScheck_LostFocus();
  void ScheckOpt_GotFocus();
  // The option `ScheckOpt` selected as `EssenArt` says, with its colours,
  // without marking the case changed.
  void EssenArtZeigen();
  void WarenCmb_LostFocus();
  void EntFernTageTxt_LostFocus();
  void BarMinFix_LostFocus();
  void BuchungsmonCmb_GotFocus();

  // --- Header and footer -------------------------------------------------------------------------
  Label Label7;            // "2"
  Label Label12;           // "Beraten wird: ..."
  CommandButton Rech;      // pocket calculator
  CommandButton ScreenMach;  // hidden
  Registerleiste SSTab1{{"  B&AV", "   &Bausteine", "    S&onstiges", "    b&KV"}};
  std::array<CommandButton, 3> Command1;  // back, quit, result
  ComboBox ZielvektorCmb;  // hidden
  CheckBox Check1;         // "+/-0", hidden
  Label lblStatus;         // status panel

  // --- Menus ---------------------------------------------------------------------------------------
  std::array<MenuItem, 2> mnuSpeichern;
  MenuItem mnuBauNUllen;
  MenuItem mnuEnde;
  MenuItem mnuEinst;
  MenuItem mnuUeber2;

  // --- Tab 0 "B&AV" ---------------------------------------------------------------------------------
  ComboBox Combo3;         // route of the new BAV
  Label KeinLabel;         // "Kein Durchführungsweg ausgewählt!"
  CheckBox WandlungChk;
  Zahlfeld Text3{Anzeigeformat::Geld, Tastenfilter::Standard};
  CheckBox VWLChk;
  Zahlfeld Text1{Anzeigeformat::Geld, Tastenfilter::Standard};
  Zahlfeld Text2{Anzeigeformat::Geld, Tastenfilter::Standard};
  Zahlfeld Text4{Anzeigeformat::Geld};
  CheckBox AGZuschChk;
  Zahlfeld Text5{Anzeigeformat::Geld, Tastenfilter::Standard};
  Zahlfeld AGzupro{Anzeigeformat::Prozent3};
  Zahlfeld AGZuVWLAnsprTxT{Anzeigeformat::Geld};
  CheckBox BRSGChk;        // "BRSG"
  CheckBox IAGVWLChk;      // "incl. AG-VWL"
  Zahlfeld label59{Anzeigeformat::Geld};
  CommandButton Command7;  // "?" BRSG notice
  Zahlfeld BAVgesTxt{Anzeigeformat::Geld};
  Zahlfeld BAVAGtxt{Anzeigeformat::Geld};
  Zahlfeld BAVANTxt{Anzeigeformat::Geld};
  Zahlfeld BAVfähigTxt{Anzeigeformat::Text};
  ComboBox SonstAGZu;      // hidden
  Label Label5;            // "+ proz. Anteil der AN-Zahlung ..."

  // --- Tab 1 "&Bausteine" -------------------------------------------------------------------------------
  std::array<Label, 14> SachLbl;   // module captions
  ComboBox GutscheinTxT;           // name of the goods-voucher module
  Zahlfeld WarenCmb{Anzeigeformat::Geld};
  Zahlfeld DWGarcmb{Anzeigeformat::GeldGanz};
  Zahlfeld KindBetrTxt{Anzeigeformat::GeldGanz};
  Zahlfeld WerkzGeldTxT{Anzeigeformat::GeldGanz};
  Zahlfeld HandyGeldTxt{Anzeigeformat::GeldGanz};
  std::array<Zahlfeld, 3> HandyTxT;
  Zahlfeld InterNutzCmb{Anzeigeformat::Geld};
  std::array<CheckBox, 2> InetPauChk;
  Label Label57;                   // "Nur max 50 EUR zulässig!"
  Zahlfeld EntfKM{Anzeigeformat::Anzahl};
  Zahlfeld EntFernTageTxt{Anzeigeformat::Anzahl};
  Zahlfeld EntfernGeldTxt{Anzeigeformat::Geld};
  std::array<CheckBox, 2> EntfPauChk;
  CheckBox ÖPNVChk;                // "als ÖPNV Monatsticket"
  TextBox SonstBauTxt;             // name of the further module
  Zahlfeld SonstStFrTxt{Anzeigeformat::GeldGanz};
  Zahlfeld WerbeKmTxt{Anzeigeformat::Anzahl};
  Label WerbeKMLbl;                // "km"
  TextBox SonstHaushalt;           // name of the household module
  Zahlfeld StromGeldTxt{Anzeigeformat::Geld};
  Zahlfeld ErholbeiTxt{Anzeigeformat::GeldGanz};
  ComboBox BuchungsmonCmb;
  std::array<CheckBox, 2> ErhPauChk;
  Zahlfeld Kindergeldberechtigte{Anzeigeformat::Anzahl};
  CommandButton Command4;          // hidden
  CommandButton Command5;          // "Zwölftel setzen", hidden
  Zahlfeld BrMindTxt{Anzeigeformat::Geld};
  Zahlfeld ÜberZahlTxt{Anzeigeformat::Geld};
  Zahlfeld BarMinFix{Anzeigeformat::Geld};
  Zahlfeld BarUmwand{Anzeigeformat::Geld};
  Zahlfeld NichtTarifTxt{Anzeigeformat::Geld};
  Zahlfeld ANPauschSteuer{Anzeigeformat::Geld};
  Zahlfeld AGPauschSteuer{Anzeigeformat::Geld};
  Label KlickErläuterungLbl;       // hidden
  Label Label42;                   // "Die rechtliche Zulässigkeit ..."
  Registerleiste SSTab2{{"Essens-Schecks", "Verpflegungsmehraufwand:"}};

  // Inner tab 0: meal vouchers.
  Zahlfeld EssScheck{Anzeigeformat::Anzahl};
  OptionGroup ScheckOpt{2};        // 0 "Sachbezug", 1 "pauschal"
  std::array<bool, 2> ScheckOptFett{};
  KlickLabel ZuschussLbl;
  std::array<CheckBox, 2> EssenChk;
  CheckBox DigEMChk;               // "Digitale EM"
  CommandButton Command2;          // hidden
  Zahlfeld EssenSchUmwTxt{Anzeigeformat::Geld};
  Zahlfeld EigenTeilTxt{Anzeigeformat::Geld};
  Zahlfeld EssPauschANTxt{Anzeigeformat::Geld};
  Zahlfeld EssPauschUmwTxt{Anzeigeformat::Geld};
  Label Label43;                   // "Innendienst", hidden
  // Inner tab 1: travel meals.
  Zahlfeld VerPflTageFreiTxt{Anzeigeformat::Anzahl};
  Zahlfeld VerPflTagePauTxt{Anzeigeformat::Anzahl};
  Zahlfeld VerpfFreiGeldTxt{Anzeigeformat::Geld};
  Zahlfeld VerpfPauGeldTxT{Anzeigeformat::Geld};
  std::array<CheckBox, 2> VerpflPau;
  CheckBox FernChk;                // "Fernfahrer (24h)"
  CommandButton Command3;          // hidden
  Label VMAAnzeigeLbl;
  bool VMAAnzeigeFett = false;
  Label Label44;                   // "Außendienst", hidden

  // --- Tab 2 "S&onstiges" ---------------------------------------------------------------------------
  Zahlfeld KTGLeistANTxT{Anzeigeformat::Geld};
  Zahlfeld GesamtSichKTxT{Anzeigeformat::Geld};
  Zahlfeld AGAbsichTxT{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  Zahlfeld ANAusglTxT2{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  Zahlfeld ALVLeistANTxT{Anzeigeformat::Geld};
  Zahlfeld GesamtSichATxT{Anzeigeformat::Geld};
  Zahlfeld AGAbsich2TxT{Anzeigeformat::Geld};
  Zahlfeld ANAusglTxT{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  ComboBox BenennungKTGVersCmb;    // hidden
  ComboBox BenennungALVVersCmb;    // hidden
  Zahlfeld ZeitwertKto{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  Zahlfeld WertkoAGTxT{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  Zahlfeld WertKoAllesTxT{Anzeigeformat::Geld};
  Zahlfeld SVAGgesetztTxT{Anzeigeformat::Prozent3};
  Zahlfeld WertkoSVTxT{Anzeigeformat::Geld};
  Zahlfeld LohnerhTxt{Anzeigeformat::Geld, Tastenfilter::MitPunkt};
  Zahlfeld LErProzTxT{Anzeigeformat::Prozent2};
  CheckBox ErhProzChk;
  Zahlfeld AGUnfall{Anzeigeformat::Geld};
  Zahlfeld ZusBauTxt{Anzeigeformat::Geld};
  Zahlfeld GKVZusNeu{Anzeigeformat::Prozent2};
  TextBox GKVNeuNameTxT;

  // --- Tab 3 "b&KV" ----------------------------------------------------------------------------------
  Zahlfeld BKVTarifTxT{Anzeigeformat::Text};
  ComboBox BKVTarifCmb;
  CommandButton TarifSetzenCmd;    // "Tarif einsetzen"
  Zahlfeld bKVGesBeitragCmb{Anzeigeformat::Geld};
  Zahlfeld bKVAGBeitrag{Anzeigeformat::Geld};
  Zahlfeld bKVANBeitrag{Anzeigeformat::Geld};
  std::array<CommandButton, 4> PBCmd;    // product sheets
  std::array<CommandButton, 4> TarBCmd;  // tariff conditions
  Frame AbdeckerFrm;               // hidden
  Frame Frame3;                    // "Art der Verrechnung"
  OptionGroup bkvArtopt{3};
  Zahlfeld bkvPauProzCmb{Anzeigeformat::Anzahl};
  Label Label56;                   // "Pauschalsteuer in %"
  Label MeldeText;
  CommandButton Command6;          // "?" flat-tax notice
  Label Label52;
  Label Label51;

 private:
  void Entwurfszustand();
  void Melden(const std::string& text, const std::string& titel = {},
              MessageIcon icon = MessageIcon::None);
  void Fokus(Control& control);
  void Geaendert() { z_.programm.DatenGeaendert = 1; }
  void FensterTitel();
  // The control handlers, bound one area of the window at a time.
  void KopfBinden();
  void BAVBinden();
  void AbsicherungBinden();
  void BKVBinden();
  void SonstigesBinden();
  void EssenBinden();
  void ScheckOptDarstellen();
  void VerpflegungBinden();
  void WarenBinden();
  void EntfernungBinden();
  void WeitereBinden();
  void BarlohnBinden();
  void BefehleBinden();
  void BausteineAufNull();
  void IAGVWLSichtbarkeit();
  void HandyAusRechnungenSetzen();
  std::string Lohnerhoehungstext() const;
  void ZusatzFarben();
  // Runs one step of load or activation; a failing step is skipped.
  static void Schritt(const std::function<void()>& schritt);

  fall::GemeinsamerZustand& z_;
  fall::BausteinZustand& b_;
  Ports ports_;
  CafeUmgebung& umgebung_;
  BausteinRechner* rechner_;
  CafeOrte orte_;
  Hauptfenster* verdienst_;
  bool geladen_ = false;
  bool entladen_ = false;
};

}  // namespace mv::modules
