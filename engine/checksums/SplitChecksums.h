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
//   per piece: BeginPiece(); Update(...) per buffer written; EndPiece()
//   WriteList(placeholder)                      after the last piece is flushed
//
// Start and Settle in place of Update let the hashing of a buffer run on a
// helper thread while the buffer is written and flushed.
//
// A split that fails or is cancelled just does not call WriteList: since the
// old list was removed first, no list is left that does not fit the pieces.
class SplitChecksums {
 public:
  // False when an older list is there and cannot be deleted.
  static bool RemoveOldList(const QString& placeholderPath);

  void BeginPiece();
  void Update(const void* data, std::size_t size) { hash_.Update(data, size); }
  // The buffer must stay unchanged until Settle, EndPiece or WriteList.
  void Start(const void* data, std::size_t size) { hash_.Start(data, size); }
  void Settle() { hash_.Settle(); }
  void EndPiece();
  // A line for a file written beside the pieces, listed after them.
  void ListOther(OtherListedFile file) { list_.others.push_back(std::move(file)); }

  // Writes the list of the pieces ended so far and the whole source, once;
  // false
  // when it could not be written (or a hash could not be computed), and then
  // no list is there.
  bool WriteList(const QString& placeholderPath);

  const ChecksumList& list() const { return list_; }

 private:
  ChecksumList list_;
  PieceAndWholeHash hash_;
};

}  // namespace velto
