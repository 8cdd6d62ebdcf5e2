// Paths keep their bytes on the way through text and back to the file calls.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/files/AnsiText.h"
#include "platform/files/FileApi.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"

using namespace velto;

namespace {

struct BytesCase {
  const char* name;
  QByteArray bytes;
};

void PrintTo(const BytesCase& row, std::ostream* out) { *out << row.name; }

class AnsiTextBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(AnsiTextBytes, ComeBackExactly) {
  const QByteArray& bytes = GetParam().bytes;
  const QString text = FromAnsi(bytes.constData());
  EXPECT_EQ(ToAnsi(text).toHex(' '), bytes.toHex(' '));
  // And the text form survives the other way round too.
  EXPECT_EQ(FromAnsi(ToAnsi(text).constData()), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiTextBytes,
    ::testing::Values(BytesCase{"Ascii", "C:\\data\\report.doc"},
                      BytesCase{"ValidUtf8", "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"},
                      BytesCase{"LoneHighBytes", "\xAC\xFF"},
                      BytesCase{"HighBytesAmongText", "a\xAC" "b\xFF" "c"},
                      BytesCase{"CutSequence", "\xE2\x82" "A"},
                      BytesCase{"CutSequenceAtTheEnd", "x\xF0\x9F\x98"},
                      BytesCase{"Overlong", "\xC0\xAF"},
                      BytesCase{"EncodedSurrogate", "\xED\xA0\x80"},
                      BytesCase{"BeyondUnicode", "\xF4\x90\x80\x80"},
                      BytesCase{"ContinuationBytesAlone", "\x80\xBF"},
                      // U+FEFF is a character of the name, not a byte order mark.
                      BytesCase{"ZeroWidthNoBreakSpace", "\xEF\xBB\xBF" "a\xEF\xBB\xBF"},
                      BytesCase{"AfterAByteThatStartsNothing", "\xEC\xEF\xBB\xBF\xBB\xBF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnsiText, ValidUtf8ReadsAsItsCharacters) {
  EXPECT_EQ(FromAnsi("caf\xC3\xA9 \xF0\x9F\x98\x80"), QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
  EXPECT_EQ(ToAnsi(QStringLiteral(u"\u65e5\\x")), QByteArray("\xE6\x97\xA5\\x"));
}

TEST(AnsiText, FixedBufferStopsAtItsNulOrItsEnd) {
  const char buffer[4] = {'a', '\xAC', 'b', 'c'};
  EXPECT_EQ(ToAnsi(FromAnsi(buffer, 4)), QByteArray(buffer, 4));
  EXPECT_EQ(ToAnsi(FromAnsi(buffer, 2)), QByteArray(buffer, 2));
  EXPECT_EQ(FromAnsi("ab\0cd", 5), QStringLiteral("ab"));
}

// A real folder named with bytes that are not UTF-8, as the current
// directory: its name comes back byte for byte, and a file made under it by
// that name lands in it.
TEST(AnsiText, FolderThatIsNotUtf8SurvivesTheCurrentDirectoryAndCreateFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray folder = QFile::encodeName(dir.path()) + "/\xAC\xFF";
  ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
  const int back = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(back, 0);
  ASSERT_EQ(::chdir(folder.constData()), 0);
  std::vector<char> cwd(4096);
  const bool gotCwd = ::getcwd(cwd.data(), cwd.size()) != nullptr;
  const QString reported = CurrentDirectory();
  const QByteArray created = ToAnsi(reported + QStringLiteral("\\piece"));
  UniqueHandle file(CreateFileA(created.constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  const bool backAgain = ::fchdir(back) == 0;
  ::close(back);
  ASSERT_TRUE(backAgain);
  ASSERT_TRUE(gotCwd);

  EXPECT_EQ(ToAnsi(reported), QByteArray(cwd.data()).replace('/', '\\'));
  EXPECT_TRUE(file.valid());
  struct stat status {};
  EXPECT_EQ(::stat((folder + "/piece").constData(), &status), 0);
}

}  // namespace
