// merovant-verknuepfung: a small client of the calculator's local link
// service, to show a link from another program and to test the service.
//
//   merovant-verknuepfung [--socket PFAD] [--antworten N] ZEILE...
//
// Sends each ZEILE (for example "REQUEST Form1 SteuernDDE",
// "POKE Form1 DDE 2500,00", "ADVISE Form1 SteuernDDE") as one request and
// prints every answer line, until N answer lines have arrived (default: one
// per request) or the service closes the connection. Exit status 0 when all
// answers arrived, 1 when the service cannot be reached, 3 when it closed
// the connection before.
#include <QCoreApplication>
#include <QLocalSocket>
#include <QStringList>
#include <cstdio>

#include "calculator/fernsteuerung/qt/lokaler_dienst.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList argumente = app.arguments().mid(1);
  QString pfad = mv::calc::LokalerDienst::Standardpfad();
  int erwartet = -1;
  QStringList zeilen;
  for (int i = 0; i < argumente.size(); ++i) {
    if (argumente[i] == QStringLiteral("--socket") && i + 1 < argumente.size())
      pfad = argumente[++i];
    else if (argumente[i] == QStringLiteral("--antworten") && i + 1 < argumente.size())
      erwartet = argumente[++i].toInt();
    else
      zeilen << argumente[i];
  }
  if (erwartet < 0) erwartet = static_cast<int>(zeilen.size());

  QLocalSocket socket;
  socket.connectToServer(pfad);
  if (!socket.waitForConnected(5000)) {
    std::fprintf(stderr, "Verknüpfungsdienst nicht erreichbar: %s\n", socket.errorString().toLocal8Bit().constData());
    return 1;
  }
  for (const QString& zeile : zeilen) socket.write((zeile + QLatin1Char('\n')).toUtf8());
  socket.flush();
  int erhalten = 0;
  while (erhalten < erwartet) {
    while (erhalten < erwartet && socket.canReadLine()) {
      const QByteArray antwort = socket.readLine().trimmed();
      std::printf("%s\n", antwort.constData());
      std::fflush(stdout);
      ++erhalten;
    }
    if (erhalten >= erwartet) break;
    if (socket.state() != QLocalSocket::ConnectedState || !socket.waitForReadyRead(10000)) {
      while (socket.canReadLine()) {
        std::printf("%s\n", socket.readLine().trimmed().constData());
        ++erhalten;
      }
      return erhalten >= erwartet ? 0 : 3;
    }
  }
  return 0;
}
