#include "cli/InterruptGuard.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace velto {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<bool> interrupted{false};
std::atomic<int> received{0};
std::atomic<bool> progressShown{false};
// Signal handlers may only touch lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

struct sigaction previousActions[std::size(kStopSignals)];

// "velto-splitter: Cancelling…" in the user's language, made before the
// handlers are installed: a handler may only copy bytes that are ready.
char notice[256];
std::atomic<std::size_t> noticeSize{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free);

void PrepareNotice() {
  QByteArray text = QStringLiteral("velto-splitter: %1\n")
                        .arg(QCoreApplication::translate("velto::InterruptGuard", "Cancelling…"))
                        .toUtf8();
  if (static_cast<std::size_t>(text.size()) > sizeof notice) text = "velto-splitter: Cancelling\xE2\x80\xA6\n";
  std::copy(text.begin(), text.end(), notice);
  noticeSize = static_cast<std::size_t>(text.size());
}

void WriteToStandardError(const char* text, std::size_t size) {
  // Only write(2) is safe here; a short or failed write loses the notice,
  // never the clean-up.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, size);
}

extern "C" void OnStopSignal(int signal) {
  if (interrupted.exchange(true)) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  received = signal;
  // Leaves a progress line as it stands, on a line of its own.
  if (progressShown) WriteToStandardError("\n", 1);
  WriteToStandardError(notice, noticeSize);
}

}  // namespace

InterruptGuard::InterruptGuard(bool terminal) {
  interrupted = false;
  received = 0;
  progressShown = terminal;
  PrepareNotice();
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  // The job notices the request at its next chunk; its reads and writes
  // must not fail on the way there.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    if (sigaction(kStopSignals[i], &action, &previousActions[i]) != 0) {
      throw std::runtime_error("cannot install the signal handlers");
    }
  }
}

InterruptGuard::~InterruptGuard() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    sigaction(kStopSignals[i], &previousActions[i], nullptr);
  }
}

const std::atomic<bool>& InterruptGuard::Interrupted() const { return interrupted; }

int InterruptGuard::Signal() const { return received; }

void InterruptGuard::EndAsSignalled() {
  const int signal = received;
  if (signal == 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  // Not reached, unless the signal is ignored by force: the status a shell
  // would give.
  std::_Exit(128 + signal);
}

}  // namespace velto
