// SplitFile on real files: outcomes, messages, and what is left on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "engine/base/PieceFiles.h"
#include "engine/split/SplitFile.h"
#include "engine/checksums/CopyBufferSize.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;


// The fixture owns a fresh workspace, records every message box shown, and keeps handles that a
// case holds open on purpose.
class SplitFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    // The count is taken after the workspace is ready, so TearDown compares only what was opened
    // during the test itself.
    handlesBefore_ = OpenFileHandleCount();
  }
  // Every file the split opened is closed again, on every road.
  void TearDown() override { EXPECT_EQ(OpenFileHandleCount(), handlesBefore_ + held_.size()); }

  // Checks pieces 1..n against consecutive slices of `source` and that piece
  // n + 1 does not exist.
  void ExpectPieces(const QByteArray& source, const std::vector<qsizetype>& sizes) const {
    // Pieces are consecutive slices: piece k starts where piece k - 1 ended. With sizes {100, 100,
    // 50}, piece 3 must equal source bytes 200 to 249.
    qsizetype offset = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      SCOPED_TRACE("piece " + std::to_string(k));
      const std::optional<QByteArray> piece = workspace_.Read(Piece(k));
      ASSERT_TRUE(piece.has_value());
      EXPECT_EQ(piece->size(), sizes[i]);
      EXPECT_TRUE(*piece == source.mid(offset, sizes[i]));
      offset += sizes[i];
    }
    // The piece after the last expected one must be absent, which catches a stale piece left over
    // from an earlier split.
    EXPECT_FALSE(workspace_.Exists(Piece(static_cast<int>(sizes.size()) + 1)));
  }

  Workspace workspace_;
  MessageRecorder messages_;
  // These are handles a case keeps open deliberately, such as a piece held in use. TearDown adds
  // their count to the baseline, and they close when the fixture is destroyed.
  std::vector<UniqueHandle> held_;
  std::size_t handlesBefore_ = 0;
};

struct SplitCase {
  const char* name;
  // Prepares the folder: the source and whatever else the case needs.
  std::function<void(const Workspace&, std::vector<UniqueHandle>& held)> arrange;
  std::int32_t pieceSize;
  QString result;
  QString message;
  int style;
  bool folderMade;
  std::vector<qsizetype> pieceSizes;
  // When true, the split is given an empty QString instead of the source's path.
  bool emptyName = false;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const SplitCase& row, std::ostream* out) { *out << row.name; }

void Source(const Workspace& w, qsizetype size) { w.Write("data.bin", Pattern(size)); }

// The row tests reuse SplitFileTest, so the handle check in SetUp and TearDown runs for every row.
class SplitCaseTest : public SplitFileTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCaseTest, Outcome) {
  const SplitCase& c = GetParam();
  c.arrange(workspace_, held_);
  // The source is read before the split so the last check can show it unchanged. value_or covers
  // the NoSuchFile row, where nothing was written.
  const QByteArray source = workspace_.Read("data.bin").value_or(QByteArray());

  const QString result = Shown(SplitFile(c.emptyName ? QString() : workspace_.Windows("data.bin"), c.pieceSize));

  EXPECT_EQ(result, c.result);
  EXPECT_EQ(messages_.boxes, Boxes(c.message, c.style));
  EXPECT_EQ(workspace_.Exists(kFolder), c.folderMade);
  // A split that makes its folder leaves the placeholder there as an empty file.
  if (c.folderMade) {
    EXPECT_EQ(workspace_.Read(kPlaceholder), QByteArray());
  }
  ExpectPieces(source, c.pieceSizes);
  // The source is only read.
  EXPECT_EQ(workspace_.Read("data.bin").value_or(QByteArray()), source);
}

// A source shorter than one piece, an empty source or a negative piece size returns "" with the
// kTooShort information box and makes no folder. A zero piece size is instead a failure warning.
// Reasons name the file only, never its full path.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCaseTest,
    ::testing::Values(
        SplitCase{"SourceOfExactlyOnePiece", [](auto& w, auto&) { Source(w, 1000); }, 1000, "True", kSplitDone,
                  vbInformation, true, {1000}},
        SplitCase{"TwoPiecesAndOneByte", [](auto& w, auto&) { Source(w, 2001); }, 1000, "True", kSplitDone,
                  vbInformation, true, {1000, 1000, 1}},
        SplitCase{"PiecesOfOneByte", [](auto& w, auto&) { Source(w, 3); }, 1, "True", kSplitDone, vbInformation,
                  true, {1, 1, 1}},
        SplitCase{"PiecesLargerThanTheCopyBuffer",
                  [](auto& w, auto&) { Source(w, 2 * (kCopyBufferBytes + 3) + 5); }, kCopyBufferBytes + 3, "True",
                  kSplitDone, vbInformation, true, {kCopyBufferBytes + 3, kCopyBufferBytes + 3, 5}},
        SplitCase{"SourceOneByteShortOfAPiece", [](auto& w, auto&) { Source(w, 999); }, 1000, "", kTooShort,
                  vbInformation, false, {}},
        SplitCase{"EmptySource", [](auto& w, auto&) { Source(w, 0); }, 1000, "", kTooShort, vbInformation, false,
                  {}},
        SplitCase{"NegativePieceSize", [](auto& w, auto&) { Source(w, 1000); }, -5, "", kTooShort, vbInformation,
                  false, {}},
        SplitCase{"ZeroPieceSize", [](auto& w, auto&) { Source(w, 1000); }, 0, "",
                  SplitFailedWith("The piece size must be at least 1 byte."), vbExclamation,
                  false, {}},
        SplitCase{"EmptyName", [](auto& w, auto&) { Source(w, 1000); }, 1000, "", kSplitFailed, vbExclamation,
                  false, {}, true},
        SplitCase{"NoSuchFile", [](auto&, auto&) {}, 1000, "", SplitFailedWith("data.bin: No such file or directory."),
                  vbExclamation, false, {}},
        SplitCase{"FolderAsSource", [](auto& w, auto&) { w.MakeFolder("data.bin"); }, 1, "",
                  SplitFailedWith("data.bin is a folder, not a file."), vbExclamation, false, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// The second split overwrites the pieces with the changed content. A placeholder that already
// holds data is kept as it is, not emptied.
TEST_F(SplitFileTest, SplittingAgainReplacesThePiecesAndKeepsThePlaceholder) {
  workspace_.Write("data.bin", Pattern(250, 1));
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "True");
  // A join rebuilt the file in the placeholder's place.
  workspace_.Write(kPlaceholder, "rebuilt earlier");
  const QByteArray changed = Pattern(250, 2);
  workspace_.Write("data.bin", changed);

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "True");

  ExpectPieces(changed, {100, 100, 50});
  EXPECT_EQ(workspace_.Read(kPlaceholder), QByteArray("rebuilt earlier"));
  EXPECT_EQ(messages_.boxes.size(), 2u);
}

// 500 bytes at 100 makes pieces 1 to 5, and at 200 it makes pieces 1 to 3. The stale pieces 4 and
// 5 that directly follow are removed, while piece 7, past the gap at 6, is kept.
TEST_F(SplitFileTest, SplittingIntoFewerPiecesRemovesTheStaleOnesThatFollow) {
  const QByteArray source = Pattern(500);
  workspace_.Write("data.bin", source);
  ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "True");  // pieces 1 to 5
  // A piece beyond a gap is no longer part of this layout: a join stops at
  // the gap, and the split leaves it alone.
  workspace_.Write(Piece(7), "beyond a gap");

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 200)), "True");

  ExpectPieces(source, {200, 200, 100});
  EXPECT_FALSE(workspace_.Exists(Piece(5)));
  EXPECT_EQ(workspace_.Read(Piece(7)), QByteArray("beyond a gap"));
  EXPECT_EQ(messages_.boxes, (std::vector<Box>{{kSplitDone, vbInformation, kTitle}, {kSplitDone, vbInformation, kTitle}}));
}

// The split cannot clear a stale piece after its own: it stops before its
// new set takes the place of anything, so what was there stays as it was.
TEST_F(SplitFileTest, StalePieceThatCannotBeDeletedGivesTheFailureWarning) {
  // 300 bytes at 100 makes pieces 1 to 3, so the read-only piece 4 is the first stale one to
  // clear. Piece 5 is left untouched, so the clearing stops at the first piece it cannot delete.
  const QByteArray source = Pattern(300);
  workspace_.Write("data.bin", source);
  workspace_.MakeFolder(kFolder);
  workspace_.Write(Piece(4), "stale");
  workspace_.MakeReadOnly(Piece(4));
  workspace_.Write(Piece(5), "stale too");

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "");

  EXPECT_EQ(messages_.boxes, Boxes(SplitFailedWith("data.bin Disk 4: File is read-only."), vbExclamation));
  for (int k : {1, 2, 3}) EXPECT_FALSE(workspace_.Exists(Piece(k))) << k;
  EXPECT_EQ(workspace_.Read(Piece(4)), QByteArray("stale"));
  EXPECT_EQ(workspace_.Read(Piece(5)), QByteArray("stale too"));
}

// protect makes the old piece 2 impossible to delete and may park a handle in held for the rest of
// the test.
struct OldPieceCase {
  const char* name;
  std::function<void(const Workspace&, std::vector<UniqueHandle>& held)> protect;
  QString reason;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const OldPieceCase& row, std::ostream* out) { *out << row.name; }

class OldPieceTest : public SplitFileTest, public ::testing::WithParamInterface<OldPieceCase> {};

// Piece 2 is there from before and cannot be deleted: piece 1 is written,
// then the split stops and takes piece 1 back.
TEST_P(OldPieceTest, PieceInTheWayGivesTheFailureWarning) {
  const QByteArray source = Pattern(300);
  workspace_.Write("data.bin", source);
  workspace_.MakeFolder(kFolder);
  workspace_.Write(Piece(2), "old piece");
  GetParam().protect(workspace_, held_);

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "");

  EXPECT_EQ(messages_.boxes, Boxes(SplitFailedWith(GetParam().reason), vbExclamation));
  EXPECT_FALSE(workspace_.Exists(Piece(1)));
  EXPECT_EQ(workspace_.Read(Piece(2)), QByteArray("old piece"));
  EXPECT_FALSE(workspace_.Exists(Piece(3)));
}

// The InUse row holds the piece open in held_ until the fixture ends, which TearDown's count
// allows for.
INSTANTIATE_TEST_SUITE_P(
    Protections, OldPieceTest,
    ::testing::Values(OldPieceCase{"ReadOnly", [](auto& w, auto&) { w.MakeReadOnly(Piece(2)); },
                                   "data.bin Disk 2: File is read-only."},
                      OldPieceCase{"InUse",
                                   [](auto& w, auto& held) { held.emplace_back(OpenPieceMode(w.Windows(Piece(2)))); },
                                   "data.bin Disk 2: File is in use by another program. Close the program that "
                                   "uses it and try again."}),
    [](const ::testing::TestParamInfo<OldPieceCase>& info) { return std::string(info.param.name); });

// Native gives the slash form of the path, and the pieces and placeholder land in the same folder
// as with backslashes.
TEST_F(SplitFileTest, SlashPathGivesTheSameLayoutAsBackslashPath) {
  const QByteArray source = Pattern(250);
  workspace_.Write("data.bin", source);
  EXPECT_EQ(Shown(SplitFile(workspace_.Native("data.bin"), 100)), "True");
  EXPECT_EQ(messages_.boxes, Boxes(kSplitDone, vbInformation));
  EXPECT_EQ(workspace_.Read(kPlaceholder), QByteArray());
  ExpectPieces(source, {100, 100, 50});
}

// The current directory is changed and put back before the checks, so a failing check cannot leave
// later tests in the workspace.
TEST_F(SplitFileTest, NameAloneSplitsInTheCurrentDirectory) {
  const QByteArray source = Pattern(150);
  workspace_.Write("data.bin", source);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(workspace_.Native("")));
  const QString result = Shown(SplitFile("data.bin", 100));
  ASSERT_TRUE(QDir::setCurrent(before));
  EXPECT_EQ(result, "True");
  ExpectPieces(source, {100, 50});
}

// ".profile" has an empty base name, so the folder is named " Splitted Files" with a leading
// space.
TEST_F(SplitFileTest, DotNameSourceGetsAFolderWithAnEmptyBaseName) {
  const QByteArray source = Pattern(30);
  workspace_.Write(".profile", source);
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows(".profile"), 20)), "True");
  EXPECT_EQ(workspace_.Read(" Splitted Files/.profile"), QByteArray());
  EXPECT_EQ(workspace_.Read(" Splitted Files/.profile Disk 1"), source.left(20));
  EXPECT_EQ(workspace_.Read(" Splitted Files/.profile Disk 2"), source.mid(20));
}

// A link where a piece must go is replaced by the piece; nothing is written
// where it points, whether that exists or not. A link as the placeholder is
// left alone.
TEST_F(SplitFileTest, LinksInThePlaceOfPiecesAreReplacedNotFollowed) {
  const QByteArray source = Pattern(300);
  workspace_.Write("data.bin", source);
  workspace_.MakeFolder(kFolder);
  workspace_.MakeFolder("outside");
  workspace_.Write("outside/existing.bin", "not ours");
  // QFile::link(target, link) makes kPlaceholder a link to a file that does not exist. Piece 2
  // becomes a dangling link and piece 3 a link to an existing file outside the folder.
  ASSERT_TRUE(QFile::link(workspace_.Native("outside/placeholder.bin"), workspace_.Native(kPlaceholder)));
  ASSERT_TRUE(QFile::link(workspace_.Native("outside/dangling.bin"), workspace_.Native(Piece(2))));
  ASSERT_TRUE(QFile::link(workspace_.Native("outside/existing.bin"), workspace_.Native(Piece(3))));

  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 100)), "True");

  EXPECT_FALSE(workspace_.Exists("outside/dangling.bin"));
  // The placeholder link is not followed either: no file appears at its target.
  EXPECT_FALSE(workspace_.Exists("outside/placeholder.bin"));
  EXPECT_EQ(workspace_.Read("outside/existing.bin"), QByteArray("not ours"));
  for (int k : {2, 3}) EXPECT_FALSE(QFileInfo(workspace_.Native(Piece(k))).isSymLink()) << k;
  ExpectPieces(source, {100, 100, 100});
}

TEST_F(SplitFileTest, SourceThatFailsToReadGivesTheFailureWarning) {
  const std::optional<QString> failing = FileThatFailsToRead();
  if (!failing) GTEST_SKIP() << "no sysfs attribute that fails to read can be opened here";
  // data.bin is a link to the failing file, so the split reads through the link.
  ASSERT_TRUE(QFile::link(*failing, workspace_.Native("data.bin")));
  const qint64 length = QFileInfo(*failing).size();

  // The piece size is the length the file reports, so the split is not stopped as too short and
  // goes on to read it.
  EXPECT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), static_cast<std::int32_t>(length))), "");

  EXPECT_EQ(messages_.boxes, Boxes(SplitFailedWith("data.bin: Input/output error."), vbExclamation));
  // The folder and the placeholder it made go with the pieces.
  EXPECT_FALSE(workspace_.Exists(kFolder));
}

}  // namespace
