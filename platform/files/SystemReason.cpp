#include "platform/files/SystemReason.h"

#include <locale.h>

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/Translations.h"
#include "platform/files/PosixBridge.h"

namespace velto {

namespace {

// For a code set without an errno: the errno whose wording fits it, or 0.
int ErrnoForCode(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY: return ENOMEM;
    case ERROR_GEN_FAILURE: return EIO;
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_DISK_FULL: return ENOSPC;
    case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    default: return 0;
  }
}

// "de_DE.UTF-8", "de" -> "de".
std::string LanguageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("_.@")); }

// The message locale the C library takes from the environment (LC_ALL,
// LC_MESSAGES, LANG) when it speaks the program's language; else that
// language's usual locale (LANGUAGE=de under LANG=C: "de_DE.UTF-8").
std::string MessagesLocaleName(const QString& language) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    if (LanguageOf(value) == LanguageOf(language.toStdString())) return value;
    break;
  }
  return QLocale(language).name().toStdString() + ".UTF-8";
}

// The C library's messages in the program's language, with UTF-8 text
// whatever the user's character set. Null when the program speaks English or
// the C library lacks the locale: the reasons stay English.
locale_t MessagesLocale() {
  static const locale_t messages = []() -> locale_t {
    const QString language = ProgramTextsLanguage();
    if (language.isEmpty()) return {};
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{}) return {};
    const locale_t both = ::newlocale(LC_MESSAGES_MASK, MessagesLocaleName(language).c_str(), utf8);
    if (both == locale_t{}) ::freelocale(utf8);
    return both;
  }();
  return messages;
}

// The C library's words for a known errno, translated where it can; null for
// an errno it does not know. strerror_l's text for a known errno is static, so
// no buffer is shared between threads.
const char* WordsForErrno(int number) {
  const char* english = ::strerrordesc_np(number);
  if (english == nullptr) return english;
  const locale_t messages = MessagesLocale();
  return messages == locale_t{} ? english : ::strerror_l(number, messages);
}

QString UnknownError(long long number) {
  // Digits of our own: the C library's number conversion follows the locale.
  return QCoreApplication::translate("velto::SystemReason", "Unknown error %1").arg(QString::number(number));
}

}  // namespace

void RestoreSystemError(const SystemError& error) { FailWithSystemError(error); }

QString SystemReason(const SystemError& error) {
  if (error.own) return QCoreApplication::translate("velto::SystemReason", error.own);
  if (error.number != 0) {
    if (const char* words = WordsForErrno(error.number)) return QString::fromUtf8(words);
    return UnknownError(error.number);
  }
  if (error.code == ERROR_SUCCESS) return QString::fromUtf8(WordsForErrno(0));
  if (error.code == ERROR_SHARING_VIOLATION)
    return QCoreApplication::translate("velto::SystemReason", "File is in use by another program");
  if (const int number = ErrnoForCode(error.code)) return QString::fromUtf8(WordsForErrno(number));
  return UnknownError(error.code);
}

}  // namespace velto
