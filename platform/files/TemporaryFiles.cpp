/*
 * Creates a new, exclusively held temporary file under the first free name among stem, stem2 …
 * stem100, after deleting any of those names that nobody holds open.
 */
#include "platform/files/TemporaryFiles.h"

#include "platform/files/AnsiText.h"

namespace velto {

namespace {

constexpr int kMostAttempts = 100;

QString NameOf(const QString& stem, int attempt) {
  // Attempt 1 is the stem itself; attempt 3 gives "stem3".
  return stem + (attempt > 1 ? QString::number(attempt) : QString());
}

// The files a stopped job left: DeleteFileA fails for one held open without
// sharing, as a running job's are.
void RemoveUnheldTemporaryFiles(const QString& stem) {
  // Failures are ignored: a file held open by a running job cannot be deleted and keeps its name.
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) DeleteFileA(ToAnsi(NameOf(stem, attempt)).constData());
}

}  // namespace

TemporaryFile CreateTemporaryFile(const QString& stem) {
  RemoveUnheldTemporaryFiles(stem);
  TemporaryFile made;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const QString path = NameOf(stem, attempt);
    // CREATE_NEW fails with ERROR_ALREADY_EXISTS on a taken name, share mode 0 holds the file
    // exclusively, and FILE_FLAG_OPEN_REPARSE_POINT opens a link as itself rather than its target.
    made.handle = UniqueHandle(CreateFileA(ToAnsi(path).constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                           nullptr));
    if (made.handle.valid()) {
      made.path = path;
      return made;
    }
    // Any other failure ends the search with GetLastError intact; after 100 taken names the result
    // is empty with ERROR_ALREADY_EXISTS.
    if (GetLastError() != ERROR_ALREADY_EXISTS) return made;
  }
  return made;
}

}  // namespace velto
