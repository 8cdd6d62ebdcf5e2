#include "engine/base/CancelToken.h"

#include <algorithm>

namespace velto {

CancelToken::Listener::Listener(const CancelToken* token, Wakeable& waiter) : token_(token), waiter_(waiter) {
  if (!token_) return;
  const std::lock_guard lock(token_->mutex_);
  token_->waiters_.push_back(&waiter_);
}

CancelToken::Listener::~Listener() {
  if (!token_) return;
  const std::lock_guard lock(token_->mutex_);
  std::erase(token_->waiters_, &waiter_);
}

void CancelToken::Cancel() {
  // Set before the waking: a waiter that takes its lock after a Wake sees it.
  cancelled_.store(true);
  const std::lock_guard lock(mutex_);
  for (Wakeable* waiter : waiters_) waiter->Wake();
}

bool CancelToken::Cancelled() const { return cancelled_.load() || (asked_ && asked_()); }

}  // namespace velto
