// Pictures of every tab of the benefit-module window with a case that has
// something in each, for review (offscreen or under xvfb-run): the case is
// typed into the main window and handed over by its button, as on the main
// road. Writes cafe-bav.png, cafe-bausteine.png, cafe-sonstiges.png,
// cafe-bkv.png and cafe-verpflegung.png into the folder given; exit code 0
// when all were written.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

#include "fallablauf/fenster_zugaenge.h"
#include "fallablauf/tests/beispiel_uebergabe.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/tests/start_umgebung.h"
#include "mainwindow/uebergabe.h"
#include "modules/qt/cafe_fenster.h"
#include "modules/tests/cafe_umgebung.h"

namespace {

using namespace mv;
using namespace mv::modules;

// Pumps the event queue five times so layout and paint work for a tab that was just switched
// reaches the widget before grab() takes the picture. On a failed save it prints the full path and
// returns false, which main folds into its exit code.
bool speichern(QWidget& fenster, const QDir& ordner, const char* name) {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const QString pfad = ordner.filePath(QString::fromLatin1(name));
  if (!fenster.grab().save(pfad, "PNG")) {
    std::fprintf(stderr, "cafe_screenshot: %s not written\n", qPrintable(pfad));
    return false;
  }
  return true;
}

}  // namespace

// Exit code 2 when the run cannot be set up: no folder argument, a folder that cannot be made, a
// start that fails, a main window that never appears, or no hand-over button. Exit code 1 when at
// least one picture was not written, and 0 otherwise.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: cafe_screenshot FOLDER\n");
    return 2;
  }
  const QDir ordner(QString::fromLocal8Bit(argv[1]));
  // mkpath also makes missing parent folders and succeeds when the folder already exists.
  if (!QDir().mkpath(ordner.path())) {
    std::fprintf(stderr, "cafe_screenshot: folder %s cannot be made\n", argv[1]);
    return 2;
  }

  mainwindow::testhilfe::Startumgebung s;
  if (!s.starten()) {
    std::fprintf(stderr, "cafe_screenshot: the program did not start\n");
    return 2;
  }
  fall::BausteinZustand b;
  testhilfe::ProtokollRechner rechner;
  testhilfe::ProtokollUmgebung umgebung;
  auto& v = s.v();
  qtview::VerdienstFenster hauptfenster(v);
  fallablauf::VerdienstHauptfenster hauptfensterZugang(v);
  Cafe cafe(s.z, b, s.fakes.ports(), umgebung, rechner, CafeOrte{}, &hauptfensterZugang);
  fallablauf::CafeBausteinfenster zugang(cafe);
  // Binds the main window's hand-over to the benefit-module window's access, so that the click on
  // Command1[1] further down opens `cafe` with the case.
  mainwindow::UebergabeBinden(v, zugang);
  qtview::CafeFenster fenster(cafe);
  hauptfenster.show();
  if (!QTest::qWaitForWindowExposed(&hauptfenster)) {
    std::fprintf(stderr, "cafe_screenshot: the main window never appeared\n");
    return 2;
  }

  mv::testing::BeispielEintragen(v, s.z.fall);
  // widgetFuer maps the model's control to its real widget. The cast gives null when that widget
  // is not a button, and the tool then ends with 2 without a message.
  auto* knopf = qobject_cast<QAbstractButton*>(hauptfenster.widgetFuer(v.Command1[1]));
  if (knopf == nullptr) return 2;
  QTest::mouseClick(knopf, Qt::LeftButton);

  // After the hand-over every tab is given entries, so that none of the pictures shows an empty
  // page.
  s.z.einstellungen.WarenZus = 1;
  cafe.Combo3.setListIndex(0);
  cafe.WandlungChk.setValue(1);
  cafe.Text3.setText("200");
  cafe.AGZuschChk.setValue(1);
  cafe.AGzupro.setText("20");
  cafe.WarenCmb.setText("50");
  cafe.EssScheck.Haken.setValue(1);
  cafe.EntfKM.setText("21");
  cafe.KTGLeistANTxT.Haken.setValue(1);
  cafe.GesamtSichKTxT.setText("30");
  cafe.AGAbsichTxT.setText("20");
  cafe.BKVTarifCmb.setListIndex(1);
  cafe.TarifSetzenCmd.click();
  cafe.BKVTarifTxT.Haken.setValue(1);
  // Runs the model's activation step with all entries in place before any picture is taken.
  cafe.Form_Activate();
  // A fixed size makes the pictures come out at the same size on every run.
  fenster.resize(900, 720);

  bool alle = true;
  const char* namen[] = {"cafe-bav.png", "cafe-bausteine.png", "cafe-sonstiges.png", "cafe-bkv.png"};
  for (int i = 0; i < 4; ++i) {
    fenster.reiter()->setCurrentIndex(i);
    // speichern is called before `&& alle`, so every picture is still attempted after an earlier
    // one failed.
    alle = speichern(fenster, ordner, namen[i]) && alle;
  }
  fenster.reiter()->setCurrentIndex(1);
  // The fifth picture is the second inner tab inside the outer tab at index 1.
  fenster.innereReiter()->setCurrentIndex(1);
  alle = speichern(fenster, ordner, "cafe-verpflegung.png") && alle;
  // Messages the fake dialogs collected while the case was filled in are printed beside the
  // pictures. They do not change the exit code.
  for (const auto& m : s.fakes.dialogs.messages) std::fprintf(stderr, "cafe_screenshot: %s\n", m.text.c_str());
  return alle ? 0 : 1;
}
