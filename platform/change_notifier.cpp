#include "platform/change_notifier.h"

#include <algorithm>
#include <utility>

namespace mv {

ChangeNotifier::Token ChangeNotifier::subscribe(std::function<void()> callback) {
  const Token token = nextToken_++;
  entries_.push_back(Entry{token, std::move(callback)});
  return token;
}

void ChangeNotifier::unsubscribe(Token token) {
  std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void ChangeNotifier::notify() {
  if (suspendDepth_ > 0) {
    pending_ = true;
    return;
  }
  if (entries_.empty()) return;
  // A callback may change the list; deliver to the subscribers present now
  // that are still subscribed when their turn comes.
  std::vector<Token> tokens;
  tokens.reserve(entries_.size());
  for (const Entry& e : entries_) tokens.push_back(e.token);
  for (Token token : tokens) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
    if (it == entries_.end()) continue;
    std::function<void()> callback = it->callback;  // the entry may go away during the call
    if (callback) callback();
  }
}

void ChangeNotifier::suspend() { ++suspendDepth_; }

void ChangeNotifier::resume() {
  if (suspendDepth_ == 0) return;
  if (--suspendDepth_ == 0 && pending_) {
    pending_ = false;
    notify();
  }
}

}  // namespace mv
