#pragma once

#include <QString>

#include "engine/base/FailureText.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// The hidden folder where a split writes its new set, held while the split
// runs so that a second split of the same file cannot take it over: beside
// the pieces, whence the set is swapped in; or, where the set's folder is
// not there yet, beside where that folder goes, to be renamed into its
// place whole. Whatever a stopped split left there is cleared by the next
// job; the earlier set is never touched.
class StagingFolder {
 public:
  // Makes the folder (or takes over one a stopped split left, clearing it)
  // and holds it. The failure when it cannot, or while another split holds it.
  Failure Claim(const QString& placeholderPath);
  // The same for a set whose folder is not there yet: the new folder's
  // stand-in. On failure the last error says why.
  bool ClaimNewFolder(const QString& placeholderPath);
  // Whether it stands in for the set's new folder.
  bool newFolder() const { return newFolder_; }
  // The staged placeholder's path: the new set's files are named after it.
  QString Placeholder() const { return placeholder_; }
  QString Path() const { return path_; }
  // The new folder took its place whole: nothing is left to discard.
  void Placed();
  // The set's folder appeared meanwhile: the new folder's stand-in becomes
  // the staging folder in it, whence the set is swapped in. On failure the
  // last error says why.
  bool MoveIntoFolder();
  // Deletes what was staged and the folder.
  void Discard();

 private:
  // Makes or takes over `path`, holds it and clears it; on failure the last
  // error says why.
  bool Take(const QString& placeholderPath, const QString& path, bool newFolder);

  QString realPlaceholder_;
  QString path_;
  QString placeholder_;
  bool newFolder_ = false;
  UniqueHandle held_;
};

// Deletes the files a split stages (its set's and its temporaries) and the
// folder, when it is left empty.
void ClearStagingFolder(const QString& placeholderPath);
// The same, only when no split holds the folder: one that stopped left it.
// A new folder's stand-in left beside the set's folder goes too.
void ClearLeftStagingFolder(const QString& placeholderPath);

}  // namespace velto
