// merovant-verknuepfung: a small client of the calculator's local link
// service, to show a link from another program and to test the service.
//
//   merovant-verknuepfung [--socket PFAD] [--antworten N] [--halten N] ZEILE...
//   merovant-verknuepfung [--socket PFAD] --starten
//
// Sends each ZEILE (for example "REQUEST Form1 SteuernDDE",
// "POKE Form1 DDE 2500,00", "ADVISE Form1 SteuernDDE") as one request and
// prints every answer line, until N answer lines have arrived (default: one
// per request) or the service closes the connection. With "--antworten 0"
// the requests are sent and the connection is closed without reading.
// "--halten N" first opens N further connections that send nothing and stay
// open until the end; each line they receive is printed as "halten: LINE".
// "--starten" starts a service of its own at the path (as a second
// calculator would) and prints "laeuft" or the reason it did not start.
//
// Exit status 0 when all answers arrived, 1 when the service cannot be
// reached, 3 when it closed the connection before.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>

#include "calculator/fernsteuerung/qt/lokaler_dienst.h"

namespace {

// A service with no items: enough to see whether it may listen at the path.
class LeereQuelle : public mv::calc::Verknuepfungsquelle {
 public:
  std::optional<std::string> lesen(std::string_view) const override { return std::nullopt; }
  bool nurLesen(std::string_view) const override { return true; }
  void schreiben(std::string_view, std::string_view) override {}
};

void GehalteneLesen(std::vector<std::unique_ptr<QLocalSocket>>& gehalten) {
  for (auto& s : gehalten) {
    while (s->canReadLine()) std::printf("halten: %s\n", s->readLine().trimmed().constData());
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList argumente = app.arguments().mid(1);
  QString pfad = mv::calc::LokalerDienst::Standardpfad();
  int erwartet = -1;
  int halten = 0;
  bool starten = false;
  QStringList zeilen;
  for (int i = 0; i < argumente.size(); ++i) {
    if (argumente[i] == QStringLiteral("--socket") && i + 1 < argumente.size())
      pfad = argumente[++i];
    else if (argumente[i] == QStringLiteral("--antworten") && i + 1 < argumente.size())
      erwartet = argumente[++i].toInt();
    else if (argumente[i] == QStringLiteral("--halten") && i + 1 < argumente.size())
      halten = argumente[++i].toInt();
    else if (argumente[i] == QStringLiteral("--starten"))
      starten = true;
    else
      zeilen << argumente[i];
  }
  if (erwartet < 0) erwartet = static_cast<int>(zeilen.size());

  if (starten) {
    LeereQuelle quelle;
    mv::calc::LokalerDienst dienst(quelle);
    std::string grund;
    if (dienst.starten(pfad, grund))
      std::printf("laeuft\n");
    else
      std::printf("%s\n", grund.c_str());
    return 0;
  }

  std::vector<std::unique_ptr<QLocalSocket>> gehalten;
  for (int i = 0; i < halten; ++i) {
    auto s = std::make_unique<QLocalSocket>();
    s->connectToServer(pfad);
    if (!s->waitForConnected(5000)) break;
    gehalten.push_back(std::move(s));
  }
  // The refusals of the held connections come at once; give them a moment.
  if (!gehalten.empty()) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 2000) gehalten.back()->waitForReadyRead(100);
    for (auto& s : gehalten) s->waitForReadyRead(0);
    GehalteneLesen(gehalten);
  }

  QLocalSocket socket;
  socket.connectToServer(pfad);
  if (!socket.waitForConnected(5000)) {
    std::fprintf(stderr, "Verknüpfungsdienst nicht erreichbar: %s\n", socket.errorString().toLocal8Bit().constData());
    return 1;
  }
  for (const QString& zeile : zeilen) socket.write((zeile + QLatin1Char('\n')).toUtf8());
  socket.flush();
  if (erwartet == 0) {
    socket.waitForBytesWritten(1000);
    return 0;
  }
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
