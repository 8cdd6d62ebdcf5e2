/*
 * Turns a check's result into a RecoveryAssessment and its sentence. AssessRecovery marks the
 * check's bad disks on a JoinRebuild of the placeholder, takes the number of disks the data can
 * rebuild, and maps the rebuild's outcome onto the assessment's state. Text builds the user's
 * sentence from that state and the two counts, using whole translatable phrases.
 */
#include "engine/recovery/RecoveryAssessment.h"

#include <QCoreApplication>
#include <vector>

#include "engine/recovery/JoinRebuild.h"

namespace velto {

namespace {

QString Tr(const char* text, std::size_t count) {
  // QT_TRANSLATE_NOOP only marks each phrase for extraction; the lookup happens here, and %1 is
  // then filled with the count.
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

QString RecoveryAssessment::Text() const {
  switch (state) {
    case State::NoRecoveryData: return {};
    case State::Unusable:
      return QCoreApplication::translate("velto::RecoveryReport", "the recovery data cannot be used: ") + unusable;
    // With no bad disk only the first half is said: slices 2, bad 0 gives "the recovery data can
    // rebuild 2 disks"; slices 2, bad 1 adds ": enough for the 1 disk not OK".
    case State::Rebuildable: return bad > 0 ? CanRebuild(slices) + EnoughFor(bad) : CanRebuild(slices);
    case State::TooMany: return CanRebuild(slices) + TooFewFor(bad);
  }
  return {};
}

RecoveryAssessment AssessRecovery(const QString& placeholder, const VerifyResult& result,
                                  std::function<bool()> giveUp) {
  RecoveryAssessment assessment;
  // Without a read list, without disks, or after a cancelled check, the default NoRecoveryData is
  // returned and no recovery data is read.
  if (result.list != LoadedChecksumList::State::Present || result.disks.empty() || result.cancelled) {
    return assessment;
  }
  const std::vector<JoinRebuild::Marked> bad = BadDisksOf(result.disks);
  JoinRebuild rebuild(placeholder, static_cast<int>(result.disks.size()));
  rebuild.SetGiveUp(giveUp);
  const JoinRebuild::Outcome outcome = rebuild.MarkBad(bad);
  assessment.bad = bad.size();
  assessment.slices = rebuild.RecoverySlices();
  switch (outcome) {
    case JoinRebuild::Outcome::NoRecoveryData:
      // When giveUp says stop at this point the state stays NoRecoveryData, so a stopped read is
      // not reported as unusable data.
      if (!giveUp() && !rebuild.UnusableText().isEmpty()) {
        assessment.state = RecoveryAssessment::State::Unusable;
        assessment.unusable = rebuild.UnusableText();
      }
      break;
    case JoinRebuild::Outcome::Rebuildable: assessment.state = RecoveryAssessment::State::Rebuildable; break;
    case JoinRebuild::Outcome::TooMany: assessment.state = RecoveryAssessment::State::TooMany; break;
  }
  return assessment;
}

}  // namespace velto
