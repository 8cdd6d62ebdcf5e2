#include "cli/VerifyReport.h"

#include <QCoreApplication>

#include "cli/ShaSumName.h"
#include "engine/PieceLayout.h"
#include "engine/SplitModule.h"
#include "engine/checksums/ChecksumListFile.h"

namespace velto {

QString NotOkText(int bad, int disks) {
  // "1 of 1 disk is not OK", "1 of 10 disks is not OK", "2 of 10 disks are not OK".
  // Said whole, so that a language can agree its words with both numbers.
  if (bad == 1) {
    return disks == 1 ? QCoreApplication::translate("velto::VerifyReport", "1 of 1 disk is not OK")
                      : QCoreApplication::translate("velto::VerifyReport", "1 of %1 disks is not OK").arg(disks);
  }
  return QCoreApplication::translate("velto::VerifyReport", "%1 of %2 disks are not OK").arg(bad).arg(disks);
}

int ReportVerify(const QString& placeholder, const VerifyResult& result, StatusOutput& errors,
                 const StatusOutput::Sink& out) {
  const QString listName = FileNameOf(ChecksumListPath(placeholder));
  switch (result.list) {
    case LoadedChecksumList::State::Absent:
      errors.Message(QCoreApplication::translate("velto::VerifyReport", "cannot check: there is no checksum list %1")
                         .arg(listName));
      return 1;
    case LoadedChecksumList::State::Malformed:
      errors.Message(
          QCoreApplication::translate("velto::VerifyReport", "cannot check: the checksum list %1 cannot be read")
              .arg(listName));
      return 1;
    case LoadedChecksumList::State::Present: break;
  }
  // The piece's own name, as sha256sum shows it in the folder.
  const QString name = FileNameOf(placeholder);
  int bad = 0;
  for (std::size_t k = 0; k < result.disks.size(); ++k) {
    const DiskStatus status = result.disks[k];
    out(LineStartingWithName(PiecePath(name, static_cast<int>(k + 1)),
                             ": " + DiskStatusName(status).toLatin1() + '\n'));
    if (status != DiskStatus::Ok) ++bad;
  }
  // As sha256sum does: why a disk could not be read, on standard error.
  for (const QString& reason : result.reasons) {
    if (!reason.isEmpty()) errors.Message(reason);
  }
  if (result.disks.empty()) {
    errors.Message(QCoreApplication::translate("velto::VerifyReport", "no disks to check"));
    return 1;
  }
  if (result.cancelled) {
    errors.Message(QCoreApplication::translate("velto::VerifyReport", "The check was cancelled."));
    return 1;
  }
  if (bad > 0) {
    errors.Message(NotOkText(bad, static_cast<int>(result.disks.size())));
    return 1;
  }
  // Every disk OK, yet the whole was not found to match (a list edited by
  // hand, say).
  if (result.whole != VerifyResult::Whole::Matches) {
    errors.Message(
        QCoreApplication::translate("velto::VerifyReport", "the disks together differ from the file that was split"));
    return 1;
  }
  return 0;
}

}  // namespace velto
