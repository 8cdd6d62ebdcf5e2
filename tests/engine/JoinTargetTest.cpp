// What a join is pointed at: the placeholder, one of its pieces or their
// folder, with or without the placeholder; and the join that follows.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>

#include "engine/join/JoinTarget.h"
#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "platform/files/FileApi.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

// One row describes a folder "s" of files, the path handed to ResolveJoinTarget, and the
// placeholder it should settle on or the refusal it should give.
struct TargetCase {
  const char* name;
  QStringList files;  // made with a few bytes each; "" for the placeholder's empty file
  QString given;
  QString placeholder;  // expected, or empty when refused
  // Expected true when the resolved placeholder file does not exist, so the join has to create it.
  bool missing = false;
  // When non-empty, the row is a refusal: only its text is checked, through FailureParagraph, and
  // the placeholder and missing fields are ignored.
  QString refusal;
};

void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.name; }

// Folder rows ignore files that are not pieces, such as ".sha256" lists and "notes.txt". A folder
// holding only "Disk 2" has no first piece and is refused. "x Disk 1" resolves to itself when it
// exists and has pieces of its own. A missing piece name, or one with a leading zero like "Disk
// 02", is returned unchanged as the placeholder.
const TargetCase kTargets[] = {
    {"Placeholder", {"s/r.doc", "s/r.doc Disk 1", "s/r.doc Disk 2"}, "s/r.doc", "s/r.doc", false, {}},
    {"Piece", {"s/r.doc", "s/r.doc Disk 1", "s/r.doc Disk 2"}, "s/r.doc Disk 2", "s/r.doc", false, {}},
    {"PieceWithoutPlaceholder", {"s/r.doc Disk 1", "s/r.doc Disk 2"}, "s/r.doc Disk 2", "s/r.doc", true, {}},
    {"Folder", {"s/r.doc", "s/r.doc Disk 1", "s/r.doc.sha256", "s/notes.txt"}, "s", "s/r.doc", false, {}},
    {"FolderWithoutPlaceholder", {"s/r.doc Disk 1", "s/r.doc Disk 2"}, "s", "s/r.doc", true, {}},
    {"FolderWithTrailingSeparator", {"s/r.doc Disk 1"}, "s/", "s/r.doc", true, {}},
    {"FolderOfTwoSets",
     {"s/b.doc Disk 1", "s/a.doc", "s/a.doc Disk 1", "s/a.doc Disk 2"},
     "s",
     {},
     false,
     "s holds the pieces of more than one file: a.doc, b.doc. Choose a piece of the one to join."},
    {"FolderWithoutPieces", {"s/r.doc", "s/r.doc Disk 2"}, "s", {}, false, "s holds no pieces to join."},
    {"PlaceholderNamedLikeAPiece", {"s/x Disk 1", "s/x Disk 1 Disk 1"}, "s/x Disk 1", "s/x Disk 1", false, {}},
    {"PieceOfPlaceholderNamedLikeAPiece", {"s/x Disk 1 Disk 1", "s/x Disk 1 Disk 2"}, "s/x Disk 1 Disk 2",
     "s/x Disk 1", true, {}},
    {"FolderOfPlaceholderNamedLikeAPiece", {"s/x Disk 1", "s/x Disk 1 Disk 1"}, "s", "s/x Disk 1", false, {}},
    {"AFileThatIsNoPiece", {"s/notes.txt"}, "s/notes.txt", "s/notes.txt", false, {}},
    {"NoSuchPiece", {"s/r.doc Disk 1"}, "s/r.doc Disk 3", "s/r.doc Disk 3", false, {}},
    {"PieceNumberWithALeadingZero", {"s/r.doc Disk 1", "s/r.doc Disk 02"}, "s/r.doc Disk 02", "s/r.doc Disk 02", false, {}},
};

class JoinTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(JoinTargetTest, FindsThePlaceholder) {
  const TargetCase& c = GetParam();
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  workspace.MakeFolder("s");
  // Piece names get a few bytes and every other file gets none, so the placeholder's empty file is
  // told apart from its pieces.
  for (const QString& file : c.files) workspace.Write(file, file.contains(" Disk ") ? "piece" : "");
  const JoinTarget target = ResolveJoinTarget(workspace.Native(c.given));
  if (c.refusal.isEmpty()) {
    EXPECT_TRUE(target.refusal.empty()) << FailureParagraph(target.refusal).toStdString();
    // Native of the row's placeholder gives the full path, so the comparison also checks the
    // folder the name was resolved in.
    EXPECT_EQ(target.placeholder, workspace.Native(c.placeholder));
    EXPECT_EQ(target.missing, c.missing);
  } else {
    EXPECT_EQ(FailureParagraph(target.refusal), c.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, JoinTargetTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// A split of data.bin whose placeholder is then taken away, as when only the
// pieces and the list were copied.
class JoinPointedAtPiecesTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace_.valid());
    workspace_.Write("data.bin", source_);
    {
      MessageRecorder quiet;
      ASSERT_EQ(Shown(SplitFile(workspace_.Windows("data.bin"), 400)), "True");
    }
    // false is the "Missing" variant: the placeholder is removed so that only the pieces and the
    // checksum list remain.
    if (!GetParam()) {
      ASSERT_TRUE(QFile::remove(workspace_.Native(kPlaceholder)));
    }
  }

  const QByteArray source_ = Pattern(1000);
  Workspace workspace_;
  MessageRecorder messages_;
};

TEST_P(JoinPointedAtPiecesTest, AtAPieceJoinsIntoThePlaceholder) {
  EXPECT_TRUE(Shown(JoinFile(workspace_.Windows(Piece(2)))));
  EXPECT_EQ(messages_.boxes, Boxes(kJoinDone, vbInformation));
  EXPECT_EQ(workspace_.Read(kPlaceholder), source_);
}

TEST_P(JoinPointedAtPiecesTest, AtTheFolderJoinsIntoThePlaceholder) {
  EXPECT_TRUE(Shown(JoinFile(workspace_.Native(kFolder))));
  EXPECT_EQ(messages_.boxes, Boxes(kJoinDone, vbInformation));
  EXPECT_EQ(workspace_.Read(kPlaceholder), source_);
}

TEST_P(JoinPointedAtPiecesTest, AFailedJoinLeavesThingsAsTheyWere) {
  // The piece keeps its 400-byte length with other bytes, so only the checksum comparison can find
  // the damage.
  workspace_.Write(Piece(2), Pattern(400, 7));  // damaged: the list tells
  const auto before = workspace_.Snapshot();
  EXPECT_FALSE(Shown(JoinFile(workspace_.Windows(Piece(1)))));
  ASSERT_EQ(messages_.boxes.size(), 1u);
  EXPECT_TRUE(messages_.boxes[0].prompt.startsWith("Disk 2 of 3 is damaged")) << messages_.boxes[0].prompt.toStdString();
  EXPECT_EQ(workspace_.Snapshot(), before);  // a placeholder the join made is gone again
}

INSTANTIATE_TEST_SUITE_P(Placeholder, JoinPointedAtPiecesTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "There" : "Missing"; });

TEST(JoinTargetBoxTest, AFolderOfTwoSetsIsRefusedNamingBoth) {
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  workspace.MakeFolder("copied");
  workspace.Write("copied/a.doc Disk 1", "a");
  workspace.Write("copied/b.doc Disk 1", "b");
  const auto before = workspace.Snapshot();
  MessageRecorder messages;
  // The folder itself is given, not a piece in it; resolution must refuse before any file is
  // created.
  EXPECT_FALSE(Shown(JoinFile(workspace.Windows("copied"))));
  EXPECT_EQ(messages.boxes, Boxes(kJoinFailed + "\r\n\r\ncopied holds the pieces of more than one file: a.doc, "
                                                "b.doc. Choose a piece of the one to join.",
                                  vbExclamation));
  EXPECT_EQ(workspace.Snapshot(), before);
}

}  // namespace
