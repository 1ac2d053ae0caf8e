#pragma once
// The open and save dialogs every file command goes through, on top of the
// FileDialogs port: title, start folder, proposed name, filter and default
// extension in; the chosen name out, and the chosen folder back through the
// folder argument.
//
// Policies:
//  - On OK the folder argument becomes the chosen file's folder with a
//    trailing "/", and the result is the bare file name. On cancel the result
//    is "" and the folder argument keeps its value; callers cannot and need
//    not tell a failed dialog from a cancelled one.
//  - Mode 0 opens (the file must exist); every other mode saves; only mode 2
//    saves without asking before replacing an existing file.
//  - The dialog is modal to the window the port was given; there is no limit
//    on the length of names or paths.
//  - A saved file always gets the default extension unless its name already
//    ends with it (case ignored): a name holding dots of its own ("Müller,
//    Jürgen 15.03.1980") is not taken as one with an extension, so that the
//    file appears in the open dialog's list.
#include <string>
#include <string_view>
#include <utility>

#include "platform/ports.h"

namespace mv {

enum class DateiDialogModus { Oeffnen = 0, Speichern = 1, SpeichernOhneNachfrage = 2 };

// The request the dialog is shown with. `filter`: pairs of description and
// patterns, each followed by "|" ("Einkommen-Dateien (*.ein)|*.ein|").
FileDialogRequest DateiDialogAnfrage(std::string_view titel, std::string_view ordner, std::string_view dateiname,
                                     std::string_view filter, std::string_view standardendung, int modus);

// `name` with "." + `endung` appended unless it already ends with it (case
// ignored); unchanged when `endung` is empty.
std::string MitEndung(std::string name, std::string_view endung);

// A full path split into folder (up to and including the last "/") and name.
std::pair<std::string, std::string> PfadTeilen(std::string_view pfad);

std::string DateiDialog(FileDialogs& dialoge, std::string_view titel, std::string& ordner, std::string_view dateiname,
                        std::string_view filter, std::string_view standardendung, int modus);
std::string DateiOeffnen(FileDialogs& dialoge, std::string_view titel, std::string& ordner, std::string_view dateiname,
                         std::string_view filter, std::string_view standardendung);
std::string DateiSpeichern(FileDialogs& dialoge, std::string_view titel, std::string& ordner,
                           std::string_view dateiname, std::string_view filter, std::string_view standardendung);

}  // namespace mv
