// Split, then join the placeholder: the source comes back byte for byte.

#include <gtest/gtest.h>

#include <QDir>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/checksums/CopyBufferSize.h"
#include "tests/engine/EngineTestSupport.h"

using namespace velto;

namespace {

using namespace enginetest;

// pieces is the size divided by pieceSize, rounded up; for example 12345 / 100 gives 124.
struct RoundTripCase {
  const char* name;
  std::int64_t size;
  std::int32_t pieceSize;
  int pieces;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const RoundTripCase& row, std::ostream* out) { *out << row.name; }

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, JoinRebuildsTheSourceAndCanBeRepeated) {
  const RoundTripCase& c = GetParam();
  Workspace workspace;
  ASSERT_TRUE(workspace.valid());
  MessageRecorder messages;
  const QByteArray source = Pattern(c.size, static_cast<std::uint32_t>(c.size));
  workspace.Write("source.dat", source);
  // The placeholder is relative to the workspace: the base name "source" plus " Splitted Files",
  // then the full file name.
  const QString placeholder = "source Splitted Files/source.dat";

  ASSERT_EQ(Shown(SplitFile(workspace.Native("source.dat"), c.pieceSize)), "True");
  // The last expected piece must exist and the next must not, which pins the piece count exactly.
  EXPECT_TRUE(workspace.Exists(placeholder + " Disk " + QString::number(c.pieces)));
  EXPECT_FALSE(workspace.Exists(placeholder + " Disk " + QString::number(c.pieces + 1)));

  ASSERT_TRUE(Shown(JoinFile(workspace.Native(placeholder))));
  EXPECT_TRUE(workspace.Read(placeholder) == source);
  // The pieces stay, so the join can be repeated with the same result.
  ASSERT_TRUE(Shown(JoinFile(workspace.Native(placeholder))));
  EXPECT_TRUE(workspace.Read(placeholder) == source);

  // Every call shows exactly one box, in call order: one split done, then two join done.
  EXPECT_EQ(messages.boxes, (std::vector<Box>{{kSplitDone, vbInformation, kTitle},
                                              {kJoinDone, vbInformation, kTitle},
                                              {kJoinDone, vbInformation, kTitle}}));
}

// The rows cover a single byte, exact and ragged last pieces, counts past two digits, and piece
// sizes equal to and one above kCopyBufferBytes. So a piece is copied in exactly one buffer in one
// row and needs more than one buffer in the other.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RoundTripTest,
    ::testing::Values(RoundTripCase{"OneByteOnePiece", 1, 1, 1},
                      RoundTripCase{"ExactMultipleOfThePieceSize", 3000, 1000, 3},
                      RoundTripCase{"LastPieceOfOneByte", 2001, 1000, 3},
                      RoundTripCase{"MorePiecesThanNineAndNinetyNine", 12345, 100, 124},
                      RoundTripCase{"DefaultPieceSize", 2 * 1457644 + 17, 1457644, 3},
                      RoundTripCase{"PiecesAsLargeAsTheCopyBuffer", 3 * std::int64_t{kCopyBufferBytes},
                                    kCopyBufferBytes, 3},
                      RoundTripCase{"PiecesLargerThanTheCopyBuffer",
                                    2 * (std::int64_t{kCopyBufferBytes} + 1) + 1, kCopyBufferBytes + 1, 3}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

}  // namespace
