// A refusal's English reason is its marked wording with the blanks filled,
// and the wording and fills travel with it for the engine to translate.

#include <gtest/gtest.h>

#include "recovery/RecoveryError.h"

namespace velto {
namespace {

TEST(RecoveryErrorTest, BlanksAreFilledOnceInTheirOwnOrder) {
  const struct {
    const char* name;
    const char* wording;
    std::vector<std::string> fills;
    const char* filled;
  } rows[] = {
      {"InOrder",
       "%1 slices are lost; the recovery data can rebuild %2.",
       {"3", "1"},
       "3 slices are lost; the recovery data can rebuild 1."},
      {"OutOfOrder", "%2 before %1", {"a", "b"}, "b before a"},
      // A name read from a file that looks like a blank stays as it is.
      {"FillThatLooksLikeABlank",
       "The recovery set's description of %1 is not sound.",
       {"x%2%1"},
       "The recovery set's description of x%2%1 is not sound."},
      {"BlankWithoutAFill", "%1 and %2", {"one"}, "one and %2"},
      {"PercentThatIsNoBlank", "100% of %1", {"it"}, "100% of it"},
      {"NoFills", "The piece is empty.", {}, "The piece is empty."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FillBlanks(row.wording, row.fills), row.filled);
    const RecoveryError error = RecoveryError::Data("/d/x.par2", row.wording, row.fills);
    EXPECT_EQ(error.reason, row.filled);
    EXPECT_STREQ(error.wording, row.wording);
    EXPECT_EQ(error.fills, row.fills);
    EXPECT_EQ(error.Describe(), std::string("/d/x.par2: ") + row.filled);
  }
}

TEST(RecoveryErrorTest, ASystemErrorHasNoWordingToTranslate) {
  const RecoveryError error = RecoveryError::FromErrno("/d/x.par2", ENOSPC);
  EXPECT_EQ(error.reason, "No space left on device");
  EXPECT_EQ(error.wording, nullptr);
  EXPECT_EQ(RecoveryError::Stopped().wording, nullptr);
  EXPECT_TRUE(RecoveryError::Stopped().stopped());
}

}  // namespace
}  // namespace velto
