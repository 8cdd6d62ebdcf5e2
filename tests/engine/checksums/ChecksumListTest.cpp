/*
 * Tests how a checksum list for split pieces is parsed, printed and kept on disk. The first test
 * builds real splits with MakeListedSplit. It compares each written list byte for byte with what
 * sha256sum prints, has sha256sum -c --strict accept it, and parses it back. Two table-driven
 * tests feed ParseChecksumList the texts it must read as one same ChecksumList and the texts it
 * must refuse. The ChecksumListFile fixture checks that writing, loading and removing touch only
 * the placeholder's path with ".sha256" appended.
 */
#include "engine/checksums/ChecksumList.h"

#include <gtest/gtest.h>

#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/Sha256.h"
#include "tests/engine/checksums/ChecksumTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

using State = LoadedChecksumList::State;

// The list's text is what sha256sum prints for the same files in the piece
// folder, and sha256sum -c accepts it once the placeholder holds the whole
// file (as after a join). Names with blanks, accents and a line feed, which
// sha256sum escapes, are written its way.
TEST(ChecksumList, TextIsWhatCoreutilsPrints) {
  // The names cover a plain name, one with an apostrophe, blanks and accents, one with no
  // extension, and one holding a line feed.
  const QString names[] = {QStringLiteral("report.doc"), QStringLiteral("rapport d'été.tar.gz"),
                           QStringLiteral("README"), QStringLiteral("two\nlines.txt")};
  // Each name gets a fresh Workspace, so no files are left over from the name before.
  for (const QString& name : names) {
    Workspace space;
    // 3 * 700 + 123 = 2223 bytes cut at 700 gives three full pieces and a fourth of 123 bytes.
    // That is why four Disk names are listed below and four piece hashes are expected.
    const QByteArray source = Pattern(3 * 700 + 123, 3);
    const QString folder = MakeListedSplit(space, name, source, 700);
    // The placeholder only gets the whole source here, after the list is written, so sha256sum can
    // hash the line that names the placeholder itself.
    space.Write(folder + u'/' + name, source);
    const QString listName = name + QStringLiteral(".sha256");
    const QByteArray written = space.Read(folder + u'/' + listName).value_or("<none>");

    // The order must match the list exactly, since the comparison is byte for byte: Disk 1 to Disk
    // 4, then the whole file.
    const QStringList files = {name + QStringLiteral(" Disk 1"), name + QStringLiteral(" Disk 2"),
                               name + QStringLiteral(" Disk 3"), name + QStringLiteral(" Disk 4"), name};
    // RunTool leaves exitCode at -1 if the tool cannot start, times out or crashes, so this
    // assertion also catches a missing sha256sum.
    const ToolRun printed = RunTool(QStringLiteral("sha256sum"), files, space.Native(folder));
    ASSERT_EQ(printed.exitCode, 0) << name.toStdString();
    EXPECT_EQ(written, printed.out) << name.toStdString();

    // --strict makes sha256sum fail on any badly formatted line, not only on a hash mismatch.
    const ToolRun checked =
        RunTool(QStringLiteral("sha256sum"), {QStringLiteral("-c"), QStringLiteral("--strict"), listName},
                space.Native(folder));
    EXPECT_EQ(checked.exitCode, 0) << name.toStdString() << "\n" << checked.out.toStdString();

    // The name passed in is the placeholder's name, which the parser matches against the piece and
    // whole-file lines.
    const auto parsed = ParseChecksumList(written, name);
    ASSERT_TRUE(parsed) << name.toStdString();
    EXPECT_EQ(parsed->pieceHashes.size(), 4u);
    EXPECT_EQ(parsed->wholeHash, Sha256Of(source.constData(), static_cast<std::size_t>(source.size())));
  }
}

// The forms sha256sum -c reads, for our names, give the same list (the real
// tool is run on each form in the checksummed job tests).
TEST(ChecksumList, ReadsWhatSha256sumReads) {
  // The hashes are 64 repeated hex digits rather than real digests; only their form matters to the
  // parser. 'e' marks the whole file.
  const QByteArray a(64, 'a'), b(64, 'b'), w(64, 'e');
  const auto line = [](const QByteArray& hash, const char* name) { return hash + "  " + name + "\n"; };
  const QByteArray good = line(a, "report.doc Disk 1") + line(b, "report.doc Disk 2") + line(w, "report.doc");
  // The fields in order are piece hashes in disk order, the whole-file hash, and the lines kept
  // for other files (none here).
  const ChecksumList expected{{QString(a), QString(b)}, QString(w), {}};
  ASSERT_EQ(ParseChecksumList(good, QStringLiteral("report.doc")), expected);

  // Each row is a variant of good that must still yield expected, including an empty list of other
  // files.
  const struct {
    const char* name;
    QByteArray text;
  } read[] = {
      {"no final line feed", good.chopped(1)},
      {"CR LF line ends", QByteArray(good).replace("\n", "\r\n")},
      {"blank lines", "\n" + good + "\r\n\n"},
      {"upper-case hex", QByteArray(good).replace(a, a.toUpper())},
      {"binary marker", a + " *report.doc Disk 1\n" + line(b, "report.doc Disk 2") + line(w, "report.doc")},
      {"a tab before the marker", a + "\t report.doc Disk 1\n" + line(b, "report.doc Disk 2") + line(w, "report.doc")},
      {"escape mark on a plain name", "\\" + good},
      {"tagged", "SHA256 (report.doc Disk 1) = " + a + "\nSHA256 (report.doc Disk 2) = " + b +
                     "\nSHA256 (report.doc) = " + w + "\n"},
      {"any order", line(w, "report.doc") + line(b, "report.doc Disk 2") + line(a, "report.doc Disk 1")},
      {"a piece twice, the same hash", line(a, "report.doc Disk 1") + good},
      {"a comment", "# made by hand\n" + good},
      {"leading blanks", "  " + good},
  };
  // Equality with expected also proves that comments, blank lines and a repeated piece with the
  // same hash add nothing to others.
  for (const auto& row : read) {
    EXPECT_EQ(ParseChecksumList(row.text, QStringLiteral("report.doc")), expected) << row.name;
  }

  // Lines for other files are kept aside, never taken as pieces or paths.
  const auto withOthers =
      ParseChecksumList(line(a, "../x") + good + line(b, "report.doc.vol000+01.par2"), QStringLiteral("report.doc"));
  // The other files keep the order they appear in and are stored with their names as written, even
  // "../x".
  ASSERT_TRUE(withOthers);
  EXPECT_EQ(withOthers->pieceHashes, expected.pieceHashes);
  EXPECT_EQ(withOthers->others,
            (std::vector<OtherListedFile>{{"../x", QString(a)}, {"report.doc.vol000+01.par2", QString(b)}}));
}

// Every text here must be refused outright. Most rows keep a valid whole-file line, so that the
// single fault named in the row is what causes the refusal.
TEST(ChecksumList, RefusesWhatCannotBeFollowed) {
  const QByteArray a(64, 'a'), b(64, 'b'), c(64, 'c'), w(64, 'e');
  const auto line = [](const QByteArray& hash, const char* name) { return hash + "  " + name + "\n"; };
  const struct {
    const char* name;
    QByteArray text;
  } refused[] = {
      {"empty", {}},
      {"only blank lines", "\n\r\n"},
      {"63 digits", line(a.chopped(1), "report.doc Disk 1") + line(w, "report.doc")},
      {"65 digits", a + "a  report.doc Disk 1\n" + line(w, "report.doc")},
      {"not hex", line(QByteArray(64, 'g'), "report.doc Disk 1") + line(w, "report.doc")},
      {"one blank", a + " report.doc Disk 1\n" + line(w, "report.doc")},
      {"an unknown escape", "\\" + a + "  report.doc Disk 1\\x\n" + line(w, "report.doc")},
      {"a tagged line of another hash", "MD5 (report.doc Disk 1) = " + a + "\n" + line(w, "report.doc")},
      {"a trailing blank: another name", line(a, "report.doc Disk 1 ") + line(w, "report.doc")},
      {"a leading zero: another name", line(a, "report.doc Disk 01") + line(w, "report.doc")},
      {"a piece twice, two hashes", line(a, "report.doc Disk 1") + line(b, "report.doc Disk 1") + line(w, "report.doc")},
      {"the whole twice, two hashes", line(a, "report.doc Disk 1") + line(w, "report.doc") + line(b, "report.doc")},
      {"a gap", line(a, "report.doc Disk 1") + line(c, "report.doc Disk 3") + line(w, "report.doc")},
      {"no whole-file line", line(a, "report.doc Disk 1") + line(b, "report.doc Disk 2")},
      {"only the whole file", line(w, "report.doc")},
      {"a parent path to a piece", line(a, "../report.doc Disk 1") + line(w, "report.doc")},
      {"a sub-folder", line(a, "sub/report.doc Disk 1") + line(w, "report.doc")},
      {"a backslash path", "\\" + line(a, "..\\\\report.doc Disk 1") + line(w, "report.doc")},
      {"an absolute path", line(a, "/etc/passwd") + line(w, "report.doc")},
      {"another file's pieces", line(a, "other.doc Disk 1") + line(w, "other.doc")},
      {"a disk past any split", line(a, "report.doc Disk 32767") + line(w, "report.doc")},
  };
  // A refusal is any falsy result, so these rows do not tell which fault was found.
  for (const auto& row : refused) {
    EXPECT_FALSE(ParseChecksumList(row.text, QStringLiteral("report.doc"))) << row.name;
  }
}

// Each test gets a fresh Workspace. SetUp fails the test if the workspace is not valid, then makes
// folder "f" holding an empty placeholder. The list holds two pieces and no other files.
class ChecksumListFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(space.valid());
    space.MakeFolder(QStringLiteral("f"));
    space.Write(QStringLiteral("f/report.doc"), {});
  }
  // The functions under test take the Windows form of the path, not the native one.
  QString placeholder() const { return space.Windows(QStringLiteral("f/report.doc")); }

  Workspace space;
  const ChecksumList list{{QString(64, u'1'), QString(64, u'2')}, QString(64, u'3'), {}};
};

TEST_F(ChecksumListFile, WritesWholeListsAndLeavesNothingElse) {
  EXPECT_EQ(ChecksumListPath(placeholder()), placeholder() + QStringLiteral(".sha256"));
  // With no list file at all, the state is Absent rather than Malformed.
  EXPECT_EQ(LoadChecksumList(placeholder()).state, State::Absent);

  // An older list with unrelated text must be replaced whole, not appended to.
  space.Write(QStringLiteral("f/report.doc.sha256"), "an older list\n");
  ASSERT_TRUE(WriteChecksumList(placeholder(), list));
  const LoadedChecksumList loaded = LoadChecksumList(placeholder());
  EXPECT_EQ(loaded.state, State::Present);
  EXPECT_EQ(loaded.list, list);
  // Snapshot lists every entry in the workspace, with folders shown as "<folder>". Matching it
  // proves no temporary or extra file is left beside the list.
  const std::vector<std::pair<QString, QByteArray>> expected = {
      {QStringLiteral("f"), "<folder>"},
      {QStringLiteral("f/report.doc"), ""},
      {QStringLiteral("f/report.doc.sha256"), ChecksumListText(list, QStringLiteral("report.doc"))}};
  EXPECT_EQ(space.Snapshot(), expected);

  // A folder that is not there: nothing is written anywhere.
  EXPECT_FALSE(WriteChecksumList(space.Windows(QStringLiteral("gone/report.doc")), list));
  // A write into a folder that does not exist fails and leaves the snapshot unchanged.
  EXPECT_EQ(space.Snapshot(), expected);
}

// Text that does not parse and a folder at the list's path both load as Malformed, unlike a list
// that is absent.
TEST_F(ChecksumListFile, UnreadableListsAreMalformed) {
  space.Write(QStringLiteral("f/report.doc.sha256"), "../x\n");
  EXPECT_EQ(LoadChecksumList(placeholder()).state, State::Malformed);
  space.Write(QStringLiteral("f/other.doc"), {});
  space.MakeFolder(QStringLiteral("f/other.doc.sha256"));
  EXPECT_EQ(LoadChecksumList(space.Windows(QStringLiteral("f/other.doc"))).state, State::Malformed);
}

TEST_F(ChecksumListFile, RemovesAnOlderList) {
  // Removing a list that is not there counts as success.
  EXPECT_TRUE(RemoveChecksumList(placeholder()));  // none there
  ASSERT_TRUE(WriteChecksumList(placeholder(), list));
  EXPECT_TRUE(RemoveChecksumList(placeholder()));
  EXPECT_FALSE(space.Exists(QStringLiteral("f/report.doc.sha256")));

  // One that stays is reported, so that no stale list is left to vouch for
  // new pieces.
  ASSERT_TRUE(WriteChecksumList(placeholder(), list));
  // Once the list is read-only, removal is expected to report failure instead of passing silently.
  space.MakeReadOnly(QStringLiteral("f/report.doc.sha256"));
  EXPECT_FALSE(RemoveChecksumList(placeholder()));
  space.Write(QStringLiteral("f/other.doc"), {});
  // A folder at the list's path cannot be removed as a list either, so the removal reports false.
  space.MakeFolder(QStringLiteral("f/other.doc.sha256"));
  EXPECT_FALSE(RemoveChecksumList(space.Windows(QStringLiteral("f/other.doc"))));
}

}  // namespace
