// The settings key table: any settings file is read by the program's reader
// (every key by its table rule: default, cut, number check) without harm;
// what the settings window writes reads back as written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fall/einstellungen.h"
#include "fall/einstellungen_schreiben.h"
#include "fuzz/pruefen.h"
#include "platform/cp1252.h"
#include "platform/profile_file.h"

namespace {

using mv::IniFile;
namespace fall = mv::fall;

// See einstellungen_fuzz: a written file whose bytes are valid UTF-8 is read as UTF-8.
bool wirdAlsUtf8Gelesen(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  const bool nichtAscii =
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return nichtAscii && mv::cp1252::isValidUtf8(bytes);
}

std::vector<fall::SchluesselWert> fensterwerte(const fall::Einstellungen& e, const fall::FensterSchreibwahl& w) {
  std::vector<fall::SchluesselWert> werte = fall::CheckWerte(e, w);
  const std::vector<fall::SchluesselWert> vvl = fall::VVLWerte(e, w);
  werte.insert(werte.end(), vvl.begin(), vvl.end());
  return werte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse > 4096) return 0;  // keeps each run quick, see einstellungen_fuzz
  const IniFile datei = IniFile::fromBytes(mv::fuzz::alsText(daten, groesse));
  const fall::LeseKontext kontext{2, "ZQ Merovant", "/daten/", "Büro"};
  fall::Einstellungen e;
  (void)fall::EinstellungenLesen(datei, kontext, e);
  fall::FolgezeitraumTexteLesen(datei, e);
  fall::KammerbeitragLesen(datei, e);

  // The window writes what the program read; that file, read again, must
  // give what was written. (The first values may be ones the window never
  // holds, such as a number text the reader takes but the window would not;
  // from the first write on, the values are the window's own forms.)
  fall::FensterSchreibwahl wahl;
  wahl.Warengutscheinname = wahl.AGZuEssen = wahl.AGHonorar = wahl.AGHonMA = wahl.AGHonDigiEM = true;
  wahl.Drucker = wahl.Klein = wahl.VorgabeMin = true;
  const auto schreibenUndLesen = [&](const fall::Einstellungen& von, fall::Einstellungen& nach,
                                     std::vector<fall::SchluesselWert>& werte) {
    wahl.Logomax = std::to_string(von.Logomax);
    werte = fensterwerte(von, wahl);
    IniFile neu = IniFile::fromBytes("");
    for (const fall::SchluesselWert& w : werte) {
      FUZZ_PRUEFEN(neu.set(w.Abschnitt, w.Schluessel, fall::DateiformDesTextes(w.Wert)).ok,
                   "every key of the window can be written");
    }
    const std::string bytes = neu.toBytes();
    if (wirdAlsUtf8Gelesen(bytes)) return false;
    (void)fall::EinstellungenLesen(IniFile::fromBytes(bytes), kontext, nach);
    return true;
  };
  fall::Einstellungen erste, zweite;
  std::vector<fall::SchluesselWert> werte, nochmal, zuletzt;
  if (!schreibenUndLesen(e, erste, werte)) return 0;
  if (!schreibenUndLesen(erste, zweite, nochmal)) return 0;
  wahl.Logomax = std::to_string(zweite.Logomax);
  zuletzt = fensterwerte(zweite, wahl);
  FUZZ_PRUEFEN(zuletzt.size() == nochmal.size(), "the same keys are written again");
  for (std::size_t i = 0; i < nochmal.size(); ++i) {
    if (zuletzt[i].Wert != nochmal[i].Wert) {
      std::fprintf(stderr, "fuzz: %s/%s: \"%s\" read back as \"%s\"\n", nochmal[i].Abschnitt.c_str(),
                   nochmal[i].Schluessel.c_str(), nochmal[i].Wert.c_str(), zuletzt[i].Wert.c_str());
    }
    FUZZ_PRUEFEN(zuletzt[i].Wert == nochmal[i].Wert, "a value the window writes reads back as written");
  }
  return 0;
}
