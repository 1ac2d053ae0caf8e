#pragma once
// The engine form `Lohn` as a window model: its input controls, whose change
// and click handlers keep the case variables in step with the year, month,
// class and insurance inputs and run the calculation, and the labels, panels
// and menu entries those handlers write. The window itself is never shown in
// this product; a later view mirrors this state.
//
// Policies:
//  - The form is bound to one `Lohn` and keeps no engine state of its own
//    beyond its controls: handlers write the engine's case variables
//    (`LohnFall`), the handlers' own memory (`LohnEingabeMerker`) and the
//    panels the run shares with them (`RechnerAnsicht`, `Rechenergebnis`).
//  - A control runs its handler only when its value really changes,
//    synchronously, with nested writes running their handlers depth first
//    (platform/controls.h). Writing the value a control holds runs nothing.
//  - Every calculation a handler asks for copies the control values into
//    `LohnSteuerelemente` first, so a run reads exactly what the controls
//    hold. While a `Sammellauf` is open the handlers run as always but their
//    calculations are held back; whoever opened it ends with one explicit
//    `JetztBerechnen()` on the final inputs (the driver's pass does).
//  - Messages go to the dialog port with the program's texts. The notes of
//    the year and month selections and the child-benefit warning are left out
//    while `OhneWarnungen` is -1; the company-pension warning also while a
//    profile is read. Refusals of invalid input are always shown. Without a
//    dialog port nothing is shown and every input box counts as cancelled.
//  - `DatenGeaendert` (case changed since it was loaded or saved) is set to 1
//    by the handlers that the program lets set it; the class-IV factor and
//    the care-children box do not set it. Saving and loading clear it.
//  - A run that fails inside a handler keeps the previous result; the reason
//    stays in `Lohn::letzterFehler()` (handlers pass no error on).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/fensterzustand.h"
#include "engine/lohn.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::engine {

// Buttons of the original's mouse-down events.
inline constexpr int kLinkeMaustaste = 1;
inline constexpr int kRechteMaustaste = 2;

// Key codes of the factor box's key filter.
inline constexpr int kRuecktaste = 8;

// The largest amount of money the engine takes typed in (a gross typed in
// above the bars, a net one-off payment), in the currency of the year.
inline constexpr double kHoechsteEingabe = 999999.99;

struct FormularDienste {
  UserDialogs* dialoge = nullptr;  // message and input boxes; nullptr: none
  // The calculator's settings dialog, modal, at the given tab (the year switch
  // opens tab 6 after its company-pension warning). Empty: not opened.
  std::function<void(int reiter)> einstellungenZeigen;
  // The calculator window's layout and status line; nullptr: the form keeps
  // its own status line only.
  LohnFensterzustand* fenster = nullptr;
};

// The numbers the calculator window's controls hold, converted where the
// user typed them: the gross of the two bars (or the direct entry above them
// through `BruttoMonat`), the add-on rate, the class-IV factor, the surcharge
// switch. A box the case does not use is not read; a text the run needs that
// is no number throws std::invalid_argument naming its box.
LaufEingang EingangDerSteuerelemente(const LohnFall& fall, const LohnSteuerelemente& steuerelemente);

class LohnFormular {
 public:
  explicit LohnFormular(Lohn& lohn, FormularDienste dienste = {});
  LohnFormular(const LohnFormular&) = delete;
  LohnFormular& operator=(const LohnFormular&) = delete;

  Lohn& lohn() { return lohn_; }
  LohnZustand& zustand() { return lohn_.zustand(); }
  LohnFall& fall() { return lohn_.zustand().fall; }
  LohnEingabeMerker& merker() { return lohn_.zustand().merker; }

  // --- Input controls --------------------------------------------------------
  ScrollBar GeldEingabe;        // whole units of the gross, 0..30000
  ScrollBar PfgEingabe;         // hundredths of the gross, 0..100
  ScrollBar HBildlauf1;         // general health rate x 10, 0..300
  OptionGroup Option3D1{35};    // calculation year: index = Jahrescode - 92
  ScrollBar Monatsgeber;        // calculation month 1..12
  TextBox Faktorverf;           // class-IV factor, German number text
  CheckBox PVP;                 // 1 = childless care surcharge
  ComboBox PflegeKinderCmb;     // children under 25 for the care rate, "0".."5"
  ComboBox KVPLUSCmb;           // health add-on rate, %, German number text
  OptionGroup VorPausch{2};     // wage-tax table: 0 general, 1 special
  OptionGroup Steuerklasse{6, 1};
  OptionGroup Kinder{10};       // option i = i / 2 child allowances, 9 = free entry
  TextBox MehrKind;             // free entry of the child allowances
  CheckBox Kindgeldwahl;        // "Kindergeld": child benefit instead of allowances
  CheckBox ZTAB;                // "Z-Tabelle": low-income relief 1993-1995
  CheckBox OhnSol;              // "ohne Soli" (constant-rate mode)

  // --- Frames, labels and panels ---------------------------------------------
  Frame Steuerklassenwahl;      // "Steuerklasse" / "Steuersatz"
  Frame Kinderfreibetraegewahl;
  Label Monat;                  // "3-2024"
  Label SatzKrankK;             // health-rate display "14,6%+0,9%"
  Label Sonderausgaben;         // special-expense lump sum of the class
  Label SonstFreiBetrag;        // yearly allowance from the tax card
  Label Anfangsfeld;            // constant rate "15 %"
  Label Bezeichnung12;          // "Haushaltsfreibetrag" / "Entlastungsbetr. f. Alleinerziehende"
  Label Bezeichnung22;          // "Solidaritätszuschlag:"
  Label Bezeichnung24;          // unit of the hundredths: "Pfg" / "c"
  Label Bezeichnung25;          // unit of the gross: "DM" / "EUR" / "€"
  Label Bezeichnung28;          // "Summe der Kinderfreibeträge" / "Summe Kinder+Betreuungs-FB"
  Label VorteilsGeld;           // benefit in kind
  Label Dez24;                  // "Sonder- Rechnung!" (December 2024 only)
  Label lblStatus;              // status line of the calculator window

  // --- Menu entries and buttons the handlers switch --------------------------
  MenuItem mnuGKVWechsel;
  MenuItem mnuAnfSteu;          // "&Anfangssteuersatz", ticked in constant-rate mode
  MenuItem mnuUmwidmung;        // "&Umwidmung VWL"
  MenuItem mnuneteur;           // "Direkteingabe Netto (E&UR)"
  MenuItem mnuVorweg;           // "Direkteingabe &Netto (DM)" / "Direkteingabe &Netto"
  MenuItem mnuUmwid3;           // "VWL in DV §3 Nr. 63"
  CommandButton EURO_Knopf;     // Euro information display
  // The pension-provision and working-time-account comparisons (menus
  // mnualterver, mnugenion, mnuukasse(0), mnuukasse(1), mnuLebensAZ,
  // mnuLAZnetto, mnuvornach and toolbar buttons 18, 22, 23, 25).
  std::array<MenuItem, 7> Vergleichsmenues;
  std::array<CommandButton, 4> Vergleichsknoepfe;

  // Form-level texts of the calculator window.
  std::string AbzugName3 = "Netto-Be-/Abzug 3:";
  std::string RechnerTitel;
  std::string DateiTitel = "Neue Datei";
  std::string Fenstertitel;     // RechnerTitel & year & " [" & DateiTitel & "]"
  int MehrKindSperre = 0;       // 1 while MehrKind_LostFocus rewrites the box

  // --- Handlers (bound to the controls; public for views and mouse events) ---
  // gross
  void GeldEingabe_Change();
  void GeldEingabe_Scroll();
  void PfgEingabe_Change();
  void PfgEingabe_Scroll();
  // health and care
  void HBildlauf1_Scroll();
  void KVPLUSCmb_Change();
  void KVPLUSCmb_GotFocus();
  void PVP_Click();
  void PVP_MouseMove();
  void PflegeKinderCmb_Click();
  void VorPausch_Click(int index);
  void VorPausch_MouseDown(int index, int maustaste);
  void VorPausch_MouseMove(int index);
  // month and year
  void Monatsgeber_Scroll();
  void Monat_Change();
  void Monat_MouseMove();
  void Option3D1_Click(int index);
  void Option3D1_MouseMove(int index);
  // tax class, children, child benefit
  void Steuerklasse_Click(int klasse);
  void SteuerklasseUebernehmen();
  void SteuersatzmodusUmschalten();  // double click on the class frame
  void Kinder_Click(int index);
  void MehrKind_Change();
  void MehrKind_LostFocus();
  void KinderfreibetragSummeZeigen();
  void KindergeldwahlSetzen();
  void Kindgeldwahl_Click();
  void Steuerklasse_MouseMove(int klasse);
  void Steuerklassenwahl_MouseMove();
  void Kinderfreibetraege_MouseMove();   // the allowance panel
  void KirchensteuerHinweis();           // mouse over the church-tax and surcharge panels
  // tax mode and factor
  void SteuersatzModusAnwenden();
  void Anfangsfeld_Click();
  void OhnSol_Click();
  void ZTAB_Click();
  void SteuerklasseAnwenden();
  void Faktorverf_Change();
  // The user's entry in the box: it begins with the focus and ends with Enter
  // or the focus leaving; a text that is no factor above 0 is judged then.
  void Faktorverf_GotFocus();
  void Faktorverf_Eingegeben();
  void Faktorverf_LostFocus();
  // The key filter: digits, backspace and the decimal comma pass; 0 swallows.
  static int Faktorverf_KeyPress(int taste);
  // direct entries
  void SonstFreiBetrag_Click();
  void FreibetragHinweis();
  void SummeFreibetraege_MouseMove();
  void BruttoDirekteingabe(int maustaste);

  // The entry rate of the constant-rate mode for a year code (fraction).
  static float Anfangssteuersatz(int jahrescode);
  // The general health rate of the period from 2009 (%; `ermaessigt`: the
  // reduced rate of an employee drawing a statutory old-age pension).
  static float KVSatzDesZeitraums(int jahrescode, int rechenMonat, bool ermaessigt);

  // --- Calculation -----------------------------------------------------------
  // A handler's calculation: runs at once, or is held back inside a Sammellauf.
  void Gesamtberechnung();
  // The explicit "calculate now": always one run on the current controls,
  // through the run step of the engine's entry.
  LaufErgebnis JetztBerechnen();

  // --- The engine's typed entry through this form ----------------------------
  // The engine's current case and the numbers of the controls, to start a
  // case from: what the handlers keep between cases is carried on.
  Rechenfall Eingaben() const;
  // The entry with this form as the year switch (see `Schalterwahl`).
  Abrechnung Rechnen(const Rechenfall& fall) { return lohn_.Rechnen(fall, &schalterwahl_); }
  // Cases computed through `Rechnen` since the form was made.
  int paesse() const { return schalterwahl_.paesse; }
  // The case the form holds, with the numbers of its controls, through the
  // entry without a year switch: the calculation of a caller that has set
  // the case up in the form itself (the calculator's comparisons).
  Abrechnung Abrechnen();

  // Holds back the handlers' calculations while it lives (see the class comment).
  class Sammellauf {
   public:
    explicit Sammellauf(LohnFormular& formular) : formular_(formular) { ++formular_.sammeln_; }
    ~Sammellauf() { --formular_.sammeln_; }
    Sammellauf(const Sammellauf&) = delete;
    Sammellauf& operator=(const Sammellauf&) = delete;

   private:
    LohnFormular& formular_;
  };

 private:
  // The year switch of the entry: the case's health rate, year, month,
  // class-IV factor, care inputs and add-on rate go through the controls in
  // the program's fixed order, so their handlers set what they set for any
  // other caller (values they set replace what the caller wrote; writing the
  // year with the case variables means no DM/euro conversion). The handlers'
  // own calculations are held back: the entry runs once afterwards. The gross
  // goes onto the bars for the window; the run takes the numbers back from the
  // controls, so a value a handler refused is not computed.
  class Schalterwahl final : public Jahreswahl {
   public:
    explicit Schalterwahl(LohnFormular& form) : form_(form) {}
    LaufEingang Waehlen(const Rechenfall& fall, const LaufEingang& eingang) override;
    int paesse = 0;

   private:
    LohnFormular& form_;
  };

  void Anlegen();
  void Binden();
  void Abgleichen();
  void Meldung(std::string text, std::string titel, MessageIcon symbol);
  std::optional<std::string> Eingabe(std::string prompt, std::string titel, std::string vorgabe);
  void Status(std::string text);
  void BruttoAnzeigen();
  void Brutto(int ganz, int hundertstel);
  bool Ermaessigt() const;
  void KVSatzSetzen(bool ausBalken);  // health rate, bar and display of the period
  void SatzAnzeigeSchreiben();
  std::string PVPBeschriftung(float wert) const;
  void PflegezuschlagDesJahres();   // year switch: care surcharge by period
  void ZusatzSteuerfreiBerechnen();
  void WaehrungUmrechnen(int index, int altesJahr);
  void Dezember2015Hinweis();
  void MonatBeschriften();
  void JahrSetzenAufrufen();
  void Fenstertitel_setzen();

  Lohn& lohn_;
  FormularDienste dienste_;
  Schalterwahl schalterwahl_{*this};
  int sammeln_ = 0;
  std::string faktorText_ = "1,000";  // the last factor text the box accepted
  bool faktorInEingabe_ = false;      // the user is typing into the factor box
  // The child allowances as the constant-rate mode found them, given back
  // when the user switches back to the tax classes.
  struct Kinderwahl {
    int index = 0;
    float zahl = 0;
  };
  std::optional<Kinderwahl> kinderGeparkt_;
};

}  // namespace mv::engine
