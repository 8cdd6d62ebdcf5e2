/*
 * Checks the Sha256 hasher and the Sha256Of helper three ways: against fixed expected digests,
 * against the same bytes fed in irregular slices after an earlier Finish, and against the
 * sha256sum tool's output for a file of those bytes. The expected digests are written in lowercase
 * hex, so Sha256Of is expected to return that form.
 */
#include "engine/checksums/Sha256.h"

#include <gtest/gtest.h>

#include "tests/engine/checksums/ChecksumTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

struct Vector {
  const char* name;
  QByteArray data;
  const char* digest;
};

TEST(Sha256, KnownVectors) {
  const Vector vectors[] = {
      {"empty", {}, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"a million a", QByteArray(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Vector& v : vectors) {
    EXPECT_EQ(Sha256Of(v.data.constData(), static_cast<std::size_t>(v.data.size())), QLatin1String(v.digest))
        << v.name;
  }
}

// Slices that straddle the 64-byte blocks give the digest of the whole, and
// Finish starts afresh, as the per-piece hashes rely on.
TEST(Sha256, SlicesAndRestart) {
  const QByteArray data = Pattern(10007);
  const QString whole = Sha256Of(data.constData(), static_cast<std::size_t>(data.size()));
  Sha256 hash;
  hash.Update("leftover", 8);
  // Finish must drop the "leftover" bytes, or the digest of the slices below would not equal the
  // whole's.
  hash.Finish();
  // Slice sizes run 1, 4, 13, 40, 121, 110, … (each is slice*3 % 127 + 1), so they stay within
  // 1..127 and keep landing across 64-byte block edges.
  for (qsizetype at = 0, slice = 1; at < data.size(); at += slice, slice = slice * 3 % 127 + 1) {
    hash.Update(data.constData() + at, static_cast<std::size_t>(std::min(slice, data.size() - at)));
  }
  EXPECT_EQ(hash.Finish(), whole);
  // A Finish with nothing fed since the last one gives the digest of empty input, the same as the
  // "empty" vector above.
  EXPECT_EQ(hash.Finish(), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

TEST(Sha256, AgreesWithCoreutils) {
  Workspace space;
  // 3 MiB + 17 bytes, so the input does not end on a block edge.
  const QByteArray data = Pattern(3 * 1024 * 1024 + 17, 5);
  space.Write(QStringLiteral("data.bin"), data);
  const ToolRun run = RunTool(QStringLiteral("sha256sum"), {QStringLiteral("data.bin")}, space.Native({}));
  ASSERT_EQ(run.exitCode, 0);
  // sha256sum prints the digest, two spaces, the file name and a newline.
  EXPECT_EQ(run.out, Sha256Of(data.constData(), static_cast<std::size_t>(data.size())).toLatin1() + "  data.bin\n");
}

}  // namespace
