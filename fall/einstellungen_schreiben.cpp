/*
 * Turns the settings held in memory into key and value texts and writes them, with the small-print
 * files, into the settings folder under a file lock. CheckWerte and VVLWerte build the key lists
 * in a fixed order, adding the optional keys that FensterSchreibwahl selects.
 * EinstellungenSchreiben reloads the file under the lock, sets each key and saves the settings
 * file and the small-print files as one atomic batch. On the first write, SchreibortVorbereiten
 * can move the settings to the per-user folder, and SchreibortUebernehmen then points the program
 * state there; EinstellungSchreiben runs these steps in that order.
 */
#include "fall/einstellungen_schreiben.h"

#include <optional>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/file_lock.h"
#include "platform/number_text.h"
#include "platform/profile_file.h"
#include "platform/value_file.h"

namespace mv::fall {
namespace {

SchluesselWert check(std::string schluessel, std::string wert) {
  return {"Check", std::move(schluessel), std::move(wert)};
}
SchluesselWert vvl(std::string schluessel, std::string wert) { return {"VVL", std::move(schluessel), std::move(wert)}; }

bool istLeerzeichen(char c) { return c == ' ' || c == '\t'; }

std::filesystem::path datenordnerVon(const std::filesystem::path& einstellungsordner) {
  return einstellungsordner / "Daten";
}

// Copies a file that exists at `von` and not yet at `nach`; a missing source is no failure.
FileResult kopierenFallsFehlend(const std::filesystem::path& von, const std::filesystem::path& nach) {
  std::error_code ec;
  if (std::filesystem::exists(nach, ec)) return FileResult::success();
  const FileContent inhalt = readFile(von);
  if (inhalt.status != FileContent::Status::Read) return FileResult::success();
  return writeFileAtomically(nach, inhalt.bytes);
}

}  // namespace

std::string IntegerText(int wert) { return std::to_string(wert); }

// Every '.' in the currency text becomes ',', because the settings file holds German numbers that
// the reader parses back.
std::string BetragText(Currency wert) {
  std::string text = ValueWriter::currencyText(wert);
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

std::string SatzText(float wert) { return vb::SingleText(wert); }

// The keys of [Check] in writing order. Keys guarded by a flag of `w` are written only when the
// window asks for them; all others are always written.
std::vector<SchluesselWert> CheckWerte(const Einstellungen& e, const FensterSchreibwahl& w) {
  std::vector<SchluesselWert> t;
  t.push_back(check("SachEssenBlenden", IntegerText(e.SachEssenBlenden)));
  t.push_back(check("EffektDruckGrenze", BetragText(e.EffektDruckGrenze)));
  t.push_back(check("EffektDruck", IntegerText(e.EffektDruck)));
  if (w.Warengutscheinname) t.push_back(check("Warengutscheinname", e.Warengutscheinname));
  t.push_back(check("CardKosten", IntegerText(e.CardKosten)));
  t.push_back(check("CardKostenwert", BetragText(e.CardKostenwert)));
  if (w.AGZuEssen) t.push_back(check("AGZuEssen", BetragText(e.AGZuEssen)));
  t.push_back(check("UniSexMann", IntegerText(e.UniSexMann)));
  t.push_back(check("ScheckProzente", SatzText(e.ScheckProzente)));
  t.push_back(check("BGzeigen", IntegerText(e.BGzeigen)));
  t.push_back(check("Fussabstand", IntegerText(e.Fussabstand)));
  if (w.Drucker) t.push_back(check("Drucker", e.Drucker));
  // The module switches are written in this table's order. The key "AGLöschen" keeps its umlaut,
  // which is how the file names it.
  const std::pair<const char*, int> module[] = {
      {"KiBetreuZus", e.KiBetreuZus}, {"InternetZus", e.InternetZus}, {"EntfernZus", e.EntfernZus},
      {"EssenPauZus", e.EssenPauZus}, {"VerpflMehrZus", e.VerpflMehrZus}, {"WarenZus", e.WarenZus},
      {"GarageZus", e.GarageZus},     {"HandyZus", e.HandyZus},           {"WerkzeugZus", e.WerkzeugZus},
      {"WerbeZus", e.WerbeZus},       {"StromZus", e.StromZus},           {"EssenSachZus", e.EssenSachZus},
      {"AGLöschen", e.AGLoeschen}};
  for (const auto& [schluessel, wert] : module) t.push_back(check(schluessel, IntegerText(wert)));
  t.push_back(check("PKircheVoll", IntegerText(e.PKircheVoll)));
  t.push_back(check("BGSatz", SatzText(e.BGSatz)));
  t.push_back(check("Eingabezwang", IntegerText(e.Eingabezwang)));
  t.push_back(check("Windowsrechner", IntegerText(e.Windowsrechner)));
  t.push_back(check("Baustein4", e.Baustein4Name));
  t.push_back(check("EssScheckServ", BetragText(e.EssScheckServ)));
  t.push_back(check("DigiEMGebuehr", BetragText(e.DigiEMGebuehr)));
  t.push_back(check("AGBaustein", BetragText(e.AGBaustein)));
  t.push_back(check("AGMitarbeiter", BetragText(e.AGMitarbeiter)));
  t.push_back(check("DateiNameVorgabe", IntegerText(e.DateiNameVorgabe)));
  t.push_back(check("DateiNameDatum", IntegerText(e.DateiNameDatum)));
  t.push_back(check("Kleinspezial", IntegerText(e.Kleinspezial)));
  t.push_back(check("BAVprozente", SatzText(e.BAVprozente)));
  t.push_back(check("BAVRenteProz", SatzText(e.BAVRenteProz)));
  t.push_back(check("Firmenangabe", e.Firmenangabe));
  if (w.Klein) t.push_back(check("Klein", IntegerText(e.KleinSchriftgrad)));
  t.push_back(check("Barlohnmin", BetragText(e.Barlohnmin)));
  t.push_back(check("Barlohnplus", SatzText(e.Barlohnplus)));
  t.push_back(check("Tagekm", IntegerText(e.Tagekm)));
  t.push_back(check("TageEssen", IntegerText(e.TageEssen)));
  t.push_back(check("Aufkappung", BetragText(e.Aufkappung)));
  t.push_back(check("Sperre", IntegerText(e.Sperre)));
  t.push_back(check("Überschrift", e.Ueberschrift));
  t.push_back(check("GSGF", IntegerText(e.GsGfTabelle)));
  if (w.AGHonorar) t.push_back(check("AGHonorar", IntegerText(e.AGHonorar)));
  if (w.AGHonMA) t.push_back(check("AGHonMA", IntegerText(e.AGHonMA)));
  if (w.AGHonDigiEM) t.push_back(check("AGHonDigiEM", IntegerText(e.AGHonDigiEM)));
  if (w.VorgabeMin) t.push_back(check("VorgabeMin", IntegerText(e.VorgabeMin)));
  return t;
}

// Only the path of the selected logo slot is written: a Logowahl of 0 writes "Logo" and any other
// value writes "Logo2", so the other slot's path stays as the file holds it. Logomax is taken as
// text from `w`, not from `e`.
std::vector<SchluesselWert> VVLWerte(const Einstellungen& e, const FensterSchreibwahl& w) {
  std::vector<SchluesselWert> t;
  t.push_back(vvl("Logowahl", IntegerText(e.Logowahl)));
  t.push_back(vvl("AGZielvektor", SatzText(e.AGZielvektor)));
  if (e.Logowahl != 0) {
    t.push_back(vvl("Logo2", e.Logo2Pfad));
  } else {
    t.push_back(vvl("Logo", e.Logo1Pfad));
  }
  t.push_back(vvl("Logomax", w.Logomax));
  t.push_back(vvl("Logodruck", IntegerText(e.Logodruck)));
  t.push_back(vvl("Logozeig", IntegerText(e.Logozeig)));
  t.push_back(vvl("Ordnerspeichern", IntegerText(e.Ordnerspeichern)));
  return t;
}

// The value is put in double quotes when it begins or ends with a blank or tab, or is itself
// enclosed in matching quotes. For example, " A" becomes "\" A\"" and 'x' becomes "\"'x'\"". Such
// edge characters then belong to the value, not to the file's quoting. An empty value stays empty.
std::string DateiformDesTextes(std::string_view wert) {
  if (wert.empty()) return {};
  const bool raender = istLeerzeichen(wert.front()) || istLeerzeichen(wert.back());
  const bool umschlossen =
      wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front();
  if (raender || umschlossen) return "\"" + std::string(wert) + "\"";
  return std::string(wert);
}

FileResult EinstellungenSchreiben(const std::string& iniPfad, const std::vector<SchluesselWert>& werte,
                                  const std::vector<FileToWrite>& kleintexte,
                                  const std::vector<SchluesselWert>& unveraendertWenn) {
  // An empty path fails before any lock is taken or any file is read.
  if (iniPfad.empty()) return FileResult::failure("Der Ort der Einstellungsdatei ist nicht bekannt.");
  // Read under the lock: a key the other program wrote since our start stays.
  const FileLock sperre(iniPfad);
  IniFile datei = IniFile::load(iniPfad);
  if (!datei.loadError().empty()) return FileResult::failure(datei.loadError());
  // `unveraendertWenn` holds the values as they were at the start. A key whose value still equals
  // its start value, and which the file already holds, is skipped, so a change another program
  // made to it is kept. A key missing from the file, or missing from `unveraendertWenn`, is always
  // written.
  const auto unveraendert = [&](const SchluesselWert& w) {
    for (const SchluesselWert& g : unveraendertWenn)
      if (g.Abschnitt == w.Abschnitt && g.Schluessel == w.Schluessel) return g.Wert == w.Wert;
    return false;
  };
  for (const SchluesselWert& w : werte) {
    if (unveraendert(w) && datei.value(w.Abschnitt, w.Schluessel)) continue;
    if (FileResult r = datei.set(w.Abschnitt, w.Schluessel, DateiformDesTextes(w.Wert)); !r) return r;
  }
  // The settings file comes first, followed by the small-print files, and all of them go to
  // writeFilesAtomically as one batch.
  std::vector<FileToWrite> dateien{{iniPfad, datei.toBytes()}};
  dateien.insert(dateien.end(), kleintexte.begin(), kleintexte.end());
  return writeFilesAtomically(dateien);
}

// UTF-8 text is converted to Windows-1252, with characters it cannot hold replaced. The result is
// wrapped in double quotes and ended with CRLF, which is the form of one sequential value.
std::string KleintextDateiform(std::string_view text) {
  return "\"" + cp1252::fromUtf8Replacing(text).bytes + "\"\r\n";
}

FileResult KleintextSchreiben(const std::filesystem::path& datei, std::string_view text) {
  return writeFileAtomically(datei, KleintextDateiform(text));
}

// The result starts as the current location. The per-user file is made only when the user folder
// is absolute and exists() reports, without an error, that the file is missing. Otherwise the
// location stays as it is.
Schreibort SchreibortVorbereiten(const EinstellungsOrte& orte, const Einstellungsort& aktuell) {
  Schreibort s{aktuell.Einstellungsordner, aktuell.IniPfad, aktuell.StandardDatenordner, FileResult::success()};
  std::error_code ec;
  if (!orte.Benutzerordner.empty() && orte.Benutzerordner.is_absolute()) {
    const std::filesystem::path benutzerdatei = orte.Benutzerordner / kEinstellungsdateiName;
    // Under the lock: the other program may be making the same file now.
    const FileLock sperre(benutzerdatei);
    if (!std::filesystem::exists(benutzerdatei, ec) && !ec) {
      const bool mitProgrammordner = !orte.Programmordner.empty() && orte.Programmordner.is_absolute();
      // Loaded as the reader loads it: a file the reader refuses (too many
      // lines, unreadable) gave every key its default, and so does the copy.
      IniFile datei;
      // When the program folder's file does not load, an empty file takes its place, just as the
      // reader then falls back to every default.
      if (mitProgrammordner) {
        datei = IniFile::load(orte.Programmordner / kEinstellungsdateiName);
        if (!datei.loadError().empty()) datei = IniFile();
      }
      // The location rule must find this file from now on.
      const std::optional<double> warnen = vb::ParseGerman(datei.read("Warnungen", "Warnen", "99", MaxChars{4}));
      if (!warnen || *warnen == 99) (void)datei.set("Warnungen", "Warnen", "0");
      if (FileResult r = datei.save(benutzerdatei); !r) {
        s.Ergebnis = r;
        return s;
      }
      // The two small-print files are copied only where the user's Daten folder lacks them. The
      // first failure stops the step and is returned with the old location.
      if (mitProgrammordner) {
        for (const char* name : {"klein.txt", "klein2.txt"}) {
          if (FileResult r = kopierenFallsFehlend(datenordnerVon(orte.Programmordner) / name,
                                                  datenordnerVon(orte.Benutzerordner) / name);
              !r) {
            s.Ergebnis = r;
            return s;
          }
        }
      }
      // The location switches to the user folder only after the file and both small-print copies
      // have succeeded.
      s.Einstellungsordner = orte.Benutzerordner.string();
      s.IniPfad = benutzerdatei.string();
      s.StandardDatenordner = datenordnerVon(orte.Benutzerordner).string();
    }
  }
  if (s.IniPfad.empty()) {
    s.Ergebnis = FileResult::failure("Der Ort der Einstellungsdatei ist nicht bekannt.");
    return s;
  }
  // The Daten folder is created for the small print. A failure here is recorded, but the location
  // is still returned, because the settings file may already exist.
  if (!s.StandardDatenordner.empty()) {
    std::filesystem::create_directories(s.StandardDatenordner, ec);
    if (ec) s.Ergebnis = FileResult::failure("Der Ordner " + s.StandardDatenordner + " kann nicht angelegt werden.");
  }
  return s;
}

// Nothing changes when the settings path is the same. Otherwise, every folder that still equals
// the old standard data folder follows to the new one, and folders the user chose are kept. For
// example, a Datenordner of "/opt/x/Daten" that matches the old standard becomes the new
// StandardDatenordner.
void SchreibortUebernehmen(const Schreibort& ort, ProgrammZustand& p, Einstellungen& e) {
  if (ort.IniPfad == p.IniPfad) return;
  const std::string alterStandard = p.StandardDatenordner;
  p.Einstellungsordner = ort.Einstellungsordner;
  p.IniPfad = ort.IniPfad;
  p.StandardDatenordner = ort.StandardDatenordner;
  if (p.Datenordner == alterStandard) p.Datenordner = ort.StandardDatenordner;
  if (p.Falleordner == alterStandard) p.Falleordner = ort.StandardDatenordner;
  if (e.Werteordner == alterStandard) e.Werteordner = ort.StandardDatenordner;
}

FileResult EinstellungSchreiben(ProgrammZustand& p, Einstellungen& e, const EinstellungsOrte& orte,
                                std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
  Einstellungsort aktuell;
  aktuell.Einstellungsordner = p.Einstellungsordner;
  aktuell.IniPfad = p.IniPfad;
  aktuell.StandardDatenordner = p.StandardDatenordner;
  // The order matters. The location is taken over even when only the Daten folder could not be
  // made, since the settings file already exists there; that failure is then returned without
  // writing the key. An empty path returns before the state is touched.
  const Schreibort ort = SchreibortVorbereiten(orte, aktuell);
  if (ort.IniPfad.empty()) return ort.Ergebnis;
  SchreibortUebernehmen(ort, p, e);
  if (!ort.Ergebnis) return ort.Ergebnis;
  // The key is written through the path-based overload, using the new path just taken over.
  return EinstellungSchreiben(p.IniPfad, abschnitt, schluessel, wert);
}

}  // namespace mv::fall
