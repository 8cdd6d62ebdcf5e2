#pragma once

#include <cerrno>
#include <string>
#include <vector>

// Marks the English wording of a refusal for translation. lupdate reads it as
// QT_TRANSLATE_NOOP (the build says so with -tr-function-alias), so the texts
// reach the translators while this library stays free of Qt; the engine
// translates them where the error crosses into it (RecoveryFailure).
#define VELTO_RECOVERY_TEXT(context, text) text

namespace velto {

// Why a recovery step failed: the file it concerns and the reason, taken
// where the failing call was made. An empty reason means success.
struct RecoveryError {
  std::string path;
  int systemError = 0;  // errno of the failing call; 0 when the data is at fault
  std::string reason;   // in English, its blanks filled
  // A refusal of the data's: its wording as marked with VELTO_RECOVERY_TEXT
  // ("The recovery set's description of %1 is not sound."), and what fills
  // %1, %2... in turn; null for a system error, which its errno says.
  const char* wording = nullptr;
  std::vector<std::string> fills;
  // The bytes rebuilt are not those the set's checksums describe: the
  // recovery data, or a piece taken as sound, is not what it claims.
  bool rebuiltWrong = false;

  bool failed() const { return !reason.empty(); }
  // "PATH: REASON", or REASON alone when no file is concerned.
  std::string Describe() const { return path.empty() ? reason : path + ": " + reason; }

  // Work that its caller stopped (through its progress report).
  bool stopped() const { return path.empty() && systemError == ECANCELED; }

  static RecoveryError FromErrno(std::string path, int errorNumber);
  static RecoveryError Stopped();
  // `wording` is static text marked with VELTO_RECOVERY_TEXT.
  static RecoveryError Data(std::string path, const char* wording, std::vector<std::string> fills = {});
};

// "%1 of %2" with "3" and "9": "3 of 9". A blank with no fill stays as it is.
std::string FillBlanks(const char* wording, const std::vector<std::string>& fills);

}  // namespace velto
