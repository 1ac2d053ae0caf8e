#pragma once
// The product settings that the main window and the benefit-module window
// use, read once at start from the settings file "brevanto.ini", and the rule
// that finds that file.
//
// Policies:
//  - One table (`EinstellungsSchluessel()`) gives every key read at start in
//    reading order: section, key, default text, longest text taken, type and
//    target. The reader walks it; nothing else knows a key's default.
//  - A key is read as the profile-string call of the original read it: a
//    missing file, section or key gives the default text; the text (and the
//    default) is cut to the longest text taken.
//  - Numbers are German text ("3,10") whatever the host locale. A present
//    value that is empty or not a number of the key's type gives the key's
//    default; nothing here ever ends the program. Two keys say otherwise:
//    an empty "Neuland" or "Land" reads as 0.
//  - Values the windows cannot use are replaced by the key's default as well:
//    a region other than 0/1, a zoom step outside 0..2, an enlarged-window
//    switch other than 0/-1.
//  - Settings location: the per-user configuration folder stands for the
//    application-data folder, the program's share folder for the program
//    folder. The user's file counts only when it holds [Warnungen] "Warnen"
//    other than 99; otherwise the program folder's file is used. There is no
//    relative fallback: without a usable user folder the program folder is
//    the settings folder. Nothing is created while finding the folder.
//  - The small-print files are sequential value files in Windows-1252; a
//    missing or unreadable file gives the empty text.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/currency.h"
#include "platform/ports.h"
#include "platform/profile_file.h"

namespace mv::fall {

// Every settings variable the start-up fills, initialised to what the reader
// gives for a missing file.
struct Einstellungen {
  // [Warnungen]
  int Warnen = 99;
  int EURStattZeichen = 0;          // "Zeichen"

  // [Check], in reading order.
  int Kleinspezial = 1;
  int AltesFormular = 0;            // "AlteForm"
  float BAVprozente = 0;
  float ZinsSpar = 0;               // = BAVprozente
  int UniSexMann = 100;
  int UniSexFrau = 0;               // = 100 - UniSexMann
  int Fussabstand = 280;
  std::string Warengutscheinname = "Waren/Tankgutschein";
  float BAVRenteProz = 2;
  float BAVRentenZins = 2;          // BAVRenteProz held to 2..5.5
  std::string Firmenangabe = " ";
  int KleinSchriftgrad = 8;         // "Klein"; 0 becomes 8
  float Barlohnplus = 0;
  Currency Barlohnmin;
  Currency EffektDruckGrenze;
  int EffektDruck = 0;
  Currency AGZuEssen = Currency::fromRaw(31000);  // 3,10
  int Tagekm = 15;
  int TageEssen = 15;
  Currency Aufkappung = Currency::fromWhole(15);
  int AGHonorar = 0;
  int AGHonMA = 0;
  int AGHonDigiEM = 0;
  Currency AGBaustein;
  Currency AGMitarbeiter;
  Currency EssScheckServ;
  Currency DigiEMGebuehr;
  int BGzeigen = 0;
  float BGSatz = 0;
  float ScheckProzente = 0;
  int CardKosten = 0;
  Currency CardKostenwert;
  int AGLoeschen = 0;               // "AGLöschen"
  int PKircheVoll = 1;
  int Eingabezwang = 0;
  int Windowsrechner = 0;
  int KiBetreuZus = 0;
  int InternetZus = 0;
  int EntfernZus = 0;
  int EssenPauZus = 0;
  int VerpflMehrZus = 0;
  int WarenZus = 0;
  int GarageZus = 0;
  int HandyZus = 0;
  int WerkzeugZus = 0;
  int WerbeZus = 0;
  int StromZus = 0;
  int EssenSachZus = 0;
  int Sperre = 1;
  std::string Baustein4Name = "Gruppenunfallversicherung:";
  std::array<int, 2> ZustfreiNTStart{};  // "Zustfrei0", "Zustfrei1"
  std::array<int, 2> SteuerNTStart{};    // "Steuer0", "Steuer1"
  std::array<int, 2> PauschNTStart{};    // "Pausch0", "Pausch1"
  int GsGfTabelle = 1;              // "GSGF"
  int VorgabeMin = 4;
  int RentMinIndex = 4;             // = VorgabeMin
  float RentMinSatz = 0.01f;        // = VorgabeMin x 0.0025
  std::string Werteordner;          // [VVL]; default: the standard data folder
  std::string Ueberschrift;         // "Überschrift"; empty becomes ProduktName
  int Ordnerspeichern = 0;          // [VVL]
  int DateiNameVorgabe = 0;
  int DateiNameDatum = 0;
  int Logowahl = 0;                 // [VVL]
  int Logomax = 36;
  int Logodruck = 1;
  int Logozeig = 0;
  float AGZielvektor = 100;
  std::string Drucker;              // printer name asked for; default: the current printer
  int SachEssenBlenden = 0;         // edition 3 only

  // [Starteinstellungen]
  int Neuland = 0;
  int BundeslandIndex = 3;          // "Land"

  // [VVL] logos
  std::string Logo1Pfad;            // "Logo"
  std::string Logo2Pfad;            // "Logo2"

  // [Check] window size
  int FensterGross = 0;             // "gross": -1 enlarged window, 0 normal
  int FensterMass = 1;              // "Mass": zoom step 0..2

  // Small print.
  std::string KleinTextEigen;       // "klein.txt"
  std::string VersAusglText;        // "klein2.txt"
  std::string KleinText;            // in effect: built-in when Kleinspezial != 0

  // [folgender Zeitraum] texts (the year-table keys go into the 2007 slot of the tables).
  std::string VorgabeKinderfreibetrag = "5888";  // "HKFB"
  std::string VorgabeKVSatz = "13,5";            // "KVB"
  std::string VorgabeFreiBeitrag = "0";          // "FB"
  std::string VorgabeErstatt = "0";              // "AGE"
  std::string VorgabeFreiPflege = "0";           // "FBP"
  std::string VorgabeErstPflege = "0";           // "AGEP"
  std::string SoliVorgabeFolgezeitraum = "5,5";  // "SOL"

  // [Kammerbeitrag]
  std::array<float, 2> KammerbeitragVorgabe{0.15f, 0.0f};  // "Prozent", "ab"
  float KammerbeitragMaxVorgabe = 0;                       // "maximal"
};

// --- The key table -------------------------------------------------------------

enum class Werttyp { Integer, IntegerUeberCurrency, Single, Currency, Text };

struct EinstellungsSchluessel_ {
  std::string_view Abschnitt;
  std::string_view Schluessel;
  std::string_view Vorgabe;   // default text as the file would hold it; see VorgabeAusKontext
  std::size_t Zeichen;        // longest text taken
  Werttyp Typ;
  // Target; for texts that may be "" in the file (Überschrift, Logo) the text is taken unchanged.
  std::variant<int Einstellungen::*, float Einstellungen::*, Currency Einstellungen::*, std::string Einstellungen::*,
               std::array<int, 2> Einstellungen::*>
      Ziel;
  int ArrayIndex = 0;         // for the array targets
  // Defaults that depend on the start: the folder of cases ("Werteordner")
  // and the current printer ("Drucker").
  enum class Kontextvorgabe { Keine, Falleordner, AktuellerDrucker } VorgabeAusKontext = Kontextvorgabe::Keine;
};
using EinstellungsSchluesselEintrag = EinstellungsSchluessel_;

// What the reader needs of the start besides the file.
struct LeseKontext {
  int Edition = 2;
  std::string ProduktName;           // replaces an empty "Überschrift"
  std::string Falleordner;           // default of "Werteordner" (Einstellungsort::Falleordner)
  std::string AktuellerDrucker;      // default of "Drucker"
};

// The keys of the start-up in reading order for `edition` (editions differ
// in "Warengutscheinname", "GarageZus", "Baustein4" and "SachEssenBlenden"),
// from [Warnungen] "Zeichen" to [Check] "Mass". "Warnen" belongs to the
// location rule and is not in the table.
std::vector<EinstellungsSchluesselEintrag> EinstellungsSchluessel(int edition);

// Reads one key as text by the table's rules (default, cut).
std::string SchluesselText(const IniFile& datei, const EinstellungsSchluesselEintrag& eintrag,
                           const LeseKontext& kontext);

// Reads every key of the table into `e` and derives the dependent values
// (ZinsSpar, UniSexFrau, BAVRentenZins, KleinSchriftgrad, RentMinIndex,
// RentMinSatz, Ueberschrift). The small print and [folgender Zeitraum] are
// separate steps. Returns the keys that fell back to their default because
// the file's value was not usable ("Abschnitt/Schluessel").
std::vector<std::string> EinstellungenLesen(const IniFile& datei, const LeseKontext& kontext, Einstellungen& e);

// [folgender Zeitraum] texts and [Kammerbeitrag] (the year-table part is
// rules::KommendesJahrLesen); empty values read as "0"/0, values that are not
// numbers as the key's default.
void FolgezeitraumTexteLesen(const IniFile& datei, Einstellungen& e);
void KammerbeitragLesen(const IniFile& datei, Einstellungen& e);

// --- Printer -------------------------------------------------------------------------

// Makes the printer of that exact name (case-sensitive) current; false, with
// the current printer unchanged, when the list is empty or has no such printer.
bool DruckerWaehlen(const PrinterList& drucker, const std::string& name, std::string& aktuellerDrucker);

// --- Small print -----------------------------------------------------------------------

// The built-in small-print text (seven pieces joined).
const std::string& EingebauterKleintext();
// The one quoted value of a small-print file; "" when the file is missing,
// unreadable or empty.
std::string KleintextLesen(const std::filesystem::path& datei);
// The same from the file's bytes.
std::string KleintextAusBytes(std::string_view bytes);
// Reads "klein.txt" and "klein2.txt" from `standardDatenordner` and sets the
// small print in effect.
void KleintexteLesen(const std::string& standardDatenordner, Einstellungen& e);

// --- Location --------------------------------------------------------------------------

struct EinstellungsOrte {
  // The per-user configuration folder, e.g. ~/.config/Brevanto; empty when
  // the user has none (no absolute home).
  std::filesystem::path Benutzerordner;
  // The program's own share folder (read-only defaults, documents).
  std::filesystem::path Programmordner;
  // The user's documents folder; empty when it is not known.
  std::filesystem::path Dokumentenordner{};
};

inline constexpr std::string_view kEinstellungsdateiName = "brevanto.ini";

// The per-user folder from XDG_CONFIG_HOME (when absolute) or HOME/.config,
// plus "Brevanto"; the program folder as given; the documents folder as the
// desktop names it (XDG_DOCUMENTS_DIR of "user-dirs.dirs" in the
// configuration folder), else HOME/Documents. Only absolute paths count.
EinstellungsOrte StandardOrte(const std::filesystem::path& programmordner);

struct Einstellungsort {
  std::string Einstellungsordner;
  std::string IniPfad;
  std::string StandardDatenordner;  // Einstellungsordner/Daten: the small-print files
  // Where cases and income profiles go by default: "Merovant" in the user's
  // documents folder (made by the first save into it), never the program
  // folder; StandardDatenordner when the documents folder is not known.
  std::string Falleordner;
  // Where saved window pictures go by default: "Grafiken" in the per-user
  // folder, never the program folder (which may not be writable);
  // Einstellungsordner/Grafiken when there is no per-user folder.
  std::string Grafikordner;
  int Warnen = 99;                  // as read from the user's file
};

// The documents folder named by a "user-dirs.dirs" text: the value of
// XDG_DOCUMENTS_DIR with a leading "$HOME" replaced by `home`; nullopt when
// the text names none or not an absolute folder.
std::optional<std::filesystem::path> DokumentenordnerAusUserDirs(std::string_view text,
                                                                 const std::filesystem::path& home);

// Makes `ordner` when it is the default folder of cases `falleordner` and is
// missing, so that a save dialog opens in it; any other folder is left alone.
void FalleordnerAnlegen(const std::string& ordner, const std::string& falleordner);

// The folder rule: the user folder when its "brevanto.ini" holds [Warnungen]
// "Warnen" (at most 4 characters, default "99") other than 99, else the
// program folder. A value that is not a whole number counts as 99. When the
// chosen folder is not absolute, all paths stay empty (no settings file).
Einstellungsort EinstellungsortFinden(const EinstellungsOrte& orte);

// Writes one key into the settings file at `iniPfad` (the original wrote each
// change at once). Missing folders are created; a failure is returned, never thrown.
FileResult EinstellungSchreiben(const std::string& iniPfad, std::string_view abschnitt, std::string_view schluessel,
                                std::string_view wert);

}  // namespace mv::fall
