// Shows the settings window over a sample settings file with a logo and
// saves a picture of each of its six tabs into the folder given:
// 0-vorgaben.png ... 5-ausnahmen.png (for review offscreen or under
// xvfb-run). The settings live in a temporary folder. Exit code 0 when all
// were written.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "settings/qt/bildleser_qt.h"
#include "settings/qt/vvl_einst_fenster.h"
#include "settings/tests/vvl_umgebung.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (argc < 2) {
    std::fprintf(stderr, "usage: settings_screenshot FOLDER\n");
    return 2;
  }
  const QDir ordner(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(ordner.path())) return 1;

  mv::settings::testing::VVLUmgebung u;
  // A logo three times as wide as high.
  QImage logo(600, 200, QImage::Format_RGB32);
  logo.fill(QColor(20, 60, 120));
  {
    QPainter p(&logo);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 64, QFont::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("MUSTER"));
  }
  const std::string logoPfad = (u.t / "logo.jpg").string();
  logo.save(QString::fromStdString(logoPfad), "JPG");
  u.datei("[Check]\nFirmenangabe=Muster Beratung GmbH, Köln\nÜberschrift=Entgeltoptimierung\nAGZuEssen=3,07\n"
          "UniSexMann=60\nKiBetreuZus=1\nHandyZus=1\nKleinspezial=1\n[VVL]\nLogo=" + logoPfad + "\n");
  u.starten();
  u.z.einstellungen.VersAusglText = mv::settings::VersAusglVorgabetext();
  mv::qtview::QtBildleser bilder;
  mv::settings::VVLEinst modell(u.z, u.ports.ports(), bilder, u.orte);
  modell.Laden();
  modell.Hinweis("Command5");
  mv::qtview::VVLEinstFenster fenster(modell, "ZQ Merovant");
  fenster.show();
  const char* namen[] = {"0-vorgaben.png", "1-druck.png", "2-versorgungsausgleich.png",
                         "3-ag-an.png",    "4-logo.png",  "5-ausnahmen.png"};
  bool alle = true;
  for (int i = 0; i < 6; ++i) {
    fenster.registerkarten()->setCurrentIndex(i);
    for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
    const QString pfad = ordner.filePath(QString::fromLatin1(namen[i]));
    if (!fenster.grab().save(pfad, "PNG")) {
      std::fprintf(stderr, "settings_screenshot: %s not written\n", qPrintable(pfad));
      alle = false;
    }
  }
  return alle ? 0 : 1;
}
