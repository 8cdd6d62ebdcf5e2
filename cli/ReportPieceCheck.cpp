/*
 * Writes verify's per-disk lines to standard output, then each unreadable disk's reason, and turns
 * the check into an exit status. Only the first failure that applies gets a summary line on
 * standard error, in this order: no disks, cancelled, disks not OK, whole file differs.
 */
#include "cli/PieceCheck.h"

#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"

namespace velto {

namespace {

QString StateText(DiskState state) {
  switch (state) {
    case DiskState::Ok: return QStringLiteral("OK");
    case DiskState::Missing: return QStringLiteral("MISSING");
    case DiskState::WrongSize: return QStringLiteral("WRONG SIZE");
    case DiskState::Damaged: return QStringLiteral("DAMAGED");
    case DiskState::Unreadable: return QStringLiteral("UNREADABLE");
    case DiskState::Unchecked: return QStringLiteral("UNCHECKED");
  }
  // Reached only for a value outside the listed states.
  return QStringLiteral("UNKNOWN");
}

}  // namespace

int ReportPieceCheck(const QString& placeholder, const PieceCheck& check, StatusOutput& errors,
                     const StatusOutput::Sink& out) {
  // With no check made, nothing goes to standard output.
  if (!check.checked) {
    errors.Message(check.problem);
    return 1;
  }
  // The piece's own name, as "ls" shows it in the folder.
  const QString name = NameAfterBackslash(QString(placeholder).replace(u'/', u'\\'));
  int bad = 0;
  for (const DiskCheck& disk : check.disks) {
    out((PiecePath(name, disk.disk) + QStringLiteral(": ") + StateText(disk.state) + u'\n').toLocal8Bit());
    if (disk.state != DiskState::Ok) ++bad;
  }
  // As sha256sum does: the system's reason on standard error.
  for (const DiskCheck& disk : check.disks) {
    if (!disk.reason.isEmpty()) errors.Message(disk.reason);
  }
  // Tested after the loops, which print nothing for an empty list.
  if (check.disks.empty()) {
    errors.Message(QStringLiteral("no disks to check"));
    return 1;
  }
  // Comes before the count because Unchecked disks also count as not OK; a cancelled check is
  // reported as cancelled rather than as bad disks.
  if (check.cancelled) {
    errors.Message(QStringLiteral("The check was cancelled."));
    return 1;
  }
  if (bad > 0) {
    // For example "2 of 5 disks are not OK".
    errors.Message(QStringLiteral("%1 of %2 disks are not OK").arg(bad).arg(check.disks.size()));
    return 1;
  }
  // Reached only when every disk is OK.
  if (check.wholeDiffers) {
    errors.Message(QStringLiteral("the disks together differ from the file that was split"));
    return 1;
  }
  return 0;
}

}  // namespace velto
