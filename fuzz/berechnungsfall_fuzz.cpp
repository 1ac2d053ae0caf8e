// The case file: any bytes are either refused as a whole with a German
// message, or read into a case that the writer stores, the reader takes back
// and the writer stores again as the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fall/berechnungsfall.h"
#include "fuzz/pruefen.h"

using namespace mv::fall;

namespace {

constexpr std::string_view kVersion = "1.0.001";

void pruefeErgebnis(const FallGelesen& g) {
  if (g.gelesen()) {
    FUZZ_PRUEFEN(g.fall.has_value() && g.meldung.empty(), "a read case comes without a message");
    FUZZ_PRUEFEN(g.saetze >= kFallMindestSaetze && g.saetze <= kFallSaetze, "a read case has 12 to 14 records");
  } else {
    FUZZ_PRUEFEN(!g.fall.has_value(), "a refused file gives no part of a case");
    FUZZ_PRUEFEN(!g.meldung.empty(), "a refused file is named in a message");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Berechnungsfall bisher;
  const FallLeseumfeld umfeld;
  const FallGelesen erst = BerechnungsfallAusText(mv::fuzz::alsText(daten, groesse), "fuzz.kvr", bisher, umfeld);
  pruefeErgebnis(erst);
  if (!erst.gelesen()) return 0;

  // A case is read only from whole records of the format's lengths: an item
  // too many or too few would shift every later value into the wrong variable.
  const auto zeilen = SatzzeilenLesen(mv::fuzz::alsText(daten, groesse), kFallSaetze);
  FUZZ_PRUEFEN(zeilen.size() >= static_cast<std::size_t>(erst.saetze), "a read case has its records in the file");
  for (int i = 0; i < erst.saetze; ++i) {
    const auto& zeile = zeilen[static_cast<std::size_t>(i)];
    FUZZ_PRUEFEN(zeile.abgeschlossen, "a read case has no record cut off");
    FUZZ_PRUEFEN(zeile.anzahl == static_cast<std::size_t>(kFallSatzlaengen[static_cast<std::size_t>(i)]),
                 "every record of a read case holds the items of its line");
  }

  // Texts that came from the file are in its code page, so the writer keeps them whole.
  FUZZ_PRUEFEN(NichtSpeicherbareTexte(*erst.fall).empty(), "every text read can be written back");
  // After loading, the program's variables hold the case read; the next
  // loading starts from them (the settings a case carries come from there).
  const std::string geschrieben = BerechnungsfallText(*erst.fall, kVersion);
  const FallGelesen zweit = BerechnungsfallAusText(geschrieben, "fuzz.kvr", *erst.fall, umfeld);
  pruefeErgebnis(zweit);
  FUZZ_PRUEFEN(zweit.gelesen(), "a case the writer stored reads back");
  FUZZ_PRUEFEN(zweit.saetze == kFallSaetze, "the writer stores every record");
  FUZZ_PRUEFEN(BerechnungsfallText(*zweit.fall, kVersion) == geschrieben,
               "write, read and write again gives the same bytes");
  return 0;
}
