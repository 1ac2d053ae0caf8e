#pragma once
// The local link service: a Unix-domain socket in the user's runtime folder
// that answers the line protocol of verknuepfung.h for programs of the same
// user.
//
// Policies:
//  - The socket lives in a folder of its own, "<runtime>/brevanto-links",
//    created with mode 0700; a folder that is not ours, is a link or is open
//    to others is refused and the service does not start.
//  - A socket at the path whose owner still answers belongs to another
//    running calculator: it is left alone and this service does not start
//    ("läuft bereits"); only a socket nobody answers is removed and taken.
//  - Every connection's peer is identified by the kernel (SO_PEERCRED); a
//    peer whose user id the check refuses, or whose id cannot be read, gets
//    "NACK fremder-benutzer" and is disconnected before it can ask anything.
//    The check is injectable so tests can stand in for a foreign user.
//  - At most `kHoechsteVerbindungen` connections at a time; one more gets
//    "NACK zu-viele-verbindungen" and is closed. A connection without a hot
//    link that asks nothing for the idle time gets "NACK zeitueberschreitung"
//    and is closed. A line longer than the protocol allows ends the connection.
//  - Should the server stop listening (the process ran out of file handles),
//    a watch starts it again at the same path; when that keeps failing, the
//    user is told once.
//  - Requests are carried out on the thread of the service's event loop (the
//    user-interface thread), one at a time. Anything a request's handling
//    runs may process events (a box's loop): connections are held by a
//    guarded pointer and looked up again after every such call, and a peer
//    that left meanwhile is simply gone. While a write's handling runs or the
//    program shows a box (`setBeschaeftigt`), further writes are answered
//    "NACK beschaeftigt" and change nothing; reading stays possible.
#include <QElapsedTimer>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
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
  // true while the program shows a modal box; writes are refused meanwhile.
  void setBeschaeftigt(std::function<bool()> beschaeftigt) { beschaeftigt_ = std::move(beschaeftigt); }
  // Tells the user that the service stopped and cannot start again.
  void setMeldung(std::function<void(const std::string&)> meldung) { meldung_ = std::move(meldung); }
  // Idle time after which a connection without a hot link is closed (default one minute).
  void setLeerlaufMs(int ms);
  // How often the watch looks at the server and the idle connections (default one second).
  void setWachMs(int ms);

  // "$XDG_RUNTIME_DIR/brevanto-links/<anwendung>" (the temporary folder
  // stands in for a missing runtime folder, with the user id in the folder name).
  static QString Standardpfad(std::string_view anwendung = kVerknuepfungsAnwendung);

  // Listens at `pfad`; false with the reason (German) when the folder or the
  // socket cannot be set up safely or another calculator serves the path.
  bool starten(const QString& pfad, std::string& grund);
  void beenden();
  bool laeuft() const { return server_.isListening(); }
  QString pfad() const { return pfad_; }
  std::size_t verbindungen() const { return verbindungen_.size(); }

  // Sends DATA to every linked client whose item text changed (call after
  // every calculation of the engine; writes through the service call it themselves).
  void aenderungenMelden();

 private:
  using Nummer = quint64;
  struct Verbindung {
    QPointer<QLocalSocket> socket;
    std::string puffer;
    std::map<std::string, std::string> abos;  // item -> text last sent
    qint64 zuletzt = 0;                       // the watch's time of the last request
    bool liest = false;                       // its requests are being carried out
  };
  bool zuhoeren(std::string& grund);
  void neueVerbindung();
  void abweisen(QLocalSocket* socket, const char* zeile);
  void lesen(Nummer nummer);
  // false when the connection is gone (also when it went while sending).
  bool senden(Nummer nummer, const std::string& zeile);
  void trennen(Nummer nummer);
  void wachen();
  bool beschaeftigt() const;

  Verknuepfungsquelle& quelle_;
  QLocalServer server_;
  PeerPruefung pruefung_;
  std::function<bool()> beschaeftigt_;
  std::function<void(const std::string&)> meldung_;
  std::map<Nummer, Verbindung> verbindungen_;
  Nummer naechste_ = 1;
  int schreibend_ = 0;  // > 0 while a write's handling runs
  int abgewiesen_ = 0;  // refused connections still waiting to be closed
  QString pfad_;        // empty while the service is not meant to run
  QTimer wache_;
  QElapsedTimer uhr_;
  int leerlaufMs_ = 60000;
  int wachMs_ = 1000;
  int fehlstarts_ = 0;
  bool gemeldet_ = false;
};

// The user id of the peer of a connected local socket, or -1 when the kernel
// does not tell it.
long PeerBenutzer(qintptr socketDescriptor);

// true when a service answers at `pfad` (a connection is accepted).
bool DienstAntwortet(const QString& pfad);

}  // namespace mv::calc
