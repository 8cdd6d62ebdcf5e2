#include "engine/checksums/VerifyPieces.h"

#include <algorithm>
#include <memory>
#include <new>

#include "engine/FailureText.h"
#include "engine/PathRoutines.h"
#include "engine/PieceFiles.h"
#include "engine/checksums/HashThread.h"
#include "engine/checksums/HashedBuffers.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

// The pieces are read one after another into the same buffer, small ones
// several to a buffer; each piece is hashed on this thread as it is read and
// the whole, a full buffer at a time, on a thread of its own. So a piece
// costs no hand-over between threads (32766 pieces of 32 KiB: one per 4 MiB
// instead of two per piece), and the two cores still share the hashing.
class Reading {
 public:
  JobObserver* observer = nullptr;
  JobProgress progress;

  // False when memory runs out.
  bool Reserve(std::int64_t bytes) {
    const std::int64_t wanted = std::min<std::int64_t>(bytes, kCopyBufferBytes);
    if (wanted <= size_) return true;
    HandOver();  // what was read so far is hashed before the buffers go
    whole_.Settle();
    size_ = 0;
    for (auto& buffer : buffers_) {
      buffer.reset();
      buffer.reset(new (std::nothrow) char[static_cast<std::size_t>(wanted)]);
      if (!buffer) return false;
    }
    size_ = wanted;
    return true;
  }

  // Room left in the buffer being filled, handing it over first when full.
  DWORD Room() {
    if (filled_ == size_) HandOver();
    return static_cast<DWORD>(size_ - filled_);
  }
  char* Free() const { return buffers_[current_].get() + filled_; }
  // `count` bytes were read to Free(): hashed as the piece's now, as the
  // whole's with the rest of the buffer.
  void Read(DWORD count) {
    piece_.Update(Free(), count);
    filled_ += count;
  }
  QString FinishPiece() { return piece_.Finish(); }
  QString FinishWhole() {
    HandOver();
    return whole_.Finish();
  }

 private:
  // The filled buffer goes to the whole's thread; the next read goes into the
  // other one, once the thread is done with it.
  void HandOver() {
    if (filled_ == 0) return;
    whole_.Start(buffers_[current_].get(), static_cast<std::size_t>(filled_));
    current_ ^= 1;
    filled_ = 0;
  }

  std::unique_ptr<char[]> buffers_[2];
  std::int64_t size_ = 0;
  std::int64_t filled_ = 0;
  int current_ = 0;
  Sha256 piece_;
  HashThread whole_;  // after the buffers: it stops hashing before they go
};

// Reads one piece of `length` bytes into both hashes, through the same
// shared-read open as the join. Unreadable, with `reason`, when it cannot be
// opened or read, Damaged when its length changed meanwhile, Unchecked when
// cancelled.
DiskStatus ReadPiece(const QString& path, std::int64_t length, const QString& listedHash, Reading& reading,
                     QString& reason) {
  const auto unreadable = [&] {
    reason = FailureParagraph(FailureOf(path, FailedJob::Verify));
    return DiskStatus::Unreadable;
  };
  UniqueHandle piece(OpenPieceForReading(path));
  if (!piece.valid()) return unreadable();
  reading.FinishPiece();
  std::int64_t left = length;
  while (left > 0) {
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(left, reading.Room()));
    DWORD got = 0;
    if (!ReadFile(piece.get(), reading.Free(), count, &got, nullptr)) return unreadable();
    reading.Read(got);
    if (got != count) return DiskStatus::Damaged;  // shorter than it was a moment ago
    left -= got;
    reading.progress.bytesDone += got;
    if (reading.observer) {
      reading.observer->Progress(reading.progress);
      if (reading.observer->CancelRequested()) return DiskStatus::Unchecked;
    }
  }
  char extra = 0;
  DWORD got = 0;
  if (!ReadFile(piece.get(), &extra, 1, &got, nullptr) || got != 0) return DiskStatus::Damaged;
  const QString hash = reading.FinishPiece();
  if (hash.isEmpty()) return DiskStatus::Unreadable;
  return hash == listedHash ? DiskStatus::Ok : DiskStatus::Damaged;
}

}  // namespace

bool VerifyResult::AllGood() const {
  return list == LoadedChecksumList::State::Present && whole == Whole::Matches && !cancelled &&
         std::all_of(disks.begin(), disks.end(), [](DiskStatus s) { return s == DiskStatus::Ok; });
}

VerifyResult VerifyPieces(const QString& placeholderPath, JobObserver* observer) {
  VerifyResult result;
  const LoadedChecksumList loaded = LoadChecksumList(placeholderPath);
  result.list = loaded.state;
  if (loaded.state != LoadedChecksumList::State::Present) return result;

  const int count = static_cast<int>(loaded.list.pieceHashes.size());
  const auto pieces = SurveyListedPieces(placeholderPath, count);
  Reading reading;
  reading.observer = observer;
  reading.progress.kind = JobProgress::Kind::Verify;
  reading.progress.fileName = FileNameOf(placeholderPath);
  reading.progress.diskCount = count;
  result.reasons.resize(pieces.size());
  for (const ListedPiece& piece : pieces) {
    result.disks.push_back(piece.status);
    if (piece.status == DiskStatus::Ok) reading.progress.bytesTotal += *piece.length;
  }

  for (int k = 1; k <= count; ++k) {
    DiskStatus& status = result.disks[static_cast<std::size_t>(k - 1)];
    if (result.cancelled) status = DiskStatus::Unchecked;
    if (status != DiskStatus::Ok) continue;
    const ListedPiece& piece = pieces[static_cast<std::size_t>(k - 1)];
    // Buffers of the whole's size at most, not a piece's: small pieces share one.
    if (!reading.Reserve(reading.progress.bytesTotal)) {
      status = DiskStatus::Unreadable;  // no memory for the buffer
      result.reasons[static_cast<std::size_t>(k - 1)] = FailureParagraph(OutOfMemory());
      continue;
    }
    reading.progress.disk = k;
    status = ReadPiece(piece.path, *piece.length, loaded.list.pieceHashes[static_cast<std::size_t>(k - 1)], reading,
                       result.reasons[static_cast<std::size_t>(k - 1)]);
    if (status == DiskStatus::Unchecked) result.cancelled = true;
  }
  // A disk that is not OK already tells the whole apart, or left it unread.
  if (std::all_of(result.disks.begin(), result.disks.end(), [](DiskStatus s) { return s == DiskStatus::Ok; })) {
    const QString hash = reading.FinishWhole();
    result.whole = hash.isEmpty() ? VerifyResult::Whole::Unchecked
                   : hash == loaded.list.wholeHash ? VerifyResult::Whole::Matches
                                                   : VerifyResult::Whole::Differs;
  }
  return result;
}

}  // namespace velto
