#pragma once

#include <QString>

#include "engine/base/FailureText.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// The hidden folder beside the pieces where a split writes its new set, held
// while the split runs so that a second split of the same file cannot take
// it over. Whatever a stopped split left there is cleared by the next job;
// the earlier set beside it is never touched.
class StagingFolder {
 public:
  // Makes the folder (or takes over one a stopped split left, clearing it)
  // and holds it. The failure when it cannot, or while another split holds it.
  Failure Claim(const QString& placeholderPath);
  // The staged placeholder's path: the new set's files are named after it.
  QString Placeholder() const { return placeholder_; }
  QString Path() const { return path_; }
  // Deletes what was staged and the folder.
  void Discard();

 private:
  QString realPlaceholder_;
  QString path_;
  QString placeholder_;
  UniqueHandle held_;
};

// Deletes the files a split stages (its set's and its temporaries) and the
// folder, when it is left empty.
void ClearStagingFolder(const QString& placeholderPath);
// The same, only when no split holds the folder: one that stopped left it.
void ClearLeftStagingFolder(const QString& placeholderPath);

}  // namespace velto
