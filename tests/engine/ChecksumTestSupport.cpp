/*
 * Builds a split folder on disk the way a split would: an empty placeholder, the numbered pieces,
 * and a checksum list made by SplitChecksums. It also runs an external program in a folder and
 * captures its result. Per piece the calls go BeginPiece, then Update for each slice, then
 * EndPiece, with WriteList at the end. Any failure to remove or write the list stops the test
 * program through qFatal.
 */
#include "tests/engine/ChecksumTestSupport.h"

#include <QProcess>
#include <algorithm>

#include "engine/PieceLayout.h"
#include "engine/SplitChecksums.h"

namespace enginetest {

QString MakeListedSplit(const Workspace& space, const QString& name, const QByteArray& source,
                        std::int64_t pieceSize) {
  // The folder takes its name from the base name of `name`, and the placeholder goes inside it.
  const QString folder = BaseNameOf(name) + QStringLiteral(" Splitted Files");
  space.MakeFolder(folder);
  const QString placeholder = folder + u'/' + name;
  space.Write(placeholder, {});
  SplitChecksums checksums;
  if (!SplitChecksums::RemoveOldList(space.Windows(placeholder))) qFatal("cannot remove the old list");
  // Slices of 1000 bytes keep the Update calls from lining up with piece edges when the piece size
  // is not a multiple of 1000.
  constexpr qsizetype kSlice = 1000;
  int disk = 0;
  // A source of 10 bytes with pieceSize 4 gives Disks 1 to 3 holding 4, 4 and 2 bytes. An empty
  // source gives no pieces, but the list is still written.
  for (qsizetype start = 0; start < source.size(); start += pieceSize) {
    const QByteArray piece = source.mid(start, pieceSize);
    checksums.BeginPiece();
    for (qsizetype at = 0; at < piece.size(); at += kSlice) {
      const qsizetype size = std::min(kSlice, piece.size() - at);
      checksums.Update(piece.constData() + at, static_cast<std::size_t>(size));
    }
    checksums.EndPiece();
    space.Write(PiecePath(placeholder, ++disk), piece);
  }
  if (!checksums.WriteList(space.Windows(placeholder))) qFatal("cannot write the list");
  return folder;
}

ToolRun RunTool(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(program, arguments);
  ToolRun run;
  // A run that takes more than 60 seconds, fails to start or crashes keeps exitCode at -1 and out
  // empty. Standard error passes through to the test's own output.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  return run;
}

}  // namespace enginetest
