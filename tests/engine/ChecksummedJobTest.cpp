// The real split and join with the checksum list: the list the split leaves,
// the join that refuses pieces that do not match it, and lists that cannot
// be trusted.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "engine/ChecksumListFile.h"
#include "engine/JoinChecks.h"
#include "engine/SplitModule.h"
#include "tests/engine/ChecksumTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;
using S = DamagedSplit;

const QString kList = S::Placeholder() + QStringLiteral(".sha256");

// Counts every call; asks to stop from the `cancelAt`-th report on.
class CancelAt : public JobObserver {
 public:
  explicit CancelAt(int cancelAt) : cancelAt_(cancelAt) {}
  void Progress(const JobProgress&) override { ++reports_; }
  bool CancelRequested() const override { return reports_ >= cancelAt_; }

 private:
  int cancelAt_;
  int reports_ = 0;
};

// "report.doc" split by the real SplitFile into the pieces DamagedSplit
// describes, with its list.
void SplitReport(const Workspace& space) {
  space.Write(QStringLiteral("report.doc"), S::Source());
  MessageRecorder quiet;
  ASSERT_EQ(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize), "True");
}

QStringList JoinLeftovers(const Workspace& space) {
  return QDir(space.Native(S::Folder())).entryList({QStringLiteral("*.joining*")}, QDir::Files | QDir::Hidden);
}

TEST(ChecksummedJob, RoundTripLeavesTheListCoreutilsPrints) {
  Workspace space;
  SplitReport(space);
  const QString folder = space.Native(S::Folder());
  {
    MessageRecorder messages;
    ASSERT_TRUE(JoinFile(space.Windows(S::Placeholder())));
    EXPECT_EQ(messages.boxes, Boxes(kJoinDone, vbInformation));
  }
  EXPECT_EQ(space.Read(S::Placeholder()), S::Source());

  // The list is, byte for byte, what sha256sum prints for the pieces and the
  // rebuilt file, and sha256sum -c agrees with every line.
  QStringList names;
  for (int disk = 1; disk <= 6; ++disk) names << QStringLiteral("report.doc Disk %1").arg(disk);
  names << QStringLiteral("report.doc");
  const ToolRun printed = RunTool(QStringLiteral("sha256sum"), names, folder);
  ASSERT_EQ(printed.exitCode, 0);
  EXPECT_EQ(space.Read(kList), printed.out);
  const ToolRun checked = RunTool(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("report.doc.sha256")}, folder);
  EXPECT_EQ(checked.exitCode, 0);
  EXPECT_EQ(checked.out.count(": OK\n"), 7);
}

// Each row damages a fresh split; a join that refuses says which disk, and
// leaves the target, the pieces and the folder exactly as they were.
TEST(ChecksummedJob, JoinRefusesDamagedPiecesAndChangesNothing) {
  for (const DamageCase& row : DamageCases()) {
    SCOPED_TRACE(row.name);
    Workspace space;
    SplitReport(space);
    const QByteArray earlier("what the target held before the join");
    space.Write(S::Placeholder(), earlier);
    row.damage(space);
    const auto before = space.Snapshot();

    MessageRecorder messages;
    const bool joined = JoinFile(space.Windows(S::Placeholder()));

    EXPECT_TRUE(JoinLeftovers(space).isEmpty());
    if (row.joinText.isEmpty()) {
      EXPECT_TRUE(joined);
      EXPECT_EQ(messages.boxes, Boxes(kJoinDone, vbInformation));
      EXPECT_EQ(space.Read(S::Placeholder()), S::Source());
      continue;
    }
    EXPECT_FALSE(joined);
    EXPECT_EQ(messages.boxes, Boxes(row.joinText, vbExclamation));
    EXPECT_EQ(space.Snapshot(), before);
  }
}

TEST(ChecksummedJob, JoinRefusesAWholeThatDiffersFromTheList) {
  Workspace space;
  SplitReport(space);
  const QString placeholder = space.Windows(S::Placeholder());
  ChecksumList list = LoadChecksumList(placeholder).list;
  list.wholeHash = QString(64, u'0');
  ASSERT_TRUE(WriteChecksumList(placeholder, list));
  const auto before = space.Snapshot();

  MessageRecorder messages;
  EXPECT_FALSE(JoinFile(placeholder));
  EXPECT_EQ(messages.boxes, Boxes(WholeDiffersText(), vbExclamation));
  EXPECT_EQ(space.Snapshot(), before);
}

// A list that cannot be trusted is never followed: the pieces are joined as
// if it were not there, and the user is told afterwards.
TEST(ChecksummedJob, UnreadableListIsReportedAndNotFollowed) {
  struct Row {
    const char* name;
    std::function<QByteArray(QByteArray)> spoil;
  };
  const Row rows[] = {
      {"not a list", [](QByteArray) { return QByteArray("these are not checksums\n"); }},
      {"a name outside the folder", [](QByteArray t) { return t.replace("report.doc Disk 2", "../x"); }},
      {"another file's pieces", [](QByteArray t) { return t.replace("report.doc Disk", "other.doc Disk"); }},
      {"one disk left out", [](QByteArray t) { return t.remove(t.indexOf("\n") + 1, 64 + 2 + 17 + 1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Workspace space;
    SplitReport(space);
    space.Write(kList, row.spoil(*space.Read(kList)));
    // What "../x" would name from the folder.
    space.Write(QStringLiteral("x"), "not a piece");
    // A damaged piece that a followed list would have caught.
    QByteArray third = *space.Read(S::Piece(3));
    third[0] = static_cast<char>(third[0] ^ 1);
    space.Write(S::Piece(3), third);
    QByteArray expected = S::Source();
    expected[static_cast<qsizetype>(2 * S::kPieceSize)] = third[0];

    MessageRecorder messages;
    EXPECT_TRUE(JoinFile(space.Windows(S::Placeholder())));
    EXPECT_EQ(messages.boxes.size(), 2u);
    std::vector<Box> boxes = Boxes(kJoinDone, vbInformation);
    boxes.push_back(Boxes(MalformedListText(QStringLiteral("report.doc.sha256")), vbInformation).front());
    EXPECT_EQ(messages.boxes, boxes);
    EXPECT_EQ(space.Read(S::Placeholder()), expected);
    EXPECT_EQ(space.Read(QStringLiteral("x")), QByteArray("not a piece"));
  }
}

// A split that does not complete removes the earlier split's list and
// leaves none of its own.
TEST(ChecksummedJob, SplitThatStopsLeavesNoList) {
  {
    SCOPED_TRACE("the disk fills up");
    Workspace space;
    SplitReport(space);
    const QString source = space.Windows(QStringLiteral("report.doc"));
    const std::optional<Recorded> outcome =
        RunRecordedInChild(FileSizeLimit(S::kPieceSize - 1), [&] { return SplitFile(source, S::kPieceSize); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->boxes,
              Boxes(SplitFailedWith("report.doc Disk 1: File too large. Choose a smaller piece size."), vbExclamation));
    EXPECT_FALSE(space.Exists(kList));
  }
  {
    SCOPED_TRACE("cancelled");
    Workspace space;
    SplitReport(space);
    CancelAt observer(3);
    MessageRecorder messages;
    EXPECT_EQ(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize / 2, observer), "False");
    EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation));
    EXPECT_FALSE(space.Exists(kList));
  }
  {
    SCOPED_TRACE("an earlier list that cannot be removed");
    Workspace space;
    space.Write(QStringLiteral("report.doc"), S::Source());
    space.MakeFolder(kList);
    MessageRecorder messages;
    EXPECT_EQ(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize), "False");
    EXPECT_EQ(messages.boxes, Boxes(SplitFailedWith("report.doc.sha256 is a folder, not a file."), vbExclamation));
    EXPECT_FALSE(space.Exists(S::Piece(1)));
  }
}

TEST(ChecksummedJob, ResplitIntoFewerPiecesListsFewer) {
  Workspace space;
  SplitReport(space);
  ASSERT_EQ(space.Read(kList)->count('\n'), 7);
  MessageRecorder messages;
  ASSERT_EQ(SplitFile(space.Windows(QStringLiteral("report.doc")), 3 * S::kPieceSize), "True");
  const QByteArray list = *space.Read(kList);
  EXPECT_EQ(list.count('\n'), 3);
  EXPECT_TRUE(list.contains("  report.doc Disk 2\n"));
  EXPECT_FALSE(list.contains("Disk 3"));
  EXPECT_FALSE(space.Exists(S::Piece(3)));
}

}  // namespace
