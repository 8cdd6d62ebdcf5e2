#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/checksums/Sha256.h"
#include "platform/files/FileApi.h"
#include "platform/files/SystemReason.h"

namespace velto {

// The SHA-256 of each piece a split has written and of all of them in turn,
// read back from the pieces themselves, so that the list describes exactly
// the bytes in the files (the copy between source and piece passes no buffer
// of ours). Two threads, one per hash, each read a piece through a handle of
// its own while the split writes the next; the pieces are still in the page
// cache, so the reading costs a copy in memory, not the disk. One digest
// context per thread for the whole run.
class WrittenPieceHashes {
 public:
  using GiveUp = std::function<bool()>;

  // Whether each piece's own digest is taken here, or only the whole's
  // (when another reading of the pieces takes theirs).
  enum class Digests { PiecesAndWhole, WholeOnly };

  // At most `ahead` pieces wait to be hashed: a split that outruns the hashes
  // waits for them rather than hold ever more files open.
  explicit WrittenPieceHashes(Digests digests = Digests::PiecesAndWhole, std::size_t ahead = 8);
  ~WrittenPieceHashes();  // abandons whatever is left
  WrittenPieceHashes(const WrittenPieceHashes&) = delete;
  WrittenPieceHashes& operator=(const WrittenPieceHashes&) = delete;

  // The read buffers; false when memory runs out.
  bool Reserve();

  // A piece written whole, of `length` bytes: hashed from handles duplicated
  // from `piece`, which the caller may close at once. False when giveUp()
  // came while waiting for room; a piece that cannot be duplicated or read
  // fails the hashes (Failed).
  bool Add(HANDLE piece, std::int64_t length, const QString& path, const GiveUp& giveUp);

  // True once a piece could not be read back.
  bool Failed() const;
  struct FirstFailure {
    QString path;
    SystemError error;
  };
  FirstFailure FailedFile() const;

  // Waits for every piece added: nothing when it gave up, else whether all
  // were read.
  std::optional<bool> Finish(const GiveUp& giveUp);
  // After Finish: the pieces' digests in order (none for WholeOnly), and the
  // whole's.
  const std::vector<QString>& PieceDigests() const { return pieceDigests_; }
  QString WholeDigest() const { return wholeDigest_; }

  // Drops what waits and waits for the piece in hand: for a split that stops.
  void Abandon();

 private:
  struct Piece {
    HANDLE file;
    std::int64_t length;
    QString path;
  };
  // One hash on a thread of its own, fed pieces in order.
  struct Lane {
    std::deque<Piece> waiting;
    bool busy = false;
    std::unique_ptr<char[]> buffer;
    Sha256 hash;
    std::thread thread;
  };
  void Serve(Lane& lane, bool perPiece);
  // Hashes one piece from its handle; false, with the failure noted, when
  // it cannot be read whole.
  bool Read(Lane& lane, const Piece& piece);
  void Fail(const QString& path, const SystemError& error);
  bool Idle() const;
  // The lanes in use.
  std::vector<Lane*> Lanes();

  const bool perPiece_;
  const std::size_t ahead_;
  // Set by Abandon: a piece being read is dropped at its next slice, so that
  // a split that stops never waits for a large piece's hash.
  std::atomic<bool> dropping_ = false;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  bool failed_ = false;
  FirstFailure firstFailure_;
  std::vector<QString> pieceDigests_;
  QString wholeDigest_;
  Lane piece_;
  Lane whole_;
};

}  // namespace velto
