// The five path routines and the piece layout built from them.

#include <gtest/gtest.h>

#include <QDir>
#include <string>
#include <utility>
#include <vector>

#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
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

TEST_P(PieceLayoutTest, FolderAndPlaceholder) {
  const QString cwd = CurrentDirectoryWindowsForm();
  const PieceLayout layout = PieceLayoutOf(GetParam().source);
  EXPECT_EQ(layout.folder, QString(GetParam().folder).replace(QStringLiteral("<cwd>"), cwd));
  EXPECT_EQ(layout.placeholder, QString(GetParam().placeholder).replace(QStringLiteral("<cwd>"), cwd));
}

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
        // The directory part is empty, so the folder name is relative: it
        // lands in the current directory.
        LayoutCase{"RootedWithoutADrive", R"(\report.doc)", "report Splitted Files",
                   R"(report Splitted Files\report.doc)"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(PieceLayoutTest, PieceNamesCountInPlainDecimal) {
  const QString placeholder = R"(C:\Data\report Splitted Files\report.doc)";
  EXPECT_EQ(PiecePath(placeholder, 1), placeholder + " Disk 1");
  EXPECT_EQ(PiecePath(placeholder, 9), placeholder + " Disk 9");
  EXPECT_EQ(PiecePath(placeholder, 10), placeholder + " Disk 10");
  EXPECT_EQ(PiecePath(placeholder, 32767), placeholder + " Disk 32767");
}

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
  QString (*apply)(const QString&);
  std::vector<std::pair<QString, QString>> cases;
};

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
  for (const TextRoutine& routine : routines) {
    for (const auto& [input, result] : routine.cases) {
      SCOPED_TRACE(std::string(routine.name) + "(" + input.toStdString() + ")");
      EXPECT_EQ(routine.apply(input), result);
    }
  }
}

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

TEST(PathRoutinesTest, DirectoryAndNameTakesTheCurrentDirectoryFromTheProcess) {
  enginetest::Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workspace.Native("")));
  QString directory;
  QString name;
  DirectoryAndName("report.doc", directory, name);
  ASSERT_TRUE(QDir::setCurrent(before));
  EXPECT_EQ(directory, workspace.Windows("").chopped(1));
  EXPECT_EQ(name, "report.doc");
}

}  // namespace
