// Shows the results window with the hand-made case, grabs it in the employee
// view, in the employer view and with the net-effect chart, and ends.
// Usage: results_fensterbild <prefix>  ->  <prefix>-an.png, -ag.png, -effekt.png
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <cstdio>

#include "results/qt/ergebnis_fenster.h"
#include "results/tests/ergebnis_beispiel.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: %s <Dateianfang>\n", argv[0]);
    return 2;
  }
  const QString anfang = QString::fromLocal8Bit(argv[1]);
  mv::results::testing::ErgebnisPruefstand stand;
  stand.fall.zustand.fall.SonstigeBeAbzuege = mv::Currency::fromWhole(-20);
  stand.fall.uebergabe.ErgebnisVorher[17] = mv::results::testing::Zeile(-2000);
  stand.fall.uebergabe.ErgebnisNachher[17] = mv::results::testing::Zeile(-2000);
  mv::results::ErgebnisFenster fenster(*stand.form);
  stand.laden();
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster, 5000)) return 3;
  QTest::qWait(100);
  bool gut = fenster.grab().save(anfang + QStringLiteral("-an.png"));
  stand.form->Command1[3].click();
  QTest::qWait(100);
  gut = fenster.grab().save(anfang + QStringLiteral("-ag.png")) && gut;
  stand.form->Command1[3].click();
  stand.form->SSOption1.select(2);
  QTest::qWait(100);
  gut = fenster.grab().save(anfang + QStringLiteral("-effekt.png")) && gut;
  return gut ? 0 : 1;
}
