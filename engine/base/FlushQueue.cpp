/*
 * Each flush becomes a job handed to the Worker; the job returns a FileFailure or nothing, and the
 * Worker keeps the first failure for Failed, FailedFile and Finish.
 */
#include "engine/base/FlushQueue.h"

#include <utility>

namespace velto {

bool FlushQueue::FlushAndClose(UniqueHandle file, const CancelToken& cancel, const QString& path) {
  return worker_.Submit(
      [file = std::move(file), path](const Worker::Stop&) mutable -> std::optional<FileFailure> {
        const bool flushed = FlushFileBuffers(file.get()) != 0;
        // Why, taken before the close can overwrite it.
        const std::optional<FileFailure> failure =
            flushed ? std::nullopt : std::optional<FileFailure>(FileFailure{path, LastSystemError()});
        // A close failure is reported only when the flush succeeded, so the flush's reason, the
        // earlier one, is what the user sees.
        if (file.Close() == 0 && !failure) return FileFailure{path, LastSystemError()};
        return failure;
      },
      cancel);
}

bool FlushQueue::Flush(HANDLE file, const CancelToken& cancel) {
  return worker_.Submit(
      [file](const Worker::Stop&) -> std::optional<FileFailure> {
        if (FlushFileBuffers(file) != 0) return std::nullopt;
        // The path stays empty here: for the join's work file the caller names the file itself.
        return FileFailure{{}, LastSystemError()};
      },
      cancel);
}

}  // namespace velto
