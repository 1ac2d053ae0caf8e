#include "calculator/fernsteuerung/qt/lokaler_dienst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <algorithm>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <cerrno>
#include <cstring>

namespace mv::calc {

namespace {
// Refused connections waiting for their answer to be read; beyond this many
// a further one is closed without an answer, so refusals cannot use up handles.
constexpr int kHoechsteAbgewiesene = 64;
// Restarts of the server that fail in a row before the user is told.
constexpr int kFehlstartsBisMeldung = 5;
}  // namespace

long PeerBenutzer(qintptr socketDescriptor) {
  ucred cred{};
  socklen_t laenge = sizeof(cred);
  if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0) return -1;
  return static_cast<long>(cred.uid);
}

bool DienstAntwortet(const QString& pfad) {
  QLocalSocket probe;
  probe.connectToServer(pfad);
  const bool verbunden = probe.waitForConnected(1000);
  probe.abort();
  return verbunden;
}

LokalerDienst::LokalerDienst(Verknuepfungsquelle& quelle, QObject* parent)
    : QObject(parent), quelle_(quelle), pruefung_([](uid_t peer) { return peer == geteuid(); }) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &LokalerDienst::neueVerbindung);
  connect(&wache_, &QTimer::timeout, this, &LokalerDienst::wachen);
  uhr_.start();
}

LokalerDienst::~LokalerDienst() { beenden(); }

void LokalerDienst::setLeerlaufMs(int ms) {
  leerlaufMs_ = std::max(ms, 1);
  if (wache_.isActive()) wache_.start(std::min(wachMs_, std::max(leerlaufMs_ / 2, 1)));
}

void LokalerDienst::setWachMs(int ms) {
  wachMs_ = std::max(ms, 1);
  if (wache_.isActive()) wache_.start(std::min(wachMs_, std::max(leerlaufMs_ / 2, 1)));
}

QString LokalerDienst::Standardpfad(std::string_view anwendung) {
  QString basis = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QString ordner;
  if (basis.isEmpty())
    ordner = QDir::tempPath() + QStringLiteral("/brevanto-links-") + QString::number(geteuid());
  else
    ordner = basis + QStringLiteral("/brevanto-links");
  return ordner + QLatin1Char('/') + QString::fromUtf8(anwendung.data(), static_cast<qsizetype>(anwendung.size()));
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
  pfad_ = pfad;
  if (!zuhoeren(grund)) {
    pfad_.clear();
    return false;
  }
  fehlstarts_ = 0;
  gemeldet_ = false;
  wache_.start(std::min(wachMs_, std::max(leerlaufMs_ / 2, 1)));
  return true;
}

bool LokalerDienst::zuhoeren(std::string& grund) {
  // A socket whose owner answers is another calculator's; only one left
  // behind by a program that ended is removed.
  if (QFileInfo::exists(pfad_) && DienstAntwortet(pfad_)) {
    grund = "Der Verknüpfungsdienst läuft bereits in einem anderen Merovant-Rechner.";
    return false;
  }
  QLocalServer::removeServer(pfad_);
  if (!server_.listen(pfad_)) {
    grund = "Der Verknüpfungsdienst kann nicht starten: " + server_.errorString().toStdString();
    return false;
  }
  return true;
}

void LokalerDienst::beenden() {
  wache_.stop();
  pfad_.clear();
  // Taken out first: closing a socket may report its end at once.
  std::map<Nummer, Verbindung> alle;
  alle.swap(verbindungen_);
  for (auto& [nummer, verbindung] : alle) {
    (void)nummer;
    if (QLocalSocket* socket = verbindung.socket) {
      socket->disconnect(this);
      socket->abort();
      socket->deleteLater();
    }
  }
  // Refused connections still waiting for their end no longer report to us.
  for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) socket->disconnect(this);
  abgewiesen_ = 0;
  server_.close();
}

bool LokalerDienst::beschaeftigt() const { return schreibend_ > 0 || (beschaeftigt_ && beschaeftigt_()); }

bool LokalerDienst::senden(Nummer nummer, const std::string& zeile) {
  auto it = verbindungen_.find(nummer);
  if (it == verbindungen_.end() || it->second.socket.isNull()) return false;
  QLocalSocket* socket = it->second.socket;
  const std::string mitEnde = zeile + "\n";
  socket->write(mitEnde.data(), static_cast<qint64>(mitEnde.size()));
  socket->flush();  // a peer that left is reported here, and the entry goes
  it = verbindungen_.find(nummer);
  return it != verbindungen_.end() && !it->second.socket.isNull();
}

void LokalerDienst::abweisen(QLocalSocket* socket, const char* zeile) {
  if (abgewiesen_ >= kHoechsteAbgewiesene) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  ++abgewiesen_;
  const std::string mitEnde = std::string(zeile) + "\n";
  socket->write(mitEnde.data(), static_cast<qint64>(mitEnde.size()));
  socket->flush();
  // The connection ends when the peer's first request has arrived (unread,
  // so the answer is not lost to a reset) or after a short while.
  QPointer<QLocalSocket> s(socket);
  const auto schliessen = [s] {
    if (s.isNull()) return;
    s->readAll();
    s->disconnectFromServer();
  };
  connect(socket, &QLocalSocket::readyRead, socket, schliessen);
  QTimer::singleShot(2000, socket, schliessen);
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QObject::destroyed, this, [this] { --abgewiesen_; });
}

void LokalerDienst::neueVerbindung() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    const long peer = PeerBenutzer(socket->socketDescriptor());
    if (peer < 0 || !pruefung_(static_cast<uid_t>(peer))) {
      abweisen(socket, "NACK fremder-benutzer");
      continue;
    }
    if (verbindungen_.size() >= static_cast<std::size_t>(kHoechsteVerbindungen)) {
      abweisen(socket, "NACK zu-viele-verbindungen");
      continue;
    }
    const Nummer nummer = naechste_++;
    Verbindung& v = verbindungen_.try_emplace(nummer).first->second;
    v.socket = socket;
    v.zuletzt = uhr_.elapsed();
    connect(socket, &QLocalSocket::readyRead, this, [this, nummer] { lesen(nummer); });
    connect(socket, &QLocalSocket::disconnected, this, [this, nummer] { trennen(nummer); });
  }
}

void LokalerDienst::trennen(Nummer nummer) {
  const auto it = verbindungen_.find(nummer);
  if (it == verbindungen_.end()) return;
  const QPointer<QLocalSocket> socket = it->second.socket;
  verbindungen_.erase(it);
  if (!socket.isNull()) {
    socket->disconnect(this);
    socket->disconnectFromServer();
    socket->deleteLater();
  }
}

void LokalerDienst::lesen(Nummer nummer) {
  auto it = verbindungen_.find(nummer);
  if (it == verbindungen_.end()) return;
  if (it->second.socket.isNull()) {
    trennen(nummer);
    return;
  }
  const QByteArray neu = it->second.socket->readAll();
  it->second.puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
  it->second.zuletzt = uhr_.elapsed();
  // Data that arrives while this connection's requests run (a box's loop) waits
  // for the loop below, so that the answers keep the order of the requests.
  // (The socket does not report new data inside its own handler at all; the
  // loop below reads what came meanwhile.)
  if (it->second.liest) return;
  it->second.liest = true;
  bool geschrieben = false;
  for (;;) {
    it = verbindungen_.find(nummer);
    if (it == verbindungen_.end() || it->second.socket.isNull()) break;
    std::string& puffer = it->second.puffer;
    std::size_t ende = puffer.find('\n');
    if (ende == std::string::npos && it->second.socket->bytesAvailable() > 0) {
      // Data that came while a request ran (the socket does not report it twice).
      const QByteArray mehr = it->second.socket->readAll();
      puffer.append(mehr.constData(), static_cast<std::size_t>(mehr.size()));
      ende = puffer.find('\n');
    }
    if (ende == std::string::npos) {
      if (puffer.size() > kHoechsteZeile && senden(nummer, "NACK zeile-zu-lang")) trennen(nummer);
      break;
    }
    std::string zeile = puffer.substr(0, ende);
    puffer.erase(0, ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    Antwort a;
    if (IstSchreibanfrage(zeile) && beschaeftigt()) {
      a.zeile = "NACK beschaeftigt";
    } else {
      // The handling may run events: the connection is looked up again after it.
      ++schreibend_;
      a = Bearbeiten(zeile, quelle_);
      --schreibend_;
    }
    if (a.zeile == "ACK" && IstSchreibanfrage(zeile)) geschrieben = true;
    it = verbindungen_.find(nummer);
    if (it == verbindungen_.end() || it->second.socket.isNull()) break;
    if (a.abonniert) it->second.abos[*a.abonniert] = quelle_.lesen(*a.abonniert).value_or("");
    if (a.abbestellt) it->second.abos.erase(*a.abbestellt);
    if (!senden(nummer, a.zeile)) break;
  }
  it = verbindungen_.find(nummer);
  if (it != verbindungen_.end()) it->second.liest = false;
  if (geschrieben) aenderungenMelden();
}

void LokalerDienst::aenderungenMelden() {
  std::vector<Nummer> nummern;
  nummern.reserve(verbindungen_.size());
  for (const auto& [nummer, verbindung] : verbindungen_) {
    (void)verbindung;
    nummern.push_back(nummer);
  }
  for (const Nummer nummer : nummern) {
    auto it = verbindungen_.find(nummer);
    if (it == verbindungen_.end()) continue;
    std::vector<std::string> zeilen;
    for (auto& [element, gesendet] : it->second.abos) {
      const std::string jetzt = quelle_.lesen(element).value_or("");
      if (jetzt == gesendet) continue;
      gesendet = jetzt;
      zeilen.push_back(DatenZeile(element, jetzt));
    }
    for (const std::string& zeile : zeilen)
      if (!senden(nummer, zeile)) break;
  }
}

void LokalerDienst::wachen() {
  if (pfad_.isEmpty()) return;
  // Idle connections without a hot link are closed.
  const qint64 jetzt = uhr_.elapsed();
  std::vector<Nummer> leer;
  for (const auto& [nummer, v] : verbindungen_)
    if (v.abos.empty() && jetzt - v.zuletzt >= leerlaufMs_) leer.push_back(nummer);
  for (const Nummer nummer : leer)
    if (senden(nummer, "NACK zeitueberschreitung")) trennen(nummer);

  if (server_.isListening()) return;
  // The server stopped (no handle was left to take a connection): listen again.
  std::string grund;
  if (zuhoeren(grund)) {
    fehlstarts_ = 0;
    return;
  }
  if (++fehlstarts_ >= kFehlstartsBisMeldung && !gemeldet_) {
    gemeldet_ = true;
    if (meldung_) meldung_("Der Verknüpfungsdienst hat aufgehört und kann nicht wieder starten.\n" + grund);
  }
}

}  // namespace mv::calc
