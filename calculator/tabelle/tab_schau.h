#pragma once
// The wage-tax table window `TabSchau` as a headless model: the table's
// choices (class or child-allowance table, period, column kind, special
// table, official steps), start value and step with their key filter and
// repair, paging, titles and headers, the grid, status hints, printing and
// copying. The Qt view (qt/tab_schau_fenster.h) mirrors this state and
// forwards the user's input to the handlers below.
//
// Policies:
//  - The model is bound to one engine and changes six engine values while it
//    is open (`PrivatVersichert`, `PKVGesamtBeitrag`, `ErstattungPflege` for
//    the special table, `AktSteuerklasse` through the computation, and
//    `PVKinderlos`, `FaktorKlasse4`); it copies them when it opens and puts
//    them back when it closes, by `Schliessen()` or by being destroyed,
//    whatever path closes the window.
//  - A step of 0 or below is refused: the step box gets the period's default
//    step back and the start value is not aligned; the user is told.
//  - A table that cannot be computed (values too large) keeps the previous
//    grid and says why in a message.
//  - Every choice recomputes the whole table; typing in the start or step box
//    only updates the end value until Enter or "&Berechne".
#include <array>
#include <optional>
#include <string>

#include "calculator/tabelle/tabelle_ausgabe.h"
#include "calculator/tabelle/tabelle_rechnung.h"
#include "engine/einstellungen_laden.h"
#include "engine/lohn.h"
#include "engine/lohn_start.h"
#include "platform/ports.h"

namespace mv::calc {

struct TabSchauDienste {
  UserDialogs* dialoge = nullptr;      // nullptr: no messages, the print question counts as Cancel
  Clipboard* zwischenablage = nullptr;
  TabellenDrucker* drucker = nullptr;  // nullptr: printing is not available
  Fusszeile fusszeile;                 // footer settings of the calculator's printouts
};

// The footer of the printed table from the engine's settings and start values.
Fusszeile TabellenFusszeile(const engine::EngineEinstellungen& einstellungen, const engine::LohnStartwerte& start);

// Controls with a status hint.
enum class TabSchauElement {
  Fenster, Darstellung, Wertebereich, Ueberschrift, Gitter, StartWert, Vor, Zurueck, Ablage, Amtlich, Tipp2010,
  ZeigSoli0, ZeigSoli1, ZeigSoli2, ZeigSoli3,
};

// Key codes of the key filter.
inline constexpr int kTasteRueck = 8;
inline constexpr int kTasteEnter = 13;

class TabSchau {
 public:
  // Loads the window: the year's allowances, the copies of the six engine
  // values, the monthly class table of the calculation year, computed at once.
  TabSchau(engine::Lohn& lohn, TabSchauDienste dienste);
  ~TabSchau();
  TabSchau(const TabSchau&) = delete;
  TabSchau& operator=(const TabSchau&) = delete;

  // --- Handlers -------------------------------------------------------------
  void Berechne();                      // "&Berechne"
  void ZeitraumWaehlen(int periode);    // 0 "Monats", 1 "Jahres", 2 "Tages", 3 "Wochen"
  void ArtWaehlen(int art);             // option `Wahl`: 0 class table, 1 child-allowance table
  void KlasseWaehlen(int index);        // option `KlasseN`: class index + 1
  void AnzeigeWaehlen(int anzeige);     // option `ZeigSoli`: 0 tax, 1 surcharge, 2/3 church tax 8 %/9 %
  void BesondereTabelle(bool an);       // "bes.Tab."
  void Amtlich(bool an);                // "amtlich": official steps
  // Text typed or pasted into a box (change repair, end value).
  void StartWertAendern(const std::string& text);
  void SprungAendern(const std::string& text);
  // The key filter: true when the key passes; Enter also aligns and computes.
  bool StartWertTaste(int taste);
  bool SprungTaste(int taste);
  void StartWertVerlassen();
  void Vor();                           // "| >>"
  void Zurueck();                       // "<< |"
  void UntertitelSetzen();              // also: double click on the tabs
  void Tipp2010Zeigen();
  void Drucken();                       // "&Drucken"
  void Kopieren(Markierung markierung); // "&Ablage"
  // "&Schließen", and every other way the window goes: puts the six engine
  // values back (only the first call acts).
  void Schliessen();

  std::string Hinweis(TabSchauElement element) const;

  // --- State the view shows -------------------------------------------------
  int Jahrescode() const { return jahrescode_; }
  int TabellenArt = kKlassentabelle;
  int GewaehlteKlasse = 3;
  int TabellenAnzeige = kAnzeigeSteuer;
  int BesondereTabelleAn = 0;
  int Periode = 0;
  std::string TabellenName = "allgemeine Tabelle";
  int ZeilenZahl = kZeilenZahl;
  double StartVorgabe = 0;
  double SprungVorgabe = 0;
  float Periodenfaktor = 12;
  float Periodenzuschlag = 0;
  int MitCent = 1;
  TabellenPauschbetraege Pausch;

  std::string Fenstertitel;              // window caption
  std::string StartWert;                 // box texts
  std::string Sprung;
  std::string EndWert;
  bool SprungAktiv = false;
  bool AmtlichAn = true;                 // `Check3D1`
  bool AmtlichSichtbar = true;
  bool KlassenwahlSichtbar = false;      // `WahlKlasse`
  bool Tipp2010Sichtbar = false;
  std::string Tipp2010Beschriftung;
  std::string Wahl1Beschriftung;         // caption of the child-allowance option
  std::string ZeigSoli0Beschriftung = "Steuer";
  std::string Tabtitel;                  // editable titles
  std::string TabTitel2;
  Tabellenraster Raster;                 // row 0 the headers, rows 1.. the wages

  static constexpr const char* kWahl0 = "Lohnsteuer (alle Steuerklassen)";
  static constexpr const char* kBesTab = "bes.Tab.";

  // The engine values as they stood when the window was loaded.
  struct Gemerkt {
    int PrivatVersichert = 0;
    double PKVGesamtBeitrag = 0;
    float ErstattungPflege = 0;
    int PVKinderlos = 0;
    int AktSteuerklasse = 1;
    double FaktorKlasse4 = 1.0;
  };
  const Gemerkt& gemerkt() const { return gemerkt_; }
  bool geschlossen() const { return geschlossen_; }

 private:
  void Rechnen();
  void KlassenKoepfeSetzen();
  void KinderKoepfeSetzen();
  void KlassenEckeSetzen();
  void StartwertAusrichten();
  void EndwertSetzen();
  void SpaltenSetzen(int werte);
  bool SprungGueltig();
  void Meldung(const std::string& text, MessageIcon symbol, const std::string& titel);
  std::string JahrText() const;
  static std::string Zahltext(double wert);
  static std::string Reparieren(const std::string& text);
  double Zahl(const std::string& text) const;

  engine::Lohn& lohn_;
  TabSchauDienste dienste_;
  int jahrescode_ = 126;
  Gemerkt gemerkt_;
  bool geschlossen_ = false;
};

}  // namespace mv::calc
