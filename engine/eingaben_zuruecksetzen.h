#pragma once
// The reset of the calculator inputs (`EingabenZuruecksetzen`, the "New" of
// the calculator) and the file menu's New, on the engine form.
//
// Policies:
//  - The reset puts every input control, every case variable the calculator
//    shares with the engine and the settings dialog, the result captions and
//    the window title back to their start values, in a fixed step order: the
//    controls it writes run their own handlers (which calculate on the partly
//    reset state), and the last step, the month handler, calculates on the
//    complete start state. It leaves `DatenGeaendert` at 1; New clears it.
//  - Start values come from the settings the loader keeps (`Startwerte`, the
//    presets of the next period, the levies, the chamber contribution) and
//    one key the reset reads itself ("Starteinstellungen"/"KVZusatzB").
//  - A start value the program would compute wrongly with is replaced by its
//    key's default before it is applied: a class outside 1..6 by 3, a table
//    other than 0/1 by 0, a region other than 0/1 by 0, a state outside the
//    region's list by Niedersachsen (new states: Berlin), a negative child
//    count by 0, a rounding scheme outside 0..3 by 3, a miners' flag other
//    than 0/1 by 0. No writer of the settings produces such values.
//  - Every step goes on after a step that failed (a control that cannot take
//    a value keeps its own, the variable keeps what was read); nothing is
//    reported to the user. The numbers of skipped steps are returned.
//  - The calculation month: the reset holds for its own steps (the previous
//    month of the clock at step 11, the current month at step 26); start-up
//    decides the month the engine starts with.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/einstellungen_laden.h"
#include "engine/lohn_formular.h"
#include "fall/einkommensprofil.h"
#include "platform/atomic_file.h"
#include "platform/currency.h"
#include "platform/ports.h"
#include "platform/profile_file.h"

namespace mv::engine {

// The calculator window's own case data: what the reset, New and the profile
// readers set and no run reads (the income profile carries it, the result
// page prints it).
struct RechnerDaten {
  std::string ID = "1";                 // text of `Lohn.ID`: the person number
  std::string Kommentartext;            // text of `Lohn.Kommentar`
  std::string Briefkopf1;               // letterhead lines of the result page
  std::string Briefkopf2;
  std::string DruckZusatzzeile;
  std::array<std::string, 60> Druckzeilen{};   // lines of the result page
  std::array<std::string, 60> Druckzeilen2{};  // work table of the re-packing
  std::array<int, 2> DruckUmfang{};     // (0) print extent 1..3; (1) choice of the print options
  std::string VergleichName;            // the before/after comparison kept with the profile
  int VergleichMerken = 0;
  std::string VergleichUeberschrift;
  int TooltipsAn = 1;                   // "Starteinstellungen"/"Tooltips"
  // Carried values of the profile.
  float ProfilReserve6 = 0;
  int ProfilReserve8 = 0;
  int ProfilReserve12 = 0;
  int ProfilReserve18 = 0;
  std::string ProfilReserve24;
  int ProfilReserve27 = 0;
  int ProfilReserve35 = 0;
  std::array<Currency, 4> ProfilReserveWerteA{};
  std::array<Currency, 4> ProfilReserveWerteB{};
  int ProfilReserveR2Nr12 = 0;
  int ProfilReserveR2Nr13 = 5;
  std::string ProfilReserveR2Nr21;
  std::array<fall::VariantWert, 31> ProfilWerteliste{};  // elements 24, 26..29 travel with the profile
  // The three levy rates as the profile held them (a text such as "1,3" is
  // written back as it was read while the rate stands).
  std::array<fall::VariantWert, 3> ProfilUmlagen{};

  // The current profile file.
  std::string DateiPfad;                // full path; empty while the profile has no file
  std::string Datenordner;              // folder of the file dialogs
  std::array<std::string, 5> ZuletztDateien{};  // recent profiles, newest first (as stored, never upper-cased)
  bool SpeichernAktiv = false;          // file menu item 2 ("&Speichern") enabled

  // Captions and visibility of the hidden calculator window that the reset sets.
  std::string Command1 = "&Arbeitgeber";  // the employer button
  std::string Bezeichnung16 = "Auszahlung:";
  bool NettoPSichtbar = false;          // personnel-cost panel
  bool NettoESichtbar = true;           // net-pay panel
  bool VLSichtbar = false;              // employer's VWL share panel

  int zuruecksetzungen = 0;             // resets run (start-up runs five)
};

// What the reset and New work on. The references outlive the call.
struct RechnerKontext {
  LohnFormular& form;
  RechnerDaten& daten;
  EngineEinstellungen& einstellungen;   // the loader's values; the reset sets the print font size back
  const IniFile& einstellungsdatei;     // read for "KVZusatzB" (and by the profile reader's steps)
  const Clock& uhr;
  UserDialogs* dialoge = nullptr;       // the profile reader's messages; nullptr: none
  // Loads the settings dialog hidden and unloads it again (the profile reader
  // and start-up do); empty: not done.
  std::function<void()> einstellungenVerborgenOeffnen;
  // Writes one key of the settings file (the recent-files list); empty: nothing is written.
  std::function<FileResult(std::string_view abschnitt, std::string_view schluessel, std::string_view wert)> schreiben;
};

// Runs the reset; returns the numbers of the steps that failed and were skipped.
std::vector<int> EingabenZuruecksetzen(RechnerKontext& k);

// The file menu's New: asks nothing (there is no visible window), disables
// "&Speichern", resets, clears `DatenGeaendert` and calculates once.
void Neu(RechnerKontext& k);

// The calculator window's title: `RechnerTitel` & the four-digit year & " [" & `DateiTitel` & "]".
void FenstertitelSetzen(LohnFormular& form);

// "Januar" gives 12: the month of the last day of the previous month.
int VormonatDerUhr(const Date& heute);
// The year code of the clock's year, held to the years the rules know (1992..2026).
int JahrescodeDerUhr(const Date& heute);

}  // namespace mv::engine
