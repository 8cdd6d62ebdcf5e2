// The file a job writes before it takes its final name.

#include "platform/files/TemporaryFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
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

// Names taken, by a file or a link (even a dangling one), are passed over
// and never written through; the file made is held without sharing.
TEST_F(TemporaryFilesTest, TakesTheFirstFreeNameAndHoldsItWithoutSharing) {
  QFile taken(Native("t.bin.joining"));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.write("left by a killed job");
  taken.close();
  ASSERT_EQ(::symlink(Native("nowhere").toLocal8Bit().constData(), Native("t.bin.joining2").toLocal8Bit().constData()),
            0);

  TemporaryFile made = CreateTemporaryFile(Windows("t.bin.joining"));
  ASSERT_TRUE(made.handle.valid());
  EXPECT_EQ(made.path, Windows("t.bin.joining3"));
  EXPECT_TRUE(QFile::exists(Native("t.bin.joining3")));
  EXPECT_FALSE(QFile::exists(Native("nowhere")));
  const HANDLE second = CreateFileA(QFile::encodeName(Native("t.bin.joining3")).constData(), GENERIC_READ,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_EQ(second, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);

  TemporaryFile next = CreateTemporaryFile(Windows("t.bin.joining"));
  EXPECT_EQ(next.path, Windows("t.bin.joining4"));
}

TEST_F(TemporaryFilesTest, FailsWithTheReasonAndNoNameInAMissingFolder) {
  const TemporaryFile made = CreateTemporaryFile(Windows("absent/t.bin.joining"));
  EXPECT_FALSE(made.handle.valid());
  EXPECT_TRUE(made.path.isEmpty());
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

}  // namespace
