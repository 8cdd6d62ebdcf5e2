#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velto {

// The files a split of one placeholder owns in its folder, by name:
//   report.doc Disk 1 ... Disk N      the pieces
//   report.doc.sha256                 the checksum list
//   report.doc.par2, .vol0+1.par2 ... the recovery data
//   report.doc.splitting              left by a split that stopped part way
// A new set is written in a hidden staging folder beside them and swapped in
// by the journal, so that at every moment one whole set is there:
//   .report.doc.staged\               the new set while it is written
//   .report.doc.swap                  the swap under way
// Where the set's folder is not there yet, the new folder itself is written
// under a hidden name beside where it goes, and renamed whole once the set
// in it is whole (no swap, no journal):
//   ..\.report Splitted Files.staged\ the new folder while it is written
// Paths in the Windows form.

bool IsSetFileName(const QString& name, const QString& placeholderName);

QString StagingFolderPath(const QString& placeholderPath);
QString NewFolderStagingPath(const QString& placeholderPath);
QString SwapJournalPath(const QString& placeholderPath);

// The set's files in `folder`, in no set order; an empty list when the folder
// is not there, nothing when it cannot be read (the last error says why).
std::optional<QStringList> SetFilesIn(const QString& folder, const QString& placeholderName);

}  // namespace velto
