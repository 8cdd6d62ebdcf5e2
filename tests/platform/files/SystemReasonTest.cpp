// The reason a failed file call gives, read right after it, and the folder
// listing: real files, real failures.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <thread>

#include "platform/files/AnsiText.h"
#include "platform/files/FileApi.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/UniqueHandle.h"

using namespace velto;

namespace {

// One failing call: what it does, the words SystemReason must give for it, and the Windows code
// that must still be in GetLastError afterwards.
struct ReasonCase {
  const char* name;
  // Makes whatever the failing call needs in `folder` and makes that call.
  std::function<void(const QString& folder)> fail;
  const char* reason;
  DWORD code;  // GetLastError stays as it was
};

void PrintTo(const ReasonCase& row, std::ostream* out) { *out << row.name; }

void MakeFile(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("data");
}

// Opens through CreateFileA with the path as UTF-8, no security attributes and no template, so
// each row states only access, sharing and disposition.
HANDLE Open(const QString& path, DWORD access, DWORD share, DWORD disposition) {
  return CreateFileA(path.toUtf8().constData(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// Several rows share ERROR_ACCESS_DENIED yet expect different words: a folder opened or measured,
// a read-only file, and a pipe; the reason tells these apart where the code alone cannot.
const ReasonCase kReasons[] = {
    {"MissingFile",
     [](const QString& folder) {
       // The temporary UniqueHandle is destroyed at the end of this statement, before the test
       // reads the reason, so the reason must outlive that destruction.
       UniqueHandle(Open(folder + "/none", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
     },
     "No such file or directory", ERROR_FILE_NOT_FOUND},
    {"CreatedInAMissingFolder",
     [](const QString& folder) { UniqueHandle(Open(folder + "/none/new", GENERIC_WRITE, 0, CREATE_NEW)); },
     "No such file or directory", ERROR_PATH_NOT_FOUND},
    {"FolderOpenedAsAFile",
     [](const QString& folder) {
       QDir(folder).mkdir("sub");
       UniqueHandle(Open(folder + "/sub", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
     },
     "Is a directory", ERROR_ACCESS_DENIED},
    {"FolderMeasured",
     [](const QString& folder) {
       QDir(folder).mkdir("sub");
       // Measuring a folder through FileLength must leave the same reason and code as opening it.
       FileLength(folder + "/sub");
     },
     "Is a directory", ERROR_ACCESS_DENIED},
    {"PipeTestedAsAnOrdinaryFile",
     [](const QString& folder) {
       ::mkfifo((folder + "/pipe").toUtf8().constData(), 0666);
       EXPECT_TRUE(FileExists(folder + "/pipe"));
       // The reason read afterwards comes from this last call: FileExists accepted the pipe,
       // OrdinaryFileExists refused it.
       EXPECT_FALSE(OrdinaryFileExists(folder + "/pipe"));
     },
     "Not an ordinary file", ERROR_ACCESS_DENIED},
    {"MissingFileTested", [](const QString& folder) { EXPECT_FALSE(FileExists(folder + "/none")); },
     "No such file or directory", ERROR_FILE_NOT_FOUND},
    {"ReadOnlyFileOpenedForWriting",
     [](const QString& folder) {
       MakeFile(folder + "/ro");
       ::chmod((folder + "/ro").toUtf8().constData(), 0444);
       UniqueHandle(Open(folder + "/ro", GENERIC_WRITE, 0, OPEN_EXISTING));
     },
     "File is read-only", ERROR_ACCESS_DENIED},
    {"FileHeldByAnother",
     [](const QString& folder) {
       MakeFile(folder + "/held");
       UniqueHandle held(Open(folder + "/held", GENERIC_READ, 0, OPEN_EXISTING));
       // The first open shares nothing, so this second open of the same file fails.
       UniqueHandle(Open(folder + "/held", GENERIC_READ, 0, OPEN_EXISTING));
       // The holder's close, after the failure, succeeds and changes nothing.
     },
     "File is in use by another program", ERROR_SHARING_VIOLATION},
    {"PipeInAFilesPlace",
     [](const QString& folder) {
       ::mkfifo((folder + "/pipe").toUtf8().constData(), 0666);
       UniqueHandle(Open(folder + "/pipe", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
     },
     "Not an ordinary file", ERROR_ACCESS_DENIED},
    {"NameTooLong",
     [](const QString& folder) {
       // A single name component of 300 characters, while the folder part before it exists.
       UniqueHandle(Open(folder + u'/' + QString(300, u'n'), GENERIC_WRITE, 0, CREATE_NEW));
     },
     "File name too long", ERROR_FILENAME_EXCED_RANGE},
    {"FolderNotEmpty",
     [](const QString& folder) {
       QDir(folder).mkdir("full");
       MakeFile(folder + "/full/x");
       // The folder still holds "x", so removing it fails.
       RemoveDirectoryA((folder + "/full").toUtf8().constData());
     },
     "Directory not empty", ERROR_DIR_NOT_EMPTY},
};

class SystemReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(SystemReasonTest, SaysWhyInTheSystemsWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Clearing the code first keeps one left by an earlier test from passing a row whose call sets
  // none.
  SetLastError(ERROR_SUCCESS);
  GetParam().fail(dir.path());
  // Taken right after the failing call, before anything else can change it.
  const SystemError error = LastSystemError();
  EXPECT_EQ(SystemReason(error), QString::fromUtf8(GetParam().reason));
  // Checked last, so it also shows that taking and wording the error left GetLastError unchanged.
  EXPECT_EQ(GetLastError(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Calls, SystemReasonTest, ::testing::ValuesIn(kReasons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemReasonTest, ACodeSetWithoutErrnoStillHasWords) {
  SetLastError(ERROR_DISK_FULL);
  EXPECT_EQ(SystemReason(LastSystemError()), "No space left on device");
  SetLastError(ERROR_SUCCESS);
  // With the second value zero the Windows code alone picks the words; an unknown code such as
  // 12345 is named by its number.
  EXPECT_EQ(SystemReason({ERROR_GEN_FAILURE, 0, nullptr}), "Input/output error");
  EXPECT_EQ(SystemReason({12345, 0, nullptr}), "Unknown error 12345");
  // A non-zero second value decides over the code: ERROR_GEN_FAILURE alone gives "Input/output
  // error", but paired with 100000 the words are "Unknown error 100000".
  EXPECT_EQ(SystemReason({ERROR_GEN_FAILURE, 100000, nullptr}), "Unknown error 100000");
}

// The error state is per thread: the other thread's ERROR_DISK_FULL must not replace this thread's
// reason from its failed open.
TEST(SystemReasonTest, EachThreadKeepsItsOwn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  UniqueHandle(CreateFileA((dir.path() + "/none").toUtf8().constData(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // Joining before the check makes sure the other thread's SetLastError has already run.
  std::thread([] { SetLastError(ERROR_DISK_FULL); }).join();
  EXPECT_EQ(SystemReason(LastSystemError()), "No such file or directory");
}

TEST(FolderListingTest, ListsEveryNameWithItsBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray odd("\xAC\xFF.bin");
  MakeFile(dir.path() + "/a Disk 1");
  // Made with open() and raw bytes rather than through a QString, so the name on disk has exactly
  // the bytes in odd.
  const int made = ::open((QFile::encodeName(dir.path()) + '/' + odd).constData(), O_CREAT | O_WRONLY, 0666);
  ASSERT_GE(made, 0);
  ::close(made);
  QDir(dir.path()).mkdir("sub");
  const QString windows = QString(dir.path()).replace(u'/', u'\\');
  EXPECT_TRUE(FolderExists(windows));
  EXPECT_FALSE(FolderExists(windows + "\\a Disk 1"));
  // The size of three below shows the listing leaves out "." and "..".
  std::optional<QStringList> names = FolderEntries(windows);
  ASSERT_TRUE(names.has_value());
  // The listing order is not relied on; sorting fixes it before the checks.
  std::sort(names->begin(), names->end());
  ASSERT_EQ(names->size(), 3);
  EXPECT_EQ(names->at(0), "a Disk 1");
  EXPECT_EQ(names->at(1), "sub");
  // Converting the listed name back with ToAnsi must give the very bytes the file was made with.
  EXPECT_EQ(ToAnsi(names->at(2)), odd) << "bytes that are not UTF-8 are kept";
}

TEST(FolderListingTest, AFolderThatCannotBeReadSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // On failure FolderEntries gives no list and leaves the reason for LastSystemError: first a
  // missing folder, then a plain file.
  EXPECT_FALSE(FolderEntries(dir.path() + "/none").has_value());
  EXPECT_EQ(SystemReason(LastSystemError()), "No such file or directory");
  MakeFile(dir.path() + "/file");
  EXPECT_FALSE(FolderEntries(dir.path() + "/file").has_value());
  EXPECT_EQ(SystemReason(LastSystemError()), "Not a directory");
}

}  // namespace
