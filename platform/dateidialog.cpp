/*
 * Shows an open or save dialog through the FileDialogs port and turns its answer into a bare file
 * name plus a folder. DateiDialogAnfrage packs the arguments into the request, DateiDialog picks
 * open for mode 0 and save for any other value, then splits the returned path with PfadTeilen and,
 * when saving, completes the name with MitEndung. The caller's folder string is written only after
 * a non-empty answer. DateiOeffnen and DateiSpeichern just fix the mode.
 */
#include "platform/dateidialog.h"

#include <algorithm>
#include <cctype>

namespace mv {

FileDialogRequest DateiDialogAnfrage(std::string_view titel, std::string_view ordner, std::string_view dateiname,
                                     std::string_view filter, std::string_view standardendung, int modus) {
  FileDialogRequest r;
  r.title = titel;
  r.folder = ordner;
  r.fileName = dateiname;
  r.filter = filter;
  r.defaultExtension = standardendung;
  // An unknown save mode asks before replacing: the safer of the two.
  r.confirmOverwrite = modus != static_cast<int>(DateiDialogModus::SpeichernOhneNachfrage);
  return r;
}

std::string MitEndung(std::string name, std::string_view endung) {
  while (!endung.empty() && endung.front() == '.') endung.remove_prefix(1);
  if (endung.empty()) return name;
  const std::string punktEndung = "." + std::string(endung);
  const auto klein = [](unsigned char c) { return std::tolower(c); };
  // The name must be strictly longer than the extension, so a name that is only ".ein" still gets
  // ".ein" appended; the case-insensitive match runs from the end: "Daten.EIN" stays, "Müller,
  // Jürgen 15.03.1980" gains ".ein".
  const bool hatSie = name.size() > punktEndung.size() &&
                      std::equal(punktEndung.rbegin(), punktEndung.rend(), name.rbegin(),
                                 [&](char a, char b) { return klein(static_cast<unsigned char>(a)) ==
                                                              klein(static_cast<unsigned char>(b)); });
  if (!hatSie) name += punktEndung;
  return name;
}

std::pair<std::string, std::string> PfadTeilen(std::string_view pfad) {
  const auto trenner = pfad.rfind('/');
  // Without a "/" the folder is empty and the whole text is the name; "/a/b.ein" splits into "/a/"
  // and "b.ein".
  if (trenner == std::string_view::npos) return {std::string(), std::string(pfad)};
  return {std::string(pfad.substr(0, trenner + 1)), std::string(pfad.substr(trenner + 1))};
}

std::string DateiDialog(FileDialogs& dialoge, std::string_view titel, std::string& ordner, std::string_view dateiname,
                        std::string_view filter, std::string_view standardendung, int modus) {
  const FileDialogRequest anfrage = DateiDialogAnfrage(titel, ordner, dateiname, filter, standardendung, modus);
  // Any mode other than Oeffnen, including unknown values, shows the save dialog.
  const std::string pfad = modus == static_cast<int>(DateiDialogModus::Oeffnen) ? dialoge.open(anfrage)
                                                                              : dialoge.save(anfrage);
  // An empty path means the dialog gave no file, and the folder argument is left as it was.
  if (pfad.empty()) return {};
  auto [gewaehlterOrdner, name] = PfadTeilen(pfad);
  if (modus != static_cast<int>(DateiDialogModus::Oeffnen)) name = MitEndung(std::move(name), standardendung);
  // The folder keeps its trailing "/", so it can serve as the start folder of the next dialog.
  ordner = std::move(gewaehlterOrdner);
  return name;
}

std::string DateiOeffnen(FileDialogs& dialoge, std::string_view titel, std::string& ordner, std::string_view dateiname,
                         std::string_view filter, std::string_view standardendung) {
  return DateiDialog(dialoge, titel, ordner, dateiname, filter, standardendung,
                     static_cast<int>(DateiDialogModus::Oeffnen));
}

std::string DateiSpeichern(FileDialogs& dialoge, std::string_view titel, std::string& ordner,
                           std::string_view dateiname, std::string_view filter, std::string_view standardendung) {
  return DateiDialog(dialoge, titel, ordner, dateiname, filter, standardendung,
                     static_cast<int>(DateiDialogModus::Speichern));
}

}  // namespace mv
