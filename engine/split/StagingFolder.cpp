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

// Ours are the set's names and the hidden names of files written whole; in
// a new folder's stand-in, the placeholder too.
void ClearStagedFiles(const QString& folder, const QString& placeholderName, bool newFolder) {
  const std::optional<QStringList> entries = FolderEntries(folder);
  if (!entries) return;
  for (const QString& entry : *entries) {
    if (IsSetFileName(entry, placeholderName) || entry.startsWith(u'.') || (newFolder && entry == placeholderName)) {
      DeleteNamedFile(folder + u'\\' + entry);
    }
  }
}

void ClearFolder(const QString& folder, const QString& placeholderName, bool newFolder) {
  ClearStagedFiles(folder, placeholderName, newFolder);
  RemoveEmptyFolder(folder);
}

// Cleared only when no split holds it: one that stopped left it. A link in
// its place is someone else's: what it points to is not ours to clear.
void ClearLeft(const QString& folder, const QString& placeholderName, bool newFolder) {
  if (!(newFolder ? RealFolderExists(folder) : FolderExists(folder))) return;
  const UniqueHandle held(OpenFolderHeld(ToAnsi(folder).constData()));
  if (held.valid()) ClearFolder(folder, placeholderName, newFolder);
}

}  // namespace

Failure StagingFolder::Claim(const QString& placeholderPath) {
  if (!Take(placeholderPath, StagingFolderPath(placeholderPath), false)) {
    return FailureOf(StagingFolderPath(placeholderPath), FailedJob::Split);
  }
  return {};
}

bool StagingFolder::ClaimNewFolder(const QString& placeholderPath) {
  return Take(placeholderPath, NewFolderStagingPath(placeholderPath), true);
}

bool StagingFolder::Take(const QString& placeholderPath, const QString& path, bool newFolder) {
  // One a stopped split left is taken over; beside the set's folder, a link
  // in its place is not.
  if (!CreateFolder(path) &&
      (GetLastError() != ERROR_ALREADY_EXISTS || (newFolder && !RealFolderExists(path)))) {
    return false;
  }
  held_ = UniqueHandle(OpenFolderHeld(ToAnsi(path).constData()));
  if (!held_.valid()) return false;
  realPlaceholder_ = placeholderPath;
  path_ = path;
  placeholder_ = path_ + u'\\' + FileNameOf(placeholderPath);
  newFolder_ = newFolder;
  ClearStagedFiles(path_, FileNameOf(placeholderPath), newFolder);
  return true;
}

void StagingFolder::Placed() {
  held_.Close();
  path_.clear();
}

bool StagingFolder::MoveIntoFolder() {
  // The swap puts the set's placeholder in place of none: the staged one goes.
  DeleteNamedFile(placeholder_);
  const QString path = StagingFolderPath(realPlaceholder_);
  if (!RenameFolderNew(ToAnsi(path_).constData(), ToAnsi(path).constData())) return false;
  path_ = path;
  placeholder_ = path_ + u'\\' + FileNameOf(realPlaceholder_);
  newFolder_ = false;
  return true;
}

void StagingFolder::Discard() {
  if (path_.isEmpty()) return;
  ClearFolder(path_, FileNameOf(realPlaceholder_), newFolder_);
  held_.Close();
}

void ClearStagingFolder(const QString& placeholderPath) {
  ClearFolder(StagingFolderPath(placeholderPath), FileNameOf(placeholderPath), false);
}

void ClearLeftStagingFolder(const QString& placeholderPath) {
  ClearLeft(StagingFolderPath(placeholderPath), FileNameOf(placeholderPath), false);
  ClearLeft(NewFolderStagingPath(placeholderPath), FileNameOf(placeholderPath), true);
}

}  // namespace velto
