// The file a job writes before it takes its final name.

#include "platform/files/TemporaryFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace velto;

namespace {

class TemporaryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Native(const QString& name) const { return dir_.path() + u'/' + name; }
  QString Windows(const QString& name) const { return QString(Native(name)).replace(u'/', u'\\'); }
  QTemporaryDir dir_;
};

// What a killed job left (a file, a dangling link) goes first, the link
// itself and never what it names; a name that stays taken (held by a job
// that runs, or read-only) is passed over. The file made is held without
// sharing.
TEST_F(TemporaryFilesTest, ClearsLeftoversAndPassesOverNamesThatStay) {
  QFile left(Native("t.bin.joining2"));
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.write("left by a killed job");
  left.close();
  ASSERT_EQ(::symlink(Native("nowhere").toLocal8Bit().constData(), Native("t.bin.joining3").toLocal8Bit().constData()),
            0);
  QFile stays(Native("t.bin.joining"));
  ASSERT_TRUE(stays.open(QIODevice::WriteOnly));
  stays.close();
  ASSERT_TRUE(stays.setPermissions(QFileDevice::ReadOwner));

  TemporaryFile made = CreateTemporaryFile(Windows("t.bin.joining"));
  ASSERT_TRUE(made.handle.valid());
  EXPECT_EQ(made.path, Windows("t.bin.joining2"));
  EXPECT_FALSE(QFileInfo::exists(Native("t.bin.joining3")));
  EXPECT_FALSE(QFile::exists(Native("nowhere")));
  const HANDLE second = CreateFileA(QFile::encodeName(Native("t.bin.joining2")).constData(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(second, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

  TemporaryFile next = CreateTemporaryFile(Windows("t.bin.joining"));
  EXPECT_EQ(next.path, Windows("t.bin.joining3"));
  EXPECT_TRUE(QFile::exists(Native("t.bin.joining2")));
}

TEST_F(TemporaryFilesTest, FailsWithTheReasonAndNoNameInAMissingFolder) {
  const TemporaryFile made = CreateTemporaryFile(Windows("absent/t.bin.joining"));
  EXPECT_FALSE(made.handle.valid());
  EXPECT_TRUE(made.path.isEmpty());
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
