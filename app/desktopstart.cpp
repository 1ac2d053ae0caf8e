/*
 * Prepares the start of both executables. The default locale becomes German for Germany, and Qt's
 * German base translation is installed when it loads. The run's ports are the desktop's, except
 * that in a screenshot run the message boxes go to `unbeantwortet`.
 */
#include "app/desktopstart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace mv::app {

void DeutschEinstellen(QTranslator& texte) {
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  if (texte.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&texte);
  }
}

Ports Programmports(const Ports& desktop, bool screenshot, UserDialogs& unbeantwortet) {
  return Ports{screenshot ? unbeantwortet : desktop.dialogs,
               desktop.clock,
               desktop.screen,
               desktop.printers,
               desktop.clipboard,
               desktop.files,
               desktop.launcher,
               nullptr};
}

}  // namespace mv::app
