#pragma once
// What the results window takes over from a result run, and the values it
// leaves behind for the other windows.
//
// The window reads most of the case from the shared state
// (`fall::GemeinsamerZustand`) and the module amounts from
// `fall::BausteinZustand`. `ErgebnisUebergabe` carries the rest: the
// before/after rows and employer-view amounts the driver stored, and the few
// case values and main-window texts that have no home in the shared state.
#include <array>
#include <string>

#include "platform/currency.h"
#include "rules/geldtext.h"

namespace mv::results {

inline constexpr int kErgebnisZeilen = 30;  // rows 0..29 of `ErgebnisZeilen`

struct ErgebnisUebergabe {
  // Rows of the passes before and after the modules: the display text
  // (`Geldtext`) and the amount the driver gave with it, which the window
  // calculates with (it never reads a text back); rows a pass does not write
  // are empty.
  std::array<rules::Ergebniszelle, kErgebnisZeilen> ErgebnisVorher;
  std::array<rules::Ergebniszelle, kErgebnisZeilen> ErgebnisNachher;
  rules::Waehrungsanzeige Anzeige;  // the currency text of those rows
  // Employer-view amounts (`AGSichtZeilen`); the window uses rows 9 to 19.
  std::array<Currency, kErgebnisZeilen> AGSichtVorher{};
  std::array<Currency, kErgebnisZeilen> AGSichtNachher{};
  Currency AGSonstKostenDiff;  // other employer costs, after minus before (employer chart)
  // The employee's chamber contribution of the passes (Bremen, Saarland); the
  // engine's net is after it, so the table shows it as a row of its own.
  Currency KammerbeitragVorher;
  Currency KammerbeitragNachher;

  // Case values the window shows in its header.
  int FallSteuerklasse = 1;          // 1..6
  int Kirchensteuerpflicht = 0;      // 1 = church member
  Currency ZuschlagSteuerfreiSumme;  // tax-free pay supplements
  Currency StFreibetragMonat;        // monthly tax allowance
  float GeldwerterVorteil = 0;       // benefit in kind per month

  // Texts of the main window's boxes.
  std::string KundenVorname;
  std::string KundenName;
  std::string BAValtWegText;  // text of the route list of an existing company pension
};

// Values the window writes and others read after it has gone (statements,
// social-benefit effects), and window values kept for the program run. One
// object per program run.
struct ErgebnisWerte {
  Currency NettoPlusMonat;           // monthly net gain (row 27 after minus before)
  Currency KGNettoVorher;            // nets for the sick-pay cap of the effects
  Currency KGNettoNachher;
  Currency PersonalkostenAenderung;  // monthly change of personnel costs (view switch)
  float LogoSeitenverhaeltnis = 0;   // height / width of the loaded logo

  int ErgebnisAnsicht = 1;  // chart mode 0..2 (settings "Grafik")
  int GrafikTyp = 3;        // bar style 0..5 (settings "Grafiktyp")
  int GrafikFormat = 0;     // chart copies: 0 picture (PNG), 1 vector (SVG) (settings "Grafikformat")
  int FuellmusterAn = 0;    // hatch patterns instead of colours; lives for the program run

  // Left edge of the window when it was last unloaded (twips); its top is
  // `ProgrammZustand::ErgebnisFensterTop` (-1 = centre).
  int ErgebnisFensterLeft = 0;
};

}  // namespace mv::results
