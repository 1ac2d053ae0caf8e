/*
 * Starts the desktop program. The Qt application gets German texts, the screenshot option is taken
 * from the arguments, and the ports are built, with answerless dialogs in a screenshot run. A
 * `Programm` is then made over the program folder's standard places, and the pocket calculator
 * manager and the window environment are attached to it. Quitting is tied to the main window's
 * unload. Only after `starten` succeeds is the main window created, made the dialogs' parent and
 * shown, and in a screenshot run it is grabbed once visible.
 */
#include <QApplication>
#include <QTranslator>
#include <cstdio>
#include <filesystem>

#include "app/desktopstart.h"
#include "app/programm.h"
#include "app/programmordner.h"
#include "app/screenshot.h"
#include "mainwindow/engine_zugriff.h"
#include "fall/fall_zustand.h"
#include "mainwindow/programmstart.h"
#include "mainwindow/qt/info_dialog.h"
#include "mainwindow/qt/taschenrechner_fenster.h"
#include "mainwindow/qt/verdienst_fenster.h"
#include "mainwindow/verdienst.h"
#include "platform/qt/qt_ports.h"

namespace {

// The windows the main window opens.
class Fensterumgebung : public mv::mainwindow::VerdienstUmgebung {
 public:
  Fensterumgebung(mv::mainwindow::Verdienst& verdienst, mv::qtview::TaschenrechnerVerwaltung& rechner)
      : verdienst_(verdienst), rechner_(rechner) {}
  // The about box reports which window to show again: only code 1 makes the main window's form
  // visible, and other codes are ignored.
  void UeberZeigen() override {
    mv::qtview::InfoZeigen(
        verdienst_.programm(), verdienst_.ports(),
        [this](int fenster) {
          if (fenster == 1) verdienst_.Form.setVisible(true);
        },
        QApplication::activeWindow(), mv::qtview::VerdienstFenster::programmsymbol());
  }
  void TaschenrechnerZeigen() override { rechner_.Zeigen(); }

 private:
  mv::mainwindow::Verdienst& verdienst_;
  mv::qtview::TaschenrechnerVerwaltung& rechner_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("merovant"));

  QTranslator qtTexts;
  mv::app::DeutschEinstellen(qtTexts);

  QStringList arguments = QApplication::arguments();
  const std::optional<QString> screenshot = mv::app::takeScreenshotOption(arguments);

  // No dialog parent yet, because the main window exists only after `starten`; it is set as parent
  // just before it is shown.
  mv::QtPorts qtPorts(nullptr, QString::fromUtf8(mv::mainwindow::kProduktName));
  mv::app::UnbeantworteteDialoge unbeantwortet;
  const mv::Ports ports = mv::app::Programmports(qtPorts.ports(), screenshot.has_value(), unbeantwortet);

  // The program run: its state, the engine, the windows of the main road
  // (main window, benefit-module window, results window) and their views.
  const std::filesystem::path programmordner =
      mv::app::Programmordner(QCoreApplication::applicationDirPath().toStdString());
  mv::app::Programm programm(ports, mv::fall::StandardOrte(programmordner));
  mv::fall::GemeinsamerZustand& zustand = programm.zustand();
  mv::mainwindow::Verdienst& verdienst = programm.verdienst();
  mv::qtview::TaschenrechnerVerwaltung rechner(zustand.programm, zustand.einstellungen, ports, verdienst.Entladeliste,
                                               mv::qtview::VerdienstFenster::programmsymbol());
  Fensterumgebung umgebung(verdienst, rechner);
  programm.setFensterumgebung(umgebung);
  // Closing the main window ends the program, whatever windows are open; a
  // quit from elsewhere (the session ending) unloads the windows first.
  verdienst.Entladeliste.Programmende = [] { QCoreApplication::quit(); };
  // Checking `entladen` first keeps an unload that already ran, when the main window was closed,
  // from running a second time.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&verdienst] {
    if (!verdienst.entladen()) verdienst.Form_Unload();
  });
  // A declined start procedure ends with exit code 1 before any window is shown.
  if (!programm.starten()) return 1;

  mv::qtview::VerdienstFenster& fenster = programm.verdienstFenster();
  qtPorts.setDialogParent(&fenster);
  fenster.show();
  if (screenshot) mv::app::grabWhenShown(fenster, *screenshot);
  return QApplication::exec();
}
