#include "cli/RecoveryReport.h"

#include <QCoreApplication>
#include <vector>

#include "engine/recovery/JoinRebuild.h"

namespace velto {

namespace {

QString Tr(const char* text, std::size_t count) {
  return QCoreApplication::translate("velto::RecoveryReport", text).arg(count);
}

// "the recovery data can rebuild 2 disks", then ": enough for the 1 disk not
// OK" or ": too few for the 3 disks not OK"; each said whole for translators.
QString CanRebuild(std::size_t count) {
  return count == 1 ? Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", "the recovery data can rebuild %1 disk"), count)
                    : Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", "the recovery data can rebuild %1 disks"), count);
}
QString EnoughFor(std::size_t count) {
  return count == 1 ? Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", ": enough for the %1 disk not OK"), count)
                    : Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", ": enough for the %1 disks not OK"), count);
}
QString TooFewFor(std::size_t count) {
  return count == 1 ? Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", ": too few for the %1 disk not OK"), count)
                    : Tr(QT_TRANSLATE_NOOP("velto::RecoveryReport", ": too few for the %1 disks not OK"), count);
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
    errors.Message(QCoreApplication::translate("velto::RecoveryReport", "the recovery data cannot be used: ") +
                   rebuild.UnusableText());
    return;
  }
  QString line = CanRebuild(rebuild.RecoverySlices());
  switch (outcome) {
    case JoinRebuild::Outcome::NoRecoveryData: return;
    case JoinRebuild::Outcome::Rebuildable:
      if (!bad.empty()) line += EnoughFor(bad.size());
      break;
    case JoinRebuild::Outcome::TooMany:
      line += TooFewFor(bad.size());
      break;
  }
  errors.Message(line);
}

}  // namespace velto
