// The settings file: any bytes are read without harm; the program's reads
// (cut to a buffer, default for a missing key) give the start of the value;
// a file the program writes back reads as it did; setting one key changes only that key's line
// and reads back as set, and a refused set leaves the file as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/pruefen.h"
#include "platform/cp1252.h"
#include "platform/profile_file.h"

namespace {

using mv::IniFile;

std::vector<std::string> zeilen(const std::string& bytes) {
  std::vector<std::string> z;
  std::size_t anfang = 0;
  for (std::size_t ende; (ende = bytes.find("\r\n", anfang)) != std::string::npos; anfang = ende + 2) {
    z.push_back(bytes.substr(anfang, ende - anfang));
  }
  FUZZ_PRUEFEN(anfang == bytes.size(), "the written file ends with a whole line");
  return z;
}

bool speicherbar(const std::string& utf8) { return mv::cp1252::fromUtf8(utf8).has_value(); }

// The file is written in Windows-1252. Text whose bytes in that code page
// happen to be valid UTF-8 ("Ã¤" is C3 A4, the UTF-8 "ä"), or begin with the
// byte-order mark's bytes, is taken as UTF-8 when read again: the reading
// cannot tell such a file from a UTF-8 edit, and no settings text of the
// program looks like that. Those files are left out of the comparison.
bool wirdAlsUtf8Gelesen(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return true;
  const bool nichtAscii =
      std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return nichtAscii && mv::cp1252::isValidUtf8(bytes);
}

// Only the entries the code page holds whole read back the same after writing.
void pruefeNeuGelesen(const IniFile& vorher, const std::string& geschrieben) {
  if (wirdAlsUtf8Gelesen(geschrieben)) return;
  const IniFile nachher = IniFile::fromBytes(geschrieben);
  const auto namen = vorher.sectionNames();
  FUZZ_PRUEFEN(namen.size() == nachher.sectionNames().size(), "a written file keeps its sections");
  std::size_t geprueft = 0;
  for (const auto& abschnitt : namen) {
    if (++geprueft > 64) break;
    if (!speicherbar(abschnitt)) continue;
    for (const auto& [schluessel, wert] : vorher.sectionEntries(abschnitt)) {
      if (!speicherbar(schluessel) || !speicherbar(wert)) continue;
      const auto neu = nachher.value(abschnitt, schluessel);
      FUZZ_PRUEFEN(neu.has_value(), "a key of the file is still there after writing");
      FUZZ_PRUEFEN(*neu == *vorher.value(abschnitt, schluessel), "a value reads back the same after writing");
    }
  }
}

// The reads the program makes: a key's value cut to the caller's buffer
// (one character less than its size), the default for a missing key cut the
// same way, and never more than the whole value.
void pruefeLesen(const IniFile& datei, std::uint32_t streu) {
  std::size_t geprueft = 0;
  for (const auto& abschnitt : datei.sectionNames()) {
    if (++geprueft > 16) break;
    for (const auto& [schluessel, wert] : datei.sectionEntries(abschnitt)) {
      const auto ganz = datei.value(abschnitt, schluessel);
      FUZZ_PRUEFEN(ganz.has_value(), "a listed key can be read");
      const std::size_t puffer = streu % 300;
      const std::string gelesen = datei.read(abschnitt, schluessel, "Vorgabe", mv::BufferSize{puffer});
      FUZZ_PRUEFEN(puffer > 0 || gelesen.empty(), "a buffer of size 0 takes nothing");
      FUZZ_PRUEFEN(ganz->starts_with(gelesen), "a cut value is the start of the whole value");
      FUZZ_PRUEFEN(datei.read(abschnitt, schluessel, "", mv::MaxChars{ganz->size()}) == *ganz,
                   "a buffer as long as the value takes all of it");
      streu = streu * 1103515245u + 12345u;
    }
    FUZZ_PRUEFEN(datei.read(abschnitt, "fehlt=nie", "Vorgabe text", mv::MaxChars{7}) == "Vorgabe",
                 "a missing key gives the default, cut to the buffer");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // Every line costs several allocations, and thousands of them under the
  // sanitizers made a run take tens of milliseconds: the reader's cases all
  // show within a few kilobytes (the line limit is the tests' part).
  if (groesse > 4096) return 0;
  const std::string_view text = mv::fuzz::alsText(daten, groesse);
  IniFile datei = IniFile::fromBytes(text);
  if (!datei.loadError().empty()) return 0;  // refused as a whole: every key gives its default

  // The key to set follows from the input, so that the fuzzer reaches every case:
  // an existing key, a new key in an existing section, a new section.
  std::uint32_t streu = 2166136261u;
  for (std::size_t i = 0; i < groesse; ++i) streu = (streu ^ daten[i]) * 16777619u;

  const std::string vorherBytes = datei.toBytes();
  const std::vector<std::string> vorherZeilen = zeilen(vorherBytes);
  pruefeNeuGelesen(datei, vorherBytes);
  pruefeLesen(datei, streu);
  const auto abschnitte = datei.sectionNames();
  std::string abschnitt = "Fuzz Neu";
  std::string schluessel = "Schluessel" + std::to_string(streu % 7);
  if (!abschnitte.empty() && streu % 3 != 2) {
    abschnitt = abschnitte[(streu >> 4) % abschnitte.size()];
    const auto eintraege = datei.sectionEntries(abschnitt);
    if (!eintraege.empty() && streu % 3 == 0) schluessel = eintraege[(streu >> 12) % eintraege.size()].first;
  }
  const std::string wert = "Wert " + std::to_string(streu) + ", a=b; c";

  const auto ergebnis = datei.set(abschnitt, schluessel, wert);
  const std::string nachherBytes = datei.toBytes();
  if (!ergebnis.ok) {
    FUZZ_PRUEFEN(nachherBytes == vorherBytes, "a refused set leaves the file as it was");
    return 0;
  }
  FUZZ_PRUEFEN(datei.value(abschnitt, schluessel) == wert, "a set key reads back as set");

  // Only the key's line changes, or one line is added, or a section at the end.
  const std::vector<std::string> nachherZeilen = zeilen(nachherBytes);
  if (nachherZeilen.size() == vorherZeilen.size()) {
    std::size_t anders = 0;
    for (std::size_t i = 0; i < vorherZeilen.size(); ++i) anders += vorherZeilen[i] != nachherZeilen[i];
    FUZZ_PRUEFEN(anders <= 1, "setting a key changes at most its own line");
  } else if (nachherZeilen.size() == vorherZeilen.size() + 1) {
    std::size_t i = 0;
    while (i < vorherZeilen.size() && vorherZeilen[i] == nachherZeilen[i]) ++i;
    for (std::size_t j = i; j < vorherZeilen.size(); ++j) {
      FUZZ_PRUEFEN(vorherZeilen[j] == nachherZeilen[j + 1], "a new key adds one line and moves no other");
    }
  } else {
    FUZZ_PRUEFEN(nachherZeilen.size() > vorherZeilen.size(), "setting a key removes no line");
    for (std::size_t i = 0; i < vorherZeilen.size(); ++i) {
      FUZZ_PRUEFEN(vorherZeilen[i] == nachherZeilen[i], "a new section is appended after every old line");
    }
  }

  if (!wirdAlsUtf8Gelesen(nachherBytes)) {
    FUZZ_PRUEFEN(IniFile::fromBytes(nachherBytes).value(abschnitt, schluessel) == wert,
                 "a set key reads back from the written file");
  }
  pruefeNeuGelesen(datei, nachherBytes);
  return 0;
}
