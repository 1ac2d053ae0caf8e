#pragma once
// The fixed tables and pure rules of the calculator window: toolbar layout and
// hints, the status-line hints of the result area, the mouse commands of the
// result panels, the clock geometry, the pie chart's description, the texts
// of the information windows and of the two detail boxes, and the hidden keys.
// Nothing here holds state; the window model (rechnerfenster.h) applies them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lohn_zustand.h"
#include "platform/ports.h"

namespace mv::rechnerfenster {

// --- Toolbar -------------------------------------------------------------------

inline constexpr int kKnoepfe = 26;

// Hint of toolbar button `index`; nullopt outside 0..25 (the status line stays).
std::optional<std::string_view> KnopfHinweis(int index);

// Left edges of the 26 buttons in twips. Hidden working-time-account
// comparisons move buttons 15, 18, 23 and 22 (button 25 is then hidden).
std::array<double, kKnoepfe> KnopfLinks(bool lazAusgeblendet);
// The buttons from left to right, as they stand on the bar.
const std::array<int, kKnoepfe>& KnopfReihenfolge();

inline constexpr double kKnopfBreite = 360;
inline constexpr double kKnopfHoehe = 330;
inline constexpr double kKnopfOben = 45;
inline constexpr double kToolbarHoehe = 390;
inline constexpr double kStatusHoehe = 405;

// `LAZAusblenden` 1 or 9 hides the comparisons of the working-time account.
inline bool LAZVerborgen(int lazAusblenden) { return lazAusblenden == 1 || lazAusblenden == 9; }

// The settings tab and title a toolbar button opens; nullopt for the others.
struct Einstellungsreiter {
  int tab = 0;
  std::string titel;
};
std::optional<Einstellungsreiter> KnopfEinstellungen(int index, int jahrescode);

// The gross guard of the projections (buttons 22, 23 and 25): nullopt when the
// gross passes, else the refusal.
std::optional<MessageRequest> BruttoSperre(double bruttoMonat);

// Notices before a toolbar command, shown only while warnings are on.
std::optional<MessageRequest> KnopfNotiz(int index, int jahrescode, int rechenMonat);

// --- Status-line hints of the result area ----------------------------------------

// Controls of the calculator window that have a hint or clear the status line.
enum class Element {
  AlterWert, Anfangsfeld, ArbeitslosBei, PauschAnz, PflegeBei, RentBei, Steuern, SoliBei, VorteilsGeld, NettoE,
  NettoP, Faktorverf, Check1, Bild1, picToolbar, Bezeichnung23, Bezeichnung26, Bezeichnung34, Bezeichnung37,
  Bezeichnung38, Bezeichnung6, Prozent, Anzeige1,
  // clear the status line
  Bezeichnung2, Bezeichnung4, Bezeichnung5, Bezeichnung9, Bezeichnung10, Bezeichnung12, Bezeichnung13,
  Bezeichnung14, Bezeichnung15, Bezeichnung17, Bezeichnung18, Bezeichnung19, Bezeichnung22, Bezeichnung24,
  Bezeichnung25, Bezeichnung28, Bezeichnung33, Bezeichnung35, Bezeichnung36, Picture2,
  // built from state
  BruttoEinkommen, Einmal0, Einmal1, VL, Command1, Bezeichnung16, Bezeichnung3, Bezeichnung8, Bezeichnung11,
  Bezeichnung7, Bezeichnung21, SatzKrankK,
  // further controls of the window with hints of their own
  EURO_Knopf, RMChartX1, DigZeit, HG, niftometer11, niftometer22,
};

// What a hint reads of the window and the case.
struct HinweisLage {
  int Jahrescode = 126;
  int RechenMonat = 1;
  int EURStattZeichen = 0;
  int Alter64Erreicht = 0;
  int AltersrentenBezug = 0;
  int VWLEnthaltenWahl = 0;
  std::string Command1 = "Arbeitgeber";       // caption of the view switch
  std::string Bezeichnung16 = "Auszahlung:";  // label of the net or personnel-cost panel
  std::string Bezeichnung6Tag = "Durchschnittssteuersatz (Lohnsteuer/Einkommen)";
  std::string KirchensteuerHinweis;           // the engine form's church-tax hint
  engine::BeitragsBezeichnung Bezeichnung7, Bezeichnung8, Bezeichnung11, Bezeichnung21;
  float Grenzsteuersatz = 0;                  // the gauge `niftometer11`
  float NettoAnteil = 0;                      // the gauge `niftometer22`
};

// The hint of `element`: a text, "" to clear the status line, nullopt to leave it.
std::optional<std::string> Hinweis(Element element, const HinweisLage& lage);

inline constexpr std::string_view kHerkunftshinweis = "Merovant-Rechner: Brutto/Netto-Rechner mit eigener Rechenmaschine";

// --- Mouse commands of the result panels ---------------------------------------------

enum class Maus { Links = 1, Rechts = 2, Mitte = 4 };

enum class Panel { AlterWert, VermLeistu, VL, Einmal, Anzeige1, ArbeitslosBei, RentBei, PflegeBei, PauschAnz,
                   Steuern, SoliBei, VorteilsGeld, NettoE, NettoP, BruttoEinkommen, KrankBei, SonstigZuegli };
enum class Mausereignis { Klick, Druck };

enum class PanelAktion {
  Nichts,
  Knopf,               // press toolbar button `knopf`
  Uebersicht,          // the overview of employer and employee contributions
  Sachbezugsfenster,   // the benefit-in-kind window, a calculation, then the panel
  NettoHochrechnung,   // the net-to-gross solver
  NettoKopieren,       // the net to the clipboard
  PersonalHochrechnung,// the personnel-cost-to-gross solver
  PersonalkostenBox,   // the further personnel costs
  BruttoEingabe,       // direct entry of the gross with `taste`
  Krankenkassen,       // the window of statutory health insurers
  SonstigesBox,        // the other additions and deductions
};
struct PanelBefehl {
  PanelAktion aktion = PanelAktion::Nichts;
  int knopf = -1;
  int taste = 0;
  friend bool operator==(const PanelBefehl&, const PanelBefehl&) = default;
};
// What a mouse event on a panel does; `euroAnsicht` is `ZusatzSchalter`(1).
PanelBefehl PanelMaus(Panel panel, Mausereignis ereignis, Maus taste, bool euroAnsicht, int jahrescode);

// The free work area `Bild1`.
enum class Bild1Aktion { Grafik, Banknote, Erweitert };
Bild1Aktion Bild1Maus(Maus taste, bool umschalt, bool strg, bool alt);

// The hidden keys of the window (see the table of the key handler).
enum class Taste { F2, Q, H, Ziffer3, U, K, F, D, Andere };
enum class TastenBefehl { Keiner, LAZMenueZeigen, WeiteresFenster, Staffel, Erweitert, VWLUKasse, VWLPensionskasse,
                          VWLPensionsfonds, VWLDirektversicherung };
TastenBefehl Tastenbefehl(Taste taste, bool strg, bool umschalt, bool alt);

// --- Clock ------------------------------------------------------------------------------

struct Strecke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int breite = 1;  // pen width in pixels
};
// The 60 tick marks of a face of inner size breite x hoehe.
std::array<Strecke, 60> Zifferblatt(double breite, double hoehe);
// The hour, minute and second hands at h:m:s (hour 0..23).
std::array<Strecke, 3> Zeiger(double breite, double hoehe, int h, int m, int s);
// Angle of a hand in degrees, clockwise from 3 o'clock (12 o'clock is -90).
double Stundenwinkel(int h, int m);
// The digital time "hh:mm:ss".
std::string Digitalzeit(int h, int m, int s);

// --- Pie chart ---------------------------------------------------------------------------

inline constexpr std::string_view kLegendentext = "LSt*Soli*KiSt*pSt*KV*RV*AV*PV*VWL*sonst.*Auszahlung";
// The slice colours RRGGBB of slices 0..10.
const std::array<unsigned, 11>& Tortenfarben();
// Legend labels of slices 0..10 (the legend text split at "*").
std::array<std::string, 11> Legende();
// Chart type code of style 0..3 (53, 54, 57, 58); a style outside 0..3 counts as 0.
int Diagrammtyp(int diagrammForm);
// The style after a double click: 0 -> 1 -> 2 -> 3 -> 0 (outside 0..3 -> 1).
int NaechsteDiagrammForm(int diagrammForm);
// The chart area in pixels and the legend's font size.
struct Diagrammflaeche {
  int breite = 308;
  int hoehe = 250;
  int schrift = 7;
};
Diagrammflaeche Diagrammgroesse(bool vergroessert, double anzeigefaktor, double bildBreitePx, double bildHoehePx);

// The names of the colour schemes as the menu shows them.
const std::array<std::string_view, 6>& Farbschemanamen();

// --- Information windows -------------------------------------------------------------------

inline constexpr std::string_view kVersion = "34.00";
inline constexpr std::array<std::string_view, 5> kInfoReiter = {"Autor", "Version", "Dateien", "Haftung",
                                                                 "Abweichungen"};
// Text of tab 0..4 of the information window (line breaks as CR).
std::string InfoText(int reiter);
std::string InfoVersion();                 // "Version 34.00"
std::string InfoJahr(int jahrescode);      // "Als Berechnungsjahr ist gewählt: 2026"
// The first text of the window of statutory health insurers.
std::string KrankenkassenText(float kvAllgSatz);
inline constexpr std::string_view kKrankenkassenZusatz =
    "Die gesetzlichen Krankenversicherungen können einen Zusatzbeitrag erheben oder einen Betrag zurück erstatten. "
    "Dies erfolgt jedoch auf direktem Wege zwischen der gesetzlichen Krankenversicherung und dem Versicherten und "
    "spielt in der Lohnabrechnung keine Rolle!";

// --- Comment box ---------------------------------------------------------------------------------

// What the comment box can lay out at once without keeping the window from
// answering: this many characters, lines of at most this many.
inline constexpr std::size_t kKommentarZeichen = 20000;
inline constexpr std::size_t kKommentarZeile = 2000;
// A comment the box shows as it is (`gekuerzt` false), or a shortened copy of
// its beginning, each line cut at kKommentarZeile (`gekuerzt` true): the box
// then only shows it, and the profile keeps the whole comment.
struct Kommentaranzeige {
  std::string text;
  bool gekuerzt = false;
};
Kommentaranzeige KommentarFuerDieAnzeige(const std::string& kommentar);
inline constexpr std::string_view kKommentarGekuerzt =
    "Der Kommentar ist zu lang für dieses Feld und wird nur gekürzt angezeigt; gespeichert wird er vollständig.";

// --- Detail boxes ------------------------------------------------------------------------------

// The box of further personnel costs (after the employer side was computed).
MessageRequest PersonalkostenBox(const engine::LohnZustand& z);
// The box of the other additions and deductions.
MessageRequest SonstigesBox(const engine::LohnZustand& z);

}  // namespace mv::rechnerfenster
