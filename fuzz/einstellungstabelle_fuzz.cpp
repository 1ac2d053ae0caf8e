// The settings key table: any settings file is read by the program's reader
// (every key by its table rule: default, cut, number check) without harm;
// what the settings window writes of the values read reads back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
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
  if (groesse > 16384) return 0;  // far beyond any settings file; keeps each run quick
  const IniFile datei = IniFile::fromBytes(mv::fuzz::alsText(daten, groesse));
  const fall::LeseKontext kontext{2, "ZQ Merovant", "/daten/", "Büro"};
  fall::Einstellungen e;
  (void)fall::EinstellungenLesen(datei, kontext, e);
  fall::FolgezeitraumTexteLesen(datei, e);
  fall::KammerbeitragLesen(datei, e);

  fall::FensterSchreibwahl wahl;
  wahl.Warengutscheinname = wahl.AGZuEssen = wahl.AGHonorar = wahl.AGHonMA = wahl.AGHonDigiEM = true;
  wahl.Drucker = wahl.Klein = wahl.VorgabeMin = true;
  wahl.Logomax = std::to_string(e.Logomax);
  const std::vector<fall::SchluesselWert> werte = fensterwerte(e, wahl);

  IniFile neu = IniFile::fromBytes("");
  for (const fall::SchluesselWert& w : werte) {
    FUZZ_PRUEFEN(neu.set(w.Abschnitt, w.Schluessel, fall::DateiformDesTextes(w.Wert)).ok,
                 "every key of the window can be written");
  }
  const std::string bytes = neu.toBytes();
  if (wirdAlsUtf8Gelesen(bytes)) return 0;
  fall::Einstellungen wieder;
  (void)fall::EinstellungenLesen(IniFile::fromBytes(bytes), kontext, wieder);
  const std::vector<fall::SchluesselWert> nochmal = fensterwerte(wieder, wahl);
  FUZZ_PRUEFEN(nochmal.size() == werte.size(), "the same keys are written again");
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (nochmal[i].Wert != werte[i].Wert) {
      std::fprintf(stderr, "fuzz: %s/%s: \"%s\" read back as \"%s\"\n", werte[i].Abschnitt.c_str(),
                   werte[i].Schluessel.c_str(), werte[i].Wert.c_str(), nochmal[i].Wert.c_str());
    }
    FUZZ_PRUEFEN(nochmal[i].Wert == werte[i].Wert, "a value the window writes reads back the same");
  }
  return 0;
}
