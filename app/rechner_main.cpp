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
#include "app/screenshot.h"
#include "calculator/fenster/qt/rechner_ansicht.h"
#include "calculator/fenster/rechnerfenster.h"
#include "engine/lohn_host.h"
#include "calculator/settings/lohn_op.h"
#include "fall/einstellungen.h"
#include "platform/profile_file.h"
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

  mv::QtPorts qtPorts(nullptr, QStringLiteral("Merovant-Rechner"));
  mv::app::UnbeantworteteDialoge unbeantwortet("merovant-rechner");
  const mv::Ports desktop = qtPorts.ports();
  mv::Ports ports{screenshot ? static_cast<mv::UserDialogs&>(unbeantwortet) : desktop.dialogs,
                  desktop.clock,
                  desktop.screen,
                  desktop.printers,
                  desktop.clipboard,
                  desktop.files,
                  desktop.launcher};

  const std::filesystem::path programmordner =
      mv::app::Programmordner(QCoreApplication::applicationDirPath().toStdString());
  const mv::fall::EinstellungsOrte orte = mv::fall::StandardOrte(programmordner);

  // The engine as the planner starts it, with the command line for its profile.
  mv::rechnerfenster::QtRechnerDienste* dienste = nullptr;
  mv::engine::LohnStartUmgebung umgebung;
  umgebung.uhr = &ports.clock;
  umgebung.dialoge = &ports.dialogs;
  umgebung.drucker = &ports.printers;
  umgebung.bildschirm = &ports.screen;
  umgebung.orte = {orte.Benutzerordner, orte.Programmordner};
  for (qsizetype i = 1; i < arguments.size(); ++i) umgebung.kommandozeile.push_back(arguments[i].toStdString());
  umgebung.einstellungenVerborgenOeffnen = mv::rechner::EinstellungenVerborgenOeffnen(ports.dialogs, ports.clock);
  umgebung.einstellungenZeigen = [&dienste](mv::engine::LohnFormular&, int reiter) {
    if (dienste != nullptr) dienste->EinstellungenZeigen(reiter, {});
  };
  mv::engine::LohnHost host(umgebung);
  const mv::engine::StartBericht& bericht = host.starten();
  if (!bericht.gestartet()) {
    if (bericht.abbruch == mv::engine::StartAbbruch::Fehler && !bericht.fehler.empty())
      ports.dialogs.warn(bericht.fehler.back(), "Merovant-Rechner");
    return 1;
  }

  mv::rechnerfenster::QtRechnerDienste qtDienste(host.formular(), host.einstellungen(), ports);
  dienste = &qtDienste;
  const std::string iniPfad = host.startwerte().IniPfad;
  mv::rechnerfenster::RechnerUmgebung rechnerUmgebung{
      host.formular(), host.fenster(), host.startwerte(), host.rechnerDaten(), ports, qtDienste,
      [iniPfad](std::string_view abschnitt, std::string_view schluessel, std::string_view wert) {
        return mv::fall::EinstellungSchreiben(iniPfad, abschnitt, schluessel, wert);
      },
      programmordner.string(), "gnome-calculator", {}};
  mv::rechnerfenster::Rechnerfenster modell(std::move(rechnerUmgebung));
  mv::rechnerfenster::RechnerAnsichtQt fenster(modell, host.rechnerDaten(), ports.clock);
  qtDienste.setEltern(&fenster);
  qtDienste.beenden = [&fenster] { fenster.close(); };
  qtPorts.setDialogParent(&fenster);
  fenster.show();
  if (screenshot) mv::app::grabWhenShown(fenster, *screenshot);
  return QApplication::exec();
}
