// The calculator's file menu on an income profile: Open reads any bytes
// without harm (a refused file says why); an opened profile saved, opened
// again and saved again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/profil_datei.h"
#include "engine/tests/start_fall.h"
#include "fuzz/pruefen.h"

namespace {

// Starting the engine takes longer than a file; one run serves every input.
mv::engine::test::StartFall& lauf() {
  static std::unique_ptr<mv::engine::test::StartFall> s;
  if (!s) {
    s = std::make_unique<mv::engine::test::StartFall>();
    s->starten();
  }
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  mv::engine::test::StartFall& s = lauf();
  mv::engine::RechnerKontext& k = s.host->rechnerKontext();
  s.fakes.dialogs.messages.clear();
  s.fakes.dialogs.transcript.clear();
  const auto quelle = s.wurzel / "quelle.ein";
  mv::testing::writeBytes(quelle, mv::fuzz::alsText(daten, groesse));
  const mv::engine::ProfilBefehlErgebnis offen = mv::engine::ProfilOeffnen(k, quelle.string());
  if (!offen.ok) {
    FUZZ_PRUEFEN(!offen.meldung.empty(), "a refused profile says why");
    return 0;
  }
  // Texts read from the file's code page can always be stored again; a
  // question about lost characters would be a fault, and is answered "Nein".
  const auto erste = s.wurzel / "erste.ein";
  const auto zweite = s.wurzel / "zweite.ein";
  FUZZ_PRUEFEN(mv::engine::ProfilSpeichern(k, erste.string()).ok, "an opened profile can be saved");
  FUZZ_PRUEFEN(mv::engine::ProfilOeffnen(k, erste.string()).ok, "a saved profile opens");
  FUZZ_PRUEFEN(mv::engine::ProfilSpeichern(k, zweite.string()).ok, "a reopened profile can be saved");
  FUZZ_PRUEFEN(mv::testing::readBytes(erste) == mv::testing::readBytes(zweite),
               "save, open, save gives the same bytes");
  return 0;
}
