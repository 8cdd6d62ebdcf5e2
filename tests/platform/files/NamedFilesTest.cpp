// Lengths, the two existence tests and the current directory, by name.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/files/NamedFiles.h"

using namespace velto;

namespace {

// Every forward slash becomes a backslash, so the functions under test get names in the Windows
// form while Qt and the POSIX calls make the files under their native names.
QString WindowsForm(QString path) { return path.replace(u'/', u'\\'); }

// One row of the existence table: how to put something at "probe" and what each of the three tests
// must answer for it.
struct ExistenceCase {
  const char* name;
  // Makes "probe" (or not) in the folder.
  std::function<void(const QString& folder)> make;
  // What FileExists must answer; in the table it is true for regular files, a FIFO and a link that
  // leads to a file.
  bool exists;
  // What OrdinaryFileExists must answer; in the table it is true only for regular files and a link
  // to one.
  bool ordinary;
  bool entry;  // EntryExists: links seen as themselves
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const ExistenceCase& row, std::ostream* out) { *out << row.name; }

void MakeFile(const QString& path, const QByteArray& bytes = "data") {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class ExistenceTest : public ::testing::TestWithParam<ExistenceCase> {};

TEST_P(ExistenceTest, FileExistsOrdinaryFileExistsAndEntryExists) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  GetParam().make(dir.path());
  const QString probe = WindowsForm(dir.path() + QStringLiteral("/probe"));
  EXPECT_EQ(FileExists(probe), GetParam().exists);
  EXPECT_EQ(OrdinaryFileExists(probe), GetParam().ordinary);
  EXPECT_EQ(EntryExists(probe), GetParam().entry);
}

// Across the rows a folder is false for all three, while a link to a folder or a dangling link is
// true only for EntryExists, which looks at the link and not at its target; a FIFO counts for
// FileExists but not as ordinary.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExistenceTest,
    ::testing::Values(
        ExistenceCase{"RegularFile", [](const QString& d) { MakeFile(d + "/probe"); }, true, true, true},
        ExistenceCase{"EmptyRegularFile", [](const QString& d) { MakeFile(d + "/probe", ""); }, true, true, true},
        ExistenceCase{"ReadOnlyFile",
                      [](const QString& d) {
                        // Mode 0444 takes away write permission, and the file must still count for
                        // all three tests.
                        MakeFile(d + "/probe");
                        ::chmod(QFile::encodeName(d + "/probe").constData(), 0444);
                      },
                      true, true, true},
        ExistenceCase{"LinkToRegularFile",
                      [](const QString& d) {
                        MakeFile(d + "/real");
                        // On a POSIX system QFile::link makes a symbolic link, which FileExists
                        // and OrdinaryFileExists follow to the regular file "real".
                        QFile::link(d + "/real", d + "/probe");
                      },
                      true, true, true},
        ExistenceCase{"Fifo",
                      [](const QString& d) { ::mkfifo(QFile::encodeName(d + "/probe").constData(), 0644); },
                      true, false, true},
        ExistenceCase{"Folder", [](const QString& d) { QDir(d).mkdir("probe"); }, false, false, false},
        ExistenceCase{"LinkToFolder",
                      [](const QString& d) {
                        QDir(d).mkdir("real");
                        // Followed, this link ends at a folder, so only EntryExists, which sees
                        // the link itself, answers true.
                        QFile::link(d + "/real", d + "/probe");
                      },
                      false, false, true},
        ExistenceCase{"DanglingLink", [](const QString& d) { QFile::link(d + "/gone", d + "/probe"); }, false,
                      false, true},
        ExistenceCase{"Missing", [](const QString&) {}, false, false, false}),
    [](const ::testing::TestParamInfo<ExistenceCase>& info) { return std::string(info.param.name); });

// A leading dot hides a name in POSIX listings but must not keep it from counting as an ordinary
// file.
TEST(NamedFilesTest, DotNamesAreOrdinaryFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MakeFile(dir.path() + "/.profile");
  EXPECT_TRUE(FileExists(WindowsForm(dir.path() + "/.profile")));
  EXPECT_TRUE(OrdinaryFileExists(WindowsForm(dir.path() + "/.profile")));
}

// A null QString names nothing, so both tests are false and FileLength gives an empty optional
// rather than a length.
TEST(NamedFilesTest, EmptyNameIsNoFile) {
  EXPECT_FALSE(FileExists(QString()));
  EXPECT_FALSE(OrdinaryFileExists(QString()));
  EXPECT_FALSE(FileLength(QString()).has_value());
}

// FileLength answers in an optional: empty for a folder or a missing name, so a zero-byte file (0)
// stays distinct from no file; it takes forward slashes as well as backslashes.
TEST(NamedFilesTest, LengthOfFilesAndNotOfFolders) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MakeFile(dir.path() + "/five", "12345");
  MakeFile(dir.path() + "/empty", "");
  QDir(dir.path()).mkdir("folder");
  EXPECT_EQ(FileLength(WindowsForm(dir.path() + "/five")), 5);
  EXPECT_EQ(FileLength(dir.path() + "/five"), 5);
  EXPECT_EQ(FileLength(WindowsForm(dir.path() + "/empty")), 0);
  EXPECT_FALSE(FileLength(WindowsForm(dir.path() + "/folder")).has_value());
  EXPECT_FALSE(FileLength(WindowsForm(dir.path() + "/absent")).has_value());
}

// The length is 5 × 2^30 + 3 = 5368709123 bytes, past what 32 bits can hold, so a length cut to 32
// bits would show.
TEST(NamedFilesTest, LengthIs64Bit) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.path() + "/sparse";
  // Sparse: no data blocks are written.
  const std::int64_t length = (std::int64_t{5} << 30) + 3;
  const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  // ftruncate sets the length without writing data, so the test needs no 5 GiB of disk.
  ASSERT_EQ(::ftruncate(fd, length), 0);
  ::close(fd);
  EXPECT_EQ(FileLength(WindowsForm(path)), length);
}

TEST(NamedFilesTest, CurrentDirectoryInWindowsForm) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The canonical path resolves any symbolic links in the temporary folder's path, so it matches
  // the form in which the current directory is reported.
  const QString canonical = QDir(dir.path()).canonicalPath();
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(canonical));
  const QString reported = CurrentDirectory();
  // The old current directory is restored before the checks, so a failing expectation cannot leave
  // later tests inside the temporary folder.
  ASSERT_TRUE(QDir::setCurrent(before));
  EXPECT_EQ(reported, WindowsForm(canonical));
  // An absolute POSIX path starts with '/', which must come out as a leading backslash, with no
  // forward slash left anywhere.
  EXPECT_TRUE(reported.startsWith(u'\\'));
  EXPECT_FALSE(reported.contains(u'/'));
}

TEST(NamedFilesTest, CurrentDirectoryAtTheRootIsABackslash) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent("/"));
  const QString reported = CurrentDirectory();
  ASSERT_TRUE(QDir::setCurrent(before));
  // The root "/" becomes a single backslash, not an empty string or a doubled one.
  EXPECT_EQ(reported, QStringLiteral("\\"));
}

}  // namespace
