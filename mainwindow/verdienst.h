#pragma once
// The main input window `Verdienst` as a headless model: its controls, its
// start-up (the start of the whole product), its lists and start values, the
// per-year constants, and the input handlers of period, insurance, tax,
// status, region, personal data and zoom.
//
// Policies:
//  - Every control is a member on the control-state base (platform/controls.h)
//    under the original's name; a setter runs the bound handler only when the
//    value changes, also when the model itself writes the control. The start-
//    up selects its start entries that way, so the handlers run as they did.
//  - Variables live in the shared state (`GemeinsamerZustand`), not in the
//    window; the window holds a reference to it.
//  - Messages, the clock, the screen, the printers and the clipboard are
//    reached through the ports only. The program never changes settings of
//    the system: the number-format and separator checks only read.
//  - Numbers are shown and read as German text whatever the host locale
//    (decimal ",", thousands "."); the separators the checks see can be
//    injected (`Zahlformat`) so a test can drive the fatal separator stop.
//  - Nothing a user or a settings file can enter ends the program or throws
//    out of a handler; the only planned end of the start is the separator stop.
//  - Positions and sizes are twips (1440 per inch).
#include <array>
#include <string>

#include "fall/einstellungen.h"
#include "mainwindow/engine_zugriff.h"
#include "fall/fall_zustand.h"
#include "mainwindow/fensterverzeichnis.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::mainwindow {

// A numeric text box with its built-in check mark: the text with its change
// handler (TextBox::onChange) and the tick with its own (Haken.onClick).
// The designed text of an empty amount box of the main window.
inline constexpr const char* kBetragVorgabe = "0,00 €";

class ZahlfeldMitHaken : public TextBox {
 public:
  CheckBox Haken;
};

// The separators the program's number texts use; fixed German in the
// product, injectable for tests of the checks.
struct Zahlformat {
  std::string Dezimaltrenner = ",";
  std::string Tausendertrenner = ".";
};

// Width, caption width and font size of a box whose size the zoom changes.
struct Feldmass {
  int Breite = 0;               // twips
  int Beschriftungsbreite = 0;  // twips
  int Schriftgrad = 8;          // points
};

// What the main window needs of the windows it opens. The defaults do nothing.
class VerdienstUmgebung {
 public:
  virtual ~VerdienstUmgebung() = default;
  // The settings window, modal; the caller has set `RueckkehrFenster` = 1.
  virtual void EinstellungenZeigen() {}
  // The about box, modal; the caller has set `RueckkehrFenster` = 1.
  virtual void UeberZeigen() {}
  // The pocket calculator, modeless; an open one comes to the front as it is.
  virtual void TaschenrechnerZeigen() {}
};

// Base size of the window.
inline constexpr int kFensterHoehe = 8175;
inline constexpr int kFensterBreite = 9120;

class Verdienst {
 public:
  Verdienst(fall::GemeinsamerZustand& zustand, Ports ports, EngineZugriff& engine, fall::EinstellungsOrte orte,
            Zahlformat zahlformat = {});
  Verdienst(const Verdienst&) = delete;
  Verdienst& operator=(const Verdienst&) = delete;

  fall::GemeinsamerZustand& zustand() { return z_; }
  fall::ProgrammZustand& programm() { return z_.programm; }
  fall::Einstellungen& einstellungen() { return z_.einstellungen; }
  fall::RegelWerte& regeln() { return z_.regeln; }
  fall::FallZustand& fall() { return z_.fall; }
  Ports& ports() { return ports_; }
  EngineZugriff& engine() { return engine_; }
  const fall::GemeinsamerZustand& zustand() const { return z_; }
  const fall::ProgrammZustand& programm() const { return z_.programm; }
  const fall::Einstellungen& einstellungen() const { return z_.einstellungen; }
  const fall::RegelWerte& regeln() const { return z_.regeln; }
  const fall::FallZustand& fall() const { return z_.fall; }

  // --- Window -------------------------------------------------------------------

  // Views: told of every change of any control and of the window's own values
  // (title, position and size, visibility, zoom).
  ChangeNotifier Fensternachricht;
  // The window itself: caption = title, visible.
  Frame Form;
  int Left = 0;
  int Top = 0;
  int Width = kFensterBreite;
  int Height = kFensterHoehe;
  // Announces a change of Left/Top/Width/Height or of a Feldmass to the views.
  void FensterGeaendert() { Fensternachricht.notify(); }

  // Loads the window on the first call (`Form_Load`) and shows it. False when
  // the start-up stopped (the program must end, no window stays open).
  bool Zeigen();
  bool geladen() const { return geladen_; }
  bool beendet() const { return beendet_; }

  // --- Start-up (start of the product) ----------------------------------------------

  // The whole start-up in its fixed order; false at the separator stop.
  bool Form_Load();
  // The per-year constants of year code `jahr` (the input year) and the three limits shown.
  void WerteCashOrdnen(int jahr);
  // [folgender Zeitraum] into the 2007 slot of the year tables and the next-period
  // texts; [Kammerbeitrag] defaults.
  void KommendesJahrLesen();
  // Centres the window on the primary screen.
  void FormZentrieren();
  // Writes one key into the settings file (`IniPfad`); failures are ignored
  // as the original's profile write did, the program goes on.
  void EinstellungSchreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);
  // While set, the boxes' handlers write nothing into the settings file: a
  // reset puts the start's values back into the boxes, and the file keeps
  // what the user last chose for the next start.
  bool EinstellungenSchreibenAus = false;
  // The caption of the care box at the start for the period shown: the
  // childless surcharge of the year.
  std::string PVPStartbeschriftung() const;

  // --- Controls: period ------------------------------------------------------------------
  ComboBox JahrCombo;    // "2009" .. "2026"
  ComboBox MonatCombo;   // "Januar" .. "Dezember"
  Label Label28;         // "Sonder-Rechnung" (December 2024 only)

  // --- Controls: health and care insurance --------------------------------------------------
  Label SatzKrankK;      // general health rate, "14,6%"
  Label Null9;           // " + 0,9%"
  ComboBox KVPlusCmb;    // add-on rate "0" .. "5" (other rates may be typed)
  Label GesamtKKB;       // total rate and shares
  CheckBox PVP;          // childless care surcharge; caption by period
  ComboBox KinderCmb;    // children under 25, "0" .. "5" (from July 2023)
  Frame Frame3D1;        // "freiwillige / private Kranken- und Pflegeversicherung"
  CheckBox Check4;       // "&individuell"
  CheckBox Check5;       // "i&mmer"
  CheckBox privatchk;    // "&privat"
  TextBox FreiBeitrag;   // KV total
  TextBox Erstatt;       // KV employer refund
  TextBox FreiPflege;    // PV total
  TextBox ErstPflege;    // PV employer refund
  TextBox GesamtPKPV;    // total private KV+PV
  Label GesamtPKPVLabel; // "Gesamtbeitrag zur privaten KV+PV"
  TextBox GKVName;       // never shown
  Label Bezeichnung15;   // "Gesamt-Beitrag"

  // --- Controls: tax, status, region, personal data -----------------------------------------
  ComboBox Combo1;       // tax class "1" .. "6"
  TextBox FaktorTxt;     // class-IV factor, "1,000"
  ComboBox Combo2;       // child allowances "0" .. "7" in steps of 0,5
  ComboBox Combo3;       // route of an existing company pension
  std::array<ComboBox, 2> PZuCmb;  // flat-tax rate of the flat-taxed supplement rows
  TextBox GeldWerterV;   // benefit in kind
  TextBox SonstAbzug;    // other additions or deductions after tax
  ComboBox StatusCash;   // occupational status
  OptionGroup Landgruppe{2};  // 0 "alte Länder", 1 "neue Länder"
  Frame LandRahmen;      // "Bundesland"
  ComboBox Kombi1;       // federal state of the region
  TextBox KundenName;
  TextBox KundenVorname;
  ComboBox SexCmb;       // "Frau", "Herr"
  TextBox Geburtsdatum;
  TextBox EintrittsDatum;
  TextBox PNrTxT;        // "PNr.:"

  // --- Controls: pay area (handlers with the pay inputs) -------------------------------------
  TextBox BruVer;        // monthly base pay, designed text "0,00 €"
  TextBox TarifWertTxt;
  TextBox NichtTarifTxt;  // read-only
  std::array<ZahlfeldMitHaken, 2> ZuWertSt;      // taxed supplements; tick = non-tariff
  std::array<TextBox, 2> ZuSteuTxt;
  std::array<ZahlfeldMitHaken, 2> ZuWertPau;     // flat-taxed supplements; tick = non-tariff
  std::array<ZahlfeldMitHaken, 2> ZuschlPautxt;  // their names; tick = the employer bears the flat tax
  std::array<ZahlfeldMitHaken, 2> FrZuschl;      // tax-free supplements; tick = non-tariff
  std::array<TextBox, 2> ZuWertFreiTxt;
  TextBox VWLgesamtTxT;
  TextBox VWLAGTxT;
  TextBox BAValtges;
  TextBox BAValtAG;
  TextBox Text3;         // monthly tax allowance, "0,0 €"
  TextBox Text4;         // company name
  CheckBox Check1;       // "&kirchensteuerpflichtig"
  CheckBox Check2;       // "AG übernimmt Pauschalsteuern"

  // --- Controls: limits, labels, status, commands --------------------------------------------
  Label Label18;         // pension and unemployment ceiling
  Label Label21;         // health and care ceiling
  Label Label24;         // compulsory-insurance limit
  Label Label7;          // firm-coloured heading
  CommandButton Image1;  // program icon: about box on click
  Label lblStatus;       // status panel
  std::array<CommandButton, 3> Command1;  // hand-over, (1) quit, (2) "Einträge &Löschen"
  CommandButton Command2;  // "MiLo"
  CommandButton Rech;      // pocket calculator
  CommandButton ScreenMach;  // screenshot (edition 5)

  // --- Menus ------------------------------------------------------------------------------
  MenuItem mnuLaden;
  std::array<MenuItem, 2> mnuSpeichern;  // "Berechnungsfall &speichern", "... speichern &unter"
  MenuItem mnuImpNet;
  MenuItem mnuMitImport;   // "Import &Mitarbeiter-Datei" (edition 3)
  MenuItem mnuKopf;        // "Köpfe für Wertereihe kopieren" (edition 5)
  MenuItem mnuReiheKop;    // "Wertereihe kopieren" (edition 5)
  MenuItem mnulinie2;      // separator of the two
  MenuItem mnuNeueBerSach; // "&Neue Berechnung"
  MenuItem mnuende;        // "&Beenden" TAB "Alt+F4"
  MenuItem mnuFenster;     // "&Fenster vergrößert"
  std::array<MenuItem, 3> mnuVergr;  // "1,25fach &5/4", "1,50fach &6/4", "1,75fach &7/4"
  MenuItem mnuEinst;       // "&Einstellungen"
  MenuItem mnuEinfuehrung; // "&Kurzeinführung (PDF)"
  MenuItem strich;         // separator before it
  MenuItem mnuUeber;       // "...&über"

  // --- Sizes the zoom changes -----------------------------------------------------------------
  bool ActiveResize1 = false;        // the resize control is switched on
  std::array<int, 2> PZuCmbBreite{};  // twips
  Feldmass EintrittsDatumMass;
  Feldmass GeburtsdatumMass;

  // ============================================================================
  // Handlers of period, insurance, tax/status/region/personal inputs and zoom
  // (verdienst_zeitraum.cpp, verdienst_versicherung.cpp, verdienst_steuer.cpp,
  // verdienst_zoom.cpp). This block belongs to those files.
  //
  // The start-up calls these (they must accept the state before the period is
  // set, e.g. EingabeJahrMonat(0) = 0 and RechenMonat = 0, without throwing):
  void ZeitraumBinden();       // binds the handlers of the period controls
  void VersicherungBinden();   // ... of the health and care controls
  void SteuerBinden();         // ... of tax, status, region and personal controls
  void ZoomBinden();           // ... of the zoom menu entries
  void LaenderListeFuellen();
  void PKVZuschussRechnen(int modus);
  void Kombi1_Click();
  void mnuFenster_Click();
  void FensterZoomen();

  // --- Eingabe-Handler (Zeitraum, Versicherung, Steuer, Zoom) ---
  // Events that have no control setter; the view forwards them.
  void Combo1_LostFocus();     // leaving the tax-class box: classes above 6 are refused
  void FaktorTxt_LostFocus();  // leaving the factor box: factors above 1 are refused
  // Leaving the gross box or Enter in it: a gross above 30.000 is refused
  // with the limit's message, the text left for correction; false then.
  bool BruVer_LostFocus();
  void KundenName_KeyDown();   // a key pressed in the name box: warns above 80 characters
  void Form_MouseMove();       // the mouse over the bare window: clears the status panel

  // A refused entry keeps the keyboard focus: the control the view moves the
  // focus to (announced through Fensternachricht); the view clears it.
  Control* Fokuswunsch = nullptr;
  void FokusSetzen(Control& feld);

  // The key filter of a numeric box: which typed characters pass besides the
  // digits (backspace and the editing keys always pass). gefiltert = false:
  // the box takes every key.
  struct Tastenregel {
    bool gefiltert = false;
    std::string auchErlaubt;
  };
  Tastenregel Tastenfilter(const Control& feld) const;

  // Zoom factor in effect: (FensterMass + 5) / 4 while the window is enlarged, else 1.
  double Fensterfaktor = 1.0;
  // ============================================================================

  // ============================================================================
  // Pay inputs, minimum-wage check, activation, closing and the window's
  // commands (verdienst_entgelt.cpp, verdienst_mindestlohn.cpp,
  // verdienst_befehle.cpp). This block belongs to those files.
  void EntgeltBinden();      // binds the handlers of the pay area
  void MindestlohnBinden();  // ... of the "MiLo" button
  void BefehleBinden();      // ... of the menus, the quit button, the icon and the status panel

  // `UnTarifRechnen`: the non-tariff part of the pay, its display and the
  // hand-over button (disabled while the part is negative).
  void UnTarifRechnen();
  // Leaving the employer-VWL box: a share above the total is refused with a
  // message and the focus goes back; the values stay as typed.
  void VWLAGTxT_LostFocus();
  // "MiLo": weekly hours asked for, the monthly minimum pay written into the
  // tariff-pay box.
  void Command2_Click();

  // The window became active: the title is built again (a save from another
  // window may have changed the file part).
  void Form_Activate();
  void Form_Deactivate() {}
  // Before the window closes. `vomBenutzer`: closed by its close box, its
  // system menu or Alt+F4; only then the program asks whether to end.
  // True = the window may close.
  bool Form_QueryUnload(bool vomBenutzer);
  // The window closes: the other windows are unloaded in their order, then
  // the program ends (also with windows open that the order does not name).
  void Form_Unload();
  bool entladen() const { return entladen_; }
  // "&Beenden" (button and file menu): asks once; on Yes closes from code.
  void Beenden();
  // A click on the status panel opens the about box, as the icon does.
  void lblStatus_Click();

  // The windows the unload takes down, and the end of the program.
  Fensterverzeichnis Entladeliste;
  // The windows this one opens; the default opens none.
  void setUmgebung(VerdienstUmgebung& umgebung) { umgebung_ = &umgebung; }
  // The desktop calculator started while the setting `Windowsrechner` is on:
  // a configured program path; "" = the pocket calculator opens instead.
  std::string Rechnerprogramm;
  // ============================================================================

 private:
  // Steps of the start-up (verdienst_start.cpp).
  void StartwerteGruppeA();
  void EditionsLayout();
  void ListenFuellen();
  void StartwerteGruppeB();
  void Bildschirmpruefung();
  bool Trennzeichenpruefung();
  void StartwerteGruppeC();
  void EinstellungsortSetzen();
  void EinstellungenEinlesen();
  void RegionUndLandSetzen();
  void StartjahrSetzen();
  void StartmonatSetzen();
  void Fenstergroesse();
  void Fenstermass();
  void ZusatzUndKinderlisten();

  fall::GemeinsamerZustand& z_;
  Ports ports_;
  EngineZugriff& engine_;
  fall::EinstellungsOrte orte_;
  Zahlformat zahlformat_;
  bool geladen_ = false;
  bool beendet_ = false;
  bool entladen_ = false;
  VerdienstUmgebung keineUmgebung_;
  VerdienstUmgebung* umgebung_ = &keineUmgebung_;
};

// `Module1.BenutzerName`: the name of the user logged on; "" when none is known.
std::string BenutzerName();

// The main window's caption: `FensterTitelVorsatz` and `FensterDateiText`.
void HauptfensterTitel(Verdienst& v);

}  // namespace mv::mainwindow
