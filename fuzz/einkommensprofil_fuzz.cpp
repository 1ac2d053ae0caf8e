// The income profile, every layout: any bytes are either refused as a whole
// with a German message, or read into a profile that the writer stores in the
// current layout, the reader takes back and the writer stores again as the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fall/einkommensprofil.h"
#include "fuzz/pruefen.h"

using namespace mv::fall;

namespace {

void pruefeErgebnis(const ProfilGelesen& g) {
  if (g.gelesen()) {
    FUZZ_PRUEFEN(g.profil.has_value() && g.meldung.empty(), "a read profile comes without a message");
  } else {
    FUZZ_PRUEFEN(!g.profil.has_value(), "a refused file gives no part of a profile");
    FUZZ_PRUEFEN(!g.meldung.empty(), "a refused file is named in a message");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const Einkommensprofil basis;
  const ProfilGelesen erst = ProfilAusText(mv::fuzz::alsText(daten, groesse), "fuzz.ein", basis);
  pruefeErgebnis(erst);
  if (!erst.gelesen()) return 0;

  // A profile is read from record 1 of 59 to 99 fields, alone or with a
  // record 2 of at most 31 behind 99; field 60 holds its year or none.
  const auto zeilen = SatzzeilenLesen(mv::fuzz::alsText(daten, groesse), 2);
  FUZZ_PRUEFEN(!zeilen.empty() && zeilen[0].abgeschlossen, "a read profile has a whole first record");
  FUZZ_PRUEFEN(zeilen[0].anzahl >= 59 && zeilen[0].anzahl <= kProfilFelderSatz1, "record 1 has 59 to 99 fields");
  if (zeilen.size() == 2)
    FUZZ_PRUEFEN(zeilen[1].abgeschlossen && zeilen[0].anzahl == kProfilFelderSatz1 &&
                     zeilen[1].anzahl <= kProfilFelderSatz2,
                 "a record 2 is whole, of at most 31 fields, behind a record 1 of 99");
  FUZZ_PRUEFEN(erst.vollstaendig == (zeilen.size() == 2 && zeilen[0].anzahl == kProfilFelderSatz1 &&
                                     zeilen[1].anzahl == kProfilFelderSatz2),
               "only 99 and 31 fields make a whole profile");
  switch (erst.layout) {
    case ProfilLayout::Aktuell: break;
    case ProfilLayout::Alt89: FUZZ_PRUEFEN(zeilen[0].anzahl == 89, "an old layout of 89 fields has 89"); break;
    case ProfilLayout::Alt80: FUZZ_PRUEFEN(zeilen[0].anzahl == 80, "an old layout of 80 fields has 80"); break;
    case ProfilLayout::Alt59:
      FUZZ_PRUEFEN(zeilen[0].anzahl < 80 && erst.profil->Jahrescode == 0, "the profile of 1998 has no year");
      break;
  }

  // What the imports and the engine's start-up ask of a profile must not fail on one that was read.
  (void)ProfilImportAblehnung(*erst.profil);
  (void)ProfilBasisentgelt(*erst.profil);
  (void)ProfilFreibetragMonat(*erst.profil);
  bool vor2009 = false;
  (void)ProfilJahrIndex(*erst.profil, vor2009);
  (void)ProfilKinderIndex(*erst.profil);

  const std::string geschrieben = ProfilText(*erst.profil);
  const ProfilGelesen zweit = ProfilAusText(geschrieben, "fuzz.ein", basis);
  pruefeErgebnis(zweit);
  FUZZ_PRUEFEN(zweit.gelesen(), "a profile the writer stored reads back");
  FUZZ_PRUEFEN(zweit.layout == ProfilLayout::Aktuell, "the writer stores the current layout");
  FUZZ_PRUEFEN(ProfilText(*zweit.profil) == geschrieben, "write, read and write again gives the same bytes");
  return 0;
}
