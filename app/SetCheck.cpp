#include "app/SetCheck.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/SetToCheck.h"
#include "engine/checksums/VerifyWording.h"
#include "platform/dialogs/MsgBox.h"

namespace velto {

namespace {

// The command line's lines are sentences in a box.
QString Sentence(QString line) {
  if (line.isEmpty()) return line;
  line[0] = line[0].toUpper();
  return line.endsWith(u'.') ? line : line + u'.';
}

// "Disk 3: MISSING, Disk 7: DAMAGED."
QString BadDisksText(const VerifyResult& result) {
  QStringList bad;
  for (std::size_t k = 0; k < result.disks.size(); ++k) {
    if (result.disks[k] == DiskStatus::Ok) continue;
    bad << QCoreApplication::translate("velto::SetCheck", "Disk %1: %2").arg(k + 1).arg(DiskStatusName(result.disks[k]));
  }
  return bad.isEmpty() ? QString() : bad.join(QStringLiteral(", ")) + u'.';
}

}  // namespace

QString SetCheckText(const QString& placeholder, const VerifyResult& result, const RecoveryAssessment& recovery) {
  if (const QString text = UncheckableText(placeholder, result); !text.isEmpty()) return Sentence(text);
  const QString notPassed = NotPassedText(result);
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
  const SetToCheck set = ResolveSetToCheck(path);
  if (!set.refusal.isEmpty()) {
    MsgBox(set.refusal, vbExclamation);
    return outcome;
  }
  outcome.placeholder = set.placeholder;
  const VerifyResult result = VerifyPieces(set.placeholder, &observer);
  const RecoveryAssessment recovery =
      AssessRecovery(set.placeholder, result, [&observer] { return observer.CancelRequested(); });
  outcome.text = SetCheckText(set.placeholder, result, recovery);
  outcome.repairable = !result.cancelled && recovery.Repairable();
  MsgBox(outcome.text, result.AllGood() ? vbInformation : vbExclamation);
  return outcome;
}

}  // namespace velto
