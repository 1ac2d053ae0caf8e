#pragma once
// What the main window's two imports (income profile, employee file) share
// under the fuzzer: a program run with a case entered by hand, the file put
// where the dialog answers, and the property that a refused file leaves the
// case of both windows and the changed flag as they were, with one message.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fall/berechnungsfall.h"
#include "fallablauf/tests/ablauf_umgebung.h"
#include "fuzz/pruefen.h"

namespace mv::fuzz {

using fallablauf::testhilfe::Ablaufumgebung;

struct Importstand {
  fall::Berechnungsfall fall;
  std::string brutto;
  int datenGeaendert = 0;
  friend bool operator==(const Importstand&, const Importstand&) = default;
};

inline Importstand importstand(Ablaufumgebung& u) {
  return {u.ablauf->Erfassen(), u.v().BruVer.text(), u.z().programm.DatenGeaendert};
}

// A program run with a case entered by hand ("2500", "Vorher"), plus what
// `einrichten` adds. A run is kept while files are refused (which changes
// nothing, as each input checks) and started afresh after a file was taken:
// starting a program takes longer than most files.
inline Ablaufumgebung& programmlauf(bool neu, const std::function<void(Ablaufumgebung&)>& einrichten = {}) {
  static std::unique_ptr<Ablaufumgebung> u;
  if (neu || !u) {
    u.reset();
    u = std::make_unique<Ablaufumgebung>();
    u->v().BruVer.setText("2500");
    u->v().KundenName.setText("Vorher");
    if (einrichten) einrichten(*u);
  }
  return *u;
}

// `importieren` runs the menu command; `endung` names the file.
inline int importPruefen(const std::uint8_t* daten, std::size_t groesse, const char* endung,
                         const std::function<bool(Ablaufumgebung&)>& importieren) {
  static bool importiert = false;
  Ablaufumgebung& u = programmlauf(importiert);
  importiert = false;
  const Importstand vorher = importstand(u);
  u.vergessen();
  const auto pfad = u.ordner() / (std::string("fuzz.") + endung);
  mv::testing::writeBytes(pfad, alsText(daten, groesse));
  u.dialogAntwort(pfad);
  if (!importieren(u)) {
    FUZZ_PRUEFEN(u.meldungen().size() == 1, "a refused file is named in one message");
    FUZZ_PRUEFEN(importstand(u) == vorher, "a refused file changes nothing");
    return 0;
  }
  importiert = true;
  return 0;
}

}  // namespace mv::fuzz
