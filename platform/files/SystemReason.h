#pragma once

#include <QString>

#include "platform/files/FileApi.h"

namespace velto {

// Why the last file call on this thread failed, in more detail than the
// Windows code GetLastError gives: EROFS, EIO, EDQUOT and ENOSPC all map to
// codes that no longer tell them apart, and the user needs to know which.
struct SystemError {
  DWORD code = ERROR_SUCCESS;  // what GetLastError gives
  int number = 0;              // the errno the system gave, or 0
  // Where a rule of the stand-ins refused rather than the system ("File is
  // read-only" for root): the words for it, static English text marked with
  // QT_TRANSLATE_NOOP in the context "velto::SystemReason".
  const char* own = nullptr;
};

// Read it right after the call that failed: any later file call, even a
// successful close, may overwrite it.
SystemError LastSystemError();

// Puts back an error read earlier, after clean-up calls that may have
// overwritten it, so the caller reads why the job failed, not why it tidied.
void RestoreSystemError(const SystemError& error);

// The cause in the system's own words, as coreutils print it: "No space left
// on device", "Read-only file system", "Input/output error". In the user's
// language (the C library's "Auf dem Gerät ist kein Speicherplatz mehr
// verfügbar") when the program's own texts are translated and the C library
// has the locale; English otherwise, so that a message keeps one language.

QString SystemReason(const SystemError& error);

}  // namespace velto
