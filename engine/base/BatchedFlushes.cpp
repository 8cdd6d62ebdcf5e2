#include "engine/base/BatchedFlushes.h"

#include <utility>

#include "platform/files/BulkWrites.h"

namespace velto {

namespace {

// One flush of the file system, then each file's own result: its error is
// still waiting for its descriptor, so it is named even when the file
// system's flush failed first.
std::optional<FileFailure> FlushBatch(HANDLE folder, const QString& folderPath, std::vector<BatchedFlushes::Held>& batch) {
  const bool systemFlushed = FlushFileSystem(folder) != 0;
  const SystemError systemError = systemFlushed ? SystemError{} : LastSystemError();
  std::optional<FileFailure> failure;
  for (BatchedFlushes::Held& held : batch) {
    bool ok = CollectFlushResult(held.file.get()) != 0;
    SystemError error = ok ? SystemError{} : LastSystemError();
    if (held.file.Close() == 0 && ok) {
      ok = false;
      error = LastSystemError();
    }
    if (!ok && !failure) failure = FileFailure{held.path, error};
  }
  // An error no file of ours owns (another program's on the same file
  // system) still fails: closed, never open.
  if (!systemFlushed && !failure) failure = FileFailure{folderPath, systemError};
  return failure;
}

}  // namespace

BatchedFlushes::BatchedFlushes(HANDLE folder, QString folderPath, std::size_t files, std::int64_t bytes)
    : folder_(folder), folderPath_(std::move(folderPath)), files_(files < 1 ? 1 : files), bytes_(bytes) {}

bool BatchedFlushes::HandOver(const CancelToken& cancel) {
  fillingBytes_ = 0;
  return worker_.Submit(
      [folder = folder_, folderPath = folderPath_, batch = std::exchange(filling_, {})](const Worker::Stop&) mutable {
        return FlushBatch(folder, folderPath, batch);
      },
      cancel);
}

bool BatchedFlushes::FlushAndClose(UniqueHandle file, std::int64_t length, const CancelToken& cancel,
                                   const QString& path) {
  filling_.push_back(Held{std::move(file), path});
  fillingBytes_ += length;
  if (filling_.size() < files_ && fillingBytes_ < bytes_) return true;
  return HandOver(cancel);
}

std::optional<bool> BatchedFlushes::Finish(const CancelToken& cancel) {
  if (!filling_.empty() && !HandOver(cancel)) return std::nullopt;
  return worker_.Finish(cancel);
}

void BatchedFlushes::Abandon() {
  filling_.clear();  // closed unflushed
  fillingBytes_ = 0;
  worker_.Abandon();
}

}  // namespace velto
