// A split started from a folder whose name is not valid UTF-8: the name
// reaches the engine through the current directory and must come back to the
// file calls byte for byte.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <optional>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/NamedFiles.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

// Raw byte paths: Qt's own file names would replace the bytes.
std::optional<QByteArray> ReadRaw(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  QByteArray bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  ::close(fd);
  return bytes;
}

void WriteRaw(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
  ::close(fd);
}

// Works in `folder` as the current directory and goes back afterwards.
class InFolder {
 public:
  explicit InFolder(const QByteArray& folder) : back_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    entered_ = back_ >= 0 && ::chdir(folder.constData()) == 0;
  }
  ~InFolder() {
    if (back_ < 0) return;
    if (::fchdir(back_) != 0) ADD_FAILURE() << "could not return to the earlier directory";
    ::close(back_);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  bool entered() const { return entered_; }

 private:
  int back_;
  bool entered_ = false;
};

TEST(NonUtf8FolderTest, NameAloneSplitsThereAndJoinsBack) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QByteArray folder = QFile::encodeName(workspace.Native("")) + "/\xAC\xFF";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  const QByteArray source = Pattern(250);
  WriteRaw(folder + "/data.bin", source);
  const QByteArray pieces = folder + "/data Splitted Files/";

  MessageRecorder messages;
  QString splitResult;
  bool joined = false;
  {
    InFolder there(folder);
    ASSERT_TRUE(there.entered());
    splitResult = Shown(SplitFile(QStringLiteral("data.bin"), 100));
    // The placeholder's full path, as the user would take it from the folder.
    joined = Shown(JoinFile(CurrentDirectory() + QStringLiteral("\\data Splitted Files\\data.bin")));
  }

  EXPECT_EQ(splitResult, "True");
  EXPECT_EQ(ReadRaw(pieces + "data.bin Disk 1"), source.left(100));
  EXPECT_EQ(ReadRaw(pieces + "data.bin Disk 2"), source.mid(100, 100));
  EXPECT_EQ(ReadRaw(pieces + "data.bin Disk 3"), source.mid(200));
  EXPECT_TRUE(joined);
  EXPECT_EQ(ReadRaw(pieces + "data.bin"), source);
  EXPECT_EQ(messages.boxes.size(), 2u);
  if (messages.boxes.size() == 2u) {
    EXPECT_EQ(messages.boxes[0].prompt, kSplitDone);
    EXPECT_EQ(messages.boxes[1].prompt, kJoinDone);
  }
}

}  // namespace
