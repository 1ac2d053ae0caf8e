#pragma once
// Saving a case: the one save sequence of the four main windows (main
// window, benefit-module window, results window, social-benefit effects),
// with its commands "Berechnungsfall &speichern" (plain save) and
// "Berechnungsfall speichern &unter" (save under a new name).
//
// Policies:
//  - The sequence runs the overwrite warning, takes the snapshot of the
//    inputs, finds the file (the save dialog, or the known file for a plain
//    save of a named case), writes the case and then records the file name,
//    the folder memory and the caption text. The windows differ only in the
//    caption they set afterwards (`Fenstertitel`).
//  - The file is written through a temporary file and renamed over the old
//    one. When that fails nothing of the program changes but the snapshot:
//    the old file stays, the file name, folder, caption text, `DateiNameNeu`
//    and `DatenGeaendert` stay as they were, and the German reason comes back
//    for the caller to show. Only a written case clears `DatenGeaendert`.
//  - Cancelling the dialog changes nothing but the snapshot and shows nothing.
//  - Texts with characters the file's code page lacks ("Dvořák") are named
//    in a question before the dialog; only "Ja" saves them with "?" in their
//    place, "Nein" (the default) ends the save as a cancel does.
//  - The proposed file name is built from the person data and made a plain
//    file name (no folder parts, no "..", no control characters).
//  - A case that has a file (loaded from it or saved to it) saves to it
//    without a question; only "speichern unter" and a case without a file
//    ask for the name, and the chosen file becomes the case's file.
//  - The file always ends with ".kvr" (case ignored), whatever dots the
//    typed or proposed name holds.
//  - A plain save of a case that has a file but whose name, first name or
//    birth date changed asks for the name and remembers the chosen file, so
//    the next plain save writes there and never over the old file.
//  - A plain save of a named case writes into the file the case was loaded
//    from or last saved to (`FallDateiPfad`), not into whatever folder the
//    folder memory or an import has set since.
#include <functional>
#include <string>

#include "fall/berechnungsfall.h"
#include "fall/fall_nebenwerte.h"
#include "mainwindow/verdienst.h"

namespace mv::fallablauf {

// The window a save was started from.
enum class Speicherfenster { Verdienst, Bausteine, Ergebnis, Auswirkung };

struct Speicherergebnis {
  enum class Status { Gespeichert, Abgebrochen, Fehlgeschlagen };
  Status status = Status::Abgebrochen;
  std::string fehler;  // German text for a message box when the write failed

  bool gespeichert() const { return status == Status::Gespeichert; }
};

// The version of the program as the case file records it (item 227): the
// one the about box shows.
std::string ProgrammVersionstext();

// `Module1.UeberschreibWarnung`: asks only in edition 3 and only for a case
// marked as saved on the form page; the answer goes to `UeberschreibAntwort`
// (6 yes, 7 no).
void UeberschreibWarnung(const fall::ProgrammZustand& p, fall::FallZustand& f, const fall::FallNebenwerte& n, UserDialogs& dialoge);

// The sequence. `erfassen` returns the whole case as the variables hold it
// (it runs after the snapshot). `unterNeuemNamen`: menu index 1.
Speicherergebnis FallSpeichern(mainwindow::Verdienst& v, fall::FallNebenwerte& n, const std::function<fall::Berechnungsfall()>& erfassen,
                               bool unterNeuemNamen);

// The caption of a main window with the current `FensterDateiText`.
std::string Fenstertitel(Speicherfenster fenster, const fall::ProgrammZustand& p);

}  // namespace mv::fallablauf
