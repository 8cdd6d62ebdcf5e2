#include "engine/split/PieceWriter.h"

#include <algorithm>
#include <new>

#include "common/Verify.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/checksums/CopyBufferSize.h"
#include "platform/files/AnsiText.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// Where the file system allows, pieces are flushed a batch at a time: a
// flush per piece waits for a commit of its own (64 KiB pieces: 4096 flushes
// four at a time took 3.9 s, 16 batches 2.9 s; 1457644-byte pieces, 1 GiB:
// 2.8 s against 2.5 s with less than half the system time). A batch ends at
// kBatchPieces pieces (two batches are held open at most, well under the
// usual limit of 1024 open files) or kBatchBytes bytes (the disk writes one
// batch while the next is copied).
constexpr std::size_t kBatchPieces = 256;
constexpr std::int64_t kBatchBytes = 64 * 1024 * 1024;

}  // namespace

PieceWriter::PieceWriter(std::int64_t pieceSize, WrittenPieceHashes::Digests digests)
    : pieceSize_(pieceSize), hashes_(digests) {}

PieceWriter::~PieceWriter() { Abandon(); }

void PieceWriter::Begin(const QString& folder) {
  // Opened before the first piece, so that the file system's flush reports
  // every error met since.
  folder_ = UniqueHandle(OpenFolder(ToAnsi(folder).constData()));
  if (folder_.valid() && FileSystemFlushesWhole(folder_.get())) {
    batches_ = std::make_unique<BatchedFlushes>(folder_.get(), folder, kBatchPieces, kBatchBytes);
  } else {
    flushes_ = std::make_unique<FlushQueue>();
  }
}

PieceWriter::Made PieceWriter::Create(const QString& path) {
  pieceLength_ = 0;
  piecePath_ = path;
  const auto make = [&] {
    return folder_.valid() ? CreateFileInFolder(folder_.get(), ToAnsi(FileNameOf(path)).constData())
                           : CreateOwnFile(path);
  };
  piece_ = UniqueHandle(make());
  if (piece_.valid()) return Made::Yes;
  if (GetLastError() != ERROR_ALREADY_EXISTS) return Made::NotMade;
  // A folder of that name is not removed: trying again says why.
  if (!EntryExists(path)) {
    piece_ = UniqueHandle(make());
    return piece_.valid() ? Made::Yes : Made::NotMade;
  }
  // Once only: a file that appears again meanwhile is someone else's.
  if (!DeleteNamedFile(path)) return Made::NotRemoved;
  piece_ = UniqueHandle(make());
  return piece_.valid() ? Made::Yes : Made::NotMade;
}

PieceWriter::Copied PieceWriter::CopyFrom(HANDLE source, DWORD count, DWORD& moved) {
  moved = 0;
  if (kernelCopies_) {
    if (CopyFileBytes(source, piece_.get(), count, &moved)) {
      pieceLength_ += moved;
      return Copied::Yes;
    }
    pieceLength_ += moved;
    // Another file system, or one that cannot copy: the plain road from now
    // on. Any other failure is met again on the plain road, where it shows
    // whether the source or the piece failed.
    if (GetLastError() == ERROR_NOT_SUPPORTED) kernelCopies_ = false;
  }
  DWORD rest = 0;
  const Copied copied = CopyThroughBuffer(source, count - moved, rest);
  moved += rest;
  return copied;
}

PieceWriter::Copied PieceWriter::CopyThroughBuffer(HANDLE source, DWORD count, DWORD& moved) {
  moved = 0;
  const auto chunk = static_cast<DWORD>(std::min<std::int64_t>(pieceSize_, kCopyBufferBytes));
  if (!buffer_) buffer_.reset(new (std::nothrow) char[chunk]);
  if (!buffer_) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return Copied::WriteFailed;
  }
  while (moved < count) {
    DWORD got = 0;
    if (!ReadFile(source, buffer_.get(), std::min(count - moved, chunk), &got, nullptr)) return Copied::ReadFailed;
    if (got == 0) break;
    DWORD written = 0;
    if (!WriteFile(piece_.get(), buffer_.get(), got, &written, nullptr)) return Copied::WriteFailed;
    moved += got;
    pieceLength_ += got;
  }
  return Copied::Yes;
}

bool PieceWriter::Complete(const CancelToken& cancel) {
  VELTO_VERIFY(batches_ || flushes_);  // Begin came first
  if (!hashes_.Add(piece_.get(), pieceLength_, piecePath_, cancel)) return false;
  return batches_ ? batches_->FlushAndClose(std::move(piece_), pieceLength_, cancel, piecePath_)
                  : flushes_->FlushAndClose(std::move(piece_), cancel, piecePath_);
}

bool PieceWriter::Failed() const {
  return hashes_.Failed() || (batches_ ? batches_->Failed() : flushes_ && flushes_->Failed());
}

FileFailure PieceWriter::FailedFile() const {
  const bool flushFailed = batches_ ? batches_->Failed() : flushes_ && flushes_->Failed();
  if (flushFailed) return batches_ ? batches_->FailedFile() : flushes_->FailedFile();
  return hashes_.FailedFile();
}

std::optional<bool> PieceWriter::Finish(const CancelToken& cancel) {
  const std::optional<bool> flushed = batches_   ? batches_->Finish(cancel)
                                      : flushes_ ? flushes_->Finish(cancel)
                                                 : std::optional<bool>(true);
  if (!flushed) return std::nullopt;
  const std::optional<bool> hashed = hashes_.Finish(cancel);
  if (!hashed) return std::nullopt;
  return *flushed && *hashed;
}

void PieceWriter::Abandon() {
  piece_.Close();
  hashes_.Abandon();
  if (batches_) batches_->Abandon();
  if (flushes_) flushes_->Abandon();
  // The folder stays held until the batches' thread has let go of it.
  batches_.reset();
  folder_.Close();
}

}  // namespace velto
