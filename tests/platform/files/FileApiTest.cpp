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

using namespace velto;

namespace {

// Each test gets its own temporary folder, removed with the fixture; the helpers write and read
// contents through QFile, outside the calls under test, so what a call left on disk is checked
// independently of it.
class FileApiTest : public ::testing::Test {
 protected:
  // ASSERT here ends the test before any helper builds a path under a folder that does not exist.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // The POSIX path of a name in the temporary folder.
  std::string Posix(const QString& name) const { return (dir_.path() + u'/' + name).toStdString(); }
  // The same path in the Windows form, as the program hands it over.
  std::string Windows(const QString& name) const {
    // Every slash becomes a backslash, those of the temporary path included: for a folder /tmp/x
    // and the name a.bin the result is \tmp\x\a.bin, so the calls must take a fully backslashed
    // absolute path.
    return QString(dir_.path() + u'/' + name).replace(u'/', u'\\').toStdString();
  }

  // ASSERTs here return from this helper only; the calling test goes on unless it checks, as the
  // ASSERT_NO_FATAL_FAILURE wrappers below do.
  void WriteBytes(const QString& name, const QByteArray& bytes) const {
    QFile file(dir_.path() + u'/' + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray ReadBytes(const QString& name) const {
    QFile file(dir_.path() + u'/' + name);
    // "<missing>" marks a file that cannot be opened, so an empty QByteArray means a file that
    // exists with no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // The defaults ask for reading and writing with no sharing, so a handle from a plain Open keeps
  // any other Open of the same file out until it is closed.
  static HANDLE Open(const std::string& path, DWORD access = GENERIC_READ | GENERIC_WRITE, DWORD share = 0,
                     DWORD disposition = OPEN_ALWAYS, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    return CreateFileA(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
  }
  bool IsLink(const QString& name) const {
    struct stat status {};
    // lstat looks at the name itself, so a dangling link still counts as a link.
    return ::lstat(Posix(name).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
  }

  // "readonly.bin", "held.bin" (held by `holder`, without sharing) and a
  // folder "folder": names a file may not take over.
  void MakeNamesThatCannotBeReplaced(UniqueHandle& holder) const {
    WriteBytes("readonly.bin", "readonly");
    ASSERT_EQ(::chmod(Posix("readonly.bin").c_str(), 0444), 0);
    WriteBytes("held.bin", "held");
    // The holder shares nothing and stays open until the caller's UniqueHandle goes, so held.bin
    // stays locked for the rest of that test.
    holder = UniqueHandle(Open(Windows("held.bin")));
    ASSERT_TRUE(holder.valid());
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
  }

  QTemporaryDir dir_;
};

TEST_F(FileApiTest, OpenAlwaysCreatesAnEmptyFileAndNeverTruncatesOne) {
  UniqueHandle created(Open(Windows("new.bin")));
  ASSERT_TRUE(created.valid());
  // An empty array, not "<missing>": the file was made and nothing was written to it.
  EXPECT_EQ(ReadBytes("new.bin"), QByteArray());
  created.Close();

  WriteBytes("old.bin", "kept");
  UniqueHandle opened(Open(Windows("old.bin")));
  ASSERT_TRUE(opened.valid());
  opened.Close();
  EXPECT_EQ(ReadBytes("old.bin"), QByteArray("kept"));
}

// What each disposition does with an existing file, a missing one and a
// dangling link, and what GetLastError says after it.
TEST_F(FileApiTest, DispositionsOpenOrCreateAsAsked) {
  // One row per call: what is put at the name first, the disposition and flags passed, whether a
  // handle comes back and the error left behind.
  struct Case {
    const char* name;
    DWORD disposition;
    DWORD flags;
    const char* arrange;  // "file", "none" or "dangling link"
    bool opens;
    DWORD error;
  };
  const Case cases[] = {
      {"OpenAlwaysOnAFile", OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, "file", true, ERROR_ALREADY_EXISTS},
      {"OpenAlwaysCreating", OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, "none", true, ERROR_SUCCESS},
      {"OpenAlwaysNoFollowOnALink", OPEN_ALWAYS, FILE_FLAG_OPEN_REPARSE_POINT, "dangling link", false,
       ERROR_CANT_RESOLVE_FILENAME},
      {"CreateNewOnAFile", CREATE_NEW, FILE_ATTRIBUTE_NORMAL, "file", false, ERROR_ALREADY_EXISTS},
      {"CreateNewOnADanglingLink", CREATE_NEW, FILE_ATTRIBUTE_NORMAL, "dangling link", false, ERROR_ALREADY_EXISTS},
      {"CreateNewCreating", CREATE_NEW, FILE_ATTRIBUTE_NORMAL, "none", true, ERROR_SUCCESS},
      {"OpenExistingOnAFile", OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, "file", true, ERROR_SUCCESS},
      {"OpenExistingOnNothing", OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, "none", false, ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row uses its own name, so what one row leaves in the shared folder cannot meet the
    // next.
    const QString name = QString::fromLatin1(c.name);
    const std::string arrange = c.arrange;
    if (arrange == "file") WriteBytes(name, "kept");
    if (arrange == "dangling link") {
      // The link points at the name plus .nowhere, which nothing creates, so it dangles.
      ASSERT_EQ(::symlink(Posix(name + ".nowhere").c_str(), Posix(name).c_str()), 0);
    }
    // A sentinel error set first: a row that expects ERROR_SUCCESS proves the call clears the
    // error on success instead of leaving the old value.
    SetLastError(ERROR_GEN_FAILURE);
    UniqueHandle file(Open(Windows(name), GENERIC_READ | GENERIC_WRITE, 0, c.disposition, c.flags));
    EXPECT_EQ(file.valid(), c.opens);
    EXPECT_EQ(GetLastError(), c.error);
    file.Close();
    // Nothing is ever truncated, and a link's target is never made.
    if (arrange == "file") {
      EXPECT_EQ(ReadBytes(name), QByteArray("kept"));
    }
    if (arrange == "none") {
      // With nothing there before, an open that succeeds must leave an empty file and one that
      // fails must leave no file.
      EXPECT_EQ(ReadBytes(name), c.opens ? QByteArray() : QByteArray("<missing>"));
    }
    if (arrange == "dangling link") {
      EXPECT_TRUE(IsLink(name));
      EXPECT_FALSE(QFile::exists(QString::fromStdString(Posix(name + ".nowhere"))));
    }
  }
}

// FILE_FLAG_OPEN_REPARSE_POINT refuses a link even when its target exists, while a plain file
// under the same flag opens as usual; the target's contents stay as written.
TEST_F(FileApiTest, NoFollowOpensAFileButNotALinkToOne) {
  WriteBytes("real.txt", "real");
  ASSERT_EQ(::symlink(Posix("real.txt").c_str(), Posix("link.txt").c_str()), 0);
  UniqueHandle real(Open(Windows("real.txt"), GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS,
                         FILE_FLAG_OPEN_REPARSE_POINT));
  EXPECT_TRUE(real.valid());
  real.Close();
  UniqueHandle link(Open(Windows("link.txt"), GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS,
                         FILE_FLAG_OPEN_REPARSE_POINT));
  EXPECT_FALSE(link.valid());
  EXPECT_EQ(ReadBytes("real.txt"), QByteArray("real"));
}

TEST_F(FileApiTest, BackslashAndSlashBothSeparateFolders) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("a/b"));
  WriteBytes("a/b/c.txt", "abc");
  // Windows("") ends in a backslash, so the three paths join the fixture's backslashes to slashes,
  // backslashes or both below it.
  const std::string root = Windows("");
  for (const std::string& path : {root + "a\\b\\c.txt", root + "a/b/c.txt", root + "a\\b/c.txt"}) {
    SCOPED_TRACE(path);
    UniqueHandle file(Open(path));
    // GetLastError is printed to tell why the open failed.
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
  // Seeded with 99 so the check shows the count is written, not left.
  DWORD read = 99;
  ASSERT_TRUE(ReadFile(file.get(), bytes, 4, &read, nullptr));
  EXPECT_EQ(read, 4u);
  EXPECT_EQ(std::string(bytes, read), "0123");
  // Asking 16 of the 6 bytes left: the call succeeds with the short count, and the position now
  // sits at the end.
  ASSERT_TRUE(ReadFile(file.get(), bytes, 16, &read, nullptr));
  EXPECT_EQ(read, 6u);
  EXPECT_EQ(std::string(bytes, read), "456789");
  // At the end a read succeeds with nothing moved.
  ASSERT_TRUE(ReadFile(file.get(), bytes, 16, &read, nullptr));
  EXPECT_EQ(read, 0u);
}

// Only plain transfers exist here; an overlapped request would have been
// answered as if it were one, so it stops the program in every build.
TEST_F(FileApiTest, OverlappedTransferAbortsWithTheCheckThatFailed) {
  // The threadsafe style runs the test again from its start in the child process instead of
  // forking at the statement, so the file and buffers are made anew there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WriteBytes("data.bin", "0123456789");
  UniqueHandle file(Open(Windows("data.bin")));
  ASSERT_TRUE(file.valid());
  char bytes[4] = {};
  // Any non-null pointer fills the overlapped slot; the check named in the expected message tests
  // only that it is null.
  char overlapped[32] = {};
  DWORD moved = 0;
  // A regular expression matched against the child's error output: the source file, a line number
  // and the failed expression.
  const char* expected = "FileHandles\\.cpp:[0-9]+: check failed: lpOverlapped == nullptr";
  EXPECT_DEATH(ReadFile(file.get(), bytes, 4, &moved, overlapped), expected);
  EXPECT_DEATH(WriteFile(file.get(), bytes, 4, &moved, overlapped), expected);
}

TEST_F(FileApiTest, WriteFileAppendsAtThePositionAndFlushes) {
  UniqueHandle file(Open(Windows("out.bin")));
  ASSERT_TRUE(file.valid());
  DWORD written = 0;
  // The second write starts where the first ended, so the file reads as both pieces in order.
  ASSERT_TRUE(WriteFile(file.get(), "hello ", 6, &written, nullptr));
  EXPECT_EQ(written, 6u);
  ASSERT_TRUE(WriteFile(file.get(), "world", 5, &written, nullptr));
  EXPECT_EQ(written, 5u);
  EXPECT_TRUE(FlushFileBuffers(file.get()));
  EXPECT_EQ(ReadBytes("out.bin"), QByteArray("hello world"));
}

// On POSIX root may open a 0444 file for writing, and any user may unlink it from a writable
// folder, so these refusals rest on the calls reading the mode bits themselves.
TEST_F(FileApiTest, ReadOnlyFileRefusesWritingAndDeletionEvenToRoot) {
  WriteBytes("locked.txt", "original");
  ASSERT_EQ(::chmod(Posix("locked.txt").c_str(), 0444), 0);

  // Cleared before each failing call so the error checked is the one that call set.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(Open(Windows("locked.txt")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(DeleteFileA(Windows("locked.txt").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(ReadBytes("locked.txt"), QByteArray("original"));

  // Reading alone is allowed, also by several readers that share reading.
  UniqueHandle reader(Open(Windows("locked.txt"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
  EXPECT_TRUE(reader.valid());
  UniqueHandle second(Open(Windows("locked.txt"), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
  EXPECT_TRUE(second.valid());
}

TEST_F(FileApiTest, FileHeldWithoutSharingCannotBeOpenedOrDeletedUntilClosed) {
  WriteBytes("held.bin", "x");
  UniqueHandle holder(Open(Windows("held.bin")));
  ASSERT_TRUE(holder.valid());

  EXPECT_EQ(Open(Windows("held.bin")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // A reader that passes a share mode is still refused, because the holder shares nothing.
  EXPECT_EQ(Open(Windows("held.bin"), GENERIC_READ, 1), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  // Deleting is refused while held too, although POSIX itself would unlink an open file.
  EXPECT_FALSE(DeleteFileA(Windows("held.bin").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(ReadBytes("held.bin"), QByteArray("x"));

  // Closing releases the hold: open and delete then both succeed.
  holder.Close();
  UniqueHandle again(Open(Windows("held.bin")));
  EXPECT_TRUE(again.valid());
  again.Close();
  EXPECT_TRUE(DeleteFileA(Windows("held.bin").c_str()));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Posix("held.bin"))));
}

// The hold must be seen by another process too: a forked child opens the file without sharing and
// keeps it while the parent tries.
TEST_F(FileApiTest, FileHeldByAnotherProcessCannotBeOpened) {
  WriteBytes("shared.bin", "x");
  // toParent carries the child's report of its own open; toChild carries the parent's signal that
  // it has tried, so the file stays held for exactly that window.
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
    // _exit leaves the forked copy without running the test framework's exit handling, which
    // belongs to the parent.
    _exit(0);
  }
  char status = 0;
  ASSERT_EQ(::read(toParent[0], &status, 1), 1);
  // 'n' would mean the child itself could not open the file, which would make the parent's refusal
  // prove nothing.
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
  // No handle is left counted after the failed opens.
  EXPECT_EQ(OpenFileHandleCount(), 0u);
}

// A pipe with no writer would block a plain open for ever.
TEST_F(FileApiTest, PipeIsNotAFileAndDoesNotHangTheOpen) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir_.filePath("pipe")).constData(), 0666), 0);
  // Asked only to read, the refusal has to come without waiting for a writer; no handle is left
  // counted.
  EXPECT_EQ(Open(Windows("pipe"), GENERIC_READ), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(OpenFileHandleCount(), 0u);
}

TEST_F(FileApiTest, DeletingALinkRemovesTheLinkOnly) {
  WriteBytes("target.txt", "stays");
  ASSERT_EQ(::symlink(Posix("target.txt").c_str(), Posix("link.txt").c_str()), 0);
  EXPECT_TRUE(DeleteFileA(Windows("link.txt").c_str()));
  struct stat status {};
  // lstat failing shows the link's own name is gone.
  EXPECT_NE(::lstat(Posix("link.txt").c_str(), &status), 0);
  EXPECT_EQ(ReadBytes("target.txt"), QByteArray("stays"));
}

TEST_F(FileApiTest, DeletingAMissingFileFailsWithFileNotFound) {
  EXPECT_FALSE(DeleteFileA(Windows("absent.txt").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileApiTest, ReplaceFilePutsTheNewFileInTheOldOnesPlaceWithItsPermissions) {
  WriteBytes("old.bin", "old");
  ASSERT_EQ(::chmod(Posix("old.bin").c_str(), 0600), 0);
  WriteBytes("new.bin", "new");
  ASSERT_EQ(::chmod(Posix("new.bin").c_str(), 0644), 0);

  // ReplaceFileA takes the name to replace first and the replacement second; here the
  // replacement's content moves under the old name.
  EXPECT_TRUE(ReplaceFileA(Windows("old.bin").c_str(), Windows("new.bin").c_str(), nullptr,
                           REPLACEFILE_WRITE_THROUGH, nullptr, nullptr));

  EXPECT_EQ(ReadBytes("old.bin"), QByteArray("new"));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Posix("new.bin"))));
  struct stat status {};
  ASSERT_EQ(::stat(Posix("old.bin").c_str(), &status), 0);
  // Masked to the permission bits: 0600 is the old file's mode, not the replacement's 0644.
  EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(FileApiTest, ReplaceFileReplacesALinkAndNotWhatItPointsTo) {
  WriteBytes("elsewhere.bin", "elsewhere");
  ASSERT_EQ(::symlink(Posix("elsewhere.bin").c_str(), Posix("link.bin").c_str()), 0);
  WriteBytes("new.bin", "new");
  EXPECT_TRUE(ReplaceFileA(Windows("link.bin").c_str(), Windows("new.bin").c_str(), nullptr, 0, nullptr, nullptr));
  // The name now holds a regular file, and the file the link pointed to is untouched.
  EXPECT_FALSE(IsLink("link.bin"));
  EXPECT_EQ(ReadBytes("link.bin"), QByteArray("new"));
  EXPECT_EQ(ReadBytes("elsewhere.bin"), QByteArray("elsewhere"));
}

TEST_F(FileApiTest, ReplaceFileRefusesAProtectedOrMissingFileAndChangesNothing) {
  UniqueHandle holder;
  // The helper's ASSERTs only return from it, so its failure is checked here.
  ASSERT_NO_FATAL_FAILURE(MakeNamesThatCannotBeReplaced(holder));
  WriteBytes("new.bin", "new");
  const struct {
    const char* replaced;
    DWORD error;
  } cases[] = {{"readonly.bin", ERROR_ACCESS_DENIED},
               {"held.bin", ERROR_SHARING_VIOLATION},
               {"folder", ERROR_ACCESS_DENIED},
               {"absent.bin", ERROR_FILE_NOT_FOUND}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replaced);
    EXPECT_FALSE(ReplaceFileA(Windows(c.replaced).c_str(), Windows("new.bin").c_str(), nullptr, 0, nullptr,
                              nullptr));
    EXPECT_EQ(GetLastError(), c.error);
    // After every refusal the replacement file is still there with its content.
    EXPECT_EQ(ReadBytes("new.bin"), QByteArray("new"));
  }
  // The protected files keep their contents after all four refusals.
  EXPECT_EQ(ReadBytes("readonly.bin"), QByteArray("readonly"));
  EXPECT_EQ(ReadBytes("held.bin"), QByteArray("held"));
}

// The move that writes a file whole: to a new name, or over an old file,
// which keeps none of its permissions; under the same rules as a replace.
TEST_F(FileApiTest, MoveFileReplacingPutsTheFileUnderItsNewNameOrRefusesAndChangesNothing) {
  WriteBytes("old.bin", "old");
  ASSERT_EQ(::chmod(Posix("old.bin").c_str(), 0600), 0);
  WriteBytes("new.bin", "new");
  ASSERT_EQ(::chmod(Posix("new.bin").c_str(), 0644), 0);
  constexpr DWORD kReplacing = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  // Unlike the replace, the moved file keeps its own 0644, as checked below.
  EXPECT_TRUE(MoveFileExA(Windows("new.bin").c_str(), Windows("old.bin").c_str(), kReplacing));
  EXPECT_EQ(ReadBytes("old.bin"), QByteArray("new"));
  EXPECT_EQ(ReadBytes("new.bin"), QByteArray("<missing>"));
  struct stat status {};
  ASSERT_EQ(::stat(Posix("old.bin").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);

  // The target name does not exist yet, so this is a plain rename.
  EXPECT_TRUE(MoveFileExA(Windows("old.bin").c_str(), Windows("fresh.bin").c_str(), kReplacing));
  EXPECT_EQ(ReadBytes("fresh.bin"), QByteArray("new"));

  UniqueHandle holder;
  ASSERT_NO_FATAL_FAILURE(MakeNamesThatCannotBeReplaced(holder));
  const struct {
    const char* from;
    const char* to;
    DWORD flags;
    DWORD error;
  } cases[] = {{"fresh.bin", "readonly.bin", kReplacing, ERROR_ACCESS_DENIED},
               {"fresh.bin", "held.bin", kReplacing, ERROR_SHARING_VIOLATION},
               {"fresh.bin", "folder", kReplacing, ERROR_ACCESS_DENIED},
               {"absent.bin", "other.bin", kReplacing, ERROR_FILE_NOT_FOUND},
               {"fresh.bin", "other.bin", MOVEFILE_WRITE_THROUGH, ERROR_INVALID_PARAMETER}};
  // The last row has no MOVEFILE_REPLACE_EXISTING and is refused as an invalid parameter although
  // other.bin does not exist, so the flag is required even when nothing would be replaced.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_FALSE(MoveFileExA(Windows(c.from).c_str(), Windows(c.to).c_str(), c.flags));
    EXPECT_EQ(GetLastError(), c.error);
    // fresh.bin is the source in most rows and must survive each refused move.
    EXPECT_EQ(ReadBytes("fresh.bin"), QByteArray("new"));
  }
  EXPECT_EQ(ReadBytes("readonly.bin"), QByteArray("readonly"));
  EXPECT_EQ(ReadBytes("held.bin"), QByteArray("held"));
  // No refused move created the target name.
  EXPECT_EQ(ReadBytes("other.bin"), QByteArray("<missing>"));
}

TEST_F(FileApiTest, RemoveDirectoryRemovesOnlyAnEmptyFolder) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath("full"));
  WriteBytes("full/file.bin", "x");
  ASSERT_TRUE(QDir(dir_.path()).mkpath("empty"));
  // A folder with a file in it is refused with ERROR_DIR_NOT_EMPTY, not emptied.
  EXPECT_FALSE(RemoveDirectoryA(Windows("full").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_TRUE(RemoveDirectoryA(Windows("empty").c_str()));
  EXPECT_FALSE(QDir(dir_.path()).exists("empty"));
  EXPECT_TRUE(QDir(dir_.path()).exists("full"));
}

TEST_F(FileApiTest, HandlesCloseExactlyOnce) {
  // Counted relative to the start, so handles left open elsewhere do not matter.
  const std::size_t before = OpenFileHandleCount();
  const HANDLE file = Open(Windows("once.bin"));
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenFileHandleCount(), before + 1);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(OpenFileHandleCount(), before);
  // A second close of the same value fails with ERROR_INVALID_HANDLE instead of closing anything.
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(CloseHandle(INVALID_HANDLE_VALUE));
  char byte;
  DWORD moved = 7;
  // A closed handle refuses every transfer, and the read still resets the count from 7 to 0.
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
  // The new file gets a different handle value, so a stale copy of the first cannot reach it.
  EXPECT_NE(second.get(), first);
  // Closing the stale handle must not close the new file.
  EXPECT_FALSE(CloseHandle(first));
  DWORD written = 0;
  // The second handle still writes after the stale close, so that close touched nothing.
  EXPECT_TRUE(WriteFile(second.get(), "b", 1, &written, nullptr));
}

TEST_F(FileApiTest, CreateDirectoryReportsAnExistingFolderAndAMissingParent) {
  EXPECT_TRUE(CreateDirectoryA(Windows("made").c_str(), nullptr));
  EXPECT_TRUE(QDir(dir_.path()).exists("made"));
  EXPECT_FALSE(CreateDirectoryA(Windows("made").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // Parents are not made on the way: a missing intermediate folder gives ERROR_PATH_NOT_FOUND.
  EXPECT_FALSE(CreateDirectoryA(Windows("no\\such\\parent").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileApiTest, OpeningUnderAMissingFolderFails) {
  EXPECT_EQ(Open(Windows("missing\\file.bin")), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  // An empty path fails as a missing path, not as a missing file.
  EXPECT_EQ(Open(""), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(FileApiTest, NamesCrossAsUtf8) {
  // toStdString turns the name into UTF-8, the form the path is handed over in; Qt then finds the
  // file under the same characters.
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
    // SIGXFSZ would kill the child at the limit; ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Files in the child can grow to 1000 bytes, so the 1500-byte write meets the limit partway.
    const rlimit limit{1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const HANDLE file = Open(path);
    char bytes[1500] = {};
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes, sizeof bytes, &written, nullptr);
    // Expected: failure, written reporting the 1000 bytes that did land, and ERROR_DISK_FULL; the
    // result travels back as the exit status because a failing check in the forked copy would not
    // reach the parent's report.
    const bool expected = !ok && written == 1000 && GetLastError() == ERROR_DISK_FULL;
    CloseHandle(file);
    _exit(expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The parent sees the 1000 bytes that landed before the limit.
  EXPECT_EQ(ReadBytes("full.bin").size(), 1000);
}

}  // namespace
