#pragma once
// The start-up of the engine form (`Lohn.Form_Load`) and its settings loader
// (`Lohn.VoreinstellungenLaden`): everything the monthly calculation reads is
// prepared, in the program's step order, through ports (clock, the user's
// number separators, the settings folders, message and password boxes,
// printers, screen, command line), and start-up ends with one full
// calculation, so the result panels are valid before a caller's first write.
//
// Policies:
//  - Order: the locale check; the year and the previous month from the clock;
//    the settings folder and the engine's own keys; the loader twice (each
//    run starts with New and ends with the reset, the health-rate check and
//    the hidden opening of the settings dialog); the year tables and the
//    reset; the care surcharge; the start password; the month handler; a
//    profile named on the command line; the tables again, the liability
//    flags, the hidden settings dialog; one calculation.
//  - The calculation month is the previous calendar month of the clock (12 in
//    January, with the year left at the clock's year); the year is the clock's,
//    at most 2026. The reset's own month steps run first; start-up then puts
//    the month bar on the previous month.
//  - Settings location: the per-user configuration folder stands for the
//    application-data folder and is used only when its "brevanto.ini" holds
//    [Warnungen] "Warnen" other than 99; otherwise the program's share folder.
//    Without an absolute folder there is no settings file (every key gives its
//    default). Start-up creates nothing and writes no key: the one key the
//    enlargement would store ("Programm"/"gross") already holds "0" when it runs.
//  - A settings value that is empty or not a number falls back to its key's
//    default with one warning naming section and key (the report collects
//    them); it never ends the program.
//  - Start-up ends the program (as a result, never by exiting) in three cases,
//    after unloading the engine: equal decimal and thousands separators of the
//    user's locale (with the program's message), a start password entered
//    empty or cancelled (silently), a wrong start password (with the
//    program's message). The password is compared in its scrambled form in
//    constant time, never logged and never shown; the typed text is wiped.
//  - The numbers the program computes with are German text whatever the
//    locale; the separators of the locale are only checked.
//  - `LohnBereit` is 0 from the start until the end, then 1; `DatenGeaendert`
//    is 0 at the end whatever the handlers set.
//  - Only the steps from the command-line profile on are guarded: a failing
//    one is skipped and noted in the report. A failure anywhere else stops
//    start-up; the engine host reports it and unloads the engine.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/eingaben_zuruecksetzen.h"
#include "engine/einstellungen_laden.h"
#include "engine/fensterzustand.h"
#include "engine/lohn.h"
#include "engine/lohn_formular.h"
#include "platform/atomic_file.h"
#include "platform/ports.h"
#include "platform/profile_file.h"

namespace mv::engine {

// The separators of the user's locale (at most 99 characters each).
struct Zahltrenner {
  std::string dezimal = ",";
  std::string tausender = ".";
};

// The two folders a settings file may lie in, and the user's documents folder.
struct StartOrte {
  std::filesystem::path Benutzerordner;   // per-user configuration folder, e.g. ~/.config/Brevanto
  std::filesystem::path Programmordner;   // the program's own share folder
  std::filesystem::path Dokumentenordner{}; // empty: profiles default to Einstellungsordner/Daten
};

// The ports and switches start-up uses. The objects outlive the engine.
struct LohnStartUmgebung {
  const Clock* uhr = nullptr;             // required
  UserDialogs* dialoge = nullptr;         // nullptr: no box is shown and the password entry counts as cancelled
  Zahltrenner zahltrenner;
  StartOrte orte;
  const PrinterList* drucker = nullptr;   // nullptr: no printers
  const Screen* bildschirm = nullptr;     // nullptr: a 96-dpi screen of unknown size
  std::vector<std::string> kommandozeile; // the program's arguments, without the program name
  int WarnungenAusVorgabe = 0;            // the program's preset of `OhneWarnungen`; 0: the settings decide
  // Loads the calculator's settings dialog hidden and unloads it again.
  // Empty: not done (the dialog's share of the case stays as the reset left it).
  std::function<void(LohnFormular&, const EngineEinstellungen&)> einstellungenVerborgenOeffnen;
  // Shows the settings dialog modally at a tab (the year switch asks for it).
  std::function<void(LohnFormular&, int reiter)> einstellungenZeigen;
};

// What start-up sets of the hidden calculator window and of the program's
// switches, besides the engine state.
struct LohnStartwerte {
  std::string Dezimaltrenner = ",";       // of the user's locale (checked only)
  std::string Einstellungsordner;         // empty: no settings file
  std::string IniPfad;                    // Einstellungsordner/brevanto.ini, or empty
  std::string Falleordner;                // default folder of profiles (fall::Einstellungsort)
  std::string Grafikordner;               // default folder of window pictures (fall::Einstellungsort)
  std::string Bezeichnung26 = "34.00";    // version label
  std::string DruckJahrZusatz;
  std::string Wota;                       // today's weekday, "Montag"
  std::string Bezeichnung23;              // today's date, "10.03.2026"
  std::string Tabzeichen = "\t";
  std::string ProfilFilter;               // filter of the profile dialogs
  double Anzeigefaktor = 1.0;             // 1.25 on a screen that does not run at 96 dpi
  std::array<int, 2> HilfsprogrammIDs{};
  std::string mnuDatBeenden;              // menu captions with their shortcuts
  std::string mnuStaffel;
  std::string mnuFAQ;
  std::array<std::string, 4> mnuUmwidKuerzel{};
  std::string mnuuhrKuerzel;

  // Switches from the settings file
  int AGEffektAus = 0;                    // [Warnungen] "AG"
  int LAZAusblenden = 9;                  // [Warnungen] "LAZ"
  int QxmSchalter = 0;                    // [Warnungen] "QXM"
  int DiagrammBreite = 308;
  int DiagrammHoehe = 250;
  int DiagrammForm = 0;                   // [Starteinstellungen] "Form", 0..3
  int DruckerMerken = 0;                  // [Starteinstellungen] "Druckermerken"
  std::string LohnDrucker;                // [Starteinstellungen] "Drucker"
  std::string aktuellerDrucker;           // the printer the calculator prints on
  int AbfrageAGZuschuss = -1;             // [VorNach] "Zuschuss"
  int GKVWechselAbfrage = 0;              // [VorNach] "GKV"
  int FolgejahrAbfrage = 0;               // [VorNach] "Folgejahr"
  int AbfrageVWLAufloesung = -1;          // [VorNach] "VWLweg"

  // Menu marks and visibility of the hidden window
  bool mnuWarnung = false;
  bool mnuagukk = false;
  bool mnuLAZweg = false;
  bool mnuLAZwegSichtbar = true;
  bool mnuwechsel = false;
  bool mnuuhr = false;
  bool mnuTorte = false;
  bool mnuTorteAktiv = true;
  bool mnuBanknote = false;
  bool mnuBanknoteAktiv = true;
  bool mnuTortKopAktiv = false;
  bool Check1Sichtbar = false;
  bool AbdeckungSichtbar = true;
  bool mnuAbfrageZU = false;
  bool mnuFolgejahr = false;
  bool mnuVWLfrag = false;

  std::string StartDatei;                 // the profile named on the command line, as opened
};

enum class StartAbbruch {
  Keiner,
  Zahltrenner,     // equal decimal and thousands separators of the locale
  PasswortLeer,    // start password entered empty or cancelled
  PasswortFalsch,  // wrong start password
  Fehler,          // start-up failed (see `fehler`)
};

struct StartBericht {
  StartAbbruch abbruch = StartAbbruch::Keiner;
  bool gestartet() const { return abbruch == StartAbbruch::Keiner; }
  // Settings values that fell back to their default (the loader's and start-up's own keys).
  std::vector<EinstellungsWarnung> warnungen;
  // Guarded steps that failed (German), and the reason of StartAbbruch::Fehler.
  std::vector<std::string> fehler;
  // The profile named on the command line: empty when none was named, else
  // what became of it (German, also shown to the user when it could not be read).
  std::string profil;
  LaufErgebnis ersteBerechnung;           // the calculation that ends start-up
};

// The engine and the window data start-up works on; the host owns them.
struct LohnStartKontext {
  Lohn& lohn;
  LohnFormular& form;
  LohnFensterzustand& fenster;
  RechnerDaten& daten;
  EngineEinstellungen& einstellungen;
  IniFile& einstellungsdatei;             // reloaded from `IniPfad` when start-up reads it
  LohnStartwerte& werte;
  const LohnStartUmgebung& umgebung;
  RechnerKontext& rechner;                // the same objects for the reset, New and the profile reader
};

// `Lohn.Form_Load`. Throws when a step outside the guarded part fails.
StartBericht LohnStarten(LohnStartKontext& k);

// `Lohn.VoreinstellungenLaden`: reads the engine's keys, resets, lays out the
// window, checks the preset health rate, loads the settings dialog hidden.
// Appends its warnings to `bericht` (replacing those of an earlier run).
void VoreinstellungenLaden(LohnStartKontext& k, StartBericht& bericht);

// The message of equal locale separators.
MessageRequest ZahltrennerMeldung(const Zahltrenner& trenner);

// "Sonntag" .. "Samstag".
std::string Wochentag(const Date& datum);

}  // namespace mv::engine
