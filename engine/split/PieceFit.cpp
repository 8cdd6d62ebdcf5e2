/*
 * Checks a split plan before anything is written and builds the failure shown when the set's
 * folder cannot be made. PieceFitRefusal returns translated text for pieces too large for a FAT
 * disk or for the free space, and an empty string otherwise. WithFolderAdvice names the chosen
 * folder when its parent is the one missing, and it replaces the system's advice with the caller's
 * for refusals.
 */
#include "engine/split/PieceFit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>

#include "engine/base/PathRoutines.h"
#include "engine/base/ProgressWording.h"
#include "engine/split/SplitRoom.h"
#include "platform/files/NamedFiles.h"

namespace velto {

QString PieceFitRefusal(const SplitPlan& plan) {
  // A piece is never longer than the file: with a 10 GiB piece size and a 3 GiB file, 3 GiB is
  // what gets checked.
  const std::int64_t piece = std::min(plan.pieceSize, plan.length);
  const QString name = FileNameOf(plan.source);
  const QString folder = QString(FolderOf(plan.layout.folder)).replace(u'\\', u'/');
  // When the file system cannot be told, value_or(false) lets the plan through. A piece of
  // 4294967296 bytes is refused here, since it exceeds 4294967295.
  if (piece > kLargestFatFile && OnFatFileSystem(plan.layout.folder).value_or(false)) {
    return QCoreApplication::translate("velto::SplitFile",
                                       "The pieces of %1 would be %2 bytes, but %3 is on a FAT disk, which holds "
                                       "files of at most %4 bytes. Nothing was written. Choose a piece size of at "
                                       "most %4 bytes, or another folder for the pieces.")
        .arg(name, QString::number(piece), folder, QString::number(kLargestFatFile));
  }
  // An earlier set there may go first, so its room counts as free.
  const std::optional<SplitRoom> room = MeasureSplitRoom(plan);
  // With no measurement the check is skipped. With 1 GiB free and an earlier set of 2 GiB, a piece
  // of up to 3 GiB passes.
  if (room && piece > room->free + room->earlier) {
    return QCoreApplication::translate("velto::SplitFile",
                                       "One piece of %1 would be %2, but only %3 is free in %4. Nothing was "
                                       "written. Choose a smaller piece size, or another folder for the pieces.")
        .arg(name, ReadableSize(piece), ReadableSize(room->free + room->earlier), folder);
  }
  return {};
}

Failure WithFolderAdvice(const QString& folder, const SystemError& error, const QString& advice) {
  // Making a folder inside one that is missing fails for the missing one,
  // which is the folder the user chose: name it.
  const bool chosenMissing = error.own == nullptr && error.number == ENOENT;
  // Applies only to errors that carry an errno. On ENOENT the parent of `folder` is named instead
  // of `folder` itself.
  Failure failure = FailureOf(chosenMissing ? FolderOf(folder) : folder, error, FailedJob::Split);
  const bool refused = error.own == nullptr && (error.number == EACCES || error.number == EPERM ||
                                                error.number == EROFS || error.number == ENOENT);
  // An empty `advice` leaves the failure's own advice in place.
  if (refused && !advice.isEmpty()) failure.advice = advice;
  return failure;
}

}  // namespace velto
