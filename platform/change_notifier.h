#pragma once
// Change notification from models to views.
#include <cstdint>
#include <functional>
#include <vector>

namespace mv {

// A plain callback list. subscribe() returns a token that unsubscribe() takes
// back; callbacks may subscribe or unsubscribe (themselves or others) while
// being notified. While suspended (nestable), notify() only remembers that
// something changed, and the last resume() delivers one notification: a view
// that listens to a whole window refreshes once after a long sequence of
// writes, not once per control.
class ChangeNotifier {
 public:
  using Token = std::uint64_t;

  Token subscribe(std::function<void()> callback);
  void unsubscribe(Token token);  // an unknown token is ignored
  void notify();
  void suspend();
  void resume();
  bool suspended() const { return suspendDepth_ > 0; }

 private:
  struct Entry {
    Token token;
    std::function<void()> callback;
  };
  std::vector<Entry> entries_;
  Token nextToken_ = 1;
  int suspendDepth_ = 0;
  bool pending_ = false;
};

// Suspends a notifier for the lifetime of the guard.
class NotifySuspension {
 public:
  explicit NotifySuspension(ChangeNotifier& notifier) : notifier_(notifier) { notifier_.suspend(); }
  ~NotifySuspension() { notifier_.resume(); }
  NotifySuspension(const NotifySuspension&) = delete;
  NotifySuspension& operator=(const NotifySuspension&) = delete;

 private:
  ChangeNotifier& notifier_;
};

}  // namespace mv
