/*
 * Callers add handles to filling_. HandOver moves filling_ to handed_ once the thread has taken
 * the previous batch. Serve flushes each taken batch with mutex_ released. All shared state sits
 * under mutex_, and changed_ wakes waiters on both sides.
 */
#include "engine/BatchedFlushes.h"

#include <chrono>
#include <utility>

#include "platform/files/BulkWrites.h"

namespace velto {

namespace {

// How often a wait asks whether to give up: well within a cancel's 100 ms.
constexpr std::chrono::milliseconds kGiveUpPoll(20);

}  // namespace

// A file count below 1 becomes 1. thread_ is declared last, so Serve starts only after every other
// member is set.
BatchedFlushes::BatchedFlushes(HANDLE folder, QString folderPath, std::size_t files, std::int64_t bytes)
    : folder_(folder),
      folderPath_(std::move(folderPath)),
      files_(files < 1 ? 1 : files),
      bytes_(bytes),
      thread_([this] { Serve(); }) {}

BatchedFlushes::~BatchedFlushes() {
  // Abandon comes first, so that Serve finds no batch and ends as soon as stopping_ is seen.
  Abandon();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

template <typename Ready>
bool BatchedFlushes::WaitFor(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp, Ready ready) {
  // wait_for returns false only when the 20 ms pass with ready() still false; giveUp is asked
  // between waits.
  while (!changed_.wait_for(lock, kGiveUpPoll, ready)) {
    if (giveUp()) return false;
  }
  return true;
}

bool BatchedFlushes::HandOver(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp) {
  // Waits only until the previous batch is taken by the thread, not until it is flushed.
  if (!WaitFor(lock, giveUp, [this] { return handed_.empty(); })) return false;
  handed_ = std::exchange(filling_, {});
  fillingBytes_ = 0;
  changed_.notify_all();
  return true;
}

bool BatchedFlushes::FlushAndClose(UniqueHandle file, std::int64_t length, const GiveUp& giveUp,
                                   const QString& path) {
  std::unique_lock lock(mutex_);
  filling_.push_back(Held{file.Release(), path});
  fillingBytes_ += length;
  // Below both limits the handle is just held. With files_ 8, a seventh small file returns at
  // once.
  if (filling_.size() < files_ && fillingBytes_ < bytes_) return true;
  return HandOver(lock, giveUp);
}

bool BatchedFlushes::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

BatchedFlushes::FirstFailure BatchedFlushes::FailedFile() const {
  std::lock_guard lock(mutex_);
  return firstFailure_;
}

std::optional<bool> BatchedFlushes::Finish(const GiveUp& giveUp) {
  std::unique_lock lock(mutex_);
  // A partial batch still goes to the thread. Then Finish waits until nothing is waiting and
  // nothing is in hand.
  if (!filling_.empty() && !HandOver(lock, giveUp)) return std::nullopt;
  if (!WaitFor(lock, giveUp, [this] { return handed_.empty() && !busy_; })) return std::nullopt;
  // nullopt means giveUp won, and the held handles stay open until Abandon.
  return !failed_;
}

void BatchedFlushes::Abandon() {
  std::unique_lock lock(mutex_);
  // Held handles are closed unflushed. A batch already in Serve is waited for through busy_ rather
  // than closed twice.
  for (const Held& held : filling_) CloseHandle(held.file);
  for (const Held& held : handed_) CloseHandle(held.file);
  filling_.clear();
  fillingBytes_ = 0;
  handed_.clear();
  changed_.notify_all();
  changed_.wait(lock, [this] { return !busy_; });
}

void BatchedFlushes::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !handed_.empty(); });
    // stopping_ alone does not end the loop while a batch is handed; that batch is still flushed.
    if (handed_.empty()) return;  // stopping, and nothing left
    const std::vector<Held> batch = std::exchange(handed_, {});
    busy_ = true;
    // Wakes a HandOver that is waiting for handed_ to empty.
    changed_.notify_all();  // room for the next batch
    lock.unlock();
    const bool systemFlushed = FlushFileSystem(folder_) != 0;
    const SystemError systemError = systemFlushed ? SystemError{} : LastSystemError();
    // Each file's own error is still waiting for its descriptor, so it is
    // named even when the file system's flush failed first.
    std::optional<FirstFailure> failure;
    for (const Held& held : batch) {
      bool ok = CollectFlushResult(held.file) != 0;
      SystemError error = ok ? SystemError{} : LastSystemError();
      // A close error counts only if collecting succeeded, so the earlier error is the one kept.
      if (CloseHandle(held.file) == 0 && ok) {
        ok = false;
        error = LastSystemError();
      }
      if (!ok && !failure) failure = FirstFailure{held.path, error};
    }
    // An error no file of ours owns (another program's on the same file
    // system) still fails: closed, never open.
    if (!systemFlushed && !failure) failure = FirstFailure{folderPath_, systemError};
    lock.lock();
    busy_ = false;
    // Only the first failure over all batches is kept, but failed_ stays set once any batch fails.
    if (failure && !failed_) firstFailure_ = *failure;
    if (failure) failed_ = true;
    changed_.notify_all();
  }
}

}  // namespace velto
