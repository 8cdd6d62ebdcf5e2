// Runs the engine's split or join once, or a plain reference loop that makes
// the same reads, writes and per-piece flushes strictly in turn, so that
// run.sh can time them side by side. The engine runs on a worker thread with
// its progress read 20 times a second from another, as the window reads it.
// Message boxes are printed instead of shown.
//
//   split_join_bench split    SOURCE PIECE_SIZE
//   split_join_bench join     TARGET
//   split_join_bench refsplit SOURCE PIECE_SIZE OUT_PREFIX
//   split_join_bench refjoin  TARGET PIECE_PREFIX

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/JobRelay.h"
#include "engine/SplitModule.h"
#include "engine/checksums/HashedBuffers.h"
#include "platform/dialogs/MsgBox.h"

namespace velto {

namespace {

// The reference loops copy through a buffer as large as the engine's.
constexpr auto kBuffer = static_cast<std::size_t>(kCopyBufferBytes);

bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t moved = ::write(fd, bytes, count);
    if (moved <= 0) return false;
    bytes += moved;
    count -= static_cast<std::size_t>(moved);
  }
  return true;
}

std::size_t ReadUpTo(int fd, char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t moved = ::read(fd, bytes + done, count - done);
    if (moved <= 0) break;
    done += static_cast<std::size_t>(moved);
  }
  return done;
}

// Pieces OUT_PREFIX1, OUT_PREFIX2, ... of pieceSize bytes, each flushed.
int ReferenceSplit(const char* source, long long pieceSize, const std::string& prefix) {
  const int in = ::open(source, O_RDONLY);
  if (in < 0) return 1;
  std::vector<char> buffer(std::min<std::size_t>(kBuffer, static_cast<std::size_t>(pieceSize)));
  for (int k = 1;; ++k) {
    std::size_t n = ReadUpTo(in, buffer.data(), buffer.size());
    if (n == 0) break;
    const int out = ::open((prefix + std::to_string(k)).c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    if (out < 0) return 1;
    long long left = pieceSize;
    while (n > 0) {
      if (!WriteAll(out, buffer.data(), n)) return 1;
      left -= static_cast<long long>(n);
      if (left == 0) break;
      n = ReadUpTo(in, buffer.data(), std::min<std::size_t>(buffer.size(), static_cast<std::size_t>(left)));
    }
    ::fsync(out);
    ::close(out);
  }
  ::close(in);
  return 0;
}

// TARGET = PIECE_PREFIX1 + PIECE_PREFIX2 + ..., flushed after each piece.
int ReferenceJoin(const char* target, const std::string& prefix) {
  const int out = ::open(target, O_CREAT | O_TRUNC | O_WRONLY, 0644);
  if (out < 0) return 1;
  std::vector<char> buffer(kBuffer);
  for (int k = 1;; ++k) {
    const int in = ::open((prefix + std::to_string(k)).c_str(), O_RDONLY);
    if (in < 0) break;
    std::size_t n;
    while ((n = ReadUpTo(in, buffer.data(), buffer.size())) > 0) {
      if (!WriteAll(out, buffer.data(), n)) return 1;
    }
    ::fsync(out);
    ::close(in);
  }
  ::close(out);
  return 0;
}

// Runs `job` on a worker thread while this one reads its progress every
// 50 ms, as the progress window does.
template <typename Result>
Result Watched(const std::function<Result(JobObserver&)>& job) {
  JobRelay relay;
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  Result result{};
  std::thread worker([&] {
    result = job(relay);
    std::lock_guard lock(mutex);
    finished = true;
    done.notify_all();
  });
  long long reads = 0;
  std::unique_lock lock(mutex);
  while (!done.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished; })) {
    if (relay.TakeProgress()) ++reads;
  }
  lock.unlock();
  worker.join();
  std::fprintf(stderr, "[progress read %lld times]\n", reads);
  return result;
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  SetMsgBoxHandler([](const QString& prompt, int style, const QString&) {
    std::fprintf(stderr, "[box %d] %s\n", style, qPrintable(QString(prompt).replace("\r\n", " / ")));
  });
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "split" && argc == 4) {
    const QString source = QString::fromLocal8Bit(argv[2]);
    const int pieceSize = std::atoi(argv[3]);
    return Watched<QString>([&](JobObserver& o) { return SplitFile(source, pieceSize, o); }) == "True" ? 0 : 1;
  }
  if (command == "join" && argc == 3) {
    const QString target = QString::fromLocal8Bit(argv[2]);
    return Watched<bool>([&](JobObserver& o) { return JoinFile(target, o); }) ? 0 : 1;
  }
  if (command == "refsplit" && argc == 5) return ReferenceSplit(argv[2], std::atoll(argv[3]), argv[4]);
  if (command == "refjoin" && argc == 4) return ReferenceJoin(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: %s split SOURCE PIECE_SIZE | join TARGET | refsplit SOURCE PIECE_SIZE OUT_PREFIX |"
               " refjoin TARGET PIECE_PREFIX\n",
               argv[0]);
  return 2;
}
