// SplitFile: cuts a source into numbered pieces beside an empty placeholder
// that bears its name. Messages and results are the caller's only feedback.
// The checks here refuse what cannot be split before anything is written;
// the run (split/SplitRun) writes the new set beside the earlier one and
// swaps it in only once it is whole.

#include <cstdint>

#include <QCoreApplication>

#include "engine/base/FailureText.h"
#include "engine/base/PieceLayout.h"
#include "engine/split/SplitLimits.h"
#include "engine/split/SplitFile.h"
#include "engine/split/PieceFit.h"
#include "engine/split/SplitPlan.h"
#include "engine/split/SplitRun.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

SplitReport FailureReport(const Failure& failure) {
  SplitReport report;
  report.Warn(SplitFailedText(), failure);
  return report;
}

// A split stopped before anything was written.
SplitReport Refused(const QString& text, JobMessage::Kind kind = JobMessage::Kind::Warning) {
  SplitReport report;
  report.messages.push_back({kind, text, {}});
  return report;
}

Failure PieceSizeZero() { return FailureSaying(QCoreApplication::translate("velto::SplitFile", "The piece size must be at least 1 byte.")); }

}  // namespace

SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize) {
  JobObserver nobody;
  return SplitFile(sourcePath, pieceSize, nobody);
}

SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer, int recoveryCount) {
  SplitOptions options;
  options.recoveryCount = recoveryCount;
  return SplitFile(sourcePath, pieceSize, observer, options);
}

SplitReport SplitFile(const QString& sourcePath, std::int64_t pieceSize, JobObserver& observer,
                      const SplitOptions& options) {
  // "\" separates folders here; a file whose own name holds one would be
  // taken for another file, so it is refused.
  if (sourcePath.contains(u'\\') && LiteralNameExists(sourcePath)) {
    return Refused(QCoreApplication::translate("velto::SplitFile", "%1 names a file whose name holds a backslash, which cannot be split: rename it first. "
                          "Nothing was written.")
               .arg(sourcePath.mid(sourcePath.lastIndexOf(u'/') + 1)));
  }

  // "/home/ann/a.bin" is split as "\home\ann\a.bin": the piece names are cut
  // at backslashes only.
  const QString source = QString(sourcePath).replace(u'/', u'\\');

  // The quotient is taken in floating point, so a negative piece size is
  // refused like a short source, while a piece size of 0 (a division by
  // zero) and an unreadable length are failures.
  const std::optional<std::int64_t> length = FileLength(source);
  if (!length || pieceSize == 0) {
    return FailureReport(!length ? FailureOf(source, FailedJob::Split) : PieceSizeZero());
  }
  if (static_cast<double>(*length) / static_cast<double>(pieceSize) < 1.0) {
    return Refused(QCoreApplication::translate("velto::SplitFile", "The file you specfied is less than the size you specifed, aborting."),
                   JobMessage::Kind::Information);
  }

  SplitPlan plan = MakeSplitPlan(source, *length, pieceSize, options.recoveryCount, options.outputFolder);
  plan.replaceEarlierSet = options.replaceEarlierSet;
  plan.askAboutEarlierSet = options.askAboutEarlierSet;
  plan.noRoomAdvice = options.noRoomAdvice;
  plan.noFolderAdvice = options.noFolderAdvice;
  // Limits known before the first byte refuse the split before it writes.
  if (const QString refusal = SplitLimitRefusal(plan.layout, plan.pieceCount, options.recoveryCount);
      !refusal.isEmpty()) {
    return Refused(refusal);
  }
  if (const QString refusal = PieceFitRefusal(plan); !refusal.isEmpty()) {
    return Refused(refusal);
  }
  return RunSplit(plan, observer);
}

}  // namespace velto
