#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace velto {

// Tells a job, and every wait of it, that it is being cancelled. A wait
// registers a Listener for as long as it waits, and Cancel() wakes it at
// once, so nobody polls.
//
// A token may also be given a question for cancels that are only ever
// written to a flag (a signal handler may not take a lock to wake anyone):
// Cancelled() puts it, so a wait sees such a cancel whenever it wakes or
// begins.
class CancelToken {
 public:
  // Something that waits: woken on the cancelling thread, it must not call
  // back into the token.
  class Wakeable {
   public:
    virtual void Wake() = 0;

   protected:
    ~Wakeable() = default;
  };

  // Keeps `waiter` woken by the token's Cancel until it goes; no token, no
  // waking. Make it before taking the lock the waiter waits under, and let
  // it go after releasing it: Cancel wakes while holding the token's lock.
  class Listener {
   public:
    Listener(const CancelToken* token, Wakeable& waiter);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

   private:
    const CancelToken* token_;
    Wakeable& waiter_;
  };

  CancelToken() = default;
  explicit CancelToken(std::function<bool()> asked) : asked_(std::move(asked)) {}
  CancelToken(const CancelToken&) = delete;
  CancelToken& operator=(const CancelToken&) = delete;

  // From any thread but a signal handler; once cancelled, always cancelled.
  void Cancel();
  bool Cancelled() const;

 private:
  std::atomic<bool> cancelled_{false};
  const std::function<bool()> asked_;
  mutable std::mutex mutex_;
  mutable std::vector<Wakeable*> waiters_;
};

}  // namespace velto
