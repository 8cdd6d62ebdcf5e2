#include "cli/CliObserver.h"

#include <algorithm>

namespace velto {

namespace {

constexpr qsizetype kWidth = 79;

QString ElidedInMiddle(const QString& text, qsizetype width) {
  if (text.size() <= width) return text;
  const qsizetype head = (width - 3) / 2;
  return text.left(head) + QStringLiteral("...") + text.right(width - 3 - head);
}

}  // namespace

CliObserver::CliObserver(StatusOutput& output, const std::atomic<bool>& interrupted)
    : output_(output), interrupted_(interrupted) {}

void CliObserver::Progress(const JobProgress& progress) { output_.Progress(ProgressLine(progress)); }

bool CliObserver::CancelRequested() const { return interrupted_.load(); }

QString ProgressLine(const JobProgress& progress) {
  const QString verb = progress.kind == JobProgress::Kind::Split  ? QStringLiteral("Splitting")
                       : progress.kind == JobProgress::Kind::Join ? QStringLiteral("Joining")
                                                                  : QStringLiteral("Checking");
  QString where = QStringLiteral(": disk %1").arg(progress.disk);
  if (progress.diskCount > 0) where += QStringLiteral(" of %1").arg(progress.diskCount);
  if (progress.bytesTotal > 0) {
    where += QStringLiteral(", %1%").arg(progress.bytesDone * 100 / progress.bytesTotal);
  }
  const qsizetype room = std::max<qsizetype>(kWidth - verb.size() - 1 - where.size(), 5);
  return verb + u' ' + ElidedInMiddle(progress.fileName, room) + where;
}

}  // namespace velto
