// The five path routines and the piece layout built from them.

#include <gtest/gtest.h>

#include <QDir>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceLayout.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

// The process's current directory as the engine sees it: "\work\build".
QString CurrentDirectoryWindowsForm() { return QDir::currentPath().replace(u'/', u'\\'); }

struct LayoutCase {
  const char* name;
  QString source;
  QString folder;       // "<cwd>" stands for the current directory
  QString placeholder;  // likewise
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

class PieceLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The current directory is read when the test runs and put in place of "<cwd>" in both expected
// strings, so the row for a bare name holds wherever the suite is run from.
TEST_P(PieceLayoutTest, FolderAndPlaceholder) {
  const QString cwd = CurrentDirectoryWindowsForm();
  const PieceLayout layout = PieceLayoutOf(GetParam().source);
  // QString(...) copies the row's text first, because replace changes the string it is called on
  // and GetParam() gives a const row.
  EXPECT_EQ(layout.folder, QString(GetParam().folder).replace(QStringLiteral("<cwd>"), cwd));
  EXPECT_EQ(layout.placeholder, QString(GetParam().placeholder).replace(QStringLiteral("<cwd>"), cwd));
}

// The rows fix the rule: the folder is the source's folder plus the base name (the file name with
// only its last extension dropped) plus " Splitted Files", and the placeholder is that folder plus
// the full file name. For example, "archive.tar.gz" gives "archive.tar Splitted
// Files\archive.tar.gz". The last argument names each generated test after the row's name field,
// so every name must be a valid gtest name.
INSTANTIATE_TEST_SUITE_P(
    Sources, PieceLayoutTest,
    ::testing::Values(
        LayoutCase{"FileInAFolder", R"(C:\Data\report.doc)", R"(C:\Data\report Splitted Files)",
                   R"(C:\Data\report Splitted Files\report.doc)"},
        LayoutCase{"FileAtADriveRoot", R"(C:\report.doc)", R"(C:\report Splitted Files)",
                   R"(C:\report Splitted Files\report.doc)"},
        LayoutCase{"NameAloneLandsInTheCurrentDirectory", "report.doc", R"(<cwd>\report Splitted Files)",
                   R"(<cwd>\report Splitted Files\report.doc)"},
        LayoutCase{"NetworkShare", R"(\\server\share\report.doc)", R"(\\server\share\report Splitted Files)",
                   R"(\\server\share\report Splitted Files\report.doc)"},
        LayoutCase{"TwoExtensionsLoseOnlyTheLast", R"(C:\Data\archive.tar.gz)",
                   R"(C:\Data\archive.tar Splitted Files)", R"(C:\Data\archive.tar Splitted Files\archive.tar.gz)"},
        LayoutCase{"NoExtension", R"(C:\Data\README)", R"(C:\Data\README Splitted Files)",
                   R"(C:\Data\README Splitted Files\README)"},
        LayoutCase{"DotNameHasAnEmptyBaseName", R"(C:\Data\.profile)", R"(C:\Data\ Splitted Files)",
                   R"(C:\Data\ Splitted Files\.profile)"},
        LayoutCase{"DotInTheFolderOnly", R"(C:\my.dir\README)", R"(C:\my.dir\README Splitted Files)",
                   R"(C:\my.dir\README Splitted Files\README)"},
        // The root is a real folder: the pieces go there.
        LayoutCase{"RootedWithoutADrive", R"(\report.doc)", R"(\report Splitted Files)",
                   R"(\report Splitted Files\report.doc)"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// PiecePath appends " Disk " and the number with no zero padding, so piece 9 is " Disk 9", not "
// Disk 09". It still writes 32767, which is one past what a split makes.
TEST(PieceLayoutTest, PieceNamesCountInPlainDecimal) {
  const QString placeholder = R"(C:\Data\report Splitted Files\report.doc)";
  EXPECT_EQ(PiecePath(placeholder, 1), placeholder + " Disk 1");
  EXPECT_EQ(PiecePath(placeholder, 9), placeholder + " Disk 9");
  EXPECT_EQ(PiecePath(placeholder, 10), placeholder + " Disk 10");
  EXPECT_EQ(PiecePath(placeholder, 32767), placeholder + " Disk 32767");
}

// Names are read back exactly as PiecePath writes them: anything else is
// someone else's file.
TEST(PieceLayoutTest, PieceNamesAreReadBackOnlyInTheFormTheyAreWritten) {
  // Each pair is a candidate name and the number expected back, or nullopt. Under the default
  // limit 1 to 32766 is accepted, so " Disk 32767" is refused. So are zero, a leading zero, a
  // sign, trailing text, an empty number, an overflowing one, a doubled space, another placeholder
  // and a non-ASCII digit.
  const std::vector<std::pair<QString, std::optional<int>>> cases = {
      {"report.doc Disk 1", 1},     {"report.doc Disk 32766", 32766}, {"report.doc Disk 32767", std::nullopt},
      {"report.doc Disk 0", {}},    {"report.doc Disk 01", {}},       {"report.doc Disk +1", {}},
      {"report.doc Disk 1x", {}},   {"report.doc Disk ", {}},         {"report.doc Disk 99999999999", {}},
      {"report.doc  Disk 1", {}},   {"other.doc Disk 1", {}},         {"report.doc Disk \u0661", {}},
  };
  // Both overloads run on every case, one over UTF-16 text and one over its UTF-8 bytes, so the
  // two must agree row by row.
  for (const auto& [name, disk] : cases) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(DiskNumberOf(QStringView(name), u"report.doc"), disk);
    EXPECT_EQ(DiskNumberOf(QByteArrayView(name.toUtf8()), QByteArrayView("report.doc")), disk);
  }
  // A wider limit, for pieces beyond what a split makes; still no overflow.
  EXPECT_EQ(DiskNumberOf(u"a Disk 2147483647", u"a", std::numeric_limits<int>::max()), 2147483647);
  // One past int's maximum is refused rather than wrapped, so the digits are checked against the
  // limit before they can overflow.
  EXPECT_EQ(DiskNumberOf(u"a Disk 2147483648", u"a", std::numeric_limits<int>::max()), std::nullopt);
  // Bytes that are no UTF-8 are compared as bytes.
  EXPECT_EQ(DiskNumberOf(QByteArrayView("r\xe9.doc Disk 3"), QByteArrayView("r\xe9.doc")), 3);
  // A single differing byte in the prefix refuses the name, though neither prefix is valid UTF-8.
  EXPECT_EQ(DiskNumberOf(QByteArrayView("r\xe8.doc Disk 3"), QByteArrayView("r\xe9.doc")), std::nullopt);

  // PlaceholderOfPieceName strips the final " Disk <n>" and keeps the rest. Only the last suffix
  // counts, so "x Disk 1 Disk 3" gives "x Disk 1".
  EXPECT_EQ(PlaceholderOfPieceName("report.doc Disk 12"), "report.doc");
  EXPECT_EQ(PlaceholderOfPieceName("x Disk 1 Disk 3"), "x Disk 1");
  // An empty result means the name is no piece name: text after the number, an empty placeholder
  // and a leading zero all give "".
  EXPECT_EQ(PlaceholderOfPieceName("x Disk 3 notes"), "");
  EXPECT_EQ(PlaceholderOfPieceName(" Disk 3"), "");
  EXPECT_EQ(PlaceholderOfPieceName("report.doc Disk 012"), "");
}

// FolderOf accepts either separator and keeps the one it was given. A bare name gives ".", and a
// file at the root keeps the root separator alone.
TEST(PathRoutinesTest, FolderOfKeepsTheFormGiven) {
  EXPECT_EQ(FolderOf(R"(\home\ann\report.doc)"), R"(\home\ann)");
  EXPECT_EQ(FolderOf("/home/ann/report.doc"), "/home/ann");
  EXPECT_EQ(FolderOf("report.doc"), ".");
  EXPECT_EQ(FolderOf(R"(\report.doc)"), R"(\)");
  EXPECT_EQ(FolderOf("/report.doc"), "/");
}

// The argument is a whole string, so only exactly one "\\" or one "/" is true; an empty string and
// two backslashes are false.
TEST(PathRoutinesTest, IsPathSeparator) {
  EXPECT_TRUE(IsPathSeparator("\\"));
  EXPECT_TRUE(IsPathSeparator("/"));
  EXPECT_FALSE(IsPathSeparator(":"));
  EXPECT_FALSE(IsPathSeparator("a"));
  EXPECT_FALSE(IsPathSeparator(""));
  EXPECT_FALSE(IsPathSeparator("\\\\"));
}

// The routines of one text, input to result. BaseNameOf is no routine of the
// module but is built from ExtensionOf, so it is tabled with them.
struct TextRoutine {
  const char* name;
  // A plain function pointer: each tabled routine must have exactly this signature for the table
  // to compile.
  QString (*apply)(const QString&);
  std::vector<std::pair<QString, QString>> cases;
};

// The cases show which separators each routine honours. WithTrailingBackslash and
// NameAfterBackslash know only the backslash, while FileNameOf and ExtensionOf also stop at "/".
// An empty input stays empty in every routine.
TEST(PathRoutinesTest, TextRoutines) {
  const std::vector<TextRoutine> routines = {
      {"WithTrailingBackslash",
       WithTrailingBackslash,
       {{"C:", "C:\\"},
        {"C:\\", "C:\\"},
        {"", ""},
        {"\\", "\\"},
        {"C:\\Data", "C:\\Data\\"},
        // Only a backslash counts as the trailing one.
        {"C:/Data/", "C:/Data/\\"}}},
      {"NameAfterBackslash",
       NameAfterBackslash,
       {{"C:\\Data\\report.doc", "report.doc"},
        {"C:\\Data\\", ""},
        {"report.doc", "report.doc"},
        {"\\\\server\\share\\x", "x"},
        {"", ""},
        // "/" is no separator here.
        {"C:/Data/report.doc", "C:/Data/report.doc"},
        {"C:\\a/b.doc", "a/b.doc"}}},
      {"FileNameOf",
       FileNameOf,
       {{"C:\\Data\\report.doc", "report.doc"},
        {"C:\\Data\\", ""},
        {"report.doc", "report.doc"},
        {"", ""},
        // Either separator ends the folder part.
        {"/home/ann/report.doc", "report.doc"},
        {"C:\\a/b.doc", "b.doc"},
        {"C:/a\\b.doc", "b.doc"}}},
      {"ExtensionOf",
       ExtensionOf,
       {{"archive.tar.gz", "gz"},
        {"notes.", ""},
        {"README", ""},
        {".profile", "profile"},
        {"", ""},
        // The separator is met before the dot.
        {"a.b\\c", ""},
        {"a.b/c", ""},
        {"C:\\my.dir\\README", ""},
        {"C:\\Data\\report.doc", "doc"}}},
      {"BaseNameOf",
       BaseNameOf,
       {{"archive.tar.gz", "archive.tar"},
        {"report.doc", "report"},
        {"notes.", "notes"},
        {".profile", ""},
        {"README", "README"},
        {"", ""}}},
  };
  // The loop gives no row name of its own, so SCOPED_TRACE labels a failure with the routine and
  // its input, e.g. "ExtensionOf(notes.)".
  for (const TextRoutine& routine : routines) {
    for (const auto& [input, result] : routine.cases) {
      SCOPED_TRACE(std::string(routine.name) + "(" + input.toStdString() + ")");
      EXPECT_EQ(routine.apply(input), result);
    }
  }
}

// DirectoryAndName splits at whichever separator comes last. A name at the root gives an empty
// directory, unlike FolderOf's "\\". A bare name takes the current directory in backslash form.
TEST(PathRoutinesTest, DirectoryAndNameSplitsAtTheLastSeparatorOfEitherKind) {
  struct Row {
    QString path;
    QString directory;
    QString name;
  };
  const QString cwd = CurrentDirectoryWindowsForm();
  for (const Row& row : {Row{"C:\\Data\\report.doc", "C:\\Data", "report.doc"},
                         Row{"C:/Data/report.doc", "C:/Data", "report.doc"},
                         Row{"a/b\\c", "a/b", "c"},
                         Row{"a\\b/c", "a\\b", "c"},
                         Row{"\\report.doc", "", "report.doc"},
                         Row{"C:\\report.doc", "C:", "report.doc"},
                         Row{"report.doc", cwd, "report.doc"}}) {
    SCOPED_TRACE(row.path.toStdString());
    QString directory;
    QString name;
    DirectoryAndName(row.path, directory, name);
    EXPECT_EQ(directory, row.directory);
    EXPECT_EQ(name, row.name);
  }
}

// A path ending in a separator has no name, and then neither output is written; the sentinel
// values show the routine does not clear them either.
TEST(PathRoutinesTest, DirectoryAndNameLeavesBothAloneForAPathEndingInASeparator) {
  for (const QString path : {"C:\\Data\\", "C:/Data/", "\\", "/"}) {
    SCOPED_TRACE(path.toStdString());
    QString directory = "untouched directory";
    QString name = "untouched name";
    DirectoryAndName(path, directory, name);
    EXPECT_EQ(directory, "untouched directory");
    EXPECT_EQ(name, "untouched name");
  }
}

// The process's current directory is changed, so it is put back before the checks run, and later
// tests see the directory they started with.
TEST(PathRoutinesTest, DirectoryAndNameTakesTheCurrentDirectoryFromTheProcess) {
  enginetest::Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workspace.Native("")));
  QString directory;
  QString name;
  DirectoryAndName("report.doc", directory, name);
  ASSERT_TRUE(QDir::setCurrent(before));
  // Windows("") ends in a separator; chopped(1) drops it, since DirectoryAndName gives the
  // directory without a trailing backslash.
  EXPECT_EQ(directory, workspace.Windows("").chopped(1));
  EXPECT_EQ(name, "report.doc");
}

}  // namespace
