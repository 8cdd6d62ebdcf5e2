/*
 * Checks a planned split against two limits before anything is written: the piece count against
 * kMostPieces, then the longest name the split would make against the longest name the target
 * folder takes.
 */
#include "engine/split/SplitLimits.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/PathRoutines.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/recovery/SplitRecovery.h"
#include "engine/split/SetFiles.h"
#include "platform/files/AnsiText.h"
#include "platform/files/NamedFiles.h"

namespace velto {

QString SplitLimitRefusal(const PieceLayout& layout, std::int64_t pieces, int recoveryCount) {
  const QString name = FileNameOf(layout.placeholder);
  // The count is checked first, and a count over the limit returns at once without measuring any
  // names.
  if (pieces > kMostPieces) {
    return QCoreApplication::translate("velto::SplitLimits",
                                       "%1 would need %2 pieces; a split makes at most %3. Nothing was written. "
                                       "Choose a larger piece size.")
        .arg(name, QString::number(pieces), QString::number(kMostPieces));
  }
  const std::optional<std::int64_t> longest = LongestNameIn(layout.folder);
  // When LongestNameIn cannot tell the limit, the split is let through.
  if (!longest) return {};  // not known: the file calls say it if a name is too long
  // Of the pieces, only the one with the highest number is measured, since its number has the most
  // digits; the list, staging folder, swap journal and recovery names are measured too.
  QStringList names = {FileNameOf(PiecePath(layout.placeholder, static_cast<int>(pieces))),
                       FileNameOf(ChecksumListPath(layout.placeholder)),
                       FileNameOf(StagingFolderPath(layout.placeholder)),
                       FileNameOf(SwapJournalPath(layout.placeholder))};
  names << RecoveryFileNames(FileNameOf(layout.placeholder), recoveryCount);
  qsizetype needed = 0;
  // Lengths are counted as bytes of the ToAnsi form, not as characters.
  for (const QString& name : names) needed = std::max(needed, ToAnsi(name).size());
  // A name exactly at the limit still fits: 255 needed against 255 allowed passes.
  if (needed <= *longest) return {};
  return QCoreApplication::translate("velto::SplitLimits",
                                     "The piece names of %1 would be longer than the %2 bytes a file name may have "
                                     "here. Nothing was written. Rename the file to a shorter name.")
      .arg(name, QString::number(*longest));
}

}  // namespace velto
