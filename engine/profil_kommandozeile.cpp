// The income profile named on the command line: reading and applying.
#include "engine/profil_kommandozeile.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/profil_datei.h"
#include "fall/einkommensprofil.h"
#include "platform/utf8.h"

namespace mv::engine {

namespace {

using fall::Einkommensprofil;

// Second line of both damaged-file messages below, telling the user to save the profile again in
// the current layout.
constexpr const char* kNeuSpeichern = "Bitte Daten im aktuellen Format neu speichern!";

// Lowers a copy byte by byte, so ".EIN" and ".Ein" count too. The match may sit anywhere in the
// name, not only at its end: "a.ein.bak" passes. The cast to unsigned char keeps std::tolower
// defined for bytes above 127.
bool EnthaeltEin(const std::string& dateiname) {
  std::string klein = dateiname;
  std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return std::tolower(c); });
  return klein.find(".ein") != std::string::npos;
}

// Shows the message under "Abbruch", then resets the inputs. Both flags are cleared after the
// reset, so they end at 0 whatever the reset leaves.
void BeschaedigtZuruecksetzen(RechnerKontext& k, const std::string& text) {
  ProfilMelden(k, text, "Abbruch");
  EingabenZuruecksetzen(k);
  k.form.fall().DatenGeaendert = 0;
  k.form.fall().ProfilWirdGeladen = 0;
}

}  // namespace

// "/N" is only dropped as the first argument. {"/N"} alone gives nullopt, and {"/N", "\"x.ein\""}
// gives x.ein. A lone quote (size 1) is kept as the path, while "\"\"" strips to empty and gives
// nullopt.
std::optional<std::string> StartDateiAusKommandozeile(const std::vector<std::string>& argumente) {
  std::size_t i = 0;
  if (!argumente.empty() && (argumente[0] == "/N" || argumente[0] == "/n")) i = 1;
  if (i >= argumente.size()) return std::nullopt;
  std::string pfad = argumente[i];
  if (pfad.size() >= 2 && pfad.front() == '"' && pfad.back() == '"') pfad = pfad.substr(1, pfad.size() - 2);
  if (pfad.empty()) return std::nullopt;
  return pfad;
}

// The error_code overload does not throw; when it fails, the path comes back exactly as given.
std::string LangerName(const std::string& pfad) {
  std::error_code fehler;
  const std::filesystem::path absolut = std::filesystem::absolute(pfad, fehler);
  return fehler ? pfad : absolut.string();
}

StartProfilErgebnis StartProfilLaden(RechnerKontext& k, const std::string& startDatei) {
  LohnFormular& form = k.form;
  LohnFall& f = form.fall();
  // Every outcome below starts from the case New leaves, with no title and the changed flag at 0.
  form.DateiTitel.clear();
  f.DatenGeaendert = 0;
  Neu(k);

  const std::filesystem::path pfad(startDatei);
  const std::string titel = pfad.filename().string();
  // Without ".ein" the result is {false, ""}: nothing is read and no message is shown.
  if (!EnthaeltEin(titel)) return {};

  // Set before reading. Each failure path below either clears it itself or goes through
  // BeschaedigtZuruecksetzen.
  f.ProfilWirdGeladen = 1;
  const fall::ProfilGelesen gelesen = fall::ProfilLesen(pfad, Einkommensprofil{});
  // This reader tries no older layout: a file short of the 99 + 31 fields
  // fails its read.
  if (!gelesen.gelesen() || !gelesen.vollstaendig) {
    f.ProfilWirdGeladen = 0;
    // A file that was read but is short of fields gets the old-format text. A file that could not
    // be read at all gets the reader's own message.
    std::string text = gelesen.gelesen() ? "Die Datei \"" + titel +
                                               "\" ist in einem älteren Format gespeichert; beim Programmstart werden nur "
                                               "Einkommens-Profile im aktuellen Format gelesen."
                                         : gelesen.meldung;
    ProfilMelden(k, text, "Datei öffnen");
    return {false, std::move(text)};
  }

  const Einkommensprofil& p = *gelesen.profil;
  // Counted in UTF-8 characters rather than bytes, so umlauts count once each.
  if (utf8::length(gelesen.ProfilBrutto.text) > 12) {
    std::string text = "Kann Datei nicht öffnen! Daten korrupt! Brutto eingelesen mit " + gelesen.ProfilBrutto.text +
                       ". Setze Werte zurück!\n" + kNeuSpeichern;
    BeschaedigtZuruecksetzen(k, text);
    return {false, std::move(text)};
  }
  if (ProfilUnbrauchbar(p)) {
    std::string text = "Kann Datei nicht öffnen! Daten korrupt! Jahr, Monat oder Steuerklasse sind ungültig. "
                       "Setze Werte zurück!\n" + std::string(kNeuSpeichern);
    BeschaedigtZuruecksetzen(k, text);
    return {false, std::move(text)};
  }

  // Reached only when every check passed. The folder is the file's parent with a trailing "/".
  k.daten.DateiPfad = startDatei;
  form.DateiTitel = titel;
  k.daten.Datenordner = pfad.parent_path().string() + "/";
  k.daten.SpeichernAktiv = true;
  ProfilFelderUebernehmen(p, k);
  k.daten.ProfilUmlagen = {p.BerufsgenossenschaftSatz, p.UmlageU1Satz, p.UmlageU2Satz};
  try {
    ProfilAnwenden(p, k, ProfilLeser::Start);
  } catch (const std::exception& fehler) {
    // The text names the file and carries the exception's own message in parentheses.
    f.ProfilWirdGeladen = 0;
    std::string text = "Die Werte der Datei \"" + titel + "\" konnten nicht vollständig übernommen werden (" +
                       fehler.what() + ").";
    ProfilMelden(k, text, "Datei öffnen");
    return {false, std::move(text)};
  }
  return {true, {}};
}

}  // namespace mv::engine
