#include "engine/split/PieceWriter.h"

#include <algorithm>

#include "common/Verify.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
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

// The source is read this much at a time: large enough that a read costs
// little, small enough that the ring stays small and the digests start early.
constexpr std::int64_t kChunkBytes = 1024 * 1024;

std::size_t ChunkBytesFor(std::int64_t sourceLength) {
  return static_cast<std::size_t>(std::clamp<std::int64_t>(sourceLength, 1, kChunkBytes));
}

}  // namespace

PieceWriter::PieceWriter(std::int64_t sourceLength)
    : sourceLength_(sourceLength), digests_(ChunkBytesFor(sourceLength)) {}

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

PieceWriter::Copied PieceWriter::CopyFrom(HANDLE source, DWORD count, DWORD& moved, const CancelToken& cancel) {
  moved = 0;
  while (moved < count) {
    if (chunkUsed_ == chunkFill_) {
      if (const Copied next = NextChunk(source, cancel); next != Copied::Yes) return next;
      if (chunkFill_ == 0) break;  // the source ended early
    }
    const auto part = static_cast<DWORD>(std::min<std::size_t>(count - moved, chunkFill_ - chunkUsed_));
    DWORD written = 0;
    if (!WriteFile(piece_.get(), chunk_ + chunkUsed_, part, &written, nullptr)) return Copied::WriteFailed;
    chunkUsed_ += part;
    moved += part;
    pieceLength_ += part;
  }
  return Copied::Yes;
}

PieceWriter::Copied PieceWriter::NextChunk(HANDLE source, const CancelToken& cancel) {
  if (chunk_ != nullptr && !digests_.Hand(chunkUsed_, cancel)) return Copied::Cancelled;
  chunk_ = digests_.Next();
  chunkFill_ = 0;
  chunkUsed_ = 0;
  const auto wanted = static_cast<DWORD>(
      std::min<std::int64_t>(sourceLength_ - readAt_, static_cast<std::int64_t>(digests_.ChunkBytes())));
  DWORD got = 0;
  if (!ReadFileAt(source, readAt_, chunk_, wanted, &got)) return Copied::ReadFailed;
  chunkFill_ = got;
  readAt_ += got;
  return Copied::Yes;
}

bool PieceWriter::Complete(const CancelToken& cancel) {
  VELTO_VERIFY(batches_ || flushes_);  // Begin came first
  digests_.EndPiece(chunkUsed_);
  return batches_ ? batches_->FlushAndClose(std::move(piece_), pieceLength_, cancel, piecePath_)
                  : flushes_->FlushAndClose(std::move(piece_), cancel, piecePath_);
}

bool PieceWriter::Failed() const { return batches_ ? batches_->Failed() : flushes_ && flushes_->Failed(); }

FileFailure PieceWriter::FailedFile() const { return batches_ ? batches_->FailedFile() : flushes_->FailedFile(); }

std::optional<bool> PieceWriter::Finish(const CancelToken& cancel) {
  const std::optional<bool> flushed = batches_   ? batches_->Finish(cancel)
                                      : flushes_ ? flushes_->Finish(cancel)
                                                 : std::optional<bool>(true);
  if (!flushed) return std::nullopt;
  // The last chunk's bytes are all written by now.
  if (chunk_ != nullptr && !digests_.Hand(chunkUsed_, cancel)) return std::nullopt;
  chunk_ = nullptr;
  if (!digests_.Finish(cancel)) return std::nullopt;
  return *flushed;
}

void PieceWriter::Abandon() {
  piece_.Close();
  digests_.Abandon();
  if (batches_) batches_->Abandon();
  if (flushes_) flushes_->Abandon();
  // The folder stays held until the batches' thread has let go of it.
  batches_.reset();
  folder_.Close();
}

}  // namespace velto
