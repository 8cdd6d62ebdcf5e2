#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/BatchedFlushes.h"
#include "engine/base/FlushQueue.h"
#include "engine/base/CancelToken.h"
#include "engine/base/FileFailure.h"
#include "engine/checksums/ChunkDigests.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// Writes a split's pieces as fast as the disk takes them, behind the split's
// own loop (which polls the cancel request and reports progress per chunk):
//
//   Begin(folder)                        before the first piece
//   per piece: Create(path); CopyFrom(source, n) until full; Complete()
//   Finish()                             every piece flushed and hashed
//   PieceDigests(), WholeDigest()        for the checksum list
//
// The source is read a chunk at a time into a ring of buffers; the pieces
// are written from it, and the same chunk feeds the digests (ChunkDigests)
// while the next is read, so no byte is read twice. Where the file system's
// own flush covers every file, pieces are flushed a batch at a time with one
// such flush (BatchedFlushes): per-piece flushes would each wait for a
// commit. Elsewhere each piece is flushed, four at a time (FlushQueue).
class PieceWriter {
 public:
  // `sourceLength` bytes are read from the source, no more.
  explicit PieceWriter(std::int64_t sourceLength);
  ~PieceWriter();  // abandons whatever is left, the workers before the handles they use
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;

  // The ring of chunks; false when memory runs out.
  bool Reserve() { return digests_.Reserve(); }

  // Holds the pieces' folder (when it can: else pieces are made by path) and
  // picks how pieces are flushed.
  void Begin(const QString& folder);

  enum class Made { Yes, NotRemoved, NotMade };
  // Makes the piece new; a link or an earlier split's file in its place is
  // removed first, never followed, and a file that appears between the
  // removal and the making is not. On failure the last error says why.
  Made Create(const QString& path);

  enum class Copied { Yes, ReadFailed, WriteFailed, Cancelled };
  // Moves the source's next `count` bytes to the end of the piece; `moved`
  // is short only where the source ends. On failure the last error says
  // why. Cancelled when the cancel came while the digests were behind.
  Copied CopyFrom(HANDLE source, DWORD count, DWORD& moved, const CancelToken& cancel);

  // The piece in hand is whole: it is hashed and flushed while the next is
  // written. Waits while too many wait already; false when the cancel came
  // first.
  bool Complete(const CancelToken& cancel);

  // True once a piece could not be flushed.
  bool Failed() const;
  FileFailure FailedFile() const;

  // Waits for every flush and hash: nothing when the cancel came first, else
  // whether all succeeded.
  std::optional<bool> Finish(const CancelToken& cancel);
  const std::vector<QString>& PieceDigests() const { return digests_.PieceDigests(); }
  QString WholeDigest() const { return digests_.WholeDigest(); }

  // Closes every piece, flushed or not, and the folder: for a split that
  // stops, whose pieces are about to be deleted. The flushes let go of the
  // folder before it is closed.
  void Abandon();

 private:
  // Hands the chunk in hand to the digests and reads the source's next into
  // the ring; an empty chunk where the source has ended.
  Copied NextChunk(HANDLE source, const CancelToken& cancel);

  const std::int64_t sourceLength_;
  std::int64_t readAt_ = 0;  // in the source
  ChunkDigests digests_;
  std::byte* chunk_ = nullptr;  // in hand, from the ring
  std::size_t chunkFill_ = 0;
  std::size_t chunkUsed_ = 0;
  UniqueHandle folder_;
  UniqueHandle piece_;
  QString piecePath_;
  std::int64_t pieceLength_ = 0;
  // One of the two.
  std::unique_ptr<FlushQueue> flushes_;
  std::unique_ptr<BatchedFlushes> batches_;
};

}  // namespace velto
