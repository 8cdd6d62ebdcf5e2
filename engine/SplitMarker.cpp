#include "engine/SplitMarker.h"

#include "engine/checksums/ChecksumListFile.h"
#include "engine/PathRoutines.h"
#include "engine/PieceFiles.h"
#include "platform/files/NamedFiles.h"

namespace velto {

QString SplitMarkerPath(const QString& placeholderPath) { return placeholderPath + QStringLiteral(".splitting"); }

bool SplitUnfinished(const QString& placeholderPath) { return EntryExists(SplitMarkerPath(placeholderPath)); }

QString UnfinishedSplitText(const QString& placeholderPath) {
  return QStringLiteral("The split of %1 did not finish, so its pieces are not a whole set. Nothing was joined. "
                        "Split the file again.")
      .arg(FileNameOf(placeholderPath));
}

bool SplitMarker::Raise(const QString& placeholderPath) {
  path_ = SplitMarkerPath(placeholderPath);
  bool created = false;
  handle_ = UniqueHandle(OpenPlaceholder(path_, created));
  if (!handle_.valid()) return false;
  inherited_ = !created;
  // The file and then its name: both must outlast a power cut before the
  // first old byte goes.
  return FlushFileBuffers(handle_.get()) && FlushFolderNames(path_);
}

bool SplitMarker::Lower() {
  // An open file cannot be deleted.
  handle_.Close();
  return DeleteNamedFile(path_) && FlushFolderNames(path_);
}

}  // namespace velto
