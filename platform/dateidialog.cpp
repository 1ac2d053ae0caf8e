#include "platform/dateidialog.h"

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

std::pair<std::string, std::string> PfadTeilen(std::string_view pfad) {
  const auto trenner = pfad.rfind('/');
  if (trenner == std::string_view::npos) return {std::string(), std::string(pfad)};
  return {std::string(pfad.substr(0, trenner + 1)), std::string(pfad.substr(trenner + 1))};
}

std::string DateiDialog(FileDialogs& dialoge, std::string_view titel, std::string& ordner, std::string_view dateiname,
                        std::string_view filter, std::string_view standardendung, int modus) {
  const FileDialogRequest anfrage = DateiDialogAnfrage(titel, ordner, dateiname, filter, standardendung, modus);
  const std::string pfad = modus == static_cast<int>(DateiDialogModus::Oeffnen) ? dialoge.open(anfrage)
                                                                              : dialoge.save(anfrage);
  if (pfad.empty()) return {};
  auto [gewaehlterOrdner, name] = PfadTeilen(pfad);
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
