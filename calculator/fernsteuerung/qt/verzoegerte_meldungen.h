#pragma once
// Messages that a link's handling causes, shown after the handler that
// caused them has returned, one box at a time.
//
// Policies:
//  - A message with only an OK button is queued and answered "OK" at once;
//    the box opens from the event loop once the handler has returned, so a
//    request is answered before anything modal runs. A message whose text is
//    already waiting is not queued twice.
//  - At most one box is open; the next waits until it is closed.
//  - Questions and inputs (which need their answer) go straight to the port.
#include <QObject>
#include <deque>

#include "platform/ports.h"

namespace mv::calc {

class VerzoegerteMeldungen : public QObject, public UserDialogs {
 public:
  explicit VerzoegerteMeldungen(UserDialogs& dialoge, QObject* parent = nullptr);
  MessageAnswer message(const MessageRequest& request) override;
  std::optional<std::string> input(const InputRequest& request) override { return dialoge_.input(request); }
  // A box of this queue is open.
  bool offen() const { return offen_; }
  std::size_t wartend() const { return warteschlange_.size(); }

 private:
  void zeigen();
  UserDialogs& dialoge_;
  std::deque<MessageRequest> warteschlange_;
  bool offen_ = false;
  bool geplant_ = false;
};

}  // namespace mv::calc
