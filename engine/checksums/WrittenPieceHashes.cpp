/*
 * Hashes the pieces a split has just written by reading them back on one-thread workers: a piece
 * lane for each piece's own digest, and a whole lane that feeds every piece, in order, into one
 * running digest. Add gives each lane in use its own duplicate of the piece's handle and queues
 * the read. Reserve must come first, or each queued piece fails as out of memory. Finish waits for
 * both lanes and only then takes the whole's digest.
 */
#include "engine/checksums/WrittenPieceHashes.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/files/BulkWrites.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

// Read back in slices this large: the pieces are in the page cache, so a
// larger slice only costs memory.
constexpr DWORD kReadBytes = 1024 * 1024;

}  // namespace

// An `ahead` of 0 becomes 1; the piece lane gets a thread only for PiecesAndWhole.
WrittenPieceHashes::WrittenPieceHashes(Digests digests, std::size_t ahead)
    : perPiece_(digests == Digests::PiecesAndWhole),
      piece_(std::max<std::size_t>(ahead, 1), perPiece_),
      whole_(std::max<std::size_t>(ahead, 1), true) {}

// The lanes' work uses their buffers and digests.
WrittenPieceHashes::~WrittenPieceHashes() { Abandon(); }

// The lanes in use: for WholeOnly the piece lane is left out, so it is never reserved or fed.
std::vector<WrittenPieceHashes::Lane*> WrittenPieceHashes::Lanes() {
  if (perPiece_) return {&piece_, &whole_};
  return {&whole_};
}

bool WrittenPieceHashes::Reserve() {
  for (Lane* lane : Lanes()) {
    // A buffer from an earlier call is kept, so calling again allocates only what is still
    // missing.
    if (!lane->buffer) lane->buffer.reset(new (std::nothrow) char[kReadBytes]);
    if (!lane->buffer) return false;
  }
  return true;
}

bool WrittenPieceHashes::Add(HANDLE piece, std::int64_t length, const QString& path, const CancelToken& cancel) {
  for (Lane* lane : Lanes()) {
    // Each lane reads through a handle it owns, so the caller may close `piece` as soon as Add
    // returns.
    UniqueHandle copy(DuplicateFileHandle(piece));
    // A piece that cannot be duplicated fails in its turn, as an unreadable one does.
    const SystemError error = copy.valid() ? SystemError{} : LastSystemError();
    const bool queued = lane->worker.Submit(
        [this, lane, copy = std::move(copy), length, path, error](const Worker::Stop& stop) mutable {
          if (!copy.valid()) return std::optional<FileFailure>(FileFailure{path, error});
          return Hash(*lane, copy.get(), length, path, stop);
        },
        cancel);
    // The cancel came while waiting for room; a lane before this one may already hold the piece.
    if (!queued) return false;
  }
  return true;
}

bool WrittenPieceHashes::Failed() const { return piece_.worker.Failed() || whole_.worker.Failed(); }

FileFailure WrittenPieceHashes::FailedFile() const {
  return piece_.worker.Failed() ? piece_.worker.FirstFailure() : whole_.worker.FirstFailure();
}

std::optional<bool> WrittenPieceHashes::Finish(const CancelToken& cancel) {
  const std::optional<bool> pieces = piece_.worker.Finish(cancel);
  // The whole lane is waited for only when the piece lane was not cancelled.
  const std::optional<bool> whole = pieces ? whole_.worker.Finish(cancel) : std::nullopt;
  if (!whole) return std::nullopt;
  if (!*pieces || !*whole) return false;
  // Taken only once every piece has been read whole by both lanes.
  wholeDigest_ = whole_.hash.Finish();
  return true;
}

void WrittenPieceHashes::Abandon() {
  piece_.worker.Abandon();
  whole_.worker.Abandon();
}

std::optional<FileFailure> WrittenPieceHashes::Hash(Lane& lane, HANDLE file, std::int64_t length,
                                                    const QString& path, const Worker::Stop& stop) {
  bool whole = false;
  const std::optional<FileFailure> failure =
      lane.buffer ? Read(lane, file, length, path, stop, whole)
                  : FileFailure{path, SystemError{ERROR_NOT_ENOUGH_MEMORY, ENOMEM, nullptr}};
  // Only the piece lane records a digest, and an empty one for a piece stopped or failed, so the
  // list keeps one entry per piece in order.
  if (&lane == &piece_) {
    const QString digest = lane.hash.Finish();
    pieceDigests_.push_back(whole ? digest : QString());
  }
  return failure;
}

std::optional<FileFailure> WrittenPieceHashes::Read(Lane& lane, HANDLE file, std::int64_t length,
                                                    const QString& path, const Worker::Stop& stop, bool& whole) {
  // Reads at explicit offsets from 0, so the duplicated handle's file position does not matter.
  for (std::int64_t at = 0; at < length;) {
    if (stop.Requested()) return std::nullopt;
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(length - at, kReadBytes));
    DWORD got = 0;
    if (!ReadFileAt(file, at, lane.buffer.get(), count, &got)) return FileFailure{path, LastSystemError()};
    if (got != count) {  // shorter than written: someone else changed it
      return FileFailure{path, SystemError{ERROR_GEN_FAILURE, 0,
                                           QT_TRANSLATE_NOOP("velto::SystemReason", "The piece changed after it was written")}};
    }
    lane.hash.Update(lane.buffer.get(), got);
    at += got;
  }
  whole = true;
  return std::nullopt;
}

}  // namespace velto
