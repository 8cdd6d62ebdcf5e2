// A file written whole or not at all.

#include "platform/files/WholeFileWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/files/SystemReason.h"

using namespace velto;

namespace {

// Each test gets a fresh temporary folder; Native gives the name as Qt uses it, Windows the
// backslash form handed to WholeFileWrite, and Put, Read and Names look at the folder directly
// through Qt.
class WholeFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Native(const QString& name) const { return dir_.path() + u'/' + name; }
  QString Windows(const QString& name) const { return QString(Native(name)).replace(u'/', u'\\'); }
  void Put(const QString& name, const QByteArray& bytes) const {
    QFile file(Native(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // Gives no value when the file cannot be opened, so a missing final name is told apart from an
  // empty file.
  std::optional<QByteArray> Read(const QString& name) const {
    QFile file(Native(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }
  // Hidden and system files are listed too, so a leftover temporary whose name starts with a dot
  // would show up.
  QStringList Names() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  QTemporaryDir dir_;
};

struct PlacementCase {
  const char* name;
  WholeFileWrite::Placement placement;
  bool earlier;     // a file of the final name is there
  bool placed;      // the new bytes take the name
};

class WholeFileWritePlacement : public WholeFileWriteTest, public ::testing::WithParamInterface<PlacementCase> {};

// Until it is placed, the final name shows what it showed before; after,
// the new bytes or, where placing may not replace, still the earlier ones.
// No temporary is left either way.
TEST_P(WholeFileWritePlacement, ShowsTheEarlierBytesOrTheWholeNewOnes) {
  const PlacementCase& c = GetParam();
  if (c.earlier) Put("list.sha256", "earlier");
  {
    // The first name is the final one, the second the temporary that takes the bytes first.
    WholeFileWrite written(Windows("list.sha256"), Windows(".list-new"));
    ASSERT_TRUE(written.valid());
    ASSERT_TRUE(written.Write("the new"));
    ASSERT_TRUE(written.Write(" bytes"));
    // Two writes are done, yet the final name still reads as before, or is still absent.
    EXPECT_EQ(Read("list.sha256"), c.earlier ? std::optional<QByteArray>("earlier") : std::nullopt);
    EXPECT_EQ(written.Place(c.placement), c.placed);
    if (!c.placed) {
      // A refused placement leaves ERROR_ALREADY_EXISTS as the reason.
      EXPECT_EQ(LastSystemError().code, ERROR_ALREADY_EXISTS);
    }
  }
  // Checked after the WholeFileWrite is destroyed, by which time no temporary may remain.
  EXPECT_EQ(Read("list.sha256"), c.placed ? QByteArray("the new bytes") : QByteArray("earlier"));
  EXPECT_EQ(Names(), QStringList{"list.sha256"});
}

// NeverReplace fails only when a file already has the final name; with none it places like
// Replace.
INSTANTIATE_TEST_SUITE_P(
    Placements, WholeFileWritePlacement,
    ::testing::Values(PlacementCase{"Replace", WholeFileWrite::Placement::Replace, true, true},
                      PlacementCase{"ReplaceNothing", WholeFileWrite::Placement::Replace, false, true},
                      PlacementCase{"KeepPermissions", WholeFileWrite::Placement::ReplaceKeepingPermissions, true, true},
                      PlacementCase{"NeverReplace", WholeFileWrite::Placement::NeverReplace, true, false},
                      PlacementCase{"NeverReplaceNothing", WholeFileWrite::Placement::NeverReplace, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroyed after writing but without Place: the earlier bytes stay and the temporary is removed.
TEST_F(WholeFileWriteTest, AWriteNotPlacedLeavesNothing) {
  Put("list.sha256", "earlier");
  {
    WholeFileWrite written(Windows("list.sha256"), Windows(".list-new"));
    ASSERT_TRUE(written.Write("half of it"));
  }
  EXPECT_EQ(Read("list.sha256"), QByteArray("earlier"));
  EXPECT_EQ(Names(), QStringList{"list.sha256"});
}

TEST_F(WholeFileWriteTest, TheReplacedFilesPermissionsAreKeptWhereAsked) {
  Put("joined.bin", "placeholder");
  ASSERT_TRUE(QFile::setPermissions(Native("joined.bin"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  WholeFileWrite written(Windows("joined.bin"), Windows("joined.bin.joining"));
  ASSERT_TRUE(written.Write("joined"));
  ASSERT_TRUE(written.Place(WholeFileWrite::Placement::ReplaceKeepingPermissions));
  // The owner read and write bits survive the replacement; Qt also reports them as User bits
  // because the test process owns the file.
  EXPECT_EQ(QFile::permissions(Native("joined.bin")),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

// A journal stays held once in place: another holder waits for it.
TEST_F(WholeFileWriteTest, PlacedHoldingStaysHeld) {
  WholeFileWrite written(Windows(".j.swap"), Windows(".swap-new"));
  ASSERT_TRUE(written.Write("journal"));
  const UniqueHandle held = written.PlaceHolding(WholeFileWrite::Placement::Replace);
  ASSERT_TRUE(held.valid());
  EXPECT_EQ(Read(".j.swap"), QByteArray("journal"));
  // The handle from PlaceHolding still holds the placed file, so this open asking for no sharing
  // fails, while the Qt read just above succeeds.
  const UniqueHandle other(CreateFileA(Windows(".j.swap").toLocal8Bit().constData(), GENERIC_READ, 0, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  EXPECT_FALSE(other.valid());
  EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
}

}  // namespace
