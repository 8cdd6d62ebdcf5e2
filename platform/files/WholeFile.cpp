/*
 * Reads from a handle's position to the end in 1 MiB slices, giving nothing on a failed read or
 * beyond the size limit.
 */
#include "platform/files/WholeFile.h"

namespace velto {

namespace {

constexpr DWORD kReadSlice = 1024 * 1024;

}  // namespace

std::optional<QByteArray> ReadWholeFile(HANDLE file, qsizetype most) {
  QByteArray text;
  for (;;) {
    const qsizetype had = text.size();
    // Checked before each read, so at most one slice past the limit is ever read.
    if (had > most) return std::nullopt;
    text.resize(had + kReadSlice);
    DWORD got = 0;
    if (!ReadFile(file, text.data() + had, kReadSlice, &got, nullptr)) return std::nullopt;
    text.resize(had + static_cast<qsizetype>(got));
    // A short read marks the end; a file of exactly whole MiB needs one more read that returns 0.
    if (got < kReadSlice) break;
  }
  if (text.size() > most) return std::nullopt;
  return text;
}

}  // namespace velto
