#pragma once

#include <QString>
#include <cstddef>
#include <utility>

#include "engine/checksums/ChecksumList.h"
#include "engine/checksums/PieceAndWholeHash.h"

namespace velto {

// The checksums a split gathers while the source's data passes through its
// buffer (no second read), and the list it leaves beside the placeholder:
//
//   SplitChecksums::RemoveOldList(placeholder)  before the first piece
//   per piece: BeginPiece(); the hashes fed per buffer written; EndPiece()
//   WriteList(placeholder)                      after the last piece is flushed
//
// The hashes are fed by whoever owns the buffers (HashedBuffers).
//
// A split that fails or is cancelled just does not call WriteList: since the
// old list was removed first, no list is left that does not fit the pieces.
class SplitChecksums {
 public:
  explicit SplitChecksums(PieceAndWholeHash& hash) : hash_(&hash) {}
  // Fed with digests taken elsewhere (from the pieces once written):
  // AddPiece per piece, then WriteList with the whole's digest.
  SplitChecksums() = default;

  // False when an older list is there and cannot be deleted.
  static bool RemoveOldList(const QString& placeholderPath);

  void BeginPiece();
  void EndPiece();
  // A line for a file written beside the pieces, listed after them.
  void ListOther(OtherListedFile file) { list_.others.push_back(std::move(file)); }
  void AddPiece(const QString& digest) { list_.pieceHashes.push_back(digest); }

  // Writes the list of the pieces ended so far and the whole source, once;
  // false
  // when it could not be written (or a hash could not be computed), and then
  // no list is there.
  bool WriteList(const QString& placeholderPath);
  bool WriteList(const QString& placeholderPath, const QString& wholeDigest);

  const ChecksumList& list() const { return list_; }

 private:
  ChecksumList list_;
  PieceAndWholeHash* hash_ = nullptr;
};

}  // namespace velto
