#pragma once
// The calculator window of the engine form `Lohn` as a window model: toolbar
// with its one dispatcher, menu bar, view and option switches, status-line
// hints, mouse commands of the result panels, clock and extended view, the
// Euro information view, the pie chart's description and colour schemes,
// the information windows, help menu and outside programs, and the layout of
// toolbar, status line and LAZ switch. The engine's own input controls and
// result panels stay where they are (engine/lohn_formular.h); this model only
// adds what the visible window needs around them.
//
// Policies:
//  - One dispatcher: every path to a toolbar command (button, menu entry,
//    result panel) goes through Button_Click(index, true), which runs the
//    command and releases the button; a click reporting "released" runs
//    nothing.
//  - Commands whose windows are not part of this program yet answer with
//    "... ist in dieser Version noch nicht verfügbar." and change nothing.
//  - Menu switches write the settings file key by key as they are clicked
//    ("-1"/"0", "1" for "AG" and "LAZ"); a write that fails is reported once.
//  - While the Euro information view is on, the panels show the converted
//    texts kept here, inputs, toolbar and menus are locked, and nothing is
//    recalculated; switching it off shows the engine's texts again unchanged.
//  - Documents open through the launcher port (no shell); a missing one is
//    reported. The pocket calculator is the program's own; what this program
//    does not ship (the start-settings tool, the manual) is said so.
//  - Windows (settings dialog, information windows, questions) open through
//    `RechnerDienste`, which the Qt view or a test supplies.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/comparisons/berechnungsblatt.h"
#include "calculator/comparisons/loeser.h"
#include "calculator/fenster/rechner_tabellen.h"
#include "calculator/fernsteuerung/motor_verknuepfung.h"
#include "calculator/fernsteuerung/verknuepfung.h"
#include "engine/eingaben_zuruecksetzen.h"
#include "engine/lohn_formular.h"
#include "engine/lohn_start.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::rechnerfenster {

// What only the view can do.
class RechnerDienste {
 public:
  virtual ~RechnerDienste() = default;
  // The settings dialog, modal, at `tab` with the caption `titel`; nullopt
  // shows it at the tab and caption it has. Returns when it is closed.
  virtual void EinstellungenZeigen(std::optional<int> tab, const std::string& titel) = 0;
  virtual void InfoZeigen() = 0;          // the information window, modal
  virtual void KrankenkassenZeigen() = 0; // the window of statutory health insurers, modal
  virtual void FaqZeigen() = 0;           // frequently asked questions, modal
  virtual void TaschenrechnerZeigen() = 0;  // the program's own pocket calculator, modeless
  virtual void WebseiteOeffnen(const std::string& adresse) = 0;
  virtual void ImmerObenSetzen(bool an) = 0;
  virtual void Beenden() = 0;             // closes the calculator window
  virtual void TabelleZeigen() = 0;       // the wage-tax table window, modal
  virtual void FensterbildKopieren() = 0; // a picture of the window to the clipboard
  virtual void FensterbildSpeichern() = 0;
  // The pie chart to the clipboard: 0 as a picture, 1 as a picture with its
  // drawing (SVG in place of the metafile).
  virtual void DiagrammKopieren(int format) = 0;
  virtual void VorherNachherZeigen() = 0; // the before/after pension comparison and its window
  // A variant comparison or projection by its menu name ("mnualterver",
  // "mnugenion", "mnuerhoh", "mnuLebensAZ", "mnuLAZnetto", "mnuStatistik",
  // "mnuukasse(0)", "mnuukasse(1)", "mnuUmwid(0)" to "mnuUmwid(3)", "mnuStaffel")
  // or the deduction overview ("Uebersicht", with the mouse button). False
  // when this program does not offer it.
  virtual bool VarianteZeigen(const std::string& name, int maustaste) = 0;
  // The result page: the print-options dialog (preselected with `bisher`),
  // the preview (true when the user asked for the printed page there), the
  // print, the printer choice and the export. Each reports its own failures.
  virtual rechner::Druckwahl DruckoptionenZeigen(const rechner::Druckwahl& bisher) = 0;
  virtual bool BlattVorschauZeigen(bool stil) = 0;
  virtual void BlattDrucken(bool stil) = 0;
  virtual void DruckerWaehlen() = 0;
  virtual void BlattExportieren() = 0;
};

// One menu entry: the control, its command and its place.
struct Menueeintrag {
  std::string name;              // the control's name ("mnuDirekt")
  std::string beschriftung;      // caption with "\t" and the shortcut ("&Direkteingabe Brutto\tCtrl+D")
  MenuItem* item = nullptr;      // the engine form's own entry or one of this model's
  bool abhakbar = false;
  bool trenner = false;
  std::vector<Menueeintrag> unter;  // a submenu
};

struct Menue {
  std::string name;              // "MnuDatei"
  std::string beschriftung;      // "&Datei"
  MenuItem* kopf = nullptr;      // enabled state of the whole menu
  std::vector<Menueeintrag> eintraege;
};

// The 23 controls the Euro information view converts, in its order.
inline constexpr int kEuroTexte = 23;

// The settings-file keys the model writes.
using Schreiber = std::function<FileResult(std::string_view abschnitt, std::string_view schluessel, std::string_view wert)>;

struct RechnerUmgebung {
  engine::LohnFormular& form;
  engine::LohnFensterzustand& fenster;
  engine::LohnStartwerte& werte;
  engine::RechnerDaten& daten;
  Ports ports;
  RechnerDienste& dienste;
  Schreiber schreiben;           // empty: nothing is written
  std::string programmordner;    // documents of the help menu
  // The engine's reset, profile reader and recent list (the file menu); nullptr: the
  // file commands answer "noch nicht verfügbar".
  engine::RechnerKontext* rechner = nullptr;
  // The boxes that take linked values (gross, tax class, child allowances),
  // shared with the local link service; nullptr: the window keeps its own.
  calc::MotorVerknuepfung* verknuepfung = nullptr;
  // The clipboard's link format and the links to other programs' items;
  // nullptr: no link is read or made (a paste applies the box's text again).
  calc::Linkablage* linkablage = nullptr;
  calc::Linkpartner* linkpartner = nullptr;
};

class Rechnerfenster {
 public:
  explicit Rechnerfenster(RechnerUmgebung umgebung);
  ~Rechnerfenster();
  Rechnerfenster(const Rechnerfenster&) = delete;
  Rechnerfenster& operator=(const Rechnerfenster&) = delete;

  engine::LohnFormular& form() { return u_.form; }
  engine::LohnZustand& zustand() { return u_.form.zustand(); }
  engine::LohnFensterzustand& fenster() { return u_.fenster; }
  engine::LohnStartwerte& werte() { return u_.werte; }
  // Announces every change of the model's own controls (the view refreshes).
  ChangeNotifier& aenderungen() { return aenderungen_; }

  // --- Toolbar ------------------------------------------------------------------
  std::array<CommandButton, kKnoepfe> Button;
  std::array<bool, kKnoepfe> gedrueckt{};   // a button counts as pressed only while its command runs
  std::array<double, kKnoepfe> ButtonLinks{};
  int VergleichsArt = 0;
  // The one dispatcher (see the class comment).
  void Button_Click(int index, bool wert);
  void Druecken(int index) { Button_Click(index, true); }
  // Commands started, by name, in order (tests read which command ran).
  std::vector<std::string> protokoll;

  // --- Menus ---------------------------------------------------------------------
  const std::vector<Menue>& menues() const { return menues_; }
  // The entry of a control name anywhere in the menus; nullptr when there is none.
  const Menueeintrag* eintrag(std::string_view name) const;
  MenuItem& item(std::string_view name);  // throws std::out_of_range

  // Own menu controls (those the engine form does not own).
  MenuItem MnuDatei, Optionen, mnuTools, mnuZW, mnufern, mnuansicht, mnuHilfe;
  MenuItem mnuStatus, mnu0Toolbar, mnuFenstergross, mnuOber, mnuuhr, mnuTorte, mnuBanknote, mnuTool, mnuvorder,
      mnueuzeich, mnuwechsel, mnuWarnung, mnuagukk, mnuVWLfrag, mnuAbfrageZU, mnuFolgejahr, mnuLAZweg, mnuFarbenwahl;
  std::array<MenuItem, 6> mnuFarben;
  std::array<MenuItem, 2> mnuTortKop;

  // --- File menu: income profiles -------------------------------------------------------
  // Every command that replaces or leaves the case asks first while it is changed
  // ("Geändertes Einkommens-Profil speichern?"); a save that fails counts as Cancel.
  MenuItem mnuDat2;                           // "&Speichern": enabled once the profile has a file
  MenuItem mnuDatTrenner;                     // separator above the recent files
  std::array<MenuItem, 5> mnuZuletzt;         // the recent files, shown in capitals
  void mnuNeu();
  void mnuOeffnen();
  bool mnuSpeichern();                        // false: not saved
  bool mnuSpeichernUnter();
  void ZuletztOeffnen(int index);             // 0..4
  void mnumerk_Click();
  // The save prompt of the file commands; true: the command goes on.
  bool ProfilSpeichernFrage();
  // Closing the window by the user (close box, Exit): true when it may close.
  bool SchliessenFragen();
  // A file dropped on the window; names without ".ein" are ignored.
  void DateiAblegen(const std::string& pfad);
  // Shows the recent list in the menu (after start-up and every change).
  void ZuletztAnzeigen();
  // "&Drucken" (toolbar button 17): the print options, then the preview,
  // the print, or both; "Drucker &wählen"; "E&xport".
  void mnuDrucken();
  void mnuDruckerWaehlen();
  void mnuExport();
  int VorschauDrucken = 0;                    // 1 while the page asked for in the preview prints
  rechner::Druckwahl druckwahl;               // the print options as last chosen

  // --- Links with other programs ("&Fernsteuerung") ----------------------------------
  // The boxes the paste commands link, in the link client's numbering.
  enum LinkKasten { kLinkBrutto = 0, kLinkSteuerklasse = 1, kLinkKinder = 2 };
  MenuItem mnuDDE, mnuDDEStK, mnuDDEKind, mnuDDETrenner, mnuDDELohn, mnuDDESoli, mnuDDEKi;
  // "Einfügen": links the box to the clipboard's link, then applies the box's text.
  void LinkEinfuegen(LinkKasten kasten);
  // "Kopieren": the link to one of this window's items with its text beside it.
  void LinkKopieren(const std::string& element);
  calc::MotorVerknuepfung& verknuepfung() { return *verknuepfung_; }

  // --- Switches --------------------------------------------------------------------
  void OptionUmschalten(MenuItem& eintrag);   // mnuwechsel, mnuagukk, mnuVWLfrag, mnuAbfrageZU, mnuGKVWechsel, mnuFolgejahr, mnuLAZweg
  void WarnungenUmschalten();                 // mnuWarnung
  void ImmerObenUmschalten();                 // mnuvorder
  void StatuszeileUmschalten();               // mnuStatus
  void SymbolleisteUmschalten();              // mnu0Toolbar, double click on the toolbar
  void LAZausblendentun();
  void FenstergrossUmschalten();              // mnuFenstergross

  // --- Views: chart, banknote, extended view, colours ------------------------------------
  void mnuTorte_Click();
  void mnuBanknote_Click();
  void mnuuhr_Click();
  void mnuFarben_Click(int index);
  void Diagramm_Doppelklick();
  void Check1_Click(bool an);
  bool Check1 = false;                        // "%": the slices carry their shares
  bool Check1Sichtbar() const { return u_.werte.Check1Sichtbar; }
  bool AbdeckungSichtbar() const { return u_.werte.AbdeckungSichtbar; }
  int DiagrammForm() const { return u_.werte.DiagrammForm; }
  // The chart's slices as drawn: values of the last run (the chart text).
  std::array<double, 11> Tortenwerte() const;

  // --- Euro information view and EUR text --------------------------------------------------
  bool euroAnsicht() const { return zustand().merker.ZusatzSchalter[1] != 0; }
  void EURO_Knopf_Click(bool gedrueckt);
  void mnueuzeich_Click();
  // The text a converted control shows (index of the Euro view's table).
  std::string PanelText(int index) const;
  const std::array<std::string, kEuroTexte>& gemerkteTexte() const { return euroTexte_; }

  // --- Status line, hints, mouse -----------------------------------------------------------
  void Status(const std::string& text);
  const std::string& status() const { return u_.form.lblStatus.caption(); }
  void Hinweis(Element element);
  void KnopfHinweis(int index);
  HinweisLage Lage() const;
  void PanelMaus(Panel panel, Mausereignis ereignis, Maus taste);
  void Bild1Maus(Maus taste, bool umschalt, bool strg, bool alt);
  bool TasteGedrueckt(Taste taste, bool strg, bool umschalt, bool alt);  // true: handled
  void HG_Click();

  // --- Result area ----------------------------------------------------------------------------
  void Command1_Click();
  void PersonalkostenDetailsZeigen();
  void SonstigesDetailsZeigen();

  // --- Help menu ------------------------------------------------------------------------------
  void mnuLiesMich();
  void mnuhandbuch();
  void mnuRechner();
  void mnuini();
  inline static const std::string kForum = "https://merovant.example/forum";
  inline static const std::string kHomepage = "https://merovant.example";

  // The message of a command the program does not offer yet.
  static std::string NochNichtVerfuegbar(const std::string& funktion);
  // The messages of the help entries whose outside files this program does not ship.
  static const std::string kOhneEinstellungsprogramm;
  static const std::string kOhneHandbuch;

  // A failed write of the settings file, reported the first time only
  // (a program run gives one message, not one per switch).
  void SchreibfehlerMelden(const FileResult& ergebnis);

 private:
  void MenuesAufbauen();
  // A linked box's text arrived: its change handling runs when it differs.
  void LinkTextErhalten(LinkKasten kasten, const std::string& text);
  void Knopfbefehl(int index);
  void EinstellungenOeffnen(std::optional<int> tab, const std::string& titel);
  void Variante(const std::string& name);  // a variant comparison, or "not available"
  void Fehlt(const std::string& name, const std::string& funktion);
  // The note before saving, printing and exporting while the wage tax shown
  // is the one with the child allowances.
  void MassstabsteuerHinweis();
  void Schreiben(std::string_view abschnitt, std::string_view schluessel, std::string_view wert);
  void Melden(const MessageRequest& meldung);
  void EuroSperren(bool gesperrt);
  std::string LiveText(int index) const;
  void Oeffnen(const std::string& datei);
  // The engine's context with this window's dialogs and settings writer.
  std::optional<engine::RechnerKontext> kontext();
  bool Speichern(const std::string& pfad);
  std::string SpeichernDialog();              // "" when cancelled
  void ProfilLaden(const std::string& pfad);
  // One solver entry; the result stays in the engine.
  void Loesen(const std::string& name, rechner::Suchergebnis (rechner::Loeser::*eingabe)());
  const engine::LohnZustand& zustand() const { return u_.form.zustand(); }

  RechnerUmgebung u_;
  ChangeNotifier aenderungen_;
  std::vector<Menue> menues_;
  std::vector<std::unique_ptr<MenuItem>> eigene_;  // entries that only forward a command
  std::array<std::string, kEuroTexte> euroTexte_{};
  std::array<std::string, kEuroTexte> euroAnzeige_{};
  bool schreibfehlerGemeldet_ = false;
  std::vector<ChangeNotifier::Token> abos_;
  rechner::Loeser loeser_;
  std::unique_ptr<calc::MotorVerknuepfung> eigeneVerknuepfung_;
  calc::MotorVerknuepfung* verknuepfung_ = nullptr;
};

}  // namespace mv::rechnerfenster
