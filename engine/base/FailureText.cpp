/*
 * Turns a system error on a file into a Failure (display name, reason, advice) and into the text
 * shown in boxes. TroubleOf sorts the error into a kind, from errno first and then the Windows
 * code; AdviceFor picks the advice for that kind and the job. FailureParagraph and WithFailure lay
 * a Failure out below a message.
 */
#include "engine/base/FailureText.h"

#include <cerrno>

#include "engine/base/PathRoutines.h"

namespace velto {

namespace {

// The kind of trouble, from the system's errno where it gave one, else from
// the Windows code.
enum class Trouble { Full, TooLarge, ReadOnlyDisk, NameTooLong, InUse, OutOfResources, Other };

// An error carrying its own text is never sorted. errno 0 falls through to the Windows code, and
// any other unlisted errno is Other: errno 0 with ERROR_DISK_FULL gives Full, while EROFS gives
// ReadOnlyDisk whatever the code.
Trouble TroubleOf(const SystemError& error) {
  if (error.own) return Trouble::Other;
  switch (error.number) {
    case ENOSPC:
    case EDQUOT: return Trouble::Full;
    case EFBIG: return Trouble::TooLarge;
    case EROFS: return Trouble::ReadOnlyDisk;
    case ENAMETOOLONG: return Trouble::NameTooLong;
    case EMFILE:
    case ENFILE:
    case ENOMEM: return Trouble::OutOfResources;
    case 0: break;
    default: return Trouble::Other;
  }
  switch (error.code) {
    case ERROR_DISK_FULL: return Trouble::Full;
    case ERROR_FILENAME_EXCED_RANGE: return Trouble::NameTooLong;
    case ERROR_SHARING_VIOLATION: return Trouble::InUse;
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_NOT_ENOUGH_MEMORY: return Trouble::OutOfResources;
    default: return Trouble::Other;
  }
}

// Verify gets no advice for a full or read-only disk, TooLarge and NameTooLong advise only a
// split, and InUse and OutOfResources advise every job.
QString AdviceFor(Trouble trouble, FailedJob job) {
  const bool split = job == FailedJob::Split;
  switch (trouble) {
    case Trouble::Full:
      if (job == FailedJob::Verify) return {};
      return split ? QCoreApplication::translate("velto::FailureText", "Free some space and split again.")
                   : QCoreApplication::translate("velto::FailureText", "Free some space and join again.");
    case Trouble::TooLarge:
      return split ? QCoreApplication::translate("velto::FailureText", "Choose a smaller piece size.") : QString();
    case Trouble::ReadOnlyDisk:
      if (job == FailedJob::Verify) return {};
      return split ? QCoreApplication::translate("velto::FailureText",
                                                 "Copy the file to a disk you can write to and split it there.")
                   : QCoreApplication::translate("velto::FailureText",
                                                 "Copy the pieces to a disk you can write to and join them there.");
    case Trouble::NameTooLong:
      return split ? QCoreApplication::translate("velto::FailureText", "Give the file a shorter name and split again.")
                   : QString();
    case Trouble::InUse:
      return QCoreApplication::translate("velto::FailureText", "Close the program that uses it and try again.");
    case Trouble::OutOfResources:
      return QCoreApplication::translate("velto::FailureText", "Close some programs and try again.");
    case Trouble::Other: return {};
  }
  return {};
}

}  // namespace

QString DisplayName(const QString& path) {
  QString name = path;
  // A folder given as "copied/" is "copied".
  while (name.size() > 1 && (name.endsWith(u'\\') || name.endsWith(u'/'))) name.chop(1);
  return FileNameOf(name);
}

Failure FailureOf(const QString& path, FailedJob job) { return FailureOf(path, LastSystemError(), job); }

Failure FailureOf(const QString& path, const SystemError& error, FailedJob job) {
  Failure failure;
  failure.file = DisplayName(path);
  // Without a name to show there is nothing to attach, so a default Failure with no reason or
  // advice comes back.
  if (failure.file.isEmpty()) return {};
  // Only a system EISDIR, never an error with its own text, marks a folder; the paragraph then
  // says so in place of the reason.
  failure.isFolder = error.own == nullptr && error.number == EISDIR;
  failure.reason = SystemReason(error);
  failure.advice = AdviceFor(TroubleOf(error), job);
  return failure;
}

Failure FailureSaying(const QString& sentence) {
  // No file is set, so FailureParagraph shows this sentence alone.
  Failure failure;
  failure.reason = sentence;
  return failure;
}

Failure OutOfMemory() {
  return FailureSaying(QCoreApplication::translate(
      "velto::FailureText", "There is not enough memory for the copy. Close some programs and try again."));
}

QString FailureParagraph(const Failure& failure) {
  if (failure.empty()) return {};
  // Without a file the reason is the whole paragraph, and any advice is dropped.
  if (failure.file.isEmpty()) return failure.reason;
  QString paragraph =
      failure.isFolder
          ? QCoreApplication::translate("velto::FailureText", "%1 is a folder, not a file.").arg(failure.file)
          // "report.doc: No space left on device."; French writes "report.doc : …".
          : QCoreApplication::translate("velto::FailureText", "%1: %2.").arg(failure.file, failure.reason);
  if (!failure.advice.isEmpty()) paragraph += u' ' + failure.advice;
  return paragraph;
}

QString WithFailure(const QString& text, const Failure& failure) {
  if (failure.empty()) return text;
  // A blank line separates the message from the failure paragraph.
  return text + QStringLiteral("\r\n\r\n") + FailureParagraph(failure);
}

}  // namespace velto
