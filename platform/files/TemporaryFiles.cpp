#include "platform/files/TemporaryFiles.h"

#include "platform/files/AnsiText.h"

namespace velto {

namespace {

constexpr int kMostAttempts = 100;

}  // namespace

TemporaryFile CreateTemporaryFile(const QString& stem) {
  TemporaryFile made;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const QString path = stem + (attempt > 1 ? QString::number(attempt) : QString());
    made.handle = UniqueHandle(CreateFileA(ToAnsi(path).constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                           CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                           nullptr));
    if (made.handle.valid()) {
      made.path = path;
      return made;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) return made;
  }
  return made;
}

}  // namespace velto
