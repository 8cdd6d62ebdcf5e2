#pragma once

#include <atomic>

namespace velto {

// While it lives, Ctrl+C (SIGINT) does not end the program but asks the
// running job to stop, so that it cleans up as the window's Cancel does. A
// second Ctrl+C, for a clean-up that hangs, ends the program at once. One
// guard at a time.
class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // Set by the signal handler.
  const std::atomic<bool>& Interrupted() const;
};

}  // namespace velto
