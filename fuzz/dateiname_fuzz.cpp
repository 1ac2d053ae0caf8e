// Proposed file names: whatever the person fields hold, the proposal and the
// cleaned name are plain file names (no separator, no "..", no control
// character, no character Windows forbids, no leading or trailing blank or
// dot), and cleaning a clean name changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fall/berechnungsfall.h"
#include "fuzz/pruefen.h"

namespace {

void pruefeDateiname(std::string_view name) {
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    FUZZ_PRUEFEN(u >= 0x20 && u != 0x7F, "a file name holds no control character");
    FUZZ_PRUEFEN(std::string_view("/\\:*?\"<>|").find(c) == std::string_view::npos,
                 "a file name holds no separator and no character Windows forbids");
  }
  FUZZ_PRUEFEN(name.find("..") == std::string_view::npos, "a file name holds no \"..\"");
  if (!name.empty()) {
    FUZZ_PRUEFEN(name.front() != ' ' && name.front() != '.', "a file name starts with neither blank nor dot");
    FUZZ_PRUEFEN(name.back() != ' ' && name.back() != '.', "a file name ends with neither blank nor dot");
  }
  FUZZ_PRUEFEN(mv::fall::DateinameBereinigen(name) == name, "cleaning a clean name changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  mv::fuzz::Zerleger z(daten, groesse);
  const unsigned char wahl = z.byte();
  mv::fall::Berechnungsfall fall;
  fall.ANName = z.naechstes();
  fall.ANVorname = z.naechstes();
  fall.KundeGeburtsdatum = z.naechstes();
  fall.SpeichDatum = z.naechstes();

  pruefeDateiname(mv::fall::DateinameBereinigen(mv::fuzz::alsText(daten, groesse)));
  const std::string vorschlag = mv::fall::DateinamenVorschlag(fall, wahl & 1, (wahl >> 1) & 1);
  pruefeDateiname(vorschlag);
  if ((wahl & 1) == 0) FUZZ_PRUEFEN(vorschlag.empty(), "without the setting no name is proposed");
  return 0;
}
