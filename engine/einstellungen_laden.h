#pragma once
// The engine's own keys of the settings file "brevanto.ini", read into one
// value. This is the reading half of the engine's settings loader
// (`VoreinstellungenLaden`): the start-up applies the result to the engine
// (reset, window layout, health-rate check), twice, as the loader did.
//
// Policies:
//  - Pure: it reads only the file it is given and changes nothing. Every key
//    is read with its default and cut to its longest value, as the
//    profile-string call of the original did with its fixed buffers.
//  - Numbers are German text (the program never uses the host locale's
//    separators), so the decimal separator is always ",". The separator fix
//    of "folgender Zeitraum", "Starteinstellungen", "Kammerbeitrag" and the
//    levies "U1", "U2", "BGG" turns the first "." of a value into "," (in
//    "Kammerbeitrag" and for the levies only in values of two characters or
//    more); an empty value of the first three sections reads as "0".
//  - A value where a number is needed that is empty or not a number falls
//    back to that key's default and adds one warning naming section and key.
//    Loading never stops and never ends the program (the original quit with
//    an error message).
//  - Values kept as text that stand for numbers (`Startwerte`, the `Vorgabe`
//    texts, the levy rates) always read with `vb::ParseGerman`.
//  - "Pass" is kept in the scrambled form the file holds; it never appears in
//    a warning. The scramble's per-position values are a setting of their own
//    ("Passwort"/"Schluessel"), defaulting to the built-in ones.
//  - Keys that the engine reads but never uses ("Feldtrenner", "Quobrand",
//    the folders "Stunden" and "Autos", the year-table keys of "folgender
//    Zeitraum") are not read.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "platform/profile_file.h"
#include "rules/helfer.h"

namespace mv::engine {

struct EngineEinstellungen {
  // "Farben"
  int Farbschema = 0;  // "Auswahl": colour scheme 0..5 (5 = the user's own)
  // "Farben" "0".."11" as found (at most 15 characters); nullopt = key missing.
  // The colour assignment of every run checks them itself.
  std::array<std::optional<std::string>, 12> EigeneFarben{};

  // "folgender Zeitraum": presets of the next period, German number text.
  std::string VorgabeKVSatz = "0,9";       // "KVB": health rate, %
  std::string VorgabeFreiBeitrag = "0";    // "FB": voluntary health contribution
  std::string VorgabeErstatt = "0";        // "AGE": employer's subsidy to it
  std::string VorgabeFreiPflege = "0";     // "FBP": voluntary care contribution
  std::string VorgabeErstPflege = "0";     // "AGEP": employer's subsidy to it
  // The main window reads these two from the same section with its own
  // defaults; the file gives the engine's defaults here. The engine itself
  // uses only the five above.
  std::string VorgabeKinderfreibetrag = "3714";   // "HKFB"
  std::string SoliVorgabeFolgezeitraum = "5,5";   // "SOL", %

  // "Starteinstellungen", German number text, index 0..10: "Kinderfreibeträge",
  // "Steuerklasse", "Kirchensteuerpflicht", "Neuland", "Land", "Symbolleiste",
  // "Erläuterungszeile", "Tooltips", "SV-Automatik", "Sonder", "Knappschaft".
  std::array<std::string, 11> Startwerte{"0", "3", "1", "0", "6", "1", "1", "1", "3", "0", "0"};

  // "Kammerbeitrag"
  std::array<float, 2> KammerbeitragVorgabe{0.15f, 0};  // "Prozent" (%), "ab" (monthly gross)
  float KammerbeitragMaxVorgabe = 0;                     // "maximal" (monthly); 0 = none

  // "Randeinstellung": the calculator's own printouts
  int RandOben = 5;                      // "oben", mm, at most 100
  int RandLinks = 20;                    // "links", mm, at most 100
  int DruckSchriftgroesseVorgabe = 11;   // "Fontsize", pt
  int DruckSchriftgroesse = 11;          // the same value; the printout may change it
  std::string FusszeileSchalter = "True";  // "Fusszeile": the footer prints only when it reads "1"
  std::string FusszeileText;             // "Anfangstext", or the quoted window caption and version
  std::array<std::string, 4> FusszeilenZeilen{};  // "Zeile1".."Zeile4"
  int DruckEuroSpalte = 0;               // "Euro": non-zero adds a euro column in DM years

  // "Arbeitgeber": levy rates as German number text, %
  std::string UmlageU1Satz = "0";              // "U1"
  std::string UmlageU2Satz = "0";              // "U2"
  std::string BerufsgenossenschaftSatz = "0";  // "BGG"
  float BGGrenzeVorgabe = 144000;              // "BG-Grenze": yearly pay limit of the accident insurance
  float BGGrenze = 144000;                     // the same value; callers may change it

  // "Passwort"
  std::string StartPasswort;  // "Pass": scrambled form of the start password; empty = none
  rules::VerschleierSchluessel StartPasswortSchluessel = rules::VerschleierSchluessel::Standard();

  // "Dateien" "1".."5": recent profile files, newest first (element i - 1 is key i)
  std::array<std::string, 5> ZuletztDateien{};

  // "Ordner"
  std::string Datenordner;     // "Daten": folder of the case dialogs
  std::string OrdnerGrafiken;  // "Grafiken": folder of saved window pictures
};

// What the loader needs besides the file.
struct EinstellungsUmgebung {
  std::filesystem::path Einstellungsordner;  // the folder that holds the file
  std::string Falleordner;                   // default of [Ordner] "Daten"; empty: Einstellungsordner/Daten
  std::string Grafikordner;                  // default of [Ordner] "Grafiken"; empty: Einstellungsordner/Grafiken
  std::string Fenstertitel;                  // caption of the calculator window at loading
  std::string Versionstext = "34.00";        // caption of its version label `Bezeichnung26`
};

struct EinstellungsWarnung {
  std::string abschnitt;
  std::string schluessel;
  std::string text;  // German, for a log or a message
};

struct GeleseneEinstellungen {
  EngineEinstellungen werte;
  std::vector<EinstellungsWarnung> warnungen;  // in reading order, at most one per key
};

GeleseneEinstellungen VoreinstellungenLesen(const IniFile& datei, const EinstellungsUmgebung& umgebung);

// `IniPfad`: the settings file in its folder.
std::filesystem::path IniPfad(const std::filesystem::path& einstellungsordner);

// The health-rate check after the reset: a preset rate above 30 is reported
// (and the caller sets it to 0); nullopt for 30 and below.
std::optional<MessageRequest> KVSatzPruefen(float kvSatz);

}  // namespace mv::engine
