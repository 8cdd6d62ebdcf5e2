#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/CancelToken.h"
#include "engine/base/FileFailure.h"
#include "engine/base/Worker.h"
#include "engine/checksums/Sha256.h"
#include "platform/files/FileApi.h"

namespace velto {

// The SHA-256 of each piece a split has written and of all of them in turn,
// read back from the pieces themselves, so that the list describes exactly
// the bytes in the files (the copy between source and piece passes no buffer
// of ours). Two lanes, one per hash, each a worker of one thread that reads a
// piece through a handle of its own while the split writes the next; the
// pieces are still in the page cache, so the reading costs a copy in memory,
// not the disk. One digest context per lane for the whole run.
class WrittenPieceHashes {
 public:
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
  // from `piece`, which the caller may close at once. False when the cancel
  // came while waiting for room; a piece that cannot be duplicated or read
  // fails the hashes (Failed).
  bool Add(HANDLE piece, std::int64_t length, const QString& path, const CancelToken& cancel);

  // True once a piece could not be read back.
  bool Failed() const;
  FileFailure FailedFile() const;

  // Waits for every piece added: nothing when the cancel came first, else
  // whether all were read.
  std::optional<bool> Finish(const CancelToken& cancel);
  // After Finish: the pieces' digests in order (none for WholeOnly), and the
  // whole's.
  const std::vector<QString>& PieceDigests() const { return pieceDigests_; }
  QString WholeDigest() const { return wholeDigest_; }

  // Drops what waits and stops the pieces in hand at their next slice, so
  // that a split that stops never waits for a large piece's hash.
  void Abandon();

 private:
  // One hash fed pieces in order on a thread of its own.
  struct Lane {
    explicit Lane(std::size_t ahead, bool used) : worker(used ? 1 : 0, ahead) {}
    std::unique_ptr<char[]> buffer;
    Sha256 hash;
    Worker worker;
  };
  std::vector<Lane*> Lanes();
  // Hashes one piece from its handle; the failure when it cannot be read
  // whole, nothing (with `whole` false) when it was stopped.
  static std::optional<FileFailure> Read(Lane& lane, HANDLE file, std::int64_t length, const QString& path,
                                         const Worker::Stop& stop, bool& whole);
  std::optional<FileFailure> Hash(Lane& lane, HANDLE file, std::int64_t length, const QString& path,
                                  const Worker::Stop& stop);

  const bool perPiece_;
  std::vector<QString> pieceDigests_;  // by the piece lane's thread, until Finish
  QString wholeDigest_;
  Lane piece_;
  Lane whole_;
};

}  // namespace velto
