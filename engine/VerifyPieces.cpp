/*
 * Checks a split's pieces against its checksum list. It loads the list, surveys the listed pieces,
 * then reads each piece still Ok through two alternating buffers, hashing one on
 * PieceAndWholeHash's helper thread while the other is read. Each piece's digest is compared with
 * its listed one, and the whole digest only when every piece came out Ok. Progress and cancel go
 * through the optional observer; after a cancel, the current and all later pieces are Unchecked.
 */
#include "engine/VerifyPieces.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

#include "engine/PieceAndWholeHash.h"
#include "platform/files/AnsiText.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// No read asks for more than this, whatever the piece length.
constexpr std::int64_t kBufferBytes = 1024 * 1024;

// Two buffers: one is hashed on the helper thread while the next is read.
struct Reading {
  JobObserver* observer = nullptr;
  JobProgress progress;
  // Allocated without throwing; VerifyPieces checks both before each piece and marks the piece
  // Unreadable when either is null.
  std::unique_ptr<char[]> buffers[2] = {std::unique_ptr<char[]>(new (std::nothrow) char[kBufferBytes]),
                                        std::unique_ptr<char[]>(new (std::nothrow) char[kBufferBytes])};
  // Index of the buffer the next read fills; it flips after each Start, so a read never lands in
  // the buffer handed to the hash last.
  int next = 0;
  PieceAndWholeHash hash;
};

// Reads one piece of `length` bytes into both hashes. Unreadable when it
// cannot be opened or read, Damaged when its length changed meanwhile.
// Unchecked when cancelled.
DiskStatus ReadPiece(const QString& path, std::int64_t length, const QString& listedHash, Reading& reading) {
  // O_NONBLOCK keeps the open from waiting on a FIFO or device, and fstat then refuses anything
  // that is not a regular file.
  const int fd = ::open(ToPosixPath(ToAnsi(path).constData()).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return DiskStatus::Unreadable;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return DiskStatus::Unreadable;
  }
  // Drops any piece hash left by an earlier piece that stopped part way, so this digest covers
  // only this piece's bytes.
  reading.hash.FinishPiece();
  DiskStatus status = DiskStatus::Ok;
  std::int64_t left = length;
  while (left > 0) {
    char* buffer = reading.buffers[reading.next].get();
    // Asks only for the bytes still due, so a file that grew past its listed length is caught by
    // the extra read below rather than hashed.
    const ssize_t moved = ::read(fd, buffer, static_cast<std::size_t>(std::min(left, kBufferBytes)));
    if (moved < 0 && errno == EINTR) continue;
    if (moved < 0) {
      status = DiskStatus::Unreadable;
      break;
    }
    // End of file before the listed length: the file shrank since the survey.
    if (moved == 0) {
      status = DiskStatus::Damaged;  // shorter than it was a moment ago
      break;
    }
    // Waits for the other buffer's hash, then hashes this one meanwhile.
    reading.hash.Start(buffer, static_cast<std::size_t>(moved));
    reading.next ^= 1;
    left -= moved;
    reading.progress.bytesDone += moved;
    if (reading.observer) {
      reading.observer->Progress(reading.progress);
      if (reading.observer->CancelRequested()) {
        status = DiskStatus::Unchecked;
        break;
      }
    }
  }
  // A byte, or a read error, past the listed length marks the piece Damaged.
  char extra = 0;
  if (status == DiskStatus::Ok && ::read(fd, &extra, 1) != 0) status = DiskStatus::Damaged;
  ::close(fd);
  if (status == DiskStatus::Ok) {
    const QString hash = reading.hash.FinishPiece();
    // An empty digest is a hashing failure, reported as Unreadable rather than as a mismatch.
    if (hash.isEmpty()) return DiskStatus::Unreadable;
    if (hash != listedHash) return DiskStatus::Damaged;
  }
  return status;
}

}  // namespace

bool VerifyResult::AllGood() const {
  // Needs a present list, a matching whole, no cancel, and every disk Ok.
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
  // Only pieces the survey found Ok are read, so only their lengths count toward the progress
  // total.
  for (const ListedPiece& piece : pieces) {
    result.disks.push_back(piece.status);
    if (piece.status == DiskStatus::Ok) reading.progress.bytesTotal += *piece.length;
  }

  for (int k = 1; k <= count; ++k) {
    DiskStatus& status = result.disks[static_cast<std::size_t>(k - 1)];
    // Once cancelled, every later piece is marked Unchecked without being read.
    if (result.cancelled) status = DiskStatus::Unchecked;
    if (status != DiskStatus::Ok) continue;
    if (!reading.buffers[0] || !reading.buffers[1]) {
      status = DiskStatus::Unreadable;  // no memory for the buffer
      continue;
    }
    reading.progress.disk = k;
    const ListedPiece& piece = pieces[static_cast<std::size_t>(k - 1)];
    status = ReadPiece(piece.path, *piece.length, loaded.list.pieceHashes[static_cast<std::size_t>(k - 1)], reading);
    if (status == DiskStatus::Unchecked) result.cancelled = true;
  }
  // A disk that is not OK already tells the whole apart, or left it unread.
  if (std::all_of(result.disks.begin(), result.disks.end(), [](DiskStatus s) { return s == DiskStatus::Ok; })) {
    const QString hash = reading.hash.FinishWhole();
    // An empty whole digest leaves the whole Unchecked rather than calling it Differs.
    result.whole = hash.isEmpty() ? VerifyResult::Whole::Unchecked
                   : hash == loaded.list.wholeHash ? VerifyResult::Whole::Matches
                                                   : VerifyResult::Whole::Differs;
  }
  return result;
}

}  // namespace velto
