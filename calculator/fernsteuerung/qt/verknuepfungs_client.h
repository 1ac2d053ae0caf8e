#pragma once
// The client side of the links: a box of this calculator linked to an item
// of another program of the same user through that program's local link
// service (a hot link, "ADVISE").
//
// Policies:
//  - The partner's socket is "<links folder>/<program>" beside this
//    calculator's own; the program, topic and item names are checked as the
//    protocol checks them, and a link that names none is no link.
//  - Making a link waits a short time for the partner's first answer
//    (`setWartezeitMs`, two seconds by default); no answer, a refusal or a
//    closed connection leaves the box unlinked. A link to this calculator's
//    own service cannot wait for itself: its first text arrives later, as
//    any change does.
//  - A change from the partner is handed on after the socket's handler has
//    returned, the newest text of each box only, one box at a time; while
//    the program shows a box (`setBeschaeftigt`) the changes wait.
//  - A partner that ends its side leaves the box with its last text.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "calculator/fernsteuerung/verknuepfung.h"

class QLocalSocket;

namespace mv::calc {

class VerknuepfungsClient : public QObject, public Linkpartner {
 public:
  explicit VerknuepfungsClient(QObject* parent = nullptr);
  ~VerknuepfungsClient() override;

  // The path of this calculator's own service (a link to it does not wait).
  void setEigenerPfad(const QString& pfad) { eigenerPfad_ = pfad; }
  void setBeschaeftigt(std::function<bool()> beschaeftigt) { beschaeftigt_ = std::move(beschaeftigt); }
  void setWartezeitMs(int ms) { wartezeitMs_ = ms; }

  std::optional<std::string> verknuepfen(int kasten, const Linkziel& ziel,
                                         std::function<void(const std::string&)> aenderung) override;
  bool verknuepft(int kasten) const;

 private:
  struct Link {
    QPointer<QLocalSocket> socket;
    Linkpartnername name;
    std::function<void(const std::string&)> aenderung;
    std::string puffer;
    std::optional<std::string> neu;  // the newest text not yet handed on
  };
  void loesen(int kasten);
  void lesen(int kasten, quint64 nummer);
  void zustellen();

  std::map<int, Link> links_;
  std::map<int, quint64> nummern_;  // the connection each box's link uses now
  quint64 naechste_ = 1;
  QString eigenerPfad_;
  std::function<bool()> beschaeftigt_;
  int wartezeitMs_ = 2000;
  bool zustellend_ = false;
  bool geplant_ = false;
};

}  // namespace mv::calc
