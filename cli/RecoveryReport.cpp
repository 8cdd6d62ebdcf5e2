#include "cli/RecoveryReport.h"

#include <vector>

#include "engine/recovery/JoinRebuild.h"

namespace velto {

namespace {

QString Disks(std::size_t count) {
  return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? QStringLiteral("disk") : QStringLiteral("disks"));
}

}  // namespace

void ReportRecovery(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                    const std::atomic<bool>& stop) {
  if (result.list != LoadedChecksumList::State::Present || result.disks.empty() || result.cancelled) return;
  const std::vector<JoinRebuild::Marked> bad = BadDisksOf(result.disks);
  JoinRebuild rebuild(placeholder, static_cast<int>(result.disks.size()));
  rebuild.SetGiveUp([&stop] { return stop.load(); });
  const JoinRebuild::Outcome outcome = rebuild.MarkBad(bad);
  if (outcome == JoinRebuild::Outcome::NoRecoveryData && !stop.load() && !rebuild.UnusableText().isEmpty()) {
    errors.Message(QStringLiteral("the recovery data cannot be used: ") + rebuild.UnusableText());
    return;
  }
  QString line = QStringLiteral("the recovery data can rebuild ") + Disks(rebuild.RecoverySlices());
  switch (outcome) {
    case JoinRebuild::Outcome::NoRecoveryData: return;
    case JoinRebuild::Outcome::Rebuildable:
      if (!bad.empty()) line += QStringLiteral(": enough for the ") + Disks(bad.size()) + QStringLiteral(" not OK");
      break;
    case JoinRebuild::Outcome::TooMany:
      line += QStringLiteral(": too few for the ") + Disks(bad.size()) + QStringLiteral(" not OK");
      break;
  }
  errors.Message(line);
}

}  // namespace velto
