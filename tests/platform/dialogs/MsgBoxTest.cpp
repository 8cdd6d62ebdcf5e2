// MsgBox through its handler: the title every box gets, and the offer box,
// which an installed handler takes as any other box.

#include <gtest/gtest.h>

#include <vector>

#include "platform/dialogs/MsgBox.h"

using namespace velto;

namespace {

struct Seen {
  QString prompt;
  int style;
  QString title;
};

// Installs a recording handler for its own lifetime and puts back whatever handler was installed
// before, so one test's handler never reaches the next.
class Recorder {
 public:
  Recorder() {
    previous_ = SetMsgBoxHandler([this](const QString& prompt, int style, const QString& title) {
      seen.push_back({prompt, style, title});
    });
  }
  ~Recorder() { SetMsgBoxHandler(std::move(previous_)); }
  std::vector<Seen> seen;

 private:
  MsgBoxHandler previous_;
};

// A box given no style or title arrives with vbOKOnly and the fixed application title; an explicit
// title and style pass through unchanged.
TEST(MsgBoxTest, AnEmptyTitleIsTheApplicationsAndAnyOtherIsKept) {
  Recorder recorder;
  MsgBox("plain");
  MsgBox("about", vbInformation, "About");
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[0].title, "Velto File Splitter r1.0");
  EXPECT_EQ(recorder.seen[0].style, vbOKOnly);
  EXPECT_EQ(recorder.seen[1].title, "About");
  EXPECT_EQ(recorder.seen[1].style, vbInformation);
}

TEST(MsgBoxTest, AHandlerTakesTheOfferBoxAndTheOfferIsNotTaken) {
  Recorder recorder;
  // The handler only records, so the offer can never be chosen and the call reports false.
  EXPECT_FALSE(MsgBoxWithOffer("done", vbInformation, "&Open Folder"));
  ASSERT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(recorder.seen[0].prompt, "done");
  EXPECT_EQ(recorder.seen[0].title, "Velto File Splitter r1.0");
}

}  // namespace
