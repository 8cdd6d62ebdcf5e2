#include "engine/split/StagingFolder.h"

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/split/SetFiles.h"
#include "platform/files/AnsiText.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// Ours are the set's names and the hidden names of files written whole.
void ClearStagedFiles(const QString& folder, const QString& placeholderName) {
  const std::optional<QStringList> entries = FolderEntries(folder);
  if (!entries) return;
  for (const QString& entry : *entries) {
    if (IsSetFileName(entry, placeholderName) || entry.startsWith(u'.')) DeleteNamedFile(folder + u'\\' + entry);
  }
}

}  // namespace

Failure StagingFolder::Claim(const QString& placeholderPath) {
  realPlaceholder_ = placeholderPath;
  path_ = StagingFolderPath(placeholderPath);
  placeholder_ = path_ + u'\\' + FileNameOf(placeholderPath);
  if (!CreateFolder(path_) && GetLastError() != ERROR_ALREADY_EXISTS) return FailureOf(path_, FailedJob::Split);
  held_ = UniqueHandle(OpenFolderHeld(ToAnsi(path_).constData()));
  if (!held_.valid()) return FailureOf(path_, FailedJob::Split);
  ClearStagedFiles(path_, FileNameOf(placeholderPath));
  return {};
}

void StagingFolder::Discard() {
  if (path_.isEmpty()) return;
  ClearStagingFolder(realPlaceholder_);
  held_.Close();
}

void ClearStagingFolder(const QString& placeholderPath) {
  const QString folder = StagingFolderPath(placeholderPath);
  ClearStagedFiles(folder, FileNameOf(placeholderPath));
  RemoveEmptyFolder(folder);
}

void ClearLeftStagingFolder(const QString& placeholderPath) {
  const QString folder = StagingFolderPath(placeholderPath);
  if (!FolderExists(folder)) return;
  const UniqueHandle held(OpenFolderHeld(ToAnsi(folder).constData()));
  if (held.valid()) ClearStagingFolder(placeholderPath);
}

}  // namespace velto
