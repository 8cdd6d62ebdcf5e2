// A source over 4 GiB, split at the largest piece size and joined again.
// The source is sparse; pieces and the rebuilt file are real bytes, so
// everything is removed as soon as it has been checked.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <vector>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

// 2^32 + 1 bytes in pieces of 2147483647 give two full pieces (4294967294 bytes) and a third piece
// of 3 bytes.
constexpr std::int64_t kSize = 4294967297;  // 2^32 + 1
constexpr std::int32_t kPieceSize = 2147483647;
// 10 GiB covers the real bytes of all the pieces and of the rebuilt file, each about 4 GiB, since
// the sparse source takes almost no space.
constexpr std::int64_t kDiskNeeded = std::int64_t{10} << 30;

// Bytes set in the otherwise empty source: its ends and both piece borders.
const std::vector<std::pair<std::int64_t, char>> kMarks = {
    {0, 'a'}, {2147483646, 'b'}, {2147483647, 'c'}, {4294967295, 'd'}, {4294967296, 'e'}};

// Owns a POSIX descriptor and closes it on destruction. A failed open leaves -1, which get returns
// and the destructor skips. The mode 0644 applies only when O_CREAT creates the file.
class FileDescriptor {
 public:
  FileDescriptor(const QString& path, int flags) : fd_(::open(QFile::encodeName(path).constData(), flags, 0644)) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Returns '?' when the open or the one-byte read fails, so a missing file or an offset past the
// end gives '?' rather than a real byte.
char ByteAt(const QString& path, std::int64_t offset) {
  FileDescriptor file(path, O_RDONLY);
  char byte = '?';
  if (::pread(file.get(), &byte, 1, offset) != 1) return '?';
  return byte;
}

// Streams both files and compares them chunk by chunk.
bool SameBytes(const QString& left, const QString& right) {
  FileDescriptor a(left, O_RDONLY);
  FileDescriptor b(right, O_RDONLY);
  if (a.get() < 0 || b.get() < 0) return false;
  std::vector<char> chunkA(8 << 20);
  std::vector<char> chunkB(8 << 20);
  while (true) {
    const ssize_t gotA = ::read(a.get(), chunkA.data(), chunkA.size());
    const ssize_t gotB = ::read(b.get(), chunkB.data(), chunkB.size());
    // A difference in the counts read or a read error means not equal. Both reaching end of file
    // together means equal. Matching counts depend on each read filling the whole chunk until the
    // end of a regular file.
    if (gotA != gotB || gotA < 0) return false;
    if (gotA == 0) return true;
    if (std::memcmp(chunkA.data(), chunkB.data(), static_cast<std::size_t>(gotA)) != 0) return false;
  }
}

TEST(BigFileTest, SplitAndJoinASourceOver4GiB) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  struct statvfs disk {};
  ASSERT_EQ(::statvfs(QFile::encodeName(workspace.Native("")).constData(), &disk), 0);
  // Free space is the blocks available to unprivileged users times the fragment size.
  const auto available = static_cast<std::int64_t>(disk.f_bavail) * static_cast<std::int64_t>(disk.f_frsize);
  if (available < kDiskNeeded) GTEST_SKIP() << "needs 10 GiB free, has " << (available >> 20) << " MiB";

  const QString source = workspace.Native("big.img");
  {
    FileDescriptor file(source, O_CREAT | O_WRONLY);
    ASSERT_GE(file.get(), 0);
    // Extending with ftruncate leaves holes that read as zeros. Only the marked bytes are then
    // written with pwrite.
    ASSERT_EQ(::ftruncate(file.get(), kSize), 0);
    for (const auto& [offset, byte] : kMarks) ASSERT_EQ(::pwrite(file.get(), &byte, 1, offset), 1);
  }
  // The join rebuilds into this placeholder path, and the pieces are named after it with " Disk k"
  // added.
  const QString placeholder = workspace.Native("big Splitted Files/big.img");
  const auto piece = [&](int k) { return placeholder + " Disk " + QString::number(k); };
  MessageRecorder messages;

  ASSERT_EQ(Shown(SplitFile(source, kPieceSize)), "True");
  EXPECT_EQ(QFileInfo(piece(1)).size(), kPieceSize);
  EXPECT_EQ(QFileInfo(piece(2)).size(), kPieceSize);
  EXPECT_EQ(QFileInfo(piece(3)).size(), 3);
  EXPECT_FALSE(QFileInfo::exists(piece(4)));
  EXPECT_EQ(ByteAt(piece(1), 0), 'a');
  EXPECT_EQ(ByteAt(piece(1), kPieceSize - 1), 'b');
  EXPECT_EQ(ByteAt(piece(2), 0), 'c');
  // Offset 4294967294 was never marked, so piece 3 starts with a hole byte of zero, followed by
  // 'd' and 'e'.
  EXPECT_EQ(ByteAt(piece(3), 0), '\0');
  EXPECT_EQ(ByteAt(piece(3), 1), 'd');
  EXPECT_EQ(ByteAt(piece(3), 2), 'e');

  ASSERT_TRUE(Shown(JoinFile(placeholder)));
  // The pieces are deleted before the comparison to free about 4 GiB as early as possible.
  for (int k = 1; k <= 3; ++k) QFile::remove(piece(k));
  EXPECT_EQ(QFileInfo(placeholder).size(), kSize);
  EXPECT_TRUE(SameBytes(source, placeholder));
  QFile::remove(placeholder);
  QFile::remove(source);

  // One information box each for split and join, and nothing else.
  EXPECT_EQ(messages.boxes, (std::vector<Box>{{kSplitDone, vbInformation, kTitle}, {kJoinDone, vbInformation, kTitle}}));
}

}  // namespace
