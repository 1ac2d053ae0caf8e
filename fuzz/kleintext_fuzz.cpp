// The small-print files ("klein.txt", "klein2.txt"): any bytes are read
// without harm; a text read and written again reads back the same, line
// breaks and double quotes included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fall/einstellungen.h"
#include "fall/einstellungen_schreiben.h"
#include "fuzz/pruefen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string text = mv::fall::KleintextAusBytes(mv::fuzz::alsText(daten, groesse));
  const std::string datei = mv::fall::KleintextDateiform(text);
  FUZZ_PRUEFEN(mv::fall::KleintextAusBytes(datei) == text, "a small print written reads back the same");
  // A text typed into the window (any UTF-8) survives as far as the code page holds it.
  const std::string getippt(mv::fuzz::alsText(daten, groesse));
  const std::string wieder = mv::fall::KleintextAusBytes(mv::fall::KleintextDateiform(getippt));
  FUZZ_PRUEFEN(mv::fall::KleintextAusBytes(mv::fall::KleintextDateiform(wieder)) == wieder,
               "writing a small print a second time changes nothing");
  return 0;
}
