#pragma once

#include <QString>
#include <cstddef>
#include <utility>

#include "engine/base/FailureText.h"
#include "engine/checksums/ChecksumList.h"

namespace velto {

// The checksum list a split leaves beside the placeholder, from the digests
// of the pieces as written:
//
//   AddPiece(digest) per piece, ListOther(line) per recovery file
//   WriteList(placeholder, whole digest)   after the last piece is flushed
//
// The split writes its list into its staging folder with the new pieces; a
// split that fails or is cancelled never writes it, and the earlier set's
// list stays with the earlier pieces.
class SplitChecksums {
 public:
  // A line for a file written beside the pieces, listed after them.
  void ListOther(OtherListedFile file) { list_.others.push_back(std::move(file)); }
  // The digest of the next piece, from 1 on.
  void AddPiece(const QString& digest) { list_.pieceHashes.push_back(digest); }

  // Writes the list of the pieces added and the whole source, once; what
  // went wrong when it could not be written (or a digest is missing), and
  // then no list is there.
  Failure WriteList(const QString& placeholderPath, const QString& wholeDigest);

 private:
  ChecksumList list_;
};

}  // namespace velto
