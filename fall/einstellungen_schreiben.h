#pragma once
// The writer of the settings file beside its reader (einstellungen.h): the
// keys of [Check] and [VVL] that the product settings window writes, the
// text forms of the values, the small-print files and the place a write
// goes to.
//
// Policies:
//  - One writer per section (`CheckWerte`, `VVLWerte`) gives the keys in the
//    order the settings window writes them, each in the form the reader takes
//    back: Integer as decimal text, amounts as German text without trailing
//    zeros ("3,1"), rates as the shortest Single text ("2,5"), texts as they
//    are.
//  - A text whose stored form the reader would change (blanks at either end,
//    enclosed in one pair of quotes) is written inside double quotes, which
//    the reader removes again, so every text reads back as written.
//  - All keys of one save go into the file in one atomic replacement: a
//    reader sees the old file or the new one, never a half-written one. A
//    file that exists but cannot be read is not replaced. The file is read
//    again under its lock for the save, so keys the other program wrote
//    meanwhile stay; the small-print files of the same save are replaced
//    with it, all or none.
//  - Small-print files: one quoted record, the text with its line breaks as
//    they are, CR LF after it, Windows-1252. The reader takes everything
//    between the first and the last quote, so a double quote inside the text
//    comes back (older files read as before).
//  - Location for writing: with no per-user settings file, the first write
//    creates it in the per-user folder, copied from the program folder's file
//    (and its small-print files) where one exists, and marked so that the
//    location rule then finds it ("Warnen" other than 99). The program
//    folder's file is written only when the rule chose it. The copy is
//    read as the reader reads the file: one the reader refuses (more lines
//    than any settings file) is not copied.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fall/einstellungen.h"
#include "fall/fall_zustand.h"
#include "platform/atomic_file.h"
#include "platform/currency.h"

namespace mv::fall {

struct SchluesselWert {
  std::string Abschnitt;
  std::string Schluessel;
  std::string Wert;  // as the reader shall get it back (UTF-8)
};

// The value forms of the file.
std::string IntegerText(int wert);
std::string BetragText(Currency wert);   // "3,1", "0", "-12,5"
std::string SatzText(float wert);        // "2,5", "100"

// What the settings window's close writes besides the variables.
struct FensterSchreibwahl {
  int Edition = 2;
  bool Warengutscheinname = false;   // "als Vorgabe übernehmen" ticked
  bool AGZuEssen = false;            // "AG-Zuschuss als Vorgabe speichern" ticked
  bool AGHonorar = false;            // each only when the box differs from the variable
  bool AGHonMA = false;
  bool AGHonDigiEM = false;
  bool Drucker = false;              // a printer was chosen in the list
  bool Klein = false;                // a font size was chosen in the list
  bool VorgabeMin = false;           // a pension-reduction entry was chosen
  std::string Logomax;               // the logo-size box text as typed
};

// [Check] and [VVL] as the settings window writes them, in its order.
std::vector<SchluesselWert> CheckWerte(const Einstellungen& e, const FensterSchreibwahl& wahl);
std::vector<SchluesselWert> VVLWerte(const Einstellungen& e, const FensterSchreibwahl& wahl);

// The text as the settings file holds it so that the reader gives `wert` back.
std::string DateiformDesTextes(std::string_view wert);

// Writes all keys into the file at `iniPfad` in one atomic replacement,
// read and replaced under the settings file's lock, together with the
// small-print files given: all of them or none. A key whose value equals its
// entry in `unveraendertWenn` (what the program held before the user's
// change) is left as the file has it now, and written only where the file
// lacks it: the other program may have saved it meanwhile.
FileResult EinstellungenSchreiben(const std::string& iniPfad, const std::vector<SchluesselWert>& werte,
                                  const std::vector<FileToWrite>& kleintexte = {},
                                  const std::vector<SchluesselWert>& unveraendertWenn = {});

// A small-print file's bytes ("klein.txt", "klein2.txt").
std::string KleintextDateiform(std::string_view text);
// Writes one small-print file.
FileResult KleintextSchreiben(const std::filesystem::path& datei, std::string_view text);

// Where the settings of this user are written.
struct Schreibort {
  std::string Einstellungsordner;
  std::string IniPfad;
  std::string StandardDatenordner;
  FileResult Ergebnis;  // failed: the folder or the user's file could not be made
};

// Prepares the place of the next write: with a per-user folder and no file
// in it, creates the user's file there (see the file comment); otherwise the
// place in use (`aktuell`). The data folder of the place is created too.
Schreibort SchreibortVorbereiten(const EinstellungsOrte& orte, const Einstellungsort& aktuell);

// Takes a prepared place over into the program's paths; a data folder or
// case folder that was the old standard data folder follows it.
void SchreibortUebernehmen(const Schreibort& ort, ProgrammZustand& p, Einstellungen& e);

// One key written where this user's settings go (a fresh user's file is
// created first, see SchreibortVorbereiten); the program's paths follow.
FileResult EinstellungSchreiben(ProgrammZustand& p, Einstellungen& e, const EinstellungsOrte& orte,
                                std::string_view abschnitt, std::string_view schluessel, std::string_view wert);

}  // namespace mv::fall
