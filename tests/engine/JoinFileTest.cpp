// JoinFile on real files: outcomes, messages, and the target afterwards.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "engine/base/PieceFiles.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

// The target's bytes before the join; every failing case expects the target to hold exactly these
// afterwards. The three pieces differ in length (4, 2 and 1 bytes), so a join that dropped,
// repeated or reordered one shows in the result: a full join gives "AAAABBC", 7 bytes.
const QByteArray kOld = "OLD CONTENT";
const QByteArray kPiece1 = "AAAA";
const QByteArray kPiece2 = "BB";
const QByteArray kPiece3 = "C";

// Builds the piece name "<target> Disk <k>" with an unpadded number, so Piece(2) is "t.bin Disk
// 2"; the cases that write "Disk 04" rely on such zero-padded names not being built here.
QString Piece(int k) { return QStringLiteral("t.bin Disk ") + QString::number(k); }

// The target "t.bin" holding kOld, and its pieces 1 to 3.
void Standard(const Workspace& w) {
  w.Write("t.bin", kOld);
  w.Write(Piece(1), kPiece1);
  w.Write(Piece(2), kPiece2);
  w.Write(Piece(3), kPiece3);
}

class JoinFileTest : public ::testing::Test {
 protected:
  // The handle count taken here is what TearDown compares against, so a handle JoinFile opens and
  // never closes fails every test of the fixture.
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    handlesBefore_ = OpenFileHandleCount();
  }
  // held_ is a member and is destroyed only after TearDown, so handles a case parked there are
  // still open and are added to the count; any other difference means the join leaked or closed a
  // handle.
  void TearDown() override { EXPECT_EQ(OpenFileHandleCount(), handlesBefore_ + held_.size()); }

  // Everything in the folder but the target: the pieces are never changed.
  std::vector<std::pair<QString, QByteArray>> AllButTarget() const {
    // Only the exact name "t.bin" is dropped, so other files such as "elsewhere.bin" in
    // TargetIsALink stay in the comparison and must come through the join unchanged.
    auto files = workspace_.Snapshot();
    std::erase_if(files, [](const auto& file) { return file.first == "t.bin"; });
    return files;
  }

  Workspace workspace_;
  MessageRecorder messages_;
  // Handles an arrange step opens to act as another program holding a file; they stay open through
  // the join and the TearDown count.
  std::vector<UniqueHandle> held_;
  std::size_t handlesBefore_ = 0;
};

// Runs the join in a child under `limit` and checks that it failed with the
// warning.
void ExpectJoinFailsInChild(const std::function<void()>& limit, const QString& target, const QString& reason) {
  // The join runs in a child process so the process limit never reaches the test runner; the
  // lambda turns the bool into text because that is what RunRecordedInChild records as the result.
  // An empty optional means the child gave no outcome, and the assertion stops there.
  const std::optional<Recorded> outcome =
      RunRecordedInChild(limit, [&] { return Shown(JoinFile(target)) ? QString("true") : QString("false"); });
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->result, "false");
  EXPECT_EQ(outcome->boxes, Boxes(JoinFailedWith(reason), vbExclamation));
}

struct JoinCase {
  const char* name;
  // Gets the fixture's workspace and its held_ list, so a row can both make files and keep handles
  // open on them.
  std::function<void(const Workspace&, std::vector<UniqueHandle>& held)> arrange;
  bool result;
  QString message;
  int style;
  // The target afterwards; nothing when it is absent (or not a file).
  std::optional<QByteArray> target;
  // When set, the join gets an empty QString instead of the target's path; the EmptyName row
  // expects kJoinFailed alone, with no paragraph after it.
  bool emptyName = false;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const JoinCase& row, std::ostream* out) { *out << row.name; }

class JoinCaseTest : public JoinFileTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinCaseTest, Outcome) {
  const JoinCase& c = GetParam();
  // Arranging comes before the snapshot, so `before` already holds the row's pieces and any files
  // next to them.
  c.arrange(workspace_, held_);
  const auto before = AllButTarget();

  const bool result = Shown(JoinFile(c.emptyName ? QString() : workspace_.Windows("t.bin")));

  EXPECT_EQ(result, c.result);
  EXPECT_EQ(messages_.boxes, Boxes(c.message, c.style));
  // Read yields nothing when "t.bin" is absent or is a folder, which matches rows whose target is
  // std::nullopt.
  EXPECT_EQ(workspace_.Read("t.bin"), c.target);
  // Holds for successful and failed rows alike: a join writes only the target.
  EXPECT_EQ(AllButTarget(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinCaseTest,
    ::testing::Values(
        JoinCase{"AllPieces", [](auto& w, auto&) { Standard(w); }, true, kJoinDone, vbInformation,
                 kPiece1 + kPiece2 + kPiece3},
        JoinCase{"EmptyName", [](auto& w, auto&) { Standard(w); }, false, kJoinFailed, vbExclamation, kOld, true},
        JoinCase{"NoSuchTarget",
                 [](auto& w, auto&) {
                   Standard(w);
                   // Pieces 1 to 3 stay, but the target itself is gone; the row expects the join
                   // to name "t.bin" and create nothing.
                   QFile::remove(w.Native("t.bin"));
                 },
                 false, JoinFailedWith("t.bin: No such file or directory."), vbExclamation, std::nullopt},
        JoinCase{"TargetIsAFolder",
                 [](auto& w, auto&) {
                   w.MakeFolder("t.bin");
                   w.Write(Piece(1), kPiece1);
                 },
                 false, kJoinFailed + "\r\n\r\nt.bin holds no pieces to join.", vbExclamation, std::nullopt},
        JoinCase{"NoFirstPiece",
                 [](auto& w, auto&) {
                   Standard(w);
                   QFile::remove(w.Native(Piece(1)));
                 },
                 false, JoinFailedWith("t.bin Disk 1: No such file or directory."), vbExclamation, kOld},
        JoinCase{"FirstPieceIsAFolder",
                 [](auto& w, auto&) {
                   Standard(w);
                   QFile::remove(w.Native(Piece(1)));
                   w.MakeFolder(Piece(1));
                 },
                 false, JoinFailedWith("t.bin Disk 1 is a folder, not a file."), vbExclamation, kOld},
        JoinCase{"ReadOnlyTarget",
                 [](auto& w, auto&) {
                   Standard(w);
                   w.MakeReadOnly("t.bin");
                 },
                 false, JoinFailedWith("t.bin: File is read-only."), vbExclamation, kOld},
        JoinCase{"TargetInUse",
                 [](auto& w, auto& held) {
                   Standard(w);
                   // A handle opened the way the engine opens pieces stands in for another program
                   // that holds the target.
                   held.emplace_back(OpenPieceMode(w.Windows("t.bin")));
                 },
                 false, JoinFailedWith("t.bin: File is in use by another program. Close the program that uses it and try again."), vbExclamation, kOld},
        // A lost middle disk is not the end of the file.
        JoinCase{"GapBeforeALaterPiece",
                 [](auto& w, auto&) {
                   Standard(w);
                   // Renaming piece 3 to 12 leaves disks 1, 2 and 12. Disk 3 is missing while a
                   // later one exists, so the whole join is refused and the target keeps kOld.
                   QFile::rename(w.Native(Piece(3)), w.Native(Piece(12)));
                 },
                 false, QStringLiteral("Disk 3 is missing, but later disks are there. Nothing was joined."),
                 vbExclamation, kOld},
        JoinCase{"SecondPieceIsAFolder",
                 [](auto& w, auto&) {
                   Standard(w);
                   QFile::remove(w.Native(Piece(2)));
                   // A folder in place of piece 2 counts as missing: piece 3 still exists, so this
                   // is a gap and not the end of the set.
                   w.MakeFolder(Piece(2));
                 },
                 false, QStringLiteral("Disk 2 is missing, but later disks are there. Nothing was joined."),
                 vbExclamation, kOld},
        // With nothing beyond the gap, the gap ends the set; names that only
        // look like later pieces do not count.
        JoinCase{"NothingBeyondTheGap",
                 [](auto& w, auto&) {
                   Standard(w);
                   QFile::remove(w.Native(Piece(3)));
                   // A leading zero, trailing text, a sign and another base name each fail to
                   // match piece 4. Piece 3 is removed, so the set ends at piece 2 and the target
                   // becomes "AAAABB".
                   w.Write(QStringLiteral("t.bin Disk 04"), "zero");
                   w.Write(QStringLiteral("t.bin Disk 4 copy"), "copy");
                   w.Write(QStringLiteral("t.bin Disk -4"), "sign");
                   w.Write(QStringLiteral("other.bin Disk 4"), "other");
                 },
                 true, kJoinDone, vbInformation, kPiece1 + kPiece2},
        // Pieces copied from write-protected media.
        JoinCase{"ReadOnlyPieces",
                 [](auto& w, auto&) {
                   Standard(w);
                   for (int k = 1; k <= 3; ++k) w.MakeReadOnly(Piece(k));
                 },
                 true, kJoinDone, vbInformation, kPiece1 + kPiece2 + kPiece3},
        // Another program reading a piece while sharing reads does not stop
        // the join; one holding it exclusively does, and the target keeps its
        // old bytes.
        JoinCase{"ThirdPieceSharedForReading",
                 [](auto& w, auto& held) {
                   Standard(w);
                   // Shares reads only, so the join can still open the piece for reading, while a
                   // writer could not.
                   held.emplace_back(CreateFileA(w.Windows(Piece(3)).toUtf8().constData(), GENERIC_READ,
                                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
                 },
                 true, kJoinDone, vbInformation, kPiece1 + kPiece2 + kPiece3},
        JoinCase{"ThirdPieceInUse",
                 [](auto& w, auto& held) {
                   Standard(w);
                   held.emplace_back(OpenPieceMode(w.Windows(Piece(3))));
                 },
                 false, JoinFailedWith("t.bin Disk 3: File is in use by another program. Close the program that uses it and try again."), vbExclamation, kOld},
        // The rebuilt file takes the link's place; where it pointed is
        // left alone.
        JoinCase{"TargetIsALink",
                 [](auto& w, auto&) {
                   Standard(w);
                   w.Write("elsewhere.bin", kOld);
                   QFile::remove(w.Native("t.bin"));
                   // The target is now a symbolic link to "elsewhere.bin", which holds kOld.
                   // Because AllButTarget keeps "elsewhere.bin", the check after the join proves
                   // the link's destination is unchanged.
                   QFile::link(w.Native("elsewhere.bin"), w.Native("t.bin"));
                 },
                 true, kJoinDone, vbInformation, kPiece1 + kPiece2 + kPiece3},
        JoinCase{"EmptyPieceAddsNothing",
                 [](auto& w, auto&) {
                   Standard(w);
                   // An empty piece 2 leaves the set unbroken: 4 + 0 + 1 bytes give "AAAAC".
                   w.Write(Piece(2), "");
                 },
                 true, kJoinDone, vbInformation, kPiece1 + kPiece3},
        JoinCase{"TargetNeedNotComeFromASplit",
                 [](auto& w, auto&) {
                   // An empty target with two pieces and no checksum list still joins: "any " +
                   // "file" is "any file".
                   w.Write("t.bin", "");
                   w.Write(Piece(1), "any ");
                   w.Write(Piece(2), "file");
                 },
                 true, kJoinDone, vbInformation, QByteArray("any file")}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

TEST_F(JoinFileTest, DotNamePlaceholderFindsAllItsPieces) {
  // The placeholder starts with a dot and has no extension; its pieces are still found under the
  // full name ".profile".
  workspace_.Write(".profile", "");
  workspace_.Write(".profile Disk 1", "dot ");
  workspace_.Write(".profile Disk 2", "names ");
  workspace_.Write(".profile Disk 3", "count");
  EXPECT_TRUE(Shown(JoinFile(workspace_.Windows(".profile"))));
  EXPECT_EQ(messages_.boxes, Boxes(kJoinDone, vbInformation));
  EXPECT_EQ(workspace_.Read(".profile"), QByteArray("dot names count"));
}

// Failures only a process limit can make: the target keeps its old bytes
// and the work file is gone.
TEST_F(JoinFileTest, NoFileCanBeOpened) {
  Standard(workspace_);
  const auto before = workspace_.Snapshot();
  // Comparing the whole folder, target included, shows that the failed join left no work file
  // behind.
  ExpectJoinFailsInChild(NoMoreOpenFiles(), workspace_.Windows("t.bin"),
                         "t.bin: Too many open files. Close some programs and try again.");
  EXPECT_EQ(workspace_.Snapshot(), before);
}

TEST_F(JoinFileTest, DiskThatFillsLeavesTheTargetAsItWas) {
  Standard(workspace_);
  const auto before = workspace_.Snapshot();
  // The rebuilt file may grow to 5 bytes: piece 1 and the first byte of piece 2.
  ExpectJoinFailsInChild(FileSizeLimit(5), workspace_.Windows("t.bin"), "t.bin: File too large.");
  EXPECT_EQ(workspace_.Snapshot(), before);
}

TEST_F(JoinFileTest, PieceThatFailsToReadGivesTheFailureWarning) {
  const std::optional<QString> failing = FileThatFailsToRead();
  // The test needs a file whose reads fail; where none can be opened it is skipped rather than
  // failed.
  if (!failing) GTEST_SKIP() << "no sysfs attribute that fails to read can be opened here";
  Standard(workspace_);
  QFile::remove(workspace_.Native(Piece(2)));
  // Piece 2 becomes a symbolic link to that file, so the join opens it normally and only its read
  // fails.
  ASSERT_TRUE(QFile::link(*failing, workspace_.Native(Piece(2))));

  EXPECT_FALSE(Shown(JoinFile(workspace_.Windows("t.bin"))));

  EXPECT_EQ(messages_.boxes, Boxes(JoinFailedWith("t.bin Disk 2: Input/output error."), vbExclamation));
  EXPECT_EQ(workspace_.Read("t.bin"), kOld);
  // "t.bin.joining" is the work file the join writes into; after a failure it must be removed, not
  // left beside the target.
  EXPECT_FALSE(workspace_.Exists("t.bin.joining"));
}

TEST_F(JoinFileTest, PieceShorterThanItsLengthGivesTheFailureWarning) {
  const std::optional<QString> shorter = FileShorterThanItsLength();
  // Same as the read failure above, with a file whose reads end before its reported length.
  if (!shorter) GTEST_SKIP() << "no sysfs attribute shorter than its length can be opened here";
  Standard(workspace_);
  QFile::remove(workspace_.Native(Piece(2)));
  // The link gives piece 2 a length that its reads never reach, so the join sees the piece come up
  // short.
  ASSERT_TRUE(QFile::link(*shorter, workspace_.Native(Piece(2))));

  EXPECT_FALSE(Shown(JoinFile(workspace_.Windows("t.bin"))));

  // Nothing of the piece that came up short reaches the target.
  EXPECT_EQ(messages_.boxes, Boxes(JoinFailedWith("t.bin Disk 2 shrank while it was joined."), vbExclamation));
  EXPECT_EQ(workspace_.Read("t.bin"), kOld);
  EXPECT_FALSE(workspace_.Exists("t.bin.joining"));
}

}  // namespace
