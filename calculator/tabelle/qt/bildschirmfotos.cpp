// Shows the wage-tax table window (monthly class table of 2026, the child-
// allowance table of class 1 with the surcharge on the tab "Werte", and the yearly table of
// 2003 with official steps), grabs each with the toolkit's own rendering and
// saves them as PNG files into the folder given: tabschau_klassen.png,
// tabschau_kinder.png, tabschau_2003.png. Exit code 0 when all were written.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "calculator/tabelle/qt/tab_schau_fenster.h"

namespace {

using namespace mv;

bool speichern(QWidget& fenster, const QDir& ordner, const char* name) {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QString pfad = ordner.filePath(QString::fromLatin1(name));
  if (!fenster.grab().save(pfad, "PNG")) {
    std::fprintf(stderr, "tabschau_screenshot: %s not written\n", qPrintable(pfad));
    return false;
  }
  return true;
}

engine::Lohn Motor(int jahrescode) {
  engine::Lohn lohn;
  lohn.fall().Jahrescode = jahrescode;
  lohn.fall().RechenMonat = 6;
  lohn.Gesamtberechnung();
  return lohn;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (argc < 2) {
    std::fprintf(stderr, "usage: tabschau_screenshot FOLDER\n");
    return 2;
  }
  const QDir ordner(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  {
    engine::Lohn lohn = Motor(126);
    calc::TabSchau m(lohn, {});
    m.StartWertAendern("2500");
    m.Berechne();
    calc::TabSchauFenster f(m, {});
    f.resize(760, 700);
    f.show();
    ok = speichern(f, ordner, "tabschau_klassen.png") && ok;
  }
  {
    engine::Lohn lohn = Motor(126);
    calc::TabSchau m(lohn, {});
    m.ArtWaehlen(calc::kKindertabelle);
    m.KlasseWaehlen(0);
    m.AnzeigeWaehlen(calc::kAnzeigeSoli);
    m.StartWertAendern("6500");
    m.SprungAendern("100");
    m.Berechne();
    calc::TabSchauFenster f(m, {});
    f.resize(760, 700);
    f.reiter().setCurrentIndex(1);
    f.show();
    ok = speichern(f, ordner, "tabschau_kinder.png") && ok;
  }
  {
    engine::Lohn lohn = Motor(103);
    calc::TabSchau m(lohn, {});
    m.ZeitraumWaehlen(1);
    calc::TabSchauFenster f(m, {});
    f.resize(760, 700);
    f.show();
    ok = speichern(f, ordner, "tabschau_2003.png") && ok;
  }
  return ok ? 0 : 1;
}
