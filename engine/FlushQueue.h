#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QString>

#include "platform/files/FileApi.h"
#include "platform/files/SystemReason.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// Flushes written files on threads of its own, so that the disk writes piece
// k while we copy piece k + 1. Several flushes run at once: the file system
// then commits them together, where flushes in turn would each wait for a
// commit of their own. Every flush's result counts: one that fails makes
// Finish() false. At most `depth` files wait at a time, so that a slow disk
// slows the copy rather than piling up open files.
class FlushQueue {
 public:
  explicit FlushQueue(std::size_t threads = 4, std::size_t depth = 4);
  ~FlushQueue();  // abandons whatever is left
  FlushQueue(const FlushQueue&) = delete;
  FlushQueue& operator=(const FlushQueue&) = delete;

  // Asked every few milliseconds while the calls below wait for the disk:
  // true gives up the wait (a job being cancelled).
  using GiveUp = std::function<bool()>;

  // A piece that is complete: flushed, then closed. Waits while `depth`
  // files wait already; false, with the file closed unflushed, when it gave
  // up waiting. `path` names the file should it fail.
  bool FlushAndClose(UniqueHandle file, const GiveUp& giveUp, const QString& path = {});
  // A file that stays open and grows (the join's work file): flushed once
  // more. Waits as FlushAndClose does; false when it gave up. The caller
  // keeps the handle open until Finish() or Abandon() has returned.
  bool Flush(HANDLE file, const GiveUp& giveUp);

  // True once a flush or close has failed.
  bool Failed() const;
  // The first that failed: the path given with it and why.
  struct FirstFailure {
    QString path;
    SystemError error;
  };
  FirstFailure FailedFile() const;
  // Waits for every flush and close handed over: nothing when it gave up,
  // else whether all succeeded.
  std::optional<bool> Finish(const GiveUp& giveUp);
  // Closes what is still waiting without flushing it, and waits for the one
  // in hand: for a job that stops, whose files are about to be deleted.
  void Abandon();

 private:
  struct Work {
    HANDLE file;
    bool close;
    QString path;
  };
  void Serve();
  // Waits, lock held, until `ready`; false when giveUp() came first.
  template <typename Ready>
  bool WaitFor(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp, Ready ready);

  const std::size_t depth_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Work> waiting_;
  std::size_t busy_ = 0;  // flushes in hand
  bool failed_ = false;
  FirstFailure firstFailure_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace velto
