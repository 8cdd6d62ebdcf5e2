/*
 * Builds the fixtures the checksum tests share. MakeListedSplit lays out a split folder the way a
 * split does: an empty placeholder, numbered pieces, and a list written through SplitChecksums.
 * RunTool runs an outside program in a folder and captures its exit code and standard output.
 * DamageCases returns rows that each spoil the six-piece DamagedSplit, with the DiskStatus
 * expected for each disk and the message a checked join should show.
 */
#include "tests/engine/checksums/ChecksumTestSupport.h"

#include <QFile>
#include <QProcess>
#include <algorithm>

#include "engine/base/PieceLayout.h"
#include "engine/checksums/Sha256.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/SplitChecksums.h"

namespace velto {

namespace enginetest {

QString MakeListedSplit(const Workspace& space, const QString& name, const QByteArray& source,
                        std::int64_t pieceSize) {
  // For example, "report.doc" gives "report Splitted Files", the same name DamagedSplit::Folder
  // returns.
  const QString folder = BaseNameOf(name) + QStringLiteral(" Splitted Files");
  space.MakeFolder(folder);
  const QString placeholder = folder + u'/' + name;
  space.Write(placeholder, {});
  SplitChecksums checksums;
  // Any earlier list is removed first. qFatal aborts the whole test run if that fails.
  if (!RemoveChecksumList(space.Windows(placeholder))) qFatal("cannot remove the old list");
  // Disk numbers start at 1 through the pre-increment when each piece is written.
  int disk = 0;
  // mid clips the last slice: 2223 bytes at 700 starts slices at 0, 700, 1400 and 2100, and the
  // last one holds 123 bytes. An empty source writes no pieces.
  for (qsizetype start = 0; start < source.size(); start += pieceSize) {
    const QByteArray piece = source.mid(start, pieceSize);
    // Hashes are added in disk order, so the k-th hash added belongs to Disk k.
    checksums.AddPiece(Sha256Of(piece.constData(), static_cast<std::size_t>(piece.size())));
    space.Write(PiecePath(placeholder, ++disk), piece);
  }
  const QString whole = Sha256Of(source.constData(), static_cast<std::size_t>(source.size()));
  // WriteList returns an empty string on success; any text it returns is treated as a failure.
  if (!checksums.WriteList(space.Windows(placeholder), whole).empty()) qFatal("cannot write the list");
  return folder;
}

ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  // Standard error goes to the test's own stderr, so out holds only standard output.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  ToolRun run;
  // The wait is capped at 60000 ms. A start failure, a timeout or an abnormal exit all return the
  // default run, with exitCode -1 and empty output.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  return run;
}

// 5 * 4096 + 4096 / 2 = 22528 bytes, which splits into five pieces of 4096 and a sixth of 2048.
QByteArray DamagedSplit::Source() { return Pattern(5 * kPieceSize + kPieceSize / 2, 7); }

namespace {

using D = DiskStatus;
using S = DamagedSplit;

// A failed removal aborts the run, so no row can go on against an intact split by mistake.
void Remove(const Workspace& space, const QString& name) {
  if (!QFile::remove(space.Native(name))) qFatal("cannot remove %s", qPrintable(name));
}

// A file that cannot be read yields an empty array.
QByteArray Bytes(const Workspace& space, const QString& name) {
  return space.Read(name).value_or(QByteArray());
}

}  // namespace

// The statuses run from Disk 1 to Disk 6. An empty join text means the checked join should go
// ahead.
std::vector<DamageCase> DamageCases() {
  const D O = D::Ok;
  // The last row shows that a Disk 7 beyond the list is ignored: every disk stays Ok and the join
  // goes ahead.
  return {
      {"nothing wrong", [](const Workspace&) {}, {O, O, O, O, O, O}, {}},
      {"missing middle disk", [](const Workspace& s) { Remove(s, S::Piece(3)); }, {O, O, D::Missing, O, O, O},
       QStringLiteral("Disk 3 of 6 is missing. Nothing was joined.")},
      {"missing last disk", [](const Workspace& s) { Remove(s, S::Piece(6)); }, {O, O, O, O, O, D::Missing},
       QStringLiteral("Disk 6 of 6 is missing. Nothing was joined.")},
      {"a folder in place of a disk",
       [](const Workspace& s) {
         // A folder left at a piece's path must count as Missing, not as a wrong size.
         Remove(s, S::Piece(2));
         s.MakeFolder(S::Piece(2));
       },
       {O, D::Missing, O, O, O, O}, QStringLiteral("Disk 2 of 6 is missing. Nothing was joined.")},
      {"a missing disk is told before a short one",
       [](const Workspace& s) {
         // Disk 2 is one byte short and Disk 5 is gone, yet the message names Disk 5: a missing
         // disk is reported before a wrong size even when it comes later.
         s.Write(S::Piece(2), Bytes(s, S::Piece(2)).chopped(1));
         Remove(s, S::Piece(5));
       },
       {O, D::WrongSize, O, O, D::Missing, O}, QStringLiteral("Disk 5 of 6 is missing. Nothing was joined.")},
      {"short middle piece", [](const Workspace& s) { s.Write(S::Piece(2), Bytes(s, S::Piece(2)).chopped(1)); },
       {O, D::WrongSize, O, O, O, O}, QStringLiteral("Disk 2 of 6 has the wrong size. Nothing was joined.")},
      {"short first piece", [](const Workspace& s) { s.Write(S::Piece(1), Bytes(s, S::Piece(1)).chopped(100)); },
       {D::WrongSize, O, O, O, O, O}, QStringLiteral("Disk 1 of 6 has the wrong size. Nothing was joined.")},
      {"longer middle piece", [](const Workspace& s) { s.Write(S::Piece(4), Bytes(s, S::Piece(4)) + 'x'); },
       {O, O, O, D::WrongSize, O, O}, QStringLiteral("Disk 4 of 6 has the wrong size. Nothing was joined.")},
      {"last piece longer than the others",
       [](const Workspace& s) { s.Write(S::Piece(6), QByteArray(S::kPieceSize + 1, 'x')); },
       {O, O, O, O, O, D::WrongSize}, QStringLiteral("Disk 6 of 6 has the wrong size. Nothing was joined.")},
      {"empty last piece", [](const Workspace& s) { s.Write(S::Piece(6), {}); }, {O, O, O, O, O, D::WrongSize},
       QStringLiteral("Disk 6 of 6 has the wrong size. Nothing was joined.")},
      {"one flipped bit",
       [](const Workspace& s) {
         // Flipping the low bit of byte 100 keeps the size the same, so only the hash can catch
         // the change.
         QByteArray bytes = Bytes(s, S::Piece(3));
         bytes[100] = static_cast<char>(bytes[100] ^ 1);
         s.Write(S::Piece(3), bytes);
       },
       {O, O, D::Damaged, O, O, O},
       QStringLiteral("Disk 3 of 6 is damaged: its contents differ from when the file was split. Nothing was joined.")},
      {"another split's piece of the same size",
       [](const Workspace& s) { s.Write(S::Piece(2), Pattern(S::Source().size(), 8).mid(S::kPieceSize, S::kPieceSize)); },
       {O, D::Damaged, O, O, O, O},
       QStringLiteral("Disk 2 of 6 is damaged: its contents differ from when the file was split. Nothing was joined.")},
      {"two disks swapped",
       [](const Workspace& s) {
         // Both pieces are 4096 bytes, so sizes still match. Both hashes fail, and the message
         // names the first, Disk 2.
         const QByteArray second = Bytes(s, S::Piece(2));
         s.Write(S::Piece(2), Bytes(s, S::Piece(4)));
         s.Write(S::Piece(4), second);
       },
       {O, D::Damaged, O, D::Damaged, O, O},
       QStringLiteral("Disk 2 of 6 is damaged: its contents differ from when the file was split. Nothing was joined.")},
      {"stale higher piece beyond the list",
       [](const Workspace& s) { s.Write(S::Piece(7), QByteArray(S::kPieceSize, 's')); }, {O, O, O, O, O, O}, {}},
  };
}

}  // namespace enginetest

}  // namespace velto
