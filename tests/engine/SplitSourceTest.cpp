// The split's source is only read: a read-only file splits, and a file that
// is written, replaced or removed while it is split fails the split with
// nothing kept, and is never created anew.

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

const QString kChanged = QStringLiteral("data.bin changed while it was being split. Nothing was kept.");

TEST(SplitSourceTest, ReadOnlySourceSplitsAndJoins) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  const QByteArray source = Pattern(1000);
  workspace.Write("data.bin", source);
  workspace.MakeReadOnly("data.bin");
  MessageRecorder messages;
  EXPECT_EQ(Shown(SplitFile(workspace.Windows("data.bin"), 300)), "True");
  EXPECT_TRUE(Shown(JoinFile(workspace.Windows(kPlaceholder))));
  EXPECT_EQ(workspace.Read(kPlaceholder), source);
  EXPECT_EQ(workspace.Read("data.bin"), source);
  QFile::setPermissions(workspace.Native("data.bin"), QFile::ReadOwner | QFile::WriteOwner);
}

// Does `change` to the source once, when the split has copied its first chunk.
class ChangeOnce : public JobObserver {
 public:
  explicit ChangeOnce(std::function<void()> change) : change_(std::move(change)) {}
  void Progress(const JobProgress&) override {
    if (change_) std::exchange(change_, {})();
  }

 private:
  std::function<void()> change_;
};

struct ChangeCase {
  const char* name;
  std::function<void(const Workspace&)> change;
  std::optional<QByteArray> sourceAfter;  // nothing: removed
};

void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }

class SourceChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// Also with recovery data, whose numbering was read from the source before
// the first piece.
TEST_P(SourceChangeTest, FailsWithNothingKept) {
  const ChangeCase& c = GetParam();
  for (const int recovery : {0, 2}) {
    SCOPED_TRACE(recovery);
    Workspace workspace;
    ASSERT_TRUE(workspace.valid());
    workspace.Write("data.bin", Pattern(1000));
    ChangeOnce observer([&] { c.change(workspace); });
    MessageRecorder messages;
    EXPECT_EQ(Shown(SplitFile(workspace.Windows("data.bin"), 300, observer, recovery)), "False");
    EXPECT_EQ(messages.boxes, Boxes(kChanged, vbExclamation));
    EXPECT_FALSE(workspace.Exists(kFolder));
    EXPECT_EQ(workspace.Read("data.bin"), c.sourceAfter);
  }
}

QByteArray Grown() { return Pattern(1000) + QByteArray("more"); }

INSTANTIATE_TEST_SUITE_P(
    Changes, SourceChangeTest,
    ::testing::Values(
        ChangeCase{"Grows",
                   [](const Workspace& w) {
                     QFile file(w.Native("data.bin"));
                     ASSERT_TRUE(file.open(QIODevice::Append));
                     file.write("more");
                   },
                   Grown()},
        ChangeCase{"RewrittenInPlace",
                   [](const Workspace& w) {
                     // Same length, same bytes; only the time of writing says so.
                     struct timespec times[2] = {{0, UTIME_OMIT}, {12345, 0}};
                     ASSERT_EQ(::utimensat(AT_FDCWD, w.Native("data.bin").toLocal8Bit().constData(), times, 0), 0);
                   },
                   Pattern(1000)},
        ChangeCase{"ReplacedByName",
                   [](const Workspace& w) {
                     w.Write("other.bin", Pattern(1000, 7));
                     ASSERT_TRUE(QFile::remove(w.Native("data.bin")));
                     ASSERT_TRUE(QFile::rename(w.Native("other.bin"), w.Native("data.bin")));
                   },
                   Pattern(1000, 7)},
        // Removed meanwhile: nothing is ever made in its place.
        ChangeCase{"Removed", [](const Workspace& w) { ASSERT_TRUE(QFile::remove(w.Native("data.bin"))); },
                   std::nullopt}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// "x\y.bin" as one file's name is refused, and x/y.bin is never split for it.
TEST(SplitSourceTest, NameWithABackslashIsRefused) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  workspace.Write("x\\y.bin", Pattern(1000));
  workspace.MakeFolder("x");
  workspace.Write("x/y.bin", Pattern(1000, 2));
  MessageRecorder messages;
  EXPECT_EQ(Shown(SplitFile(workspace.Native("x\\y.bin"), 300)), "");
  EXPECT_EQ(messages.boxes, Boxes("x\\y.bin names a file whose name holds a backslash, which cannot be split: "
                                  "rename it first. Nothing was written.",
                                  vbExclamation));
  EXPECT_FALSE(workspace.Exists("x/y Splitted Files"));
  EXPECT_FALSE(workspace.Exists("x\\y Splitted Files"));
}

}  // namespace
