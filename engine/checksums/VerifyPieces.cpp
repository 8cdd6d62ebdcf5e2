#include "engine/checksums/VerifyPieces.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/FailureText.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/checksums/GatheredHashes.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

struct Reading {
  JobObserver* observer = nullptr;
  JobProgress progress;
  GatheredHashes hashes;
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
  GatheredHashes& hashes = reading.hashes;
  hashes.FinishPiece();
  std::int64_t left = length;
  while (left > 0) {
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(left, hashes.Room()));
    DWORD got = 0;
    if (!ReadFile(piece.get(), hashes.Free(), count, &got, nullptr)) return unreadable();
    hashes.Took(got);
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
  if (!ReadFile(piece.get(), &extra, 1, &got, nullptr)) return unreadable();
  if (got != 0) return DiskStatus::Damaged;  // longer than it was a moment ago
  const QString hash = hashes.FinishPiece();
  if (hash.isEmpty()) {
    reason = FailureParagraph(
        FailureSaying(QCoreApplication::translate("velto::VerifyPieces", "%1: its checksum could not be computed.")
                          .arg(DisplayName(path))));
    return DiskStatus::Unreadable;
  }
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
    if (!reading.hashes.Reserve(reading.progress.bytesTotal)) {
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
    const QString hash = reading.hashes.FinishWhole();
    result.whole = hash.isEmpty() ? VerifyResult::Whole::Unchecked
                   : hash == loaded.list.wholeHash ? VerifyResult::Whole::Matches
                                                   : VerifyResult::Whole::Differs;
  }
  return result;
}

}  // namespace velto
