// Runs the pension-provision comparisons (gross and net), the staggered
// calculation, the wage raises, both working-time-account comparisons, the
// gross history and the contribution overview for a sample case of 2026 (class 1,
// Nordrhein-Westfalen, 3000 a month) on a real engine and grabs each result
// window into the folder given (for review under xvfb-run or offscreen).
// Exit code 0 when every picture was written.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>

#include "calculator/comparisons/qt/varianten_fenster.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "engine/lohn_formular.h"

int main(int argc, char** argv) {
  using namespace mv;
  using namespace mv::rechner;
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "Aufruf: %s <Ordner>\n", argv[0]);
    return 2;
  }
  const QString ordner = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(ordner);

  test::Rechnerfall fall;
  Vergleichsspalten spalten;
  VariantenRahmen rahmen(fall.form, fall.dialoge, spalten);
  bool ok = true;
  QString name;
  rahmen.gezeigt = [&](QDialog& d) {
    d.show();
    ok = QTest::qWaitForWindowExposed(&d) && ok;
    ok = d.grab().save(ordner + "/" + name + ".png") && ok;
    d.accept();
  };
  name = "altersvorsorge";
  fall.dialoge.inputs = {"200"};
  ok = AltersvorsorgeAusfuehren(rahmen) && ok;
  name = "altersvorsorge_netto";
  fall.dialoge.inputs = {"100"};
  ok = NettoAltersvorsorgeAusfuehren(rahmen) && ok;
  name = "laz_gesamt";
  fall.dialoge.inputs = {"300"};
  ok = LAZGesamtAusfuehren(rahmen) && ok;
  name = "staffel";
  ok = StaffelAusfuehren(rahmen) && ok;
  name = "lohnerhoehungen";
  fall.dialoge.inputs = {"200"};
  ok = LohnerhoehungenAusfuehren(rahmen) && ok;
  name = "laz_konto";
  fall.dialoge.inputs = {"200"};
  ok = LAZVergleichAusfuehren(rahmen) && ok;
  name = "statistik";
  fall.dialoge.inputs = {"2000"};
  fall.dialoge.answers = {MessageAnswer::Yes};
  ok = HistorieAusfuehren(rahmen) && ok;
  name = "beitragsuebersicht";
  fall.f().EinmalzahlungMonat = 1500;
  fall.form.JetztBerechnen();
  ok = AbgabenUebersichtAusfuehren(rahmen, engine::kRechteMaustaste) && ok;
  return ok ? 0 : 1;
}
