#pragma once

#include <atomic>

namespace velto {

// While it lives, Ctrl+C (SIGINT), SIGTERM and SIGHUP do not end the program
// but ask the running job to stop, so that it cleans up as the window's
// Cancel does; the first one says at once, on standard error, that the job
// is being cancelled. A second signal, for a clean-up that hangs, ends the
// program at once. Once the clean-up is done, EndAsSignalled() ends the
// program by the signal that stopped it, so a shell or a service manager
// sees what happened (status 130 after Ctrl+C, 143 after SIGTERM), as
// coreutils tools do. One guard at a time.
class InterruptGuard {
 public:
  // `terminal`: standard error shows a progress line, which the notice must
  // not overwrite.
  explicit InterruptGuard(bool terminal = false);
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // Set by the signal handler.
  const std::atomic<bool>& Interrupted() const;
  // The signal that asked the job to stop; 0 for none.
  int Signal() const;
  // With a signal received: restores its default action and raises it, so
  // the process ends by it; returns only when no signal was received.
  void EndAsSignalled();
};

}  // namespace velto
