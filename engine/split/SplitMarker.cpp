/*
 * Names and tests the marker file beside a placeholder, and words the message shown when one is
 * found.
 */
#include "engine/split/SplitMarker.h"

#include <QCoreApplication>

#include "engine/base/PathRoutines.h"
#include "platform/files/NamedFiles.h"

namespace velto {

// The path is the placeholder's path with ".splitting" appended, so "C:\a\report.doc" gives
// "C:\a\report.doc.splitting".
QString SplitMarkerPath(const QString& placeholderPath) { return placeholderPath + QStringLiteral(".splitting"); }

// Only the marker's presence counts; its content is never read.
bool SplitUnfinished(const QString& placeholderPath) { return EntryExists(SplitMarkerPath(placeholderPath)); }

QString UnfinishedSplitText(const QString& placeholderPath) {
  return QCoreApplication::translate("velto::SplitMarker",
                                     "The split of %1 did not finish, so its pieces are not a whole set. Nothing was "
                                     "joined. Split the file again.")
      .arg(FileNameOf(placeholderPath));
}

}  // namespace velto
