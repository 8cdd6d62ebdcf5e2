/*
 * Feeds the same bytes to two HashThreads, one per digest; each Finish settles both threads first,
 * so neither still reads the buffer afterwards.
 */
#include "engine/checksums/PieceAndWholeHash.h"

namespace velto {

void PieceAndWholeHash::Start(const void* data, std::size_t size) {
  piece_.Start(data, size);
  whole_.Start(data, size);
}

void PieceAndWholeHash::Settle() {
  piece_.Settle();
  whole_.Settle();
}

QString PieceAndWholeHash::FinishPiece() {
  Settle();
  return piece_.Finish();
}

QString PieceAndWholeHash::FinishWhole() {
  Settle();
  return whole_.Finish();
}

}  // namespace velto
