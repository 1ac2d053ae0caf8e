// The load command on fake ports: a file the loading refuses leaves the
// program exactly as it was (the whole case of both windows, caption, file
// name, folder memory, the changed flag, the benefit-module window unloaded)
// and says why in one message; a file it takes leaves a case counted as
// unchanged under the file's name.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fall/berechnungsfall.h"
#include "fallablauf/tests/ablauf_umgebung.h"
#include "fuzz/import_pruefen.h"
#include "fuzz/pruefen.h"

namespace {

struct Zustand {
  mv::fall::Berechnungsfall fall;
  std::string titel, dateiName, fensterDateiText, dateiPfad, werteordner, brutto;
  int datenGeaendert = 0;
  bool cafeGeladen = false;
  friend bool operator==(const Zustand&, const Zustand&) = default;
};

Zustand zustand(mv::fallablauf::testhilfe::Ablaufumgebung& u) {
  return {u.ablauf->Erfassen(),         u.v().Form.caption(),
          u.z().programm.FallDateiName, u.z().programm.FensterDateiText,
          u.n.DateiPfad,                u.z().einstellungen.Werteordner,
          u.v().BruVer.text(),          u.z().programm.DatenGeaendert,
          u.c().geladen()};
}

using mv::fallablauf::testhilfe::Ablaufumgebung;

// A case entered by hand and not yet saved: what a refused file must not touch.
Ablaufumgebung& programm(bool neu) {
  return mv::fuzz::programmlauf(neu, [](Ablaufumgebung& u) {
    u.n.ANOrt = "Leipzig";
    u.z().programm.DatenGeaendert = 1;
  });
}

bool geladen = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Ablaufumgebung& u = programm(geladen);
  geladen = false;
  const Zustand vorher = zustand(u);
  u.vergessen();

  const auto pfad = u.ordner() / "fuzz.kvr";
  mv::testing::writeBytes(pfad, mv::fuzz::alsText(daten, groesse));
  u.dialogAntwort(pfad);
  if (!u.ablauf->Laden()) {
    FUZZ_PRUEFEN(u.meldungen().size() == 1, "a refused file is named in one message");
    FUZZ_PRUEFEN(zustand(u) == vorher, "a refused file changes nothing");
    return 0;
  }
  geladen = true;
  FUZZ_PRUEFEN(u.z().programm.DatenGeaendert == 0, "a loaded case counts as unchanged");
  FUZZ_PRUEFEN(u.z().programm.FallDateiName == "fuzz.kvr", "a loaded case is known by its file's name");
  return 0;
}
