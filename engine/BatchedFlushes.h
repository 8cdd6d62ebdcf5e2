#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QString>

#include "engine/FlushQueue.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// Puts many small written files on the disk with one flush of their file
// system per batch, where that flush covers them all (FileSystemFlushesWhole):
// a flush per file would wait for a journal commit of its own. Each file's
// own result is collected after the batch's flush, so a failure names its
// file. Works as FlushQueue does for whole files: a batch is flushed on a
// thread of its own while the next fills, and at most two are held open. A
// batch ends at `files` files or `bytes` bytes, whichever comes first, so
// that the disk is kept busy by large files as by small ones.
class BatchedFlushes {
 public:
  using GiveUp = FlushQueue::GiveUp;
  using FirstFailure = FlushQueue::FirstFailure;

  // `folder` is held open by the caller from before the first file was
  // written until this is gone: the file system's errors since it was opened
  // count. `folderPath` names a failure no file owns.
  BatchedFlushes(HANDLE folder, QString folderPath, std::size_t files, std::int64_t bytes);
  ~BatchedFlushes();  // abandons whatever is left
  BatchedFlushes(const BatchedFlushes&) = delete;
  BatchedFlushes& operator=(const BatchedFlushes&) = delete;

  // As FlushQueue's: the file, of `length` bytes, is held until its batch is
  // flushed, then closed. Waits while a full batch waits already.
  bool FlushAndClose(UniqueHandle file, std::int64_t length, const GiveUp& giveUp, const QString& path);
  bool Failed() const;
  FirstFailure FailedFile() const;
  std::optional<bool> Finish(const GiveUp& giveUp);
  void Abandon();

 private:
  struct Held {
    HANDLE file;
    QString path;
  };
  void Serve();
  // Hands the filling batch to the thread once it has taken the one before;
  // false when giveUp() came first.
  bool HandOver(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp);
  template <typename Ready>
  bool WaitFor(std::unique_lock<std::mutex>& lock, const GiveUp& giveUp, Ready ready);

  const HANDLE folder_;
  const QString folderPath_;
  const std::size_t files_;
  const std::int64_t bytes_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Held> filling_;
  std::int64_t fillingBytes_ = 0;
  std::vector<Held> handed_;  // waiting for the thread
  bool busy_ = false;         // a batch in hand
  bool failed_ = false;
  FirstFailure firstFailure_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace velto
