#include "engine/checksums/PieceAndWholeHash.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/EngineTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

QString DigestOf(const QByteArray& bytes) { return Sha256Of(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

// Two buffers taking turns, each refilled right after the other is handed
// over: the digests are right only if a Start waits until the slice before
// it is hashed, and a Finish until the last one is.
TEST(PieceAndWholeHash, BuffersTakingTurns) {
  const QByteArray source = Pattern(300001, 9);
  const qsizetype pieceSize = 100000;
  constexpr qsizetype kSlice = 4099;
  QByteArray buffers[2] = {QByteArray(kSlice, '\0'), QByteArray(kSlice, '\0')};
  PieceAndWholeHash hash;
  int next = 0;
  for (qsizetype start = 0; start < source.size(); start += pieceSize) {
    const QByteArray piece = source.mid(start, pieceSize);
    for (qsizetype at = 0; at < piece.size(); at += kSlice) {
      const qsizetype size = std::min(kSlice, piece.size() - at);
      char* buffer = buffers[next].data();
      std::memcpy(buffer, piece.constData() + at, static_cast<std::size_t>(size));
      hash.Start(buffer, static_cast<std::size_t>(size));
      next ^= 1;
    }
    EXPECT_EQ(hash.FinishPiece(), DigestOf(piece)) << "piece at " << start;
  }
  EXPECT_EQ(hash.FinishWhole(), DigestOf(source));
  // Each starts afresh.
  hash.Update("abc", 3);
  EXPECT_EQ(hash.FinishPiece(), DigestOf("abc"));
  EXPECT_EQ(hash.FinishWhole(), DigestOf("abc"));
}

}  // namespace
