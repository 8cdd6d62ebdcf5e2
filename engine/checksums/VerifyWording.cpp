#include "engine/checksums/VerifyWording.h"

#include <QCoreApplication>

#include "engine/base/PathRoutines.h"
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

QString UncheckableText(const QString& placeholder, const VerifyResult& result) {
  const QString listName = FileNameOf(ChecksumListPath(placeholder));
  switch (result.list) {
    case LoadedChecksumList::State::Absent:
      return QCoreApplication::translate("velto::VerifyReport", "cannot check: there is no checksum list %1")
          .arg(listName);
    case LoadedChecksumList::State::Malformed:
      return QCoreApplication::translate("velto::VerifyReport", "cannot check: the checksum list %1 cannot be read")
          .arg(listName);
    case LoadedChecksumList::State::Present: break;
  }
  return {};
}

QString NotPassedText(const VerifyResult& result) {
  if (result.disks.empty()) return QCoreApplication::translate("velto::VerifyReport", "no disks to check");
  if (result.cancelled) return QCoreApplication::translate("velto::VerifyReport", "The check was cancelled.");
  int bad = 0;
  for (const DiskStatus status : result.disks) {
    if (status != DiskStatus::Ok) ++bad;
  }
  if (bad > 0) return NotOkText(bad, static_cast<int>(result.disks.size()));
  // Every disk OK, yet the whole was not found to match (a list edited by
  // hand, say).
  if (result.whole != VerifyResult::Whole::Matches) {
    return QCoreApplication::translate("velto::VerifyReport", "the disks together differ from the file that was split");
  }
  return {};
}

}  // namespace velto
