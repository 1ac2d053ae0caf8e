// The stand-alone gross/net calculator: the engine form `Lohn` started as in
// the planner, with its own window shown. A profile named on the command
// line is loaded by the engine's start-up.
#include <QApplication>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <vector>

#include "app/desktopstart.h"
#include "app/programmordner.h"
#include "app/rechner_programm.h"
#include "app/screenshot.h"
#include "fall/einstellungen.h"
#include "platform/qt/qt_ports.h"

// Starts the stand-alone calculator. It sets the Qt texts to German and removes a --screenshot
// option from the arguments; the rest goes to the engine as its command line. The ports it builds
// depend on whether a screenshot was asked for. RechnerProgramm gets the settings places of the
// program folder; after a successful start the view becomes the dialog parent, is shown, and is
// then either grabbed once or run in the event loop.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("merovant-rechner"));
  QApplication::setWindowIcon(mv::rechnerfenster::RechnerAnsichtQt::programmsymbol());

  QTranslator qtTexts;
  mv::app::DeutschEinstellen(qtTexts);

  QStringList arguments = QApplication::arguments();
  const std::optional<QString> screenshot = mv::app::takeScreenshotOption(arguments);
  std::vector<std::string> kommandozeile;
  // Index 0 is the executable itself, so only the arguments after it reach the engine.
  for (qsizetype i = 1; i < arguments.size(); ++i) kommandozeile.push_back(arguments[i].toStdString());

  mv::QtPorts qtPorts(nullptr, QStringLiteral("Merovant-Rechner"));
  mv::app::UnbeantworteteDialoge unbeantwortet("merovant-rechner");
  const mv::Ports ports = mv::app::Programmports(qtPorts.ports(), screenshot.has_value(), unbeantwortet);

  const std::filesystem::path programmordner =
      mv::app::Programmordner(QCoreApplication::applicationDirPath().toStdString());
  mv::app::RechnerProgramm programm(ports, mv::fall::StandardOrte(programmordner), std::move(kommandozeile));
  // A failed start ends with exit code 1 before any window is shown.
  if (!programm.starten()) return 1;
  mv::rechnerfenster::RechnerAnsichtQt& fenster = programm.fenster();
  qtPorts.setDialogParent(&fenster);
  fenster.show();
  if (screenshot) mv::app::grabWhenShown(fenster, *screenshot);
  return QApplication::exec();
}
