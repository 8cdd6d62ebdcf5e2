// PromptForFile: the request it makes and how it reads the answer, against
// a scripted dialog.

#include <gtest/gtest.h>

#include <QWidget>
#include <climits>
#include <cstring>
#include <optional>

#include "app/PromptForFile.h"
#include "platform/dialogs/GetOpenFileName.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

// A copy of a request, taken while its texts are alive.
struct SeenRequest {
  // The request's pointers refer to PromptForFile's own buffers, which are gone after the call, so
  // every field is copied inside the handler.
  std::uint32_t lStructSize = 0;
  HWND owner = nullptr;
  QByteArray title;
  QByteArray file;  // all nMaxFile bytes
  std::uint32_t nMaxFile = 0;
  QByteArray filter;  // up to and with the NUL that ends the list
  std::uint32_t nFilterIndex = 0;
  std::optional<QByteArray> initialDir;
  QByteArray defExt;
  std::uint32_t flags = 0;
};

// Walks the NUL-separated entries until it reaches an empty one, and keeps that last NUL. For "All
// Files\0*.*\0\0", end moves 0 to 10 to 14, where it finds a NUL, and 14 + 1 gives 15 bytes.
QByteArray FilterBytes(const char* filter) {
  const char* end = filter;
  while (*end) end += std::strlen(end) + 1;
  return QByteArray(filter, end - filter + 1);
}

// Stands in for the dialog while alive: each request is counted and copied, and the scripted
// answer comes back, nullopt acting as Cancel. The destructor puts the previous handler back, so
// tests do not leak into each other.
class ScriptedDialog {
 public:
  explicit ScriptedDialog(std::optional<QString> answer) {
    previous_ = SetOpenFileDialogHandler([this, answer](const OPENFILENAME& r) {
      ++calls;
      seen.lStructSize = r.lStructSize;
      seen.owner = r.hwndOwner;
      seen.title = r.lpstrTitle;
      seen.file = QByteArray(r.lpstrFile, r.nMaxFile);
      seen.nMaxFile = r.nMaxFile;
      seen.filter = FilterBytes(r.lpstrFilter);
      seen.nFilterIndex = r.nFilterIndex;
      // initialDir stays unset for a null pointer, so "no folder" can be told apart from an empty
      // one.
      if (r.lpstrInitialDir) seen.initialDir = QByteArray(r.lpstrInitialDir);
      seen.defExt = r.lpstrDefExt;
      seen.flags = r.Flags;
      return answer;
    });
  }
  ~ScriptedDialog() { SetOpenFileDialogHandler(std::move(previous_)); }

  int calls = 0;
  SeenRequest seen;

 private:
  OpenFileDialogHandler previous_;
};

// The list already ends in its own NUL; the request must still end in two.
const QString kAllFiles = QStringLiteral("All Files") + QChar(0) + QStringLiteral("*.*") + QChar(0);

TEST(PromptForFileTest, BrowseRequestIsFilledAsTheDialogExpects) {
  QWidget owner;
  ScriptedDialog dialog(std::nullopt);
  PromptForFile(&owner, "Open File For Splitting And Joinning", "", kAllFiles, std::nullopt, "*.*");

  EXPECT_EQ(dialog.calls, 1);
  EXPECT_EQ(dialog.seen.lStructSize, 76u);
  EXPECT_EQ(dialog.seen.owner, &owner);
  EXPECT_EQ(dialog.seen.title, QByteArray("Open File For Splitting And Joinning"));
  // With an empty initial name, the buffer is PATH_MAX bytes, all NUL.
  EXPECT_EQ(dialog.seen.nMaxFile, static_cast<std::uint32_t>(PATH_MAX));
  EXPECT_EQ(dialog.seen.file, QByteArray(PATH_MAX, '\0'));
  EXPECT_EQ(dialog.seen.filter, QByteArray("All Files\0*.*\0\0", 15));
  EXPECT_EQ(dialog.seen.nFilterIndex, 1u);
  EXPECT_FALSE(dialog.seen.initialDir.has_value());
  EXPECT_EQ(dialog.seen.defExt, QByteArray("*.*"));
  EXPECT_EQ(dialog.seen.flags, 6148u);
}

TEST(PromptForFileTest, InitialNameIsFollowedByNulsAndTheInitialFolderIsPassed) {
  ScriptedDialog dialog(std::nullopt);
  PromptForFile(nullptr, "Title", "draft.txt", kAllFiles, QStringLiteral("\\home\\ann"), "txt");
  // "draft.txt" is 9 bytes, so the remaining PATH_MAX - 9 bytes are NULs.
  EXPECT_EQ(dialog.seen.file, QByteArray("draft.txt") + QByteArray(PATH_MAX - 9, '\0'));
  EXPECT_EQ(dialog.seen.initialDir, QByteArray("\\home\\ann"));
  EXPECT_EQ(dialog.seen.defExt, QByteArray("txt"));
}

TEST(PromptForFileTest, FilterListAlwaysEndsInTwoNuls) {
  ScriptedDialog dialog(std::nullopt);
  // This list has no trailing NUL, yet 5 + 6 + 4 + 4 bytes of pairs plus the closing NUL make 20.
  const QString twoPairs = QStringLiteral("Text") + QChar(0) + "*.txt" + QChar(0) + "All" + QChar(0) + "*.*";
  PromptForFile(nullptr, "Title", "", twoPairs, std::nullopt, "");
  EXPECT_EQ(dialog.seen.filter, QByteArray("Text\0*.txt\0All\0*.*\0\0", 20));
}

struct AnswerCase {
  const char* name;
  QString initialName;
  std::optional<QString> answer;
  QString result;
  // An empty box means the row expects no warning at all.
  QString box = {};  // the one warning shown, if any
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

// Each row makes exactly one dialog call, compares the returned text, and checks either silence or
// the one exclamation box.
TEST_P(AnswerTest, ResultIsTheBufferUpToItsFirstNul) {
  ScriptedDialog dialog(GetParam().answer);
  RecordedMessages messages;
  EXPECT_EQ(PromptForFile(nullptr, "Title", GetParam().initialName, kAllFiles, std::nullopt, "*.*"),
            GetParam().result);
  EXPECT_EQ(dialog.calls, 1);
  if (GetParam().box.isEmpty()) {
    EXPECT_TRUE(messages.messages.empty());
  } else {
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].prompt, GetParam().box);
    EXPECT_EQ(messages.messages[0].style, vbExclamation);
    EXPECT_EQ(messages.messages[0].title, "Velto File Splitter r1.0");
  }
}

// A deep folder; and about 100 CJK characters, three bytes each.
const QString k300 = "/" + QString(299, u'x');
const QString kCjk = "/" + QString(100, QChar(0x65e5));
// The longest path the file system takes, and one byte more.
const QString kLongest = "/" + QString(PATH_MAX - 2, u'x');
// kLongest is PATH_MAX - 1 bytes, which still fits a PATH_MAX buffer with its NUL. kTooLong is
// PATH_MAX bytes, so the expected result is empty and a warning appears.
const QString kTooLong = "/" + QString(PATH_MAX - 1, u'x');

// The row names become the test names.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(
        AnswerCase{"ChosenPathComesBackWhole", "", QStringLiteral("/home/ann/report.doc"),
                   QStringLiteral("/home/ann/report.doc")},
        AnswerCase{"CancelGivesTheEmptyText", "", std::nullopt, ""},
        // The tail of the longer initial name stays in the buffer after the NUL.
        AnswerCase{"ShorterThanTheInitialName", "a-much-longer-initial-name.txt", QStringLiteral("/x"),
                   QStringLiteral("/x")},
        AnswerCase{"PathOf300Bytes", "", k300, k300},
        AnswerCase{"PathOfCjkCharacters", "", kCjk, kCjk},
        AnswerCase{"LongestPath", "", kLongest, kLongest},
        AnswerCase{"PathLongerThanAnyTheFileSystemTakes", "", kTooLong, "",
                   QStringLiteral("The path of the chosen file is too long.")},
        AnswerCase{"NonAsciiPath", "", QStringLiteral("/tmp/caf\u00e9/r\u00e9sum\u00e9.doc"),
                   QStringLiteral("/tmp/caf\u00e9/r\u00e9sum\u00e9.doc")}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
