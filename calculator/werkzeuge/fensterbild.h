#pragma once
// The window picture of the calculator ("Fensterbild kopieren",
// "Fensterbild &speichern"): a picture of our own window only, taken by the
// toolkit's grab of that window (never by synthesised key presses), put on
// the clipboard or saved as a bitmap file the user names.
//
// Policies:
//  - The picture is taken before the save dialog opens, so the dialog is not
//    in it.
//  - Every save starts in the graphics folder of the settings, made by the
//    first save; a cancelled dialog saves nothing and says nothing.
//  - The file is written through a temporary file and renamed into place; a
//    write that fails is reported with the path and the reason, and no
//    half-written file is left.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace mv::calc {

// The picture of the window, encoded.
class Fensterbildquelle {
 public:
  virtual ~Fensterbildquelle() = default;
  virtual std::vector<std::uint8_t> png() = 0;
  virtual std::vector<std::uint8_t> bmp() = 0;
};

// "Fensterbild kopieren": true when the clipboard took the picture.
bool FensterbildKopieren(Fensterbildquelle& quelle, Clipboard& zwischenablage);

struct FensterbildGespeichert {
  bool gespeichert = false;
  std::string pfad;    // the file written, or the one that could not be written
  std::string fehler;  // German, when the write failed
};

// "Fensterbild &speichern". `ordnerGrafiken` is the settings' graphics folder.
FensterbildGespeichert FensterbildSpeichern(Fensterbildquelle& quelle, FileDialogs& dateien, UserDialogs& dialoge,
                                            const std::string& ordnerGrafiken);

}  // namespace mv::calc
