#pragma once

#include <QCoreApplication>  // the engine's texts go through translate()
#include <QString>

#include "platform/files/SystemReason.h"

namespace velto {

// What went wrong, said under a failure's own text: the file concerned, the
// system's reason and, where the user can do something, what. A box shows it
// as a second paragraph; the command line as a second line.
//
//   Split Files Failed  or
//    You did not choose a file
//
//   report.doc Disk 3: No space left on device. Free some space and split again.

enum class FailedJob { Split, Join, Verify };

struct Failure {
  QString file;    // "report.doc Disk 3", "report Splitted Files"; empty for a sentence of ours
  QString reason;  // "No space left on device", or the sentence
  QString advice;  // "Free some space and split again.", or empty
  bool isFolder = false;  // the file is a folder where a file was wanted

  bool empty() const { return reason.isEmpty(); }
};

// The failure of the call on `path` that has just failed: takes the thread's
// last error now, so call it before anything else touches a file. The empty
// failure for an empty path (no file was chosen: the old text says so).
Failure FailureOf(const QString& path, FailedJob job);
Failure FailureOf(const QString& path, const SystemError& error, FailedJob job);

// A sentence of ours that needs no file: "The piece size must be at least 1 byte."
Failure FailureSaying(const QString& sentence);

// A copy buffer that could not be had.
Failure OutOfMemory();

// "report.doc Disk 3: No space left on device. Free some space and split
// again.", "report.doc is a folder, not a file."
QString FailureParagraph(const Failure& failure);

// `text` + a blank line + the paragraph; `text` alone for an empty failure.
QString WithFailure(const QString& text, const Failure& failure);

// "C:\Data\report.doc Disk 3" and "/data/report.doc Disk 3" -> "report.doc Disk 3".
QString DisplayName(const QString& path);

}  // namespace velto
