/*
 * Tests JoinChecks by driving it the way a join loop does: load the checksum list, pre-check it,
 * feed each piece in slices between BeginPiece and EndPiece, then finish with EndWhole. Damage
 * cases from the checksum support change a listed split, and the first text the checks return must
 * match each case's expected text. Other tests cover a mismatched whole-file hash, reuse of one
 * JoinChecks object, and lists that are malformed or absent.
 */
#include "engine/JoinChecks.h"

#include <gtest/gtest.h>

#include <QFile>

#include "engine/PieceLayout.h"
#include "tests/engine/ChecksumTestSupport.h"

using namespace velto;

using namespace enginetest;

namespace {

using State = JoinChecks::State;

// An empty text with joined equal to the source means the checks passed.
struct Outcome {
  QString text;        // the first box text the checks gave; empty when none
  QByteArray joined;   // what was read in, in order
};

// The join's loop as it drives the checks: every listed piece read in
// slices, each checked at its last byte, then the whole.
Outcome JoinThroughChecks(JoinChecks& checks, const QString& nativePlaceholder, const QString& placeholder) {
  Outcome outcome;
  // Only a Present list leads to checking; any other state returns a marker text that no case
  // expects.
  if (checks.Load(placeholder) != State::Present) return {QStringLiteral("<no list>"), {}};
  if (outcome.text = checks.PreCheck(); !outcome.text.isEmpty()) return outcome;
  // The disk count comes from the loaded list, not from the files on disk.
  for (int disk = 1; disk <= checks.DiskCount(); ++disk) {
    QFile piece(PiecePath(nativePlaceholder, disk));
    if (!piece.open(QIODevice::ReadOnly)) return {QStringLiteral("<cannot open>"), {}};
    // Each piece needs BeginPiece before its bytes and EndPiece after its last byte; a non-empty
    // text stops the join at that disk.
    checks.BeginPiece(disk);
    while (!piece.atEnd()) {
      // Each piece is opened and read separately, so slices never cross pieces, and the last slice
      // of a piece is shorter.
      const QByteArray slice = piece.read(1500);
      checks.Update(slice.constData(), static_cast<std::size_t>(slice.size()));
      outcome.joined += slice;
    }
    if (outcome.text = checks.EndPiece(); !outcome.text.isEmpty()) return outcome;
  }
  outcome.text = checks.EndWhole();
  return outcome;
}

TEST(JoinChecks, StopsAtTheFirstBadDisk) {
  // A fresh workspace per row keeps the damage of one case from affecting the next.
  for (const DamageCase& row : DamageCases()) {
    Workspace space;
    MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
    row.damage(space);
    JoinChecks checks;
    const Outcome outcome =
        JoinThroughChecks(checks, space.Native(DamagedSplit::Placeholder()), space.Windows(DamagedSplit::Placeholder()));
    EXPECT_EQ(outcome.text, row.joinText) << row.name;
    if (row.joinText.isEmpty()) {
      EXPECT_EQ(outcome.joined, DamagedSplit::Source()) << row.name;
      // TotalBytes counts every byte passed to Update across all pieces.
      EXPECT_EQ(checks.TotalBytes(), DamagedSplit::Source().size()) << row.name;
    }
  }
}

TEST(JoinChecks, AListThatDoesNotFitTheWholeFile) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  const QString placeholder = space.Windows(DamagedSplit::Placeholder());
  ChecksumList list = LoadChecksumList(placeholder).list;
  // Only the whole-file hash is changed and every piece still matches, so the failure can come
  // only from EndWhole.
  list.wholeHash = QString(64, u'0');
  ASSERT_TRUE(WriteChecksumList(placeholder, list));
  JoinChecks checks;
  EXPECT_EQ(JoinThroughChecks(checks, space.Native(DamagedSplit::Placeholder()), placeholder).text,
            QStringLiteral("The joined file differs from the file that was split. Nothing was joined."));
}

// A second join with the same checks starts afresh.
TEST(JoinChecks, CanBeUsedAgain) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  JoinChecks checks;
  const QString native = space.Native(DamagedSplit::Placeholder());
  const QString placeholder = space.Windows(DamagedSplit::Placeholder());
  checks.Load(placeholder);
  // Leaves a piece half-fed; the next full join must still pass, so Load starts afresh.
  checks.BeginPiece(1);
  checks.Update("half a piece", 12);
  EXPECT_EQ(JoinThroughChecks(checks, native, placeholder).text, QString());
  EXPECT_EQ(JoinThroughChecks(checks, native, placeholder).text, QString());
}

TEST(JoinChecks, WithoutAUsableList) {
  Workspace space;
  MakeListedSplit(space, QStringLiteral("report.doc"), DamagedSplit::Source(), DamagedSplit::kPieceSize);
  const QString placeholder = space.Windows(DamagedSplit::Placeholder());
  const QString list = DamagedSplit::Placeholder() + QStringLiteral(".sha256");

  // A listed name containing "../" makes the list malformed, and no disks are taken from it.
  space.Write(list, space.Read(list)->replace("report.doc Disk 2", "../x"));
  JoinChecks checks;
  EXPECT_EQ(checks.Load(placeholder), State::Malformed);
  EXPECT_EQ(checks.DiskCount(), 0);
  EXPECT_EQ(checks.MalformedText(),
            QStringLiteral("The checksum list report.doc.sha256 cannot be read; the pieces were joined without checking it."));

  // With the list removed, the same object reports Absent rather than its earlier Malformed state.
  ASSERT_TRUE(QFile::remove(space.Native(list)));
  EXPECT_EQ(checks.Load(placeholder), State::Absent);
}

}  // namespace
