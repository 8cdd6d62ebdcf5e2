// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.
// The checks here refuse what cannot be split before anything is written;
// the run (split/SplitRun) writes the new set beside the earlier one and
// swaps it in only once it is whole.

#include <cstdint>

#include <QCoreApplication>

#include "engine/FailureText.h"
#include "engine/PieceLayout.h"
#include "engine/SplitLimits.h"
#include "engine/SplitModule.h"
#include "engine/split/PieceFit.h"
#include "engine/split/SplitPlan.h"
#include "engine/split/SplitRoom.h"
#include "engine/split/SplitRun.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

void ShowFailureWarning(const Failure& failure) {
  MsgBox(WithFailure(QCoreApplication::translate("velto::SplitFile", "Split Files Failed  or ") + QStringLiteral("\r\n") +
                         QCoreApplication::translate("velto::SplitFile", " You did not choose a file"),
                     failure),
         vbExclamation);
}

Failure PieceSizeZero() { return FailureSaying(QCoreApplication::translate("velto::SplitFile", "The piece size must be at least 1 byte.")); }

}  // namespace

QString EarlierSetRoomQuestion(const QString& sourcePath, std::int64_t pieceSize, int recoveryCount,
                               const QString& outputFolder) {
  const QString source = QString(sourcePath).replace(u'/', u'\\');
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize <= 0 || *length < pieceSize) return {};
  const SplitPlan plan = MakeSplitPlan(source, *length, pieceSize, recoveryCount, outputFolder);
  // A split past the piece limit is refused before any room is counted.
  if (plan.pieceCount > kMostPieces) return {};
  const std::optional<SplitRoom> room = MeasureSplitRoom(plan);
  if (!room || room->Fits() || !room->FitsWithoutEarlier()) return {};
  return RoomShortText(plan, *room) + QCoreApplication::translate("velto::SplitFile", " Delete the earlier pieces first?");
}

QString SplitFile(const QString& sourcePath, std::int64_t pieceSize) {
  JobObserver nobody;
  return SplitFile(sourcePath, pieceSize, nobody);
}

QString SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer, int recoveryCount) {
  SplitOptions options;
  options.recoveryCount = recoveryCount;
  return SplitFile(sourcePath, pieceSize, observer, options);
}

QString SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer,
                  const SplitOptions& options) {
  // "\" separates folders here; a file whose own name holds one would be
  // taken for another file, so it is refused.
  if (sourcePath.contains(u'\\') && LiteralNameExists(sourcePath)) {
    MsgBox(QCoreApplication::translate("velto::SplitFile", "%1 names a file whose name holds a backslash, which cannot be split: rename it first. "
                          "Nothing was written.")
               .arg(sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1)),
           vbExclamation);
    return {};
  }

  // "/home/ann/a.bin" is split as "\home\ann\a.bin": the piece names are cut
  // at backslashes only.
  const QString source = QString(sourcePath).replace(u'/', u'\\');

  // The quotient is taken in floating point, so a negative piece size is
  // refused like a short source, while a piece size of 0 (a division by
  // zero) and an unreadable length are failures.
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize == 0) {
    ShowFailureWarning(!length ? FailureOf(source, FailedJob::Split) : PieceSizeZero());
    return {};
  }
  if (static_cast<double>(*length) / static_cast<double>(pieceSize) < 1.0) {
    MsgBox(QCoreApplication::translate("velto::SplitFile", "The file you specfied is less than the size you specifed, aborting."),
           vbInformation);
    return {};
  }

  SplitPlan plan = MakeSplitPlan(source, *length, pieceSize, options.recoveryCount, options.outputFolder);
  plan.replaceEarlierSet = options.replaceEarlierSet;
  plan.noRoomAdvice = options.noRoomAdvice;
  plan.noFolderAdvice = options.noFolderAdvice;
  // Limits known before the first byte refuse the split before it writes.
  if (const QString refusal = SplitLimitRefusal(plan.layout, plan.pieceCount, options.recoveryCount);
      !refusal.isEmpty()) {
    MsgBox(refusal, vbExclamation);
    return {};
  }
  if (const QString refusal = PieceFitRefusal(plan); !refusal.isEmpty()) {
    MsgBox(refusal, vbExclamation);
    return {};
  }
  return RunSplit(plan, observer);
}

}  // namespace velto
