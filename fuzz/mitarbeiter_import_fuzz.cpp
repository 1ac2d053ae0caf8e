// The main window's employee import ("Import &Mitarbeiter-Datei") on fake
// ports: a file it refuses changes nothing and is named in one message.
#include "fuzz/import_pruefen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  return mv::fuzz::importPruefen(daten, groesse, "nla",
                                 [](mv::fuzz::Ablaufumgebung& u) { return u.ablauf->MitarbeiterImportieren(); });
}
