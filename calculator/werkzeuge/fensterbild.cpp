/*
 * Copies the window picture to the clipboard as PNG, or saves it as a BMP file at a path the user
 * picks in a save dialog. Saving grabs the bitmap before the dialog opens and reports a failed
 * write in a warning box. The returned FensterbildGespeichert tells whether the file was written,
 * and its path and reason.
 */
#include "calculator/werkzeuge/fensterbild.h"

#include <filesystem>

#include "platform/atomic_file.h"

namespace mv::calc {

bool FensterbildKopieren(Fensterbildquelle& quelle, Clipboard& zwischenablage) {
  const std::vector<std::uint8_t> bild = quelle.png();
  // An empty picture is never offered to the clipboard, and the result is then false.
  if (bild.empty()) return false;
  return zwischenablage.setImage(bild);
}

FensterbildGespeichert FensterbildSpeichern(Fensterbildquelle& quelle, FileDialogs& dateien, UserDialogs& dialoge,
                                            const std::string& ordnerGrafiken) {
  FensterbildGespeichert e;
  // The grab happens before the dialog is shown, so the dialog cannot appear in the bitmap. An
  // empty grab is only reported after the user has chosen a path.
  const std::vector<std::uint8_t> bild = quelle.bmp();
  FileDialogRequest frage;
  frage.title = "Grafik speichern";
  frage.folder = ordnerGrafiken;
  // The graphics folder is made on first use, so that the dialog opens in it;
  // one that cannot be made leaves the dialog in the nearest folder above.
  if (!ordnerGrafiken.empty() && std::filesystem::path(ordnerGrafiken).is_absolute()) {
    std::error_code ec;
    // The error_code overload keeps a failing create_directories from throwing. Relative folders
    // are never created.
    std::filesystem::create_directories(ordnerGrafiken, ec);
  }
  frage.filter = "Bitmap-Dateien (*.bmp)|*.bmp|";
  frage.defaultExtension = "bmp";
  frage.confirmOverwrite = true;
  e.pfad = dateien.save(frage);
  // An empty path is the cancelled dialog: nothing is written, no message is shown, and
  // gespeichert stays false.
  if (e.pfad.empty()) return e;
  FileResult r = bild.empty() ? FileResult::failure("Das Fensterbild konnte nicht aufgenommen werden.")
                              : writeFileAtomically(e.pfad, std::string_view(reinterpret_cast<const char*>(bild.data()),
                                                                             bild.size()));
  // A failed grab and a failed write take this same path, so both keep pfad and show it with the
  // reason.
  if (!r) {
    e.fehler = r.error;
    dialoge.message({"Das Fensterbild wurde nicht gespeichert:\n" + e.pfad + "\n" + r.error, "Grafik speichern",
                     MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok});
    return e;
  }
  e.gespeichert = true;
  return e;
}

}  // namespace mv::calc
