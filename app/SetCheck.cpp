/*
 * Verifies a split set and words the result as one message. If the set could not be checked, the
 * message is UncheckableText. If nothing failed, it counts the OK disks. Otherwise it joins the
 * failure sentence, each bad disk, the reasons and the rebuild assessment. CheckSet puts the
 * message in a report, as a warning unless every disk is good.
 */
#include "app/SetCheck.h"

#include <QCoreApplication>
#include <QStringList>


namespace velto {

namespace {

// The command line's lines are sentences in a box.
QString Sentence(QString line) {
  if (line.isEmpty()) return line;
  // Only the first character is raised: "disk 2 is missing" becomes "Disk 2 is missing.".
  line[0] = line[0].toUpper();
  return line.endsWith(u'.') ? line : line + u'.';
}

// "Disk 3: MISSING, Disk 7: DAMAGED."
QString BadDisksText(const VerifyResult& result) {
  QStringList bad;
  for (std::size_t k = 0; k < result.disks.size(); ++k) {
    if (result.disks[k] == DiskStatus::Ok) continue;
    // Disks are numbered from one, so index 2 reads as Disk 3.
    bad << QCoreApplication::translate("velto::SetCheck", "Disk %1: %2").arg(k + 1).arg(DiskStatusName(result.disks[k]));
  }
  return bad.isEmpty() ? QString() : bad.join(QStringLiteral(", ")) + u'.';
}

}  // namespace

QString SetCheckText(const QString& placeholder, const VerifyResult& result, const RecoveryAssessment& recovery) {
  if (const QString text = UncheckableText(placeholder, result); !text.isEmpty()) return Sentence(text);
  const QString notPassed = NotPassedText(result);
  // An empty NotPassedText is taken to mean every disk passed.
  if (notPassed.isEmpty()) {
    return result.disks.size() == 1
               ? QCoreApplication::translate("velto::SetCheck", "The 1 disk is OK.")
               : QCoreApplication::translate("velto::SetCheck", "All %1 disks are OK.").arg(result.disks.size());
  }
  QStringList parts = {Sentence(notPassed)};
  if (const QString bad = BadDisksText(result); !bad.isEmpty()) parts << bad;
  for (const QString& reason : result.reasons) {
    if (!reason.isEmpty()) parts << reason;
  }
  if (const QString rebuild = recovery.Text(); !rebuild.isEmpty()) parts << Sentence(rebuild);
  return parts.join(u' ');
}

SetCheckOutcome CheckSet(const QString& path, JobObserver& observer) {
  SetCheckOutcome outcome;
  const SetVerification verification = VerifySet(path, observer);
  if (!verification.refusal.isEmpty()) {
    // A refusal returns before any text is built, leaving only the warning in the report.
    outcome.report.Warn(verification.refusal);
    return outcome;
  }
  const VerifyResult& result = verification.result;
  outcome.placeholder = verification.placeholder;
  outcome.text = SetCheckText(verification.placeholder, result, verification.recovery);
  // A cancelled check is never offered for repair, whatever the assessment says.
  outcome.repairable = !result.cancelled && verification.recovery.Repairable();
  if (result.AllGood()) {
    outcome.report.Inform(outcome.text);
  } else {
    outcome.report.Warn(outcome.text);
  }
  return outcome;
}

}  // namespace velto
