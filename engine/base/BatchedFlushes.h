#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "engine/base/CancelToken.h"
#include "engine/base/FileFailure.h"
#include "engine/base/Worker.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// Puts many small written files on the disk with one flush of their file
// system per batch, where that flush covers them all (FileSystemFlushesWhole):
// a flush per file would wait for a journal commit of its own. Each file's
// own result is collected after the batch's flush, so a failure names its
// file. Works as FlushQueue does for whole files: a batch is flushed on a
// thread of its own while the next fills, and one more may wait for it. A
// batch ends at `files` files or `bytes` bytes, whichever comes first, so
// that the disk is kept busy by large files as by small ones.
class BatchedFlushes {
 public:
  // `folder` is held open by the caller from before the first file was
  // written until this is gone: the file system's errors since it was opened
  // count. `folderPath` names a failure no file owns.
  BatchedFlushes(HANDLE folder, QString folderPath, std::size_t files, std::int64_t bytes);
  BatchedFlushes(const BatchedFlushes&) = delete;
  BatchedFlushes& operator=(const BatchedFlushes&) = delete;

  // As FlushQueue's: the file, of `length` bytes, is held until its batch is
  // flushed, then closed. Waits while a full batch waits already.
  bool FlushAndClose(UniqueHandle file, std::int64_t length, const CancelToken& cancel, const QString& path);
  bool Failed() const { return worker_.Failed(); }
  FileFailure FailedFile() const { return worker_.FirstFailure(); }
  std::optional<bool> Finish(const CancelToken& cancel);
  void Abandon();

  struct Held {
    UniqueHandle file;
    QString path;
  };

 private:
  // Hands the filling batch to the thread; false when the cancel came while
  // the batch before waited.
  bool HandOver(const CancelToken& cancel);

  const HANDLE folder_;
  const QString folderPath_;
  const std::size_t files_;
  const std::int64_t bytes_;
  std::vector<Held> filling_;
  std::int64_t fillingBytes_ = 0;
  Worker worker_{1, 1};
};

}  // namespace velto
