// Runs the before/after comparison for a sample case of 2026 (class 1,
// Nordrhein-Westfalen, 3000 a month, 250 into a Pensionskasse) on a real
// engine, shows `Vornach2`, grabs it in the employee and the employer view
// with the toolkit's own rendering and prints its page into a PDF, all into
// the folder given (for review under xvfb-run or the offscreen platform).
// Exit code 0 when everything was written.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPrinter>
#include <QTest>
#include <cstdio>

#include "calculator/comparisons/qt/vergleich_aufrufe.h"
#include "calculator/comparisons/qt/vornach2_dialog.h"
#include "calculator/comparisons/tests/rechner_fall.h"
#include "platform/fake_ports.h"
#include "printouts/qt/nachweis_drucker.h"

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

  test::Fallangaben angaben;
  angaben.monat = 3;
  test::Rechnerfall fall(angaben);
  fall.f().VWLGesamt = 40;
  fall.f().VWLArbeitgeberAnteil = 26.59f;
  fall.f().VWLEnthaltenWahl = 1;
  fall.form.JetztBerechnen();
  fall.dialoge.inputs = {"250"};
  Vergleichsspalten spalten;
  FakeClipboard ablage;
  FakeFileDialogs dateien;
  VergleichsRahmen rahmen(fall.form, fall.dialoge, ablage, dateien, spalten);
  rahmen.VergleichMerken = 1;
  rahmen.VergleichName = "Erika Muster";
  bool ok = true;
  rahmen.gezeigt = [&](Vornach2Dialog& d) {
    Vornach2& m = d.modell();
    m.Combo1.setListIndex(2);
    d.show();
    ok = QTest::qWaitForWindowExposed(&d) && ok;
    ok = d.grab().save(ordner + "/vornach2_arbeitnehmer.png") && ok;
    m.AGANschalt.click();
    QApplication::processEvents();
    ok = d.grab().save(ordner + "/vornach2_arbeitgeber.png") && ok;
    m.AGANschalt.click();
    QPrinter drucker(QPrinter::HighResolution);
    printouts::PdfEinrichten(drucker, (ordner + "/vornach2_seite.pdf").toStdString());
    ok = VergleichDrucken(m, {}, drucker).empty() && ok;
    m.Befehl1[0].click();
  };
  ok = VorherNachherAltersvorsorge(rahmen) && ok;
  return ok ? 0 : 1;
}
