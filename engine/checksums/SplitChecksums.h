#pragma once

#include <QString>
#include <cstddef>
#include <utility>

#include "engine/checksums/ChecksumList.h"

namespace velto {

// The checksum list a split leaves beside the placeholder, from the digests
// of the pieces as written:
//
//   SplitChecksums::RemoveOldList(placeholder)  before the first piece
//   AddPiece(digest) per piece, ListOther(line) per recovery file
//   WriteList(placeholder, whole digest)        after the last piece is flushed
//
// A split that fails or is cancelled just does not call WriteList: since the
// old list was removed first, no list is left that does not fit the pieces.
class SplitChecksums {
 public:
  // False when an older list is there and cannot be deleted.
  static bool RemoveOldList(const QString& placeholderPath);

  // A line for a file written beside the pieces, listed after them.
  void ListOther(OtherListedFile file) { list_.others.push_back(std::move(file)); }
  // The digest of the next piece, from 1 on.
  void AddPiece(const QString& digest) { list_.pieceHashes.push_back(digest); }

  // Writes the list of the pieces ended so far and the whole source, once;
  // false
  // when it could not be written (or a hash could not be computed), and then
  // no list is there.
  bool WriteList(const QString& placeholderPath, const QString& wholeDigest);

  const ChecksumList& list() const { return list_; }

 private:
  ChecksumList list_;
};

}  // namespace velto
