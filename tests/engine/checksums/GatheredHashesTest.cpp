#include "engine/checksums/GatheredHashes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/EngineTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

QString DigestOf(const QByteArray& bytes) { return Sha256Of(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

// Pieces smaller and larger than a buffer, read in the chunks the buffers
// leave room for: each piece's digest is right only if it was hashed as it
// was taken, and the whole's only if every full buffer was handed over once
// and not refilled before its thread was done with it.
TEST(GatheredHashes, PiecesAcrossBufferBoundaries) {
  const QByteArray source = Pattern(3 * 1024 * 1024 + 17, 9);
  GatheredHashes hashes;
  ASSERT_TRUE(hashes.Reserve(1024 * 1024 + 3));  // buffers smaller than the source
  for (const qsizetype pieceSize : {qsizetype{1000}, qsizetype{700001}}) {
    SCOPED_TRACE(pieceSize);
    for (qsizetype start = 0; start < source.size(); start += pieceSize) {
      const QByteArray piece = source.mid(start, pieceSize);
      for (qsizetype at = 0; at < piece.size();) {
        const auto count = static_cast<qsizetype>(std::min<std::int64_t>(piece.size() - at, hashes.Room()));
        std::memcpy(hashes.Free(), piece.constData() + at, static_cast<std::size_t>(count));
        hashes.Took(static_cast<DWORD>(count));
        at += count;
      }
      ASSERT_EQ(hashes.FinishPiece(), DigestOf(piece)) << "piece at " << start;
    }
    EXPECT_EQ(hashes.FinishWhole(), DigestOf(source));
  }
}

}  // namespace
