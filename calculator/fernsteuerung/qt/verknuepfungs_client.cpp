/*
 * Links boxes of this calculator to items of other programs over local sockets. `verknuepfen`
 * connects and sends one ADVISE line; unless the target is this calculator's own service, it also
 * blocks for the first DATA line, and the box's Link keeps the socket, a buffer and the callback.
 * Later readyRead signals run `lesen`, which splits complete lines, keeps the newest text per box
 * and schedules `zustellen` to hand texts to their callbacks. `nummern_` ties each queued `lesen`
 * call to its connection, so calls left from a replaced or released link do nothing.
 */
#include "calculator/fernsteuerung/qt/verknuepfungs_client.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <vector>

#include "calculator/fernsteuerung/qt/lokaler_dienst.h"

namespace mv::calc {

VerknuepfungsClient::VerknuepfungsClient(QObject* parent) : QObject(parent) {}

VerknuepfungsClient::~VerknuepfungsClient() {
  // The keys are copied first because `loesen` erases entries from links_ while it runs.
  std::vector<int> kaesten;
  for (const auto& [kasten, link] : links_) {
    (void)link;
    kaesten.push_back(kasten);
  }
  for (const int kasten : kaesten) loesen(kasten);
}

bool VerknuepfungsClient::verknuepft(int kasten) const {
  const auto it = links_.find(kasten);
  return it != links_.end() && !it->second.socket.isNull();
}

void VerknuepfungsClient::loesen(int kasten) {
  // Dropping the number first turns any `lesen` call still queued for this box into a no-op, even
  // when no link remains.
  nummern_.erase(kasten);
  const auto it = links_.find(kasten);
  if (it == links_.end()) return;
  // The pointer is copied out because erase destroys the entry holding it. `deleteLater` is used
  // because `loesen` can run from `lesen`, inside this socket's own readyRead signal.
  const QPointer<QLocalSocket> socket = it->second.socket;
  links_.erase(it);
  if (!socket.isNull()) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
}

std::optional<std::string> VerknuepfungsClient::verknuepfen(int kasten, const Linkziel& ziel,
                                                            std::function<void(const std::string&)> aenderung) {
  // Any earlier link of this box is released first, so a box never holds two connections.
  loesen(kasten);
  const std::optional<Linkpartnername> name = PartnerAusLink(ziel);
  if (!name) return std::nullopt;
  const QString pfad = LokalerDienst::Standardpfad(name->anwendung);
  // Both paths are made absolute before comparing. A link to the own service must not wait below,
  // since that service answers only from the event loop this call blocks.
  const bool eigener = !eigenerPfad_.isEmpty() && QFileInfo(pfad).absoluteFilePath() == QFileInfo(eigenerPfad_).absoluteFilePath();
  auto* socket = new QLocalSocket(this);
  socket->connectToServer(pfad);
  // No signal is connected yet, so the socket can be deleted at once.
  if (!socket->waitForConnected(wartezeitMs_)) {
    delete socket;
    return std::nullopt;
  }
  const std::string anfrage = "ADVISE " + name->thema + " " + name->element + "\n";
  socket->write(anfrage.data(), static_cast<qint64>(anfrage.size()));
  socket->flush();

  std::optional<std::string> erster;
  std::string puffer;
  if (!eigener) {
    // The first answer, without running events: nothing else happens meanwhile.
    QElapsedTimer uhr;
    uhr.start();
    // Reads until a line end arrives, the time runs out or the buffer passes four times
    // kHoechsteZeile. Each wait is at least 1 ms, e.g. 2000 ms with 1999 elapsed waits 1 ms.
    while (puffer.find('\n') == std::string::npos && uhr.elapsed() < wartezeitMs_) {
      if (!socket->waitForReadyRead(static_cast<int>(std::max<qint64>(1, wartezeitMs_ - uhr.elapsed())))) break;
      const QByteArray neu = socket->readAll();
      puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
      if (puffer.size() > kHoechsteZeile * 4) break;
    }
    const std::size_t ende = puffer.find('\n');
    if (ende == std::string::npos) {
      delete socket;
      return std::nullopt;
    }
    std::string zeile = puffer.substr(0, ende);
    // Bytes after the first line stay in the buffer and move into the Link below.
    puffer.erase(0, ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    // A reply that DatenAusZeile does not accept for this topic and item leaves the box unlinked.
    erster = DatenAusZeile(zeile, name->thema, name->element);
    if (!erster) {
      delete socket;
      return std::nullopt;
    }
  }
  // Every connection gets a fresh number from a counter that only grows.
  const quint64 nummer = naechste_++;
  nummern_[kasten] = nummer;
  Link& link = links_[kasten];
  link.socket = socket;
  link.name = *name;
  link.aenderung = std::move(aenderung);
  link.puffer = std::move(puffer);
  connect(socket, &QLocalSocket::readyRead, this, [this, kasten, nummer] { lesen(kasten, nummer); });
  // Texts that came with the first answer are handed on like later ones.
  if (!link.puffer.empty()) QTimer::singleShot(0, this, [this, kasten, nummer] { lesen(kasten, nummer); });
  return erster;
}

void VerknuepfungsClient::lesen(int kasten, quint64 nummer) {
  const auto n = nummern_.find(kasten);
  // A call from a released or replaced link ends here.
  if (n == nummern_.end() || n->second != nummer) return;
  auto it = links_.find(kasten);
  if (it == links_.end() || it->second.socket.isNull()) return;
  Link& link = it->second;
  const QByteArray neu = link.socket->readAll();
  link.puffer.append(neu.constData(), static_cast<std::size_t>(neu.size()));
  // Every complete line is taken, but only accepted ones overwrite neu; with two changes in one
  // read, only the later one is delivered.
  for (std::size_t ende; (ende = link.puffer.find('\n')) != std::string::npos;) {
    std::string zeile = link.puffer.substr(0, ende);
    link.puffer.erase(0, ende + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (auto text = DatenAusZeile(zeile, link.name.thema, link.name.element)) link.neu = std::move(*text);
  }
  // A partner that sends no line end is not followed further.
  if (link.puffer.size() > kHoechsteZeile * 4) {
    loesen(kasten);
    return;
  }
  // geplant_ keeps at most one `zustellen` pending for all boxes together.
  if (link.neu && !geplant_) {
    geplant_ = true;
    QTimer::singleShot(0, this, &VerknuepfungsClient::zustellen);
  }
}

void VerknuepfungsClient::zustellen() {
  geplant_ = false;
  // A nested call, from events run inside a callback, leaves the delivery to the loop already
  // running.
  if (zustellend_) return;
  // While the program reports itself busy, delivery is tried again every 100 ms.
  if (beschaeftigt_ && beschaeftigt_()) {
    geplant_ = true;
    QTimer::singleShot(100, this, &VerknuepfungsClient::zustellen);
    return;
  }
  zustellend_ = true;
  for (;;) {
    // One box at a time; its handling may run events and change the links.
    int kasten = -1;
    // The search starts over each round because a callback may add or erase links, which would
    // invalidate a held iterator.
    for (const auto& [k, link] : links_)
      if (link.neu) {
        kasten = k;
        break;
      }
    if (kasten < 0) break;
    Link& link = links_[kasten];
    // The text is taken out before the call, so a change arriving during the callback sets neu
    // anew and is delivered in a later round.
    const std::string text = std::move(*link.neu);
    link.neu.reset();
    // The callback is copied because it may release this box's link and destroy the stored
    // function while it runs.
    const std::function<void(const std::string&)> aenderung = link.aenderung;
    if (aenderung) aenderung(text);
  }
  zustellend_ = false;
}

}  // namespace mv::calc
