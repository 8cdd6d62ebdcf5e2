#include "cli/InterruptGuard.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace velto {

namespace {

std::atomic<bool> interrupted{false};
// Signal handlers may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free);

struct sigaction previousAction;

extern "C" void OnInterrupt(int) {
  if (interrupted.exchange(true)) {
    std::signal(SIGINT, SIG_DFL);
    std::raise(SIGINT);
  }
}

}  // namespace

InterruptGuard::InterruptGuard() {
  interrupted = false;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // The job notices the request at its next chunk; its reads and writes
  // must not fail on the way there.
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGINT, &action, &previousAction) != 0) {
    throw std::runtime_error("cannot install the Ctrl+C handler");
  }
}

InterruptGuard::~InterruptGuard() { sigaction(SIGINT, &previousAction, nullptr); }

const std::atomic<bool>& InterruptGuard::Interrupted() const { return interrupted; }

}  // namespace velto
