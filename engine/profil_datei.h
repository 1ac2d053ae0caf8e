#pragma once
// The calculator's income profiles (".ein") between the file and the engine:
// the case as a profile for the writer, the file menu's reader (Open and the
// recent files), saving, and the recent-files list. The start profile of the
// command line (engine/profil_kommandozeile.h) shares the applying.
//
// Policies:
//  - A profile is read whole before anything changes. A missing, unreadable,
//    damaged or foreign file changes nothing (not the values, not the title,
//    not the current file) and says why.
//  - A gross field longer than 12 characters, or a year, month or tax class
//    the program cannot hold, is a damaged file: the program's message and a
//    reset, the case unchanged-marked.
//  - Applying runs through the controls in the reader's order. When a step
//    fails, the case before the command is put back whole (its values, file
//    and changed flag), `ProfilWirdGeladen` is cleared and a message says so.
//  - A file with a year code in field 60 is of the current layout whatever
//    its length (older versions wrote record 1 alone, cut after field 89 or
//    80): the fields it lacks keep the values of the reset. A file without a
//    year is the 59-field profile of 1998 and shows the old-format notice
//    twice; one too short even for that shows it twice, then the program's
//    message, and resets the case. A file without the version mark and with a
//    company-pension route shows the "Achtung!" note.
//  - The care-insurance child code (field 90) reads 0 as childless in every
//    period, in both readers.
//  - Saving writes a temporary file and renames it; only a write that worked
//    clears `DatenGeaendert` and puts the file at the top of the recent list.
//  - The recent list holds the paths as they were opened or saved; only the
//    menu shows them in capitals.
#include <string>

#include "engine/eingaben_zuruecksetzen.h"
#include "fall/einkommensprofil.h"

namespace mv::engine {

inline constexpr const char* kNeueDatei = "Neue Datei";
inline constexpr const char* kProfilFilter = "Einkommen-Dateien (*.ein)|*.ein|";

// The current case as a profile (`MODUL2.ProfilSchreiben` takes the values
// as they stand; nothing is recomputed).
fall::Einkommensprofil ProfilAusZustand(RechnerKontext& k);

struct ProfilBefehlErgebnis {
  bool ok = false;
  std::string meldung;  // German: what went wrong (already shown); empty when ok
};

// Writes the case to `pfad`; on success `DateiPfad`, `DatenGeaendert` = 0 and
// the recent list. A failure is shown with the title "Datei speichern".
// Texts the file's code page cannot hold are named in a question first
// (default "Nein"); "Nein" writes nothing and gives false without a message.
ProfilBefehlErgebnis ProfilSpeichern(RechnerKontext& k, const std::string& pfad);

// The file menu's reader (Open, a recent file): reads `pfad` and applies it
// (see the file comment). Sets `DateiPfad`, `DateiTitel`, `Datenordner`.
ProfilBefehlErgebnis ProfilOeffnen(RechnerKontext& k, const std::string& pfad);

// `MODUL2.ZuletztDateienMerken`: `DateiPfad` to the top of the recent list
// (nothing when it already stands first, case counts); all five keys of
// [Dateien] are written.
void ZuletztDateienMerken(RechnerKontext& k);
// "gemerkte &Dateien vergessen": empties the list and its five keys.
void ZuletztDateienVergessen(RechnerKontext& k);

// --- Shared with the start profile -------------------------------------------------

// How the two readers differ when applying.
enum class ProfilLeser { Start, Dateimenue };

// The fields that go straight into their variables.
void ProfilFelderUebernehmen(const fall::Einkommensprofil& p, RechnerKontext& k);
// Applies what was read, through the controls; throws when a step fails.
void ProfilAnwenden(const fall::Einkommensprofil& p, RechnerKontext& k, ProfilLeser leser);
// A year, month, class, region or child code the engine cannot hold.
bool ProfilUnbrauchbar(const fall::Einkommensprofil& p);
void ProfilMelden(RechnerKontext& k, const std::string& text, const std::string& titel);

}  // namespace mv::engine
