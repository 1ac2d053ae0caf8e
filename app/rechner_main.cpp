// The stand-alone gross/net calculator: the engine form `Lohn` started as in
// the planner, with its own window shown. A profile named on the command
// line is loaded by the engine's start-up.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <string>
#include <vector>

#include "app/programmordner.h"
#include "app/rechner_programm.h"
#include "app/screenshot.h"
#include "fall/einstellungen.h"
#include "platform/qt/qt_ports.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("merovant-rechner"));
  QApplication::setWindowIcon(mv::rechnerfenster::RechnerAnsichtQt::programmsymbol());

  // German texts and number forms whatever the host's locale, as in the planner.
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  QTranslator qtTexts;
  if (qtTexts.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  QStringList arguments = QApplication::arguments();
  const std::optional<QString> screenshot = mv::app::takeScreenshotOption(arguments);
  std::vector<std::string> kommandozeile;
  for (qsizetype i = 1; i < arguments.size(); ++i) kommandozeile.push_back(arguments[i].toStdString());

  mv::QtPorts qtPorts(nullptr, QStringLiteral("Merovant-Rechner"));
  mv::app::UnbeantworteteDialoge unbeantwortet("merovant-rechner");
  const mv::Ports desktop = qtPorts.ports();
  const mv::Ports ports{screenshot ? static_cast<mv::UserDialogs&>(unbeantwortet) : desktop.dialogs,
                        desktop.clock,
                        desktop.screen,
                        desktop.printers,
                        desktop.clipboard,
                        desktop.files,
                        desktop.launcher,
                        nullptr};

  const std::filesystem::path programmordner =
      mv::app::Programmordner(QCoreApplication::applicationDirPath().toStdString());
  mv::app::RechnerProgramm programm(ports, mv::fall::StandardOrte(programmordner), std::move(kommandozeile));
  if (!programm.starten()) return 1;
  mv::rechnerfenster::RechnerAnsichtQt& fenster = programm.fenster();
  qtPorts.setDialogParent(&fenster);
  fenster.show();
  if (screenshot) mv::app::grabWhenShown(fenster, *screenshot);
  return QApplication::exec();
}
