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
#include "engine/checksums/WrittenPieceHashes.h"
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
// The bytes move inside the kernel where it can copy between the two files
// (else through one buffer); the hashes read each piece back once written
// (WrittenPieceHashes). Where the file system's own flush covers every file,
// pieces are flushed a batch at a time with one such flush (BatchedFlushes):
// per-piece flushes would each wait for a commit. Elsewhere each piece is
// flushed, four at a time (FlushQueue).
class PieceWriter {
 public:
  // WholeOnly: the pieces' own digests are taken elsewhere (from the
  // reading for the recovery data).
  explicit PieceWriter(std::int64_t pieceSize,
                       WrittenPieceHashes::Digests digests = WrittenPieceHashes::Digests::PiecesAndWhole);
  ~PieceWriter();  // abandons whatever is left, the workers before the handles they use
  PieceWriter(const PieceWriter&) = delete;
  PieceWriter& operator=(const PieceWriter&) = delete;

  // The hashes' buffers; false when memory runs out.
  bool Reserve() { return hashes_.Reserve(); }

  // Holds the pieces' folder (when it can: else pieces are made by path) and
  // picks how pieces are flushed.
  void Begin(const QString& folder);

  enum class Made { Yes, NotRemoved, NotMade };
  // Makes the piece new; a link or an earlier split's file in its place is
  // removed first, never followed, and a file that appears between the
  // removal and the making is not. On failure the last error says why.
  Made Create(const QString& path);

  enum class Copied { Yes, ReadFailed, WriteFailed };
  // Moves up to `count` bytes from the source's position to the end of the
  // piece; `moved` is short only where the source ends. On failure the last
  // error says why.
  Copied CopyFrom(HANDLE source, DWORD count, DWORD& moved);

  // The piece in hand is whole: it is hashed and flushed while the next is
  // written. Waits while too many wait already; false when the cancel came
  // first.
  bool Complete(const CancelToken& cancel);

  // True once a piece could not be flushed or read back.
  bool Failed() const;
  FileFailure FailedFile() const;

  // Waits for every flush and hash: nothing when the cancel came first, else
  // whether all succeeded.
  std::optional<bool> Finish(const CancelToken& cancel);
  const std::vector<QString>& PieceDigests() const { return hashes_.PieceDigests(); }
  QString WholeDigest() const { return hashes_.WholeDigest(); }

  // Closes every piece, flushed or not, and the folder: for a split that
  // stops, whose pieces are about to be deleted. The flushes let go of the
  // folder before it is closed.
  void Abandon();

 private:
  // The plain road, through a buffer of ours.
  Copied CopyThroughBuffer(HANDLE source, DWORD count, DWORD& moved);

  const std::int64_t pieceSize_;
  bool kernelCopies_ = true;
  std::unique_ptr<char[]> buffer_;
  UniqueHandle folder_;
  UniqueHandle piece_;
  QString piecePath_;
  std::int64_t pieceLength_ = 0;
  WrittenPieceHashes hashes_;
  // One of the two.
  std::unique_ptr<FlushQueue> flushes_;
  std::unique_ptr<BatchedFlushes> batches_;
};

}  // namespace velto
