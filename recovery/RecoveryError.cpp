/*
 * Makes the failures recovery steps return, from an errno, a user stop or a data refusal, and
 * fills a wording's blanks.
 */
#include "recovery/RecoveryError.h"

#include <cstring>

namespace velto {

RecoveryError RecoveryError::FromErrno(std::string path, int errorNumber) {
  RecoveryError error;
  error.path = std::move(path);
  error.systemError = errorNumber;
  // English here; the engine says it in the user's language from the errno.
  const char* words = ::strerrordesc_np(errorNumber);
  // strerrordesc_np gives null for an unknown number, hence the fallback.
  error.reason = words ? words : "Unknown error " + std::to_string(errorNumber);
  return error;
}

RecoveryError RecoveryError::Stopped() {
  RecoveryError error;
  // ECANCELED with no path is what stopped() tests for.
  error.systemError = ECANCELED;
  error.reason = "Stopped.";
  return error;
}

RecoveryError RecoveryError::Data(std::string path, const char* wording, std::vector<std::string> fills) {
  RecoveryError error;
  error.path = std::move(path);
  error.reason = FillBlanks(wording, fills);
  error.wording = wording;
  error.fills = std::move(fills);
  return error;
}

std::string FillBlanks(const char* wording, const std::vector<std::string>& fills) {
  std::string filled;
  for (const char* c = wording; *c != '\0'; ++c) {
    // Only one digit is read, so "%12" is blank 1 then "2"; "%2" with a single fill has no fill
    // and is copied unchanged.
    const bool blank = c[0] == '%' && c[1] >= '1' && c[1] <= '9';
    const auto which = blank ? static_cast<std::size_t>(c[1] - '1') : fills.size();
    if (which < fills.size()) {
      filled += fills[which];
      ++c;
    } else {
      filled += *c;
    }
  }
  return filled;
}

}  // namespace velto
