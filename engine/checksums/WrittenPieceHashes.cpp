#include "engine/checksums/WrittenPieceHashes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <new>

#include "platform/files/BulkWrites.h"

namespace velto {

namespace {

// Read back in slices this large: the pieces are in the page cache, so a
// larger slice only costs memory.
constexpr DWORD kReadBytes = 1024 * 1024;

// How often a wait asks whether to give up: well within a cancel's 100 ms.
constexpr std::chrono::milliseconds kGiveUpPoll(20);

}  // namespace

WrittenPieceHashes::WrittenPieceHashes(Digests digests, std::size_t ahead)
    : perPiece_(digests == Digests::PiecesAndWhole), ahead_(std::max<std::size_t>(ahead, 1)) {
  if (perPiece_) piece_.thread = std::thread([this] { Serve(piece_, true); });
  whole_.thread = std::thread([this] { Serve(whole_, false); });
}

std::vector<WrittenPieceHashes::Lane*> WrittenPieceHashes::Lanes() {
  if (perPiece_) return {&piece_, &whole_};
  return {&whole_};
}

WrittenPieceHashes::~WrittenPieceHashes() {
  Abandon();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (piece_.thread.joinable()) piece_.thread.join();
  whole_.thread.join();
}

bool WrittenPieceHashes::Reserve() {
  std::lock_guard lock(mutex_);
  for (Lane* lane : Lanes()) {
    if (!lane->buffer) lane->buffer.reset(new (std::nothrow) char[kReadBytes]);
    if (!lane->buffer) return false;
  }
  return true;
}

bool WrittenPieceHashes::Add(HANDLE piece, std::int64_t length, const QString& path, const GiveUp& giveUp) {
  std::unique_lock lock(mutex_);
  while (!changed_.wait_for(lock, kGiveUpPoll, [this] {
    return piece_.waiting.size() < ahead_ && whole_.waiting.size() < ahead_;
  })) {
    if (giveUp()) return false;
  }
  for (Lane* lane : Lanes()) {
    const HANDLE copy = DuplicateFileHandle(piece);
    if (copy == INVALID_HANDLE_VALUE) {
      const SystemError error = LastSystemError();
      if (!failed_) firstFailure_ = {path, error};
      failed_ = true;
      continue;
    }
    lane->waiting.push_back(Piece{copy, length, path});
  }
  changed_.notify_all();
  return true;
}

bool WrittenPieceHashes::Failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

WrittenPieceHashes::FirstFailure WrittenPieceHashes::FailedFile() const {
  std::lock_guard lock(mutex_);
  return firstFailure_;
}

bool WrittenPieceHashes::Idle() const {
  return piece_.waiting.empty() && whole_.waiting.empty() && !piece_.busy && !whole_.busy;
}

std::optional<bool> WrittenPieceHashes::Finish(const GiveUp& giveUp) {
  std::unique_lock lock(mutex_);
  while (!changed_.wait_for(lock, kGiveUpPoll, [this] { return Idle(); })) {
    if (giveUp()) return std::nullopt;
  }
  if (failed_) return false;
  wholeDigest_ = whole_.hash.Finish();
  return true;
}

void WrittenPieceHashes::Abandon() {
  dropping_ = true;
  std::unique_lock lock(mutex_);
  for (Lane* lane : {&piece_, &whole_}) {
    for (const Piece& piece : lane->waiting) CloseHandle(piece.file);
    lane->waiting.clear();
  }
  changed_.notify_all();
  changed_.wait(lock, [this] { return !piece_.busy && !whole_.busy; });
}

void WrittenPieceHashes::Fail(const QString& path, const SystemError& error) {
  std::lock_guard lock(mutex_);
  if (!failed_) firstFailure_ = {path, error};
  failed_ = true;
}

bool WrittenPieceHashes::Read(Lane& lane, const Piece& piece) {
  for (std::int64_t at = 0; at < piece.length;) {
    if (dropping_) return false;
    const auto count = static_cast<DWORD>(std::min<std::int64_t>(piece.length - at, kReadBytes));
    DWORD got = 0;
    if (!ReadFileAt(piece.file, at, lane.buffer.get(), count, &got)) {
      Fail(piece.path, LastSystemError());
      return false;
    }
    if (got != count) {  // shorter than written: someone else changed it
      Fail(piece.path, SystemError{ERROR_GEN_FAILURE, 0,
                                   QT_TRANSLATE_NOOP("velto::SystemReason", "The piece changed after it was written")});
      return false;
    }
    lane.hash.Update(lane.buffer.get(), got);
    at += got;
  }
  return true;
}

void WrittenPieceHashes::Serve(Lane& lane, bool perPiece) {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !lane.waiting.empty(); });
    if (lane.waiting.empty()) return;  // stopping, and nothing left
    const Piece piece = lane.waiting.front();
    lane.waiting.pop_front();
    lane.busy = true;
    changed_.notify_all();  // room for one more
    lock.unlock();
    const bool read = lane.buffer && Read(lane, piece);
    if (!lane.buffer) Fail(piece.path, SystemError{ERROR_NOT_ENOUGH_MEMORY, ENOMEM, nullptr});
    QString digest;
    if (perPiece) digest = lane.hash.Finish();
    CloseHandle(piece.file);
    lock.lock();
    if (perPiece) pieceDigests_.push_back(read ? digest : QString());
    lane.busy = false;
    changed_.notify_all();
  }
}

}  // namespace velto
