// Runs the engine's split, join or verify once, or the floor of a split (a
// loop that writes the same pieces and flushes each on a second thread, no
// hashing), so that run.sh can time them side by side. The engine runs on a
// worker thread with its progress read 20 times a second from another, as the
// window reads it. Message boxes are printed instead of shown.
//
//   split_join_bench split      SOURCE PIECE_SIZE
//   split_join_bench join       TARGET
//   split_join_bench verify     PLACEHOLDER
//   split_join_bench floorsplit SOURCE PIECE_SIZE OUT_PREFIX

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/JobRelay.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/checksums/CopyBufferSize.h"
#include "engine/checksums/VerifyPieces.h"

namespace velto {

namespace {

// The floor loop reads through a buffer as large as the engine's.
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

// The floor of a split: pieces OUT_PREFIX1, OUT_PREFIX2, ... of pieceSize
// bytes, read through one buffer of the engine's size and written, each
// flushed and closed on a second thread while the next is written; no
// hashing. Every flush's result is checked.
int FloorSplit(const char* source, long long pieceSize, const std::string& prefix) {
  const int in = ::open(source, O_RDONLY);
  if (in < 0) return 1;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<int> waiting;
  bool ending = false, failed = false;
  std::thread flusher([&] {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return ending || !waiting.empty(); });
      if (waiting.empty()) return;
      const int fd = waiting.front();
      lock.unlock();
      const bool good = ::fsync(fd) == 0 && ::close(fd) == 0;
      lock.lock();
      waiting.pop_front();
      failed = failed || !good;
      changed.notify_all();
    }
  });
  auto handOver = [&](int fd) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return waiting.size() < 4; });
    waiting.push_back(fd);
    changed.notify_all();
  };
  std::vector<char> buffer(kBuffer);
  bool good = true;
  int out = -1, k = 0;
  long long inPiece = 0;
  std::size_t n;
  while (good && (n = ReadUpTo(in, buffer.data(), buffer.size())) > 0) {
    // One read per buffer; the buffer is cut into the pieces it falls in.
    for (std::size_t done = 0; good && done < n;) {
      if (out < 0) out = ::open((prefix + std::to_string(++k)).c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
      const auto take = static_cast<std::size_t>(std::min<long long>(pieceSize - inPiece, static_cast<long long>(n - done)));
      good = out >= 0 && WriteAll(out, buffer.data() + done, take);
      done += take;
      inPiece += static_cast<long long>(take);
      if (good && inPiece == pieceSize) {
        handOver(out);
        out = -1;
        inPiece = 0;
      }
    }
  }
  if (out >= 0) handOver(out);
  {
    std::lock_guard lock(mutex);
    ending = true;
    changed.notify_all();
  }
  flusher.join();
  ::close(in);
  return good && !failed ? 0 : 1;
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

// A job's messages on standard error, as the boxes would show them.
template <typename Report>
const Report& Said(const Report& report) {
  for (const JobMessage& message : report.messages) {
    std::fprintf(stderr, "[box %s] %s\n", message.warns() ? "warning" : "information",
                 qPrintable(message.BoxText().replace("\r\n", " / ")));
  }
  return report;
}

}  // namespace

}  // namespace velto

using namespace velto;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "split" && argc == 4) {
    const QString source = QString::fromLocal8Bit(argv[2]);
    const int pieceSize = std::atoi(argv[3]);
    return Said(Watched<SplitReport>([&](JobObserver& o) { return SplitFile(source, pieceSize, o); })).result ==
                   "True"
               ? 0
               : 1;
  }
  if (command == "join" && argc == 3) {
    const QString target = QString::fromLocal8Bit(argv[2]);
    return Said(Watched<JoinReport>([&](JobObserver& o) { return JoinFile(target, o); })).joined ? 0 : 1;
  }
  if (command == "verify" && argc == 3) {
    const QString placeholder = QString::fromLocal8Bit(argv[2]);
    return Watched<bool>([&](JobObserver& o) { return VerifyPieces(placeholder, &o).AllGood(); }) ? 0 : 1;
  }
  if (command == "floorsplit" && argc == 5) return FloorSplit(argv[2], std::atoll(argv[3]), argv[4]);
  std::fprintf(stderr,
               "usage: %s split SOURCE PIECE_SIZE | join TARGET | verify PLACEHOLDER |"
               " floorsplit SOURCE PIECE_SIZE OUT_PREFIX\n",
               argv[0]);
  return 2;
}
