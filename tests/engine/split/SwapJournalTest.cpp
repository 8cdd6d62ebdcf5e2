// The swap journal as read back: only a whole journal of the set's own names
// is followed; anything else is refused rather than half trusted.

#include <gtest/gtest.h>

#include <QByteArray>

#include "engine/split/SwapJournal.h"

namespace velto {

namespace {

// The set name every journal is parsed against: a name is accepted only as one of this set's own
// files, so "data.bin Disk 1" passes and "other.bin Disk 1" or "notes.txt" is refused.
const QString kName = QStringLiteral("data.bin");

// Journal lines carry each name as the lowercase hex of its bytes, which QByteArray::toHex gives;
// the UpperCaseHex row shows that the uppercase form is refused.
QByteArray Hex(const char* name) { return QByteArray(name).toHex(); }

// Four moves with sizes and two removals, every name distinct, so the sample meets the
// each-name-once rule and moves come before removals.
SwapJournal Sample() {
  SwapJournal journal;
  journal.moves = {{QStringLiteral("data.bin Disk 1"), 300}, {QStringLiteral("data.bin Disk 2"), 12},
                   {QStringLiteral("data.bin.par2"), 4000}, {QStringLiteral("data.bin.sha256"), 240}};
  journal.removals = {QStringLiteral("data.bin Disk 3"), QStringLiteral("data.bin.splitting")};
  return journal;
}

// Text written by SwapJournalText and parsed again keeps the moves in order with their sizes, and
// the removals as they were.
TEST(SwapJournalTest, WhatIsWrittenReadsBackTheSame) {
  const std::optional<SwapJournal> read = ParseSwapJournal(SwapJournalText(Sample()), kName);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->moves.size(), 4u);
  EXPECT_EQ(read->moves[0].name, "data.bin Disk 1");
  EXPECT_EQ(read->moves[0].size, 300);
  EXPECT_EQ(read->moves[3].name, "data.bin.sha256");
  EXPECT_EQ(read->removals, Sample().removals);
}

struct BadJournal {
  const char* name;
  QByteArray text;
};

// gtest names a failing row by its label instead of dumping the journal bytes.
void PrintTo(const BadJournal& row, std::ostream* out) { *out << row.name; }

class BadSwapJournalTest : public ::testing::TestWithParam<BadJournal> {};

// Each row must make ParseSwapJournal give an empty optional; nothing of a bad journal is kept.
TEST_P(BadSwapJournalTest, IsRefused) { EXPECT_FALSE(ParseSwapJournal(GetParam().text, kName)); }

// One well-formed move line: the word, the hex name, a decimal size, a newline. Most rows differ
// from a valid journal in a single way around it.
const QByteArray kMove = "move " + Hex("data.bin Disk 1") + " 300\n";

// A journal is kept only with the header "velto set swap 1" and a closing "end N\n", where N
// counts its move and remove lines. Names must be this set's own, with no folder part. Hex must be
// lowercase and of even length. Sizes must be plain non-negative decimals within int64. Every move
// must come before every removal, and each name may appear once. Journals of 80000 lines are
// refused even when their count matches.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadSwapJournalTest,
    ::testing::Values(
        BadJournal{"Empty", ""},
        BadJournal{"OtherHeader", "velto set swap 2\n" + kMove + "end 1\n"},
        BadJournal{"CutShort", "velto set swap 1\n" + kMove},
        BadJournal{"NoLastNewline", "velto set swap 1\n" + kMove + "end 1"},
        BadJournal{"CountDiffers", "velto set swap 1\n" + kMove + "end 2\n"},
        BadJournal{"NameOfAnotherFile", "velto set swap 1\nmove " + Hex("notes.txt") + " 3\nend 1\n"},
        BadJournal{"NameOfAnotherSet", "velto set swap 1\nmove " + Hex("other.bin Disk 1") + " 3\nend 1\n"},
        BadJournal{"NameWithAFolder", "velto set swap 1\nremove " + Hex("../data.bin Disk 1") + "\nend 1\n"},
        BadJournal{"TheFolderItself", "velto set swap 1\nremove " + Hex("..") + "\nend 1\n"},
        BadJournal{"UpperCaseHex", "velto set swap 1\nmove " + Hex("data.bin Disk 1").toUpper() + " 3\nend 1\n"},
        BadJournal{"OddHex", "velto set swap 1\nmove " + Hex("data.bin Disk 1").chopped(1) + " 3\nend 1\n"},
        BadJournal{"NegativeSize", "velto set swap 1\nmove " + Hex("data.bin Disk 1") + " -3\nend 1\n"},
        BadJournal{"SizePastInt64", "velto set swap 1\nmove " + Hex("data.bin Disk 1") +
                                        " 99999999999999999999\nend 1\n"},
        BadJournal{"SizeWithSign", "velto set swap 1\nmove " + Hex("data.bin Disk 1") + " +3\nend 1\n"},
        BadJournal{"MoveAfterRemove", "velto set swap 1\nremove " + Hex("data.bin Disk 2") + "\n" + kMove +
                                          "end 2\n"},
        BadJournal{"NameMovedTwice", "velto set swap 1\n" + kMove + kMove + "end 2\n"},
        BadJournal{"NameMovedAndRemoved", "velto set swap 1\n" + kMove + "remove " + Hex("data.bin Disk 1") +
                                              "\nend 2\n"},
        BadJournal{"ExtraWord", "velto set swap 1\nmove " + Hex("data.bin Disk 1") + " 3 4\nend 1\n"},
        BadJournal{"TooManyLines", "velto set swap 1\n" + kMove.repeated(80000) + "end 80000\n"}),
    [](const ::testing::TestParamInfo<BadJournal>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace velto
