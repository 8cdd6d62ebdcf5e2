// The real split and join with the checksum list: the list the split leaves,
// the join that refuses pieces that do not match it, and lists that cannot
// be trusted.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <algorithm>
#include <QFile>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/JoinChecks.h"
#include "tests/engine/checksums/ChecksumTestSupport.h"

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
  ASSERT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize)), "True");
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
    ASSERT_TRUE(Shown(JoinFile(space.Windows(S::Placeholder()))));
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
    const bool joined = Shown(JoinFile(space.Windows(S::Placeholder())));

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
  EXPECT_FALSE(Shown(JoinFile(placeholder)));
  EXPECT_EQ(messages.boxes, Boxes(WholeDiffersText(), vbExclamation));
  EXPECT_EQ(space.Snapshot(), before);
}

// A list that cannot be trusted stops the join before anything is written;
// the user is told how to join without it.
TEST(ChecksummedJob, UnreadableListStopsTheJob) {
  struct Row {
    const char* name;
    std::function<QByteArray(QByteArray)> spoil;
  };
  const Row rows[] = {
      {"not a list", [](QByteArray) { return QByteArray("these are not checksums\n"); }},
      {"a name outside the folder", [](QByteArray t) { return t.replace("report.doc Disk 2", "../x"); }},
      {"another file's pieces", [](QByteArray t) { return t.replace("report.doc Disk", "other.doc Disk"); }},
      {"one disk left out", [](QByteArray t) { return t.remove(t.indexOf("\n") + 1, 64 + 2 + 17 + 1); }},
      {"a disk twice, two hashes",
       [](QByteArray t) { return t + QByteArray(64, 'a') + "  report.doc Disk 2\n"; }},
      {"no line for the whole", [](QByteArray t) { return t.left(t.lastIndexOf("\n", t.size() - 2) + 1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Workspace space;
    SplitReport(space);
    space.Write(kList, row.spoil(*space.Read(kList)));
    // What "../x" would name from the folder.
    space.Write(QStringLiteral("x"), "not a piece");
    const auto before = space.Snapshot();

    MessageRecorder messages;
    EXPECT_FALSE(Shown(JoinFile(space.Windows(S::Placeholder()))));
    EXPECT_EQ(messages.boxes, Boxes(MalformedListText(QStringLiteral("report.doc.sha256")), vbExclamation));
    EXPECT_EQ(space.Snapshot(), before);
  }
  // A folder where the list goes cannot be read either.
  Workspace space;
  SplitReport(space);
  ASSERT_TRUE(QFile::remove(space.Native(kList)));
  space.MakeFolder(kList);
  const auto before = space.Snapshot();
  MessageRecorder messages;
  EXPECT_FALSE(Shown(JoinFile(space.Windows(S::Placeholder()))));
  EXPECT_EQ(messages.boxes, Boxes(MalformedListText(QStringLiteral("report.doc.sha256")), vbExclamation));
  EXPECT_EQ(space.Snapshot(), before);
}

// A list that went through mail, a Windows share or an editor, or was made
// by hand with sha256sum, is still followed: every form sha256sum -c takes
// for these names. The real tool checks each form first.
TEST(ChecksummedJob, ListFormsThatSha256sumTakesAreFollowed) {
  const auto lines = [](const QByteArray& text) {
    QList<QByteArray> all = text.split('\n');
    all.removeLast();  // after the last line end
    return all;
  };
  const auto joined = [](const QList<QByteArray>& all, const char* end) {
    QByteArray text;
    for (const QByteArray& line : all) text += line + end;
    return text;
  };
  struct Row {
    const char* name;
    std::function<QByteArray(QByteArray)> reshape;
  };
  const Row rows[] = {
      {"CR LF line ends", [&](QByteArray t) { return joined(lines(t), "\r\n"); }},
      {"a blank last line", [](QByteArray t) { return t + "\n"; }},
      {"no final line end", [](QByteArray t) { return t.chopped(1); }},
      {"upper-case hex",
       [&](QByteArray t) {
         QList<QByteArray> all = lines(t);
         for (QByteArray& line : all) line = line.left(64).toUpper() + line.mid(64);
         return joined(all, "\n");
       }},
      {"binary markers", [](QByteArray t) { return t.replace("  report.doc", " *report.doc"); }},
      {"lines in another order",
       [&](QByteArray t) {
         QList<QByteArray> all = lines(t);
         std::reverse(all.begin(), all.end());
         std::swap(all[1], all[4]);
         return joined(all, "\n");
       }},
      {"tagged lines",
       [&](QByteArray t) {
         QList<QByteArray> all = lines(t);
         for (QByteArray& line : all) line = "SHA256 (" + line.mid(66) + ") = " + line.left(64);
         return joined(all, "\n");
       }},
      {"a comment and a blank line", [](QByteArray t) { return "# made by hand\n\n" + t; }},
      {"lines for other files",
       [](QByteArray t) {
         return t + "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  report.doc.par2\n";
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Workspace space;
    SplitReport(space);
    space.Write(kList, row.reshape(*space.Read(kList)));
    space.Write(S::Folder() + QStringLiteral("/report.doc.par2"), "abc");

    // sha256sum -c takes it: every line OK once the placeholder holds the file.
    space.Write(S::Placeholder(), S::Source());
    const ToolRun checked =
        RunTool(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("--strict"),
                                              QStringLiteral("report.doc.sha256")},
                space.Native(S::Folder()));
    EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString();
    space.Write(S::Placeholder(), {});

    // A damaged Disk 3 is found through it.
    QByteArray third = *space.Read(S::Piece(3));
    third[7] = static_cast<char>(third[7] ^ 1);
    space.Write(S::Piece(3), third);
    MessageRecorder messages;
    EXPECT_FALSE(Shown(JoinFile(space.Windows(S::Placeholder()))));
    EXPECT_EQ(messages.boxes, Boxes(DamagedDiskText(3, 6), vbExclamation));
    EXPECT_EQ(space.Read(S::Placeholder()), QByteArray());
  }
}

// A split that does not complete leaves the earlier split's list as it was,
// beside its pieces, and none of its own.
TEST(ChecksummedJob, SplitThatStopsLeavesNoList) {
  {
    SCOPED_TRACE("the disk fills up");
    Workspace space;
    SplitReport(space);
    const std::optional<QByteArray> earlier = space.Read(kList);
    const QString source = space.Windows(QStringLiteral("report.doc"));
    const std::optional<Recorded> outcome =
        RunRecordedInChild(FileSizeLimit(S::kPieceSize - 1), [&] { return Shown(SplitFile(source, S::kPieceSize)); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->boxes,
              Boxes(SplitFailedWith("report.doc Disk 1: File too large. Choose a smaller piece size."), vbExclamation));
    EXPECT_EQ(space.Read(kList), earlier);
  }
  {
    SCOPED_TRACE("cancelled");
    Workspace space;
    SplitReport(space);
    const std::optional<QByteArray> earlier = space.Read(kList);
    CancelAt observer(3);
    MessageRecorder messages;
    EXPECT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize / 2, observer)), "False");
    EXPECT_EQ(messages.boxes, Boxes(kSplitCancelled, vbInformation));
    EXPECT_EQ(space.Read(kList), earlier);
  }
  {
    SCOPED_TRACE("an earlier list that cannot be removed");
    Workspace space;
    space.Write(QStringLiteral("report.doc"), S::Source());
    space.MakeFolder(kList);
    MessageRecorder messages;
    // Found when the new set would take its place: nothing is written over.
    EXPECT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("report.doc")), S::kPieceSize)), "");
    EXPECT_EQ(messages.boxes, Boxes(SplitFailedWith("report.doc.sha256 is a folder, not a file."), vbExclamation));
    EXPECT_FALSE(space.Exists(S::Piece(1)));
  }
}

TEST(ChecksummedJob, ResplitIntoFewerPiecesListsFewer) {
  Workspace space;
  SplitReport(space);
  ASSERT_EQ(space.Read(kList)->count('\n'), 7);
  MessageRecorder messages;
  ASSERT_EQ(Shown(SplitFile(space.Windows(QStringLiteral("report.doc")), 3 * S::kPieceSize)), "True");
  const QByteArray list = *space.Read(kList);
  EXPECT_EQ(list.count('\n'), 3);
  EXPECT_TRUE(list.contains("  report.doc Disk 2\n"));
  EXPECT_FALSE(list.contains("Disk 3"));
  EXPECT_FALSE(space.Exists(S::Piece(3)));
}

}  // namespace
