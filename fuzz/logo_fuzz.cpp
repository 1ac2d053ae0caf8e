// Logo pictures: the settings window's picture check and the printouts'
// logo loader read any bytes without harm and within their limits; a
// picture either is refused with a reason or comes back no larger than the
// limit allows.
#include <QCoreApplication>
#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/pruefen.h"
#include "platform/tests/temp_folder.h"
#include "printouts/qt/seite_malen.h"
#include "settings/qt/bildleser_qt.h"

namespace {

struct Umgebung {
  mv::testing::TempFolder ordner;
  std::unique_ptr<QCoreApplication> app;
  Umgebung() {
    static int argc = 1;
    static char name[] = "logo_fuzz";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
};

Umgebung& umgebung() {
  static Umgebung u;
  return u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& u = umgebung();
  const auto pfad = u.ordner / "logo.jpg";
  mv::testing::writeBytes(pfad, mv::fuzz::alsText(daten, groesse));

  mv::qtview::QtBildleser leser;
  if (const auto g = leser.groesse(pfad.string())) {
    FUZZ_PRUEFEN(g->breite > 0 && g->hoehe > 0, "an accepted picture has a size");
    FUZZ_PRUEFEN(g->breite <= 10000 && g->hoehe <= 10000, "an accepted picture keeps the size limit");
  }
  // The print reads the same file with its own limit (as the logo chosen
  // earlier may have been replaced since).
  QImageReader::setAllocationLimit(128);
  std::string grund;
  if (const auto bild = mv::printouts::LogoLaden(pfad.string(), grund)) {
    FUZZ_PRUEFEN(bild->width() <= mv::printouts::kLogoHoechstPixel && bild->height() <= mv::printouts::kLogoHoechstPixel,
                 "a printed logo keeps the size limit");
  } else {
    FUZZ_PRUEFEN(!grund.empty(), "a refused logo says why");
  }
  return 0;
}
