#pragma once
// The local link service: a Unix-domain socket in the user's runtime folder
// that answers the line protocol of verknuepfung.h for programs of the same
// user.
//
// Policies:
//  - The socket lives in a folder of its own, "<runtime>/brevanto-links",
//    created with mode 0700; a folder that is not ours, is a link or is open
//    to others is refused and the service does not start.
//  - Every connection's peer is identified by the kernel (SO_PEERCRED); a
//    peer whose user id the check refuses, or whose id cannot be read, gets
//    "NACK fremder-benutzer" and is disconnected before it can ask anything.
//    The check is injectable so tests can stand in for a foreign user.
//  - A line longer than the protocol allows ends the connection.
//  - Requests are carried out on the thread of the service's event loop (the
//    user-interface thread), one at a time.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/types.h>

#include "calculator/fernsteuerung/verknuepfung.h"

class QLocalSocket;

namespace mv::calc {

class LokalerDienst : public QObject {
  Q_OBJECT
 public:
  // true when a peer with this user id may use the service.
  using PeerPruefung = std::function<bool(uid_t peer)>;

  explicit LokalerDienst(Verknuepfungsquelle& quelle, QObject* parent = nullptr);
  ~LokalerDienst() override;

  // Default: the peer must be the user who runs the calculator.
  void setPeerPruefung(PeerPruefung pruefung) { pruefung_ = std::move(pruefung); }

  // "$XDG_RUNTIME_DIR/brevanto-links/brevanto" (the temporary folder stands
  // in for a missing runtime folder, with the user id in the folder name).
  static QString Standardpfad();

  // Listens at `pfad`; false with the reason (German) when the folder or the
  // socket cannot be set up safely.
  bool starten(const QString& pfad, std::string& grund);
  void beenden();
  bool laeuft() const { return server_.isListening(); }
  QString pfad() const { return server_.fullServerName(); }

  // Sends DATA to every linked client whose item text changed (call after
  // every calculation of the engine; writes through the service call it themselves).
  void aenderungenMelden();

 private:
  struct Verbindung {
    std::string puffer;
    std::map<std::string, std::string> abos;  // item -> text last sent
  };
  void neueVerbindung();
  void lesen(QLocalSocket* socket);
  void senden(QLocalSocket* socket, const std::string& zeile);

  Verknuepfungsquelle& quelle_;
  QLocalServer server_;
  PeerPruefung pruefung_;
  std::map<QLocalSocket*, Verbindung> verbindungen_;
};

// The user id of the peer of a connected local socket, or -1 when the kernel
// does not tell it.
long PeerBenutzer(qintptr socketDescriptor);

}  // namespace mv::calc
