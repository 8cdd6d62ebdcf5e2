#pragma once

#include <cstddef>
#include <optional>

#include <QString>

#include "engine/base/CancelToken.h"
#include "engine/base/FileFailure.h"
#include "engine/base/Worker.h"
#include "platform/files/FileApi.h"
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
  explicit FlushQueue(std::size_t threads = 4, std::size_t depth = 4) : worker_(threads, depth) {}
  FlushQueue(const FlushQueue&) = delete;
  FlushQueue& operator=(const FlushQueue&) = delete;

  // A piece that is complete: flushed, then closed. Waits while `depth`
  // files wait already; false, with the file closed unflushed, when the
  // cancel came first. `path` names the file should it fail.
  bool FlushAndClose(UniqueHandle file, const CancelToken& cancel, const QString& path = {});
  // A file that stays open and grows (the join's work file): flushed once
  // more. Waits as FlushAndClose does. The caller keeps the handle open until
  // Finish() or Abandon() has returned.
  bool Flush(HANDLE file, const CancelToken& cancel);

  // True once a flush or close has failed.
  bool Failed() const { return worker_.Failed(); }
  // The first that failed: the path given with it and why.
  FileFailure FailedFile() const { return worker_.FirstFailure(); }
  // Waits for every flush and close handed over: nothing when the cancel
  // came first, else whether all succeeded.
  std::optional<bool> Finish(const CancelToken& cancel) { return worker_.Finish(cancel); }
  // Closes what is still waiting without flushing it, and waits for the ones
  // in hand: for a job that stops, whose files are about to be deleted.
  void Abandon() { worker_.Abandon(); }

 private:
  Worker worker_;
};

}  // namespace velto
