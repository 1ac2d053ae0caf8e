#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

#include "app/screenshot.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("merovant"));

  // German everywhere, whatever the host's locale: Qt's own dialog and
  // button texts from its German translation, German number forms in Qt
  // widgets. (Money and number texts of the program never use the locale.)
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  QTranslator qtTexts;
  if (qtTexts.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTexts);
  }

  QStringList arguments = QApplication::arguments();
  const std::optional<QString> screenshot = mv::app::takeScreenshotOption(arguments);

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("ZQ Merovant"));
  window.resize(800, 600);
  window.show();
  if (screenshot) mv::app::grabWhenShown(window, *screenshot);
  return QApplication::exec();
}
