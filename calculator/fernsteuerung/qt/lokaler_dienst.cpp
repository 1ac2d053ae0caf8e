#include "calculator/fernsteuerung/qt/lokaler_dienst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mv::calc {

long PeerBenutzer(qintptr socketDescriptor) {
  ucred cred{};
  socklen_t laenge = sizeof(cred);
  if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0) return -1;
  return static_cast<long>(cred.uid);
}

LokalerDienst::LokalerDienst(Verknuepfungsquelle& quelle, QObject* parent)
    : QObject(parent), quelle_(quelle), pruefung_([](uid_t peer) { return peer == geteuid(); }) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &LokalerDienst::neueVerbindung);
}

LokalerDienst::~LokalerDienst() { beenden(); }

QString LokalerDienst::Standardpfad() {
  QString basis = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QString ordner;
  if (basis.isEmpty())
    ordner = QDir::tempPath() + QStringLiteral("/brevanto-links-") + QString::number(geteuid());
  else
    ordner = basis + QStringLiteral("/brevanto-links");
  return ordner + QLatin1Char('/') + QString::fromLatin1(kVerknuepfungsAnwendung);
}

namespace {

// The socket's folder exists (or is made) as ours alone.
bool OrdnerSichern(const QString& ordner, std::string& grund) {
  const QByteArray pfad = QFile::encodeName(ordner);
  if (mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST) {
    grund = "Der Ordner der Verknüpfungen kann nicht angelegt werden: " + std::string(std::strerror(errno));
    return false;
  }
  struct stat info{};
  if (lstat(pfad.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    grund = "Der Ordner der Verknüpfungen ist kein Ordner.";
    return false;
  }
  if (info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
    grund = "Der Ordner der Verknüpfungen gehört nicht allein diesem Benutzer.";
    return false;
  }
  return true;
}

}  // namespace

bool LokalerDienst::starten(const QString& pfad, std::string& grund) {
  beenden();
  const QString ordner = QFileInfo(pfad).absolutePath();
  if (!OrdnerSichern(ordner, grund)) return false;
  // A socket left by an earlier run of ours in our own folder.
  QLocalServer::removeServer(pfad);
  if (!server_.listen(pfad)) {
    grund = "Der Verknüpfungsdienst kann nicht starten: " + server_.errorString().toStdString();
    return false;
  }
  return true;
}

void LokalerDienst::beenden() {
  for (auto& [socket, verbindung] : verbindungen_) {
    (void)verbindung;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  verbindungen_.clear();
  server_.close();
}

void LokalerDienst::senden(QLocalSocket* socket, const std::string& zeile) {
  const std::string mitEnde = zeile + "\n";
  socket->write(mitEnde.data(), static_cast<qint64>(mitEnde.size()));
  socket->flush();
}

void LokalerDienst::neueVerbindung() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    const long peer = PeerBenutzer(socket->socketDescriptor());
    if (peer < 0 || !pruefung_(static_cast<uid_t>(peer))) {
      // The refusal is sent at once; the connection ends when the peer's
      // first request has arrived (unread, so its answer is not lost to a
      // reset) or after two seconds.
      senden(socket, "NACK fremder-benutzer");
      const auto schliessen = [socket] {
        socket->readAll();
        socket->disconnectFromServer();
      };
      connect(socket, &QLocalSocket::readyRead, socket, schliessen);
      QTimer::singleShot(2000, socket, schliessen);
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      continue;
    }
    verbindungen_[socket] = {};
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { lesen(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      verbindungen_.erase(socket);
      socket->deleteLater();
    });
  }
}

void LokalerDienst::lesen(QLocalSocket* socket) {
  auto it = verbindungen_.find(socket);
  if (it == verbindungen_.end()) return;
  const QByteArray neu = socket->readAll();
  it->second.puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
  bool geschrieben = false;
  for (;;) {
    auto& v = verbindungen_[socket];
    const std::size_t ende = v.puffer.find('\n');
    if (ende == std::string::npos) {
      if (v.puffer.size() > kHoechsteZeile) {
        senden(socket, "NACK zeile-zu-lang");
        socket->disconnectFromServer();
      }
      break;
    }
    std::string zeile = v.puffer.substr(0, ende);
    v.puffer.erase(0, ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    const Antwort a = Bearbeiten(zeile, quelle_);
    if (a.abonniert) v.abos[*a.abonniert] = quelle_.lesen(*a.abonniert).value_or("");
    if (a.abbestellt) v.abos.erase(*a.abbestellt);
    if (zeile.rfind("POKE ", 0) == 0 && a.zeile == "ACK") geschrieben = true;
    senden(socket, a.zeile);
  }
  if (geschrieben) aenderungenMelden();
}

void LokalerDienst::aenderungenMelden() {
  for (auto& [socket, verbindung] : verbindungen_) {
    for (auto& [element, gesendet] : verbindung.abos) {
      const std::string jetzt = quelle_.lesen(element).value_or("");
      if (jetzt == gesendet) continue;
      gesendet = jetzt;
      senden(socket, DatenZeile(element, jetzt));
    }
  }
}

}  // namespace mv::calc
