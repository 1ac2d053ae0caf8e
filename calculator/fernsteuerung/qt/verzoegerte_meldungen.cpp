/*
 * Wraps a UserDialogs port. Messages with only an OK button are queued, answered at once and shown
 * later from the event loop, one at a time; other requests pass straight through.
 */
#include "calculator/fernsteuerung/qt/verzoegerte_meldungen.h"

#include <QTimer>
#include <algorithm>

namespace mv::calc {

VerzoegerteMeldungen::VerzoegerteMeldungen(UserDialogs& dialoge, QObject* parent) : QObject(parent), dialoge_(dialoge) {}

MessageAnswer VerzoegerteMeldungen::message(const MessageRequest& request) {
  if (request.buttons != MessageButtons::Ok) return dialoge_.message(request);
  // A request with the same text and title as one still waiting is dropped.
  const bool wartet = std::any_of(warteschlange_.begin(), warteschlange_.end(),
                                  [&](const MessageRequest& m) { return m.text == request.text && m.title == request.title; });
  if (!wartet) warteschlange_.push_back(request);
  // Nothing is scheduled while a box is open: the loop in `zeigen` picks up the new entry once
  // that box closes.
  if (!offen_ && !geplant_) {
    geplant_ = true;
    QTimer::singleShot(0, this, &VerzoegerteMeldungen::zeigen);
  }
  return MessageAnswer::Ok;
}

void VerzoegerteMeldungen::zeigen() {
  geplant_ = false;
  if (offen_) return;
  while (!warteschlange_.empty()) {
    // The request is copied before pop_front, since the deque entry is gone afterwards.
    const MessageRequest naechste = warteschlange_.front();
    warteschlange_.pop_front();
    offen_ = true;
    dialoge_.message(naechste);
    offen_ = false;
  }
}

}  // namespace mv::calc
