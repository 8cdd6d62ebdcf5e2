/*
 * Records the split source's state from its open handle when the split starts and compares it
 * after the pieces are written. Unchanged checks both the still-open handle and a fresh open by
 * path, so a file rewritten through the handle or replaced under the same name is caught.
 */
#include "engine/split/SourceWatch.h"

#include <QCoreApplication>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

namespace {

// Equal only when write time, volume serial, size and file index all match; access time, creation
// time and attributes are not compared.
bool Same(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.ftLastWriteTime.dwLowDateTime == b.ftLastWriteTime.dwLowDateTime &&
         a.ftLastWriteTime.dwHighDateTime == b.ftLastWriteTime.dwHighDateTime &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileSizeHigh == b.nFileSizeHigh &&
         a.nFileSizeLow == b.nFileSizeLow && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

bool SourceWatch::Begin(HANDLE source, std::int64_t plannedLength) {
  if (!GetFileInformationByHandle(source, &start_)) return false;
  // The size comes in two 32-bit halves: high 1 and low 5 give 4,294,967,301.
  const std::int64_t length = (static_cast<std::int64_t>(start_.nFileSizeHigh) << 32) | start_.nFileSizeLow;
  return length == plannedLength;
}

bool SourceWatch::Unchanged(HANDLE source, const QString& path) const {
  BY_HANDLE_FILE_INFORMATION now{};
  if (!GetFileInformationByHandle(source, &now) || !Same(now, start_)) return false;
  const UniqueHandle named(OpenSourceForReading(path));
  return named.valid() && GetFileInformationByHandle(named.get(), &now) && Same(now, start_);
}

QString SourceChangedText(const QString& sourcePath) {
  return QCoreApplication::translate("velto::SourceWatch", "%1 changed while it was being split. Nothing was kept.")
      .arg(FileNameOf(sourcePath));
}

}  // namespace velto
