#pragma once
// The results window `ErgebnisForm` as a headless model: the before/after
// table in the employee view ("AN-Sicht") and the employer view ("AG-Sicht"),
// its header, the chart state, the commands, menus, hints and lifecycle.
// The Qt view (qt/ergebnis_fenster.h) mirrors the controls and forwards the
// user's input; it decides nothing.
//
// Policies:
//  - One window object per result run: the driver creates it, `Form_Load`
//    fills it once, and closing it ends its life. Nothing is recomputed while
//    it is open except what the view switch, the chart options and the
//    handlers change.
//  - The controls carry the original's names. The table's cells are the
//    captions of its headless table model (`Tabelle()`, ergebnis_tabelle.h),
//    which the chart, the statements and the older form read as numbers;
//    nobody reads an amount back from a caption.
//  - Every derived value is a cent value as shown, from the model's numbers.
//  - The net-gain row is recoloured after every change of an after cell.
//  - Print and copy failures are always reported to the user; a chart printed
//    in the older form is drawn directly, the clipboard is left alone.
//  - The keys "Grafik", "Grafiktyp", "Grafikformat" (section "VVL") and
//    "AlteForm" (section "Check") are read and written by the window itself,
//    each change at once; failed writes go unnoticed, as the choice then holds
//    for the current run only.
//  - The hidden "&VWL-Kosten" command (index 4) does nothing: it never hides
//    the window.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fall/fall_zustand.h"
#include "fall/baustein_zustand.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"
#include "results/diagramm_modell.h"
#include "results/ergebnis_daten.h"
#include "results/druckvorlage.h"
#include "results/ergebnis_dienste.h"
#include "results/ergebnis_layout.h"
#include "results/ergebnis_tabelle.h"
#include "rules/geldtext.h"

namespace mv::results {

struct ErgebnisDienste {
  FallSpeichern& speichern;
  ErgebnisDrucker& drucker;
  ErgebnisNavigation& navigation;
};

// The texts of the failure message of a print or copy.
extern const char* const kKopierFehler;

class ErgebnisForm {
 public:
  ErgebnisForm(fall::GemeinsamerZustand& zustand, const fall::BausteinZustand& bausteine,
               ErgebnisWerte& werte, Ports ports, ErgebnisDienste dienste);
  ErgebnisForm(const ErgebnisForm&) = delete;
  ErgebnisForm& operator=(const ErgebnisForm&) = delete;

  // --- Lifecycle ---------------------------------------------------------------

  // Fills every control from the run and the shared state, reads the chart
  // settings, sizes and places the window and makes it visible.
  void Form_Load(const ErgebnisUebergabe& uebergabe);
  // The window was activated: caption again, not-applicable frame sized to the window.
  void Form_Activate();
  // Before the window closes. `vomBenutzer`: closed from its title bar or
  // system menu (then the program asks whether to end). True = may close.
  bool Form_QueryUnload(bool vomBenutzer);
  // The window goes: the engine is released and the place kept for the next run.
  void Form_Unload();
  void Form_MouseMove() { lblStatus.setCaption({}); }

  // --- Window -----------------------------------------------------------------------

  Frame Form;  // caption = window title; visible
  int Left = 0;   // twips
  int Top = 0;
  int Width = kFensterBreite;
  int Height = kFensterHoehe;
  double Skalierung = 1.0;  // 1.25 for an enlarged window
  // The user moved the window (the view reports the place in twips).
  void Verschoben(int left, int top);
  // Views: window size, place, chart and logo changes.
  ChangeNotifier Fensternachricht;

  // --- Table -------------------------------------------------------------------------

  std::array<Label, kZeilenAnzahl> Label1;  // row captions (28 and 29 are LabelVerz and Label20)
  std::array<Label, kZeilenAnzahl> Label2;  // before cells
  std::array<Label, kZeilenAnzahl> Label5;  // after cells
  Label LabelVerz;  // caption of row 28: "Netto-Plus im Monat:" / "Personalkostenauswirkung:"
  Label Label20;    // caption of row 29: "BAV-Plus im Monat:"

  // --- Header ------------------------------------------------------------------------

  Label KundenName, StKlasse, GKVsatz, StFrLbl, MonatStaff, Kirchsatz, Bundland, StFreibetrVV, GeldWLbl;
  std::array<Label, 3> AltLbl;  // existing company pension
  Label KopfLbl;       // "bisherige Abrechnung"
  Label NettoKopfLbl;  // head of the after column, two lines with Label7
  Label Label7;
  Label SichtText;     // "AN-Sicht" / "AG-Sicht"
  Label Label9;        // step marker "3"
  // Labels outside the visible area; the chart mode sets some and the
  // clipboard table copies them.
  Label Label10, Label12, Label13, Label6a, Label8, Label22, Label23, Label24, Label21;
  TextBox KleinLbl;    // the small print, read-only
  Label lblStatus;     // status line

  // Logo (`Image4`): visible when the settings show a logo; the view loads
  // `LogoPfad` (empty when the file does not exist) and reports the result.
  Frame Image4;
  std::string LogoPfad;
  void LogoGeladen(int breite, int hoehe);
  void LogoNichtLesbar(const std::string& grund);
  int LogoBreite = 1260;  // twips
  int LogoHoehe = 0;

  // Not-applicable frame with its message `Label17`; its size in twips of
  // the window as it is (enlarged or not).
  Frame Gehtnichtframe;
  Label Label17;
  int GehtnichtBreite = kGehtnichtGroesse[0];  // twips
  int GehtnichtHoehe = kGehtnichtGroesse[1];

  // Birth date, asked for by the social-benefit button.
  Label GeburtstagLbl;
  TextBox Geburtsdatum;
  CheckBox AltFormChk;  // "altes Formular"

  // --- Chart -------------------------------------------------------------------------

  Frame RMChartX1;        // the chart; visible while a chart is shown
  CheckBox FuellerGF;     // "&Füllmuster "
  OptionGroup SSOption1{3};  // chart mode: 0 "aus" (never visible), 1 "&1", 2 "&2"
  // The chart last drawn (also into the hidden control); nullopt before any.
  const std::optional<Diagrammvorgabe>& Diagramm() const { return diagramm_; }
  // Double click on the chart: the next bar style.
  void GrafikTypWechseln();
  // The view draws the chart and provides it as a picture.
  void setDiagrammBild(DiagrammBild* bild) { bild_ = bild; }
  // The chart picture of the older printed form (`Image2`), kept until the
  // next print with a chart shown.
  const std::vector<std::uint8_t>& Image2() const { return image2_; }

  // --- Commands and menus ---------------------------------------------------------------

  std::array<CommandButton, 7> Command1;  // captions in the constructor
  CommandButton Command2;                  // "Sozial&vers.- Auswirkung"
  CommandButton Rech;                      // pocket calculator
  std::array<MenuItem, 2> mnuSpeichern;    // "Berechnungsfall &speichern", "... speichern &unter"
  MenuItem mnuDrW;                         // "Drucker &wählen"
  std::array<MenuItem, 2> mnuBMP;          // chart copies as picture / as vector drawing
  MenuItem mnuEnde;                        // "Schließen"

  // The view shown: the tag of `Command1(3)`, "1" employee, "0" employer.
  const std::string& AnsichtTag() const { return ansichtTag_; }
  bool arbeitnehmerSicht() const { return ansichtTag_ == "1"; }

  // The outside calculator started when the settings ask for one
  // (`Windowsrechner` = 1); no shell is involved.
  std::string Rechnerprogramm = "gnome-calculator";

  // --- Values kept by the load ------------------------------------------------------------

  const std::string& Verzichtsart() const { return verzichtsart_; }
  // The table as numbers, in the view shown.
  const Ergebnistabelle& Tabelle() const { return tabelle_; }
  // What a print takes from the window.
  results::Druckvorlage Druckvorlage() const;
  const ErgebnisWerte& Werte() const { return werte_; }
  const fall::GemeinsamerZustand& Zustand() const { return z_; }

 private:
  void HandlerBinden();
  void KopfFuellen(const ErgebnisUebergabe& u);
  void ZeilenFuellen(const ErgebnisUebergabe& u);
  // The captions of the table from its model, in the view shown.
  void TabelleZeigen();
  void DiagrammEinstellungenLesen();
  void GroesseUndOrt();
  void GehtnichtPruefen(bool beimLaden);
  bool Zeile17Sichtbar() const;
  // Shows or hides the chamber-contribution row (only in the employee view,
  // only where a contribution is levied).
  void KammerZeileZeigen(bool zeigen);
  // The quit question (or, with unsaved changes, the save question); true: quit.
  bool BeendenBestaetigt();
  std::string Geld(Currency betrag) const;
  rules::Waehrungsanzeige Anzeige() const;

  // Events.
  void NettoFaerben();
  void Geburtsdatum_Change();
  void AltFormChk_Click();
  void Command1_Click(int index);
  void Command2_Click();
  void Rech_Click();
  void mnuSpeichern_Click(int index);
  void mnuBMP_Click(int index);
  std::string Zeile17Hinweis() const;

  // Commands.
  void Beenden();
  void Drucken();
  void AnsichtWechseln();
  void TabelleKopieren();
  void DiagrammKopieren();
  void KopierFehlerMelden();

  // Chart.
  void SSOption1_Click(int index);
  void ModusAnwenden(int modus);
  void FuellerGF_Click();
  void AktuellesDiagrammZeichnen();
  void GrafikRWzeigen();
  void GrafikRW3zeigen();
  void GrafikRW2zeigen();
  void DiagrammSetzen(Diagrammvorgabe vorgabe);
  Darstellung AktuelleDarstellung() const;
  void EinstellungSchreiben(const char* abschnitt, const char* schluessel, const std::string& wert);

  fall::GemeinsamerZustand& z_;
  const fall::BausteinZustand& b_;
  ErgebnisWerte& werte_;
  Ports ports_;
  ErgebnisDienste dienste_;
  DiagrammBild* bild_ = nullptr;

  std::string ansichtTag_;
  std::string verzichtsart_;
  Ergebnistabelle tabelle_;
  Ergebniskopf kopf_;
  std::array<double, 2> grafikNettoWerte_{};  // payout before, after
  std::array<double, 3> grafikSparWerte_{};   // (1) tax saving, (2) social-insurance saving
  std::optional<Diagrammvorgabe> diagramm_;
  std::vector<std::uint8_t> image2_;
  Currency svBruttoNachher_;
  Currency agSonstKostenDiff_;
  bool kammerbeitrag_ = false;  // the run has an employee chamber contribution
};

}  // namespace mv::results
