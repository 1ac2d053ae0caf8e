#pragma once
// The before/after comparison window `Vornach2` as a headless window model:
// the before column beside the after column of the chosen company-pension
// route, the commitment options, the employer view, the table text for the
// clipboard and the close button that remembers the route.
//
// Policies:
//  - One object is one showing of the window, made from a finished run
//    (`Vornachdaten`): construct, Laden() (load step), Oeffnen() (opening
//    step), then the user's events. Nothing survives to the next comparison
//    except what the close button stores.
//  - Route list, commitment options and view button run their handlers when
//    code selects them, as the user's choice would.
//  - The employee view shows only texts the run captured; the employer view
//    computes the personnel costs from the employer shares the run stored.
//  - A stored route ("Wahl") that is not a whole number or not in the list
//    opens the window on route 0.
//  - The table text is built completely before the clipboard is touched; a
//    text that cannot be built leaves the clipboard as it was and says why.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calculator/comparisons/vergleichsspalten.h"
#include "calculator/comparisons/vorher_nachher.h"
#include "platform/change_notifier.h"
#include "platform/controls.h"
#include "platform/ports.h"

namespace mv::rechner {

// One comparison row: label, before cell, after cell.
struct Vergleichszeile {
  std::string label, vorher, nachher;
};

// The amounts the table text and the print page compute besides the panels.
struct Tabellenwerte {
  bool arbeitgeber = false;  // the employer view is shown
  int r = 0;                 // route (list index)
  double b = 0;              // monthly gross shown
  double a = 0;              // invested amount shown
  double e = 0;              // the part of it that leaves the taxable gross
  double u = 0;              // the salary conversion proper
  Currency steuern0, steuern1, sv0, sv1;
  std::string vorzeichen;    // "+" before a positive net cost or cost change
};

// The calculator values the window reads and writes besides the run's data.
struct Vornach2Umgebung {
  UserDialogs& dialoge;
  Clipboard& ablage;
  const Vergleichsspalten& spalten;
  std::string wahl = "0";                    // [VorNach] "Wahl" as read from the settings file
  std::function<void(int)> wahlSpeichern;    // writes [VorNach] "Wahl"
  // Kept with the calculator's income profile.
  int* VergleichMerken = nullptr;
  std::string* VergleichName = nullptr;
  std::string* VergleichUeberschrift = nullptr;
};

inline constexpr Colour kDunkelblau = Colour::rgb(0, 0, 192);
inline constexpr Colour kHellcyan = Colour::rgb(192, 255, 255);

class Vornach2 {
 public:
  Vornach2(Vornachdaten daten, Vornach2Umgebung umgebung);
  Vornach2(const Vornach2&) = delete;
  Vornach2& operator=(const Vornach2&) = delete;

  // --- Controls --------------------------------------------------------------
  TextBox KopfText, NamePers;
  CheckBox MerkNamVergl;
  Label BruttoEinkommen, AGVWLZu, AGZUBAV;
  Label Label1, Label3, Label6, Label7, Label8;
  Label StKlasse, GKVsatz, Kirchsatz, Bundland, Umw, Netauf, Eff, Bezeichnung16;
  Label GKVText, GKVvor, GKVnach;
  std::array<Label, 2> Steuern, SoliBei, KirchSteuer, PauschAnz, KrankBei, RentBei, ArbeitslosBei, PflegeBei, VWL,
      NettoE, SonstigZuegli, Effektiv, NettoMehr;
  ComboBox Combo1;
  OptionGroup Zusag{2};
  CommandButton AGANschalt;  // caption "&A r b e i t g e b e r s i c h t"; tag below
  std::array<CommandButton, 4> Befehl1;

  // --- Form state --------------------------------------------------------------
  std::string Titel;
  int Wahl = 0;
  int ZusageNeu = 1;
  std::string AGANschaltTag = "0";  // "0" employee view, "1" employer view
  std::string VWLTextVorher, VWLTextNachher;
  std::string Tabellentext;
  std::array<std::string, 37> Zeilentexte{};
  int hoeheTwips = 8760;
  bool geschlossen = false;

  const Vornachdaten& daten() const { return daten_; }
  // Told of every change of any control (views refresh on it).
  ChangeNotifier& aenderungen() { return melder_; }

  // --- Steps and handlers ----------------------------------------------------
  void Laden();
  void Oeffnen();
  void label_anzeigen(int route);
  void Combo1_Click();
  void Zusag_Click(int index);
  void AGANschalt_Click();
  void Befehl1_Click(int index);
  // `Vornach2.TabelleZAVWL`: builds `Tabellentext` (throws std::runtime_error
  // when a caption is not a money text).
  void TabelleZAVWL();
  // The amounts and the comparison rows (text lines 13 to 33) as the window
  // shows them now; throw std::runtime_error for a caption that is no money text.
  Tabellenwerte Werte() const;
  std::array<Vergleichszeile, 21> Vergleichszeilen(const Tabellenwerte& w) const;
  // The federal-state name, also written into `Bundland`.
  std::string Bundeslandname();
  // The column the employee view's after column comes from.
  int Quellspalte() const;

 private:
  void Klasse6Regel(int index);
  void NachherFuellen(int spalte);
  void ArbeitgeberZusage();

 public:
  std::string Geld(Currency betrag) const;
  std::string Geld(double betrag) const;
  Currency Zahl(const Label& panel) const;

 private:

  Vornachdaten daten_;
  Vornach2Umgebung u_;
  ChangeNotifier melder_;
  bool klasse6Aktiv_ = false;
};

}  // namespace mv::rechner
