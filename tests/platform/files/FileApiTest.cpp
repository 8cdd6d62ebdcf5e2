// The kernel32 stand-ins on real files: Windows rules over POSIX.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "platform/files/FileApi.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

namespace {

class FileApiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The POSIX path of a name in the temporary folder.
  std::string Posix(const QString& name) const { return (dir_.path() + u'/' + name).toStdString(); }
  // The same path in the Windows form, as the program hands it over.
  std::string Windows(const QString& name) const {
    return QString(dir_.path() + u'/' + name).replace(u'/', u'\\').toStdString();
  }

  void WriteBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.path() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray ReadBytes(const QString& name) const {
    QFile file(dir_.path() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  static HANDLE Open(const std::string& path, DWORD access = GENERIC_READ | GENERIC_WRITE, DWORD share = 0) {
    return CreateFileA(path.c_str(), access, share, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  QTemporaryDir dir_;
};

TEST_F(FileApiTest, OpenAlwaysCreatesAnEmptyFileAndNeverTruncatesOne) {
  UniqueHandle created(Open(Windows("new.bin")));
  ASSERT_TRUE(created.valid());
  EXPECT_EQ(ReadBytes("new.bin"), QByteArray());
  created.Close();

  WriteBytes("old.bin", "kept");
  UniqueHandle opened(Open(Windows("old.bin")));
  ASSERT_TRUE(opened.valid());
  opened.Close();
  EXPECT_EQ(ReadBytes("old.bin"), QByteArray("kept"));
}

TEST_F(FileApiTest, BackslashAndSlashBothSeparateFolders) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("a/b"));
  WriteBytes("a/b/c.txt", "abc");
  const std::string root = Windows("");
  for (const std::string& path : {root + "a\\b\\c.txt", root + "a/b/c.txt", root + "a\\b/c.txt"}) {
    SCOPED_TRACE(path);
    UniqueHandle file(Open(path));
    ASSERT_TRUE(file.valid()) << GetLastError();
    char bytes[8] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file.get(), bytes, sizeof bytes, &read, nullptr));
    EXPECT_EQ(std::string(bytes, read), "abc");
  }
}

TEST_F(FileApiTest, ReadFileMovesTheWholeCountOrStopsAtTheEnd) {
  WriteBytes("data.bin", "0123456789");
  UniqueHandle file(Open(Windows("data.bin")));
  ASSERT_TRUE(file.valid());
  char bytes[16] = {};
  DWORD read = 99;
  ASSERT_TRUE(ReadFile(file.get(), bytes, 4, &read, nullptr));
  EXPECT_EQ(read, 4u);
  EXPECT_EQ(std::string(bytes, read), "0123");
  ASSERT_TRUE(ReadFile(file.get(), bytes, 16, &read, nullptr));
  EXPECT_EQ(read, 6u);
  EXPECT_EQ(std::string(bytes, read), "456789");
  // At the end a read succeeds with nothing moved.
  ASSERT_TRUE(ReadFile(file.get(), bytes, 16, &read, nullptr));
  EXPECT_EQ(read, 0u);
}

TEST_F(FileApiTest, WriteFileAppendsAtThePositionAndFlushes) {
  UniqueHandle file(Open(Windows("out.bin")));
  ASSERT_TRUE(file.valid());
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file.get(), "hello ", 6, &written, nullptr));
  EXPECT_EQ(written, 6u);
  ASSERT_TRUE(WriteFile(file.get(), "world", 5, &written, nullptr));
  EXPECT_EQ(written, 5u);
  EXPECT_TRUE(FlushFileBuffers(file.get()));
  EXPECT_EQ(ReadBytes("out.bin"), QByteArray("hello world"));
}

TEST_F(FileApiTest, ReadOnlyFileRefusesWritingAndDeletionEvenToRoot) {
  WriteBytes("locked.txt", "original");
  ASSERT_EQ(::chmod(Posix("locked.txt").c_str(), 0444), 0);

  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(Open(Windows("locked.txt")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(DeleteFileA(Windows("locked.txt").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadBytes("locked.txt"), QByteArray("original"));

  // Reading alone is allowed.
  UniqueHandle reader(Open(Windows("locked.txt"), GENERIC_READ));
  EXPECT_TRUE(reader.valid());
}

TEST_F(FileApiTest, FileHeldWithoutSharingCannotBeOpenedOrDeletedUntilClosed) {
  WriteBytes("held.bin", "x");
  UniqueHandle holder(Open(Windows("held.bin")));
  ASSERT_TRUE(holder.valid());

  EXPECT_EQ(Open(Windows("held.bin")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(Open(Windows("held.bin"), GENERIC_READ, 1), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_FALSE(DeleteFileA(Windows("held.bin").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(ReadBytes("held.bin"), QByteArray("x"));

  holder.Close();
  UniqueHandle again(Open(Windows("held.bin")));
  EXPECT_TRUE(again.valid());
  again.Close();
  EXPECT_TRUE(DeleteFileA(Windows("held.bin").c_str()));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Posix("held.bin"))));
}

TEST_F(FileApiTest, FileHeldByAnotherProcessCannotBeOpened) {
  WriteBytes("shared.bin", "x");
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(::pipe(toParent), 0);
  ASSERT_EQ(::pipe(toChild), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const HANDLE held = Open(Windows("shared.bin"));
    const char status = held == INVALID_HANDLE_VALUE ? 'n' : 'y';
    (void)!::write(toParent[1], &status, 1);
    char done;
    (void)!::read(toChild[0], &done, 1);  // hold until the parent has tried
    _exit(0);
  }
  char status = 0;
  ASSERT_EQ(::read(toParent[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');
  EXPECT_EQ(Open(Windows("shared.bin")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  (void)!::write(toChild[1], "d", 1);
  int exitStatus = 0;
  ::waitpid(child, &exitStatus, 0);
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);
  // The child's exit released the lock.
  UniqueHandle after(Open(Windows("shared.bin")));
  EXPECT_TRUE(after.valid());
}

TEST_F(FileApiTest, FolderIsNotAFile) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  EXPECT_EQ(Open(Windows("folder")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Open(Windows("folder"), GENERIC_READ), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(DeleteFileA(Windows("folder").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(QDir(dir_.path()).exists("folder"));
  EXPECT_EQ(OpenFileHandleCount(), 0u);
}

TEST_F(FileApiTest, DeletingALinkRemovesTheLinkOnly) {
  WriteBytes("target.txt", "stays");
  ASSERT_EQ(::symlink(Posix("target.txt").c_str(), Posix("link.txt").c_str()), 0);
  EXPECT_TRUE(DeleteFileA(Windows("link.txt").c_str()));
  struct stat status {};
  EXPECT_NE(::lstat(Posix("link.txt").c_str(), &status), 0);
  EXPECT_EQ(ReadBytes("target.txt"), QByteArray("stays"));
}

TEST_F(FileApiTest, DeletingAMissingFileFailsWithFileNotFound) {
  EXPECT_FALSE(DeleteFileA(Windows("absent.txt").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileApiTest, HandlesCloseExactlyOnce) {
  const std::size_t before = OpenFileHandleCount();
  const HANDLE file = Open(Windows("once.bin"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenFileHandleCount(), before + 1);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(OpenFileHandleCount(), before);
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  char byte;
  DWORD moved = 7;
  EXPECT_FALSE(ReadFile(file, &byte, 1, &moved, nullptr));
  EXPECT_EQ(moved, 0u);
  EXPECT_FALSE(WriteFile(file, &byte, 1, &moved, nullptr));
  EXPECT_FALSE(FlushFileBuffers(file));
}

TEST_F(FileApiTest, HandleNumbersAreNotReusedAfterClosing) {
  const HANDLE first = Open(Windows("a.bin"));
  ASSERT_TRUE(CloseHandle(first));
  UniqueHandle second(Open(Windows("b.bin")));
  ASSERT_TRUE(second.valid());
  EXPECT_NE(second.get(), first);
  // Closing the stale handle must not close the new file.
  EXPECT_FALSE(CloseHandle(first));
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(second.get(), "b", 1, &written, nullptr));
}

TEST_F(FileApiTest, CreateDirectoryReportsAnExistingFolderAndAMissingParent) {
  EXPECT_TRUE(CreateDirectoryA(Windows("made").c_str(), nullptr));
  EXPECT_TRUE(QDir(dir_.path()).exists("made"));
  EXPECT_FALSE(CreateDirectoryA(Windows("made").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_FALSE(CreateDirectoryA(Windows("no\\such\\parent").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileApiTest, OpeningUnderAMissingFolderFails) {
  EXPECT_EQ(Open(Windows("missing\\file.bin")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(Open(""), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileApiTest, NamesCrossAsUtf8) {
  const QString name = QStringLiteral("caf\u00e9 \u00f1 \u65e5.bin");
  UniqueHandle file(Open(Windows(name)));
  ASSERT_TRUE(file.valid());
  EXPECT_TRUE(QFile::exists(dir_.path() + u'/' + name));
}

TEST_F(FileApiTest, WritePastAFullDiskFailsWithTheCountMoved) {
  const std::string path = Windows("full.bin");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const HANDLE file = Open(path);
    char bytes[1500] = {};
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes, sizeof bytes, &written, nullptr);
    const bool expected = !ok && written == 1000 && GetLastError() == ERROR_DISK_FULL;
    CloseHandle(file);
    _exit(expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes("full.bin").size(), 1000);
}

}  // namespace
