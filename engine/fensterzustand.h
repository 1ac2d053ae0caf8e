#pragma once
// The calculator window of the engine (`Lohn`) as model data: its layout in
// twips, the enlargement, the status-line hints and the few clicks that are
// not part of the calculation. The window stays hidden in this product; the
// engine's start-up and the year switch drive the layout, and a view mirrors
// the state when the window is ever shown.
//
// Policies:
//  - Layout values are the window's own twips, multiplied by 1.5 while the
//    enlargement (`mnuFenstergross`) is marked; the normal size is not.
//  - `LohnFensterGross` holds the mark as it was before the last toggle
//    (-1 marked, 0 not): 0 asks the next start-up to enlarge again. It is the
//    value for section "Programm", key "gross"; the caller writes it.
//  - Click handlers return what the caller must do (open a window, show a
//    message, run the calculation); they change only the switches they own.
//  - Hint texts are the status line's exact texts; nullopt means "leave the
//    status line as it is".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/lohn_zustand.h"
#include "platform/ports.h"

namespace mv::engine {

// The tax-class frame `Steuerklassenwahl`, twips.
struct Steuerklassenfeld {
  bool FaktorverfSichtbar = true;  // the class-IV factor box, from 2010
  double Breite = 1455;
  double Option5Links = 570, Option5Oben = 870;
  double Option6Links = 1020, Option6Oben = 870;
};

struct LohnFensterzustand {
  // Menu marks
  bool mnuFenstergross = false;  // "Fenster 1,5fach vergrößert"
  bool mnuStatus = true;         // status line shown
  bool mnu0Toolbar = true;       // toolbar shown

  // Status line and toolbar
  bool lblStatusSichtbar = true;
  std::string lblStatus;  // hint text; empty clears it
  bool Linie1Sichtbar = true;
  bool picToolbarSichtbar = true;

  // Heights of the main area and the comment box, twips
  double Bild1Hoehe = 5835;
  double KommentarHoehe = 705;
  Steuerklassenfeld steuerklassenfeld;

  // Outer size of the window and its frame (outer minus inner size), twips
  double Breite = 9660;
  double Hoehe = 0;
  double RahmenBreite = 0;
  double RahmenHoehe = 0;
  int LohnNormalHoehe = 0;   // the height start-up took before any enlargement
  int LohnFensterGross = -1; // see the class comment

  // Clock face `HG` or the digital time `DigZeit`
  bool HGSichtbar = true;
  bool HGAktiv = true;
  bool DigZeitSichtbar = false;
};

inline constexpr double kNormalBreite = 9660;

// 1.5 while the enlargement is marked, else 1.
double Vergroesserungsfaktor(const LohnFensterzustand& f);

// Up to 2009 the factor box is hidden and options 5 and 6 stand one above the
// other; from 2010 side by side beside the factor box.
void SteuerklassenfeldAnordnen(LohnFensterzustand& f, int jahrescode);

// Status line and toolbar from the start values "Erläuterungszeile"
// (`Startwerte`(6), shown when it is 1) and "Symbolleiste" (`Startwerte`(5),
// shown when it is not 0); a text that is not a number counts as shown.
void LeistenVoreinstellen(LohnFensterzustand& f, const std::array<std::string, 11>& Startwerte);
// Status line and toolbar from the current menu marks.
void LeistenAnordnen(LohnFensterzustand& f);

// What the enlargement toggle asks of its caller.
struct FenstergrossErgebnis {
  std::string grossWert;                  // "-1" or "0", for "Programm"/"gross" (written before anything else)
  std::optional<MessageRequest> meldung;  // the refusal, when the window would not fit the screen
  bool zentrieren = false;                // centre the window and redraw the pie chart
};
// Toggles the enlargement of the whole window to 1.5 times its inner size.
// `bildschirmHoehe` is the screen's height in twips.
FenstergrossErgebnis mnuFenstergross_Click(LohnFensterzustand& f, double bildschirmHoehe, int jahrescode);

// --- Clicks --------------------------------------------------------------------------

enum class Maustaste { Links = 1, Rechts = 2, Mitte = 4 };

enum class GleittextAktion {
  Nichts,
  EinstellungenSVSeite,  // press toolbar button 3: the settings dialog at its social-insurance page
  Meldung,               // show `meldung`; nothing is switched
  Berechnen,             // a switch was inverted: run the full calculation
};
struct GleittextErgebnis {
  GleittextAktion aktion = GleittextAktion::Nichts;
  std::optional<MessageRequest> meldung;
};
// A mouse button on the transition-zone label `Gleittext` with its caption.
// Inverts `GleitzoneAnwenden` or `MinijobSchalter`(1) the way the original's
// Not did (bitwise: -1 and 0 swap).
GleittextErgebnis Gleittext_MouseDown(LohnFall& fall, Maustaste taste, std::string_view caption);

enum class KrankBeiAktion {
  Nichts,
  KrankenkassenFenster,  // the window of statutory health insurers, modal
  AbgabenUebersicht,     // the contribution overview with button 2
};
// A mouse button on the health-insurance panel; `euroInfoAktiv` is
// `ZusatzSchalter`(1), the Euro information display.
KrankBeiAktion KrankBei_MouseDown(int jahrescode, Maustaste taste, bool euroInfoAktiv);

// A click on the clock face swaps it with the digital time.
void HG_Click(LohnFensterzustand& f);

// A typed double quotation mark in the comment box becomes an apostrophe.
int Kommentar_KeyPress(int keyAscii);

// --- Status-line hints ---------------------------------------------------------------------

std::string Gleittext_Hinweis(int jahrescode, int rechenMonat, double bruttoMonat, float geringGrenze);
std::optional<std::string> KrankBei_Hinweis(int jahrescode, bool datumSichtbar);

inline constexpr std::string_view kHinweisUhr = "Klick für digitale Anzeige!";
inline constexpr std::string_view kHinweisID = "Nummer, frei von Ihnen zu vergeben, z. B. Personalnummer etc.";
inline constexpr std::string_view kHinweisKommentar =
    "Diese Erläuterung wird gespeichert! Zeilenende mit 'enter' abschließen! Tabulator mit Strg+TAB!";
inline constexpr std::string_view kHinweisStatuszeile = "Doppelklicken zum Abschalten der Erläuterungszeile";

}  // namespace mv::engine
