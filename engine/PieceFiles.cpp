/*
 * Opens and deletes pieces through the ANSI file calls, and keeps a copy buffer that only ever
 * grows.
 */
#include "engine/PieceFiles.h"

#include <new>

#include "platform/files/AnsiText.h"

HANDLE OpenPieceMode(const QString& path) {
  return CreateFileA(ToAnsi(path).constData(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool DeleteNamedFile(const QString& path) { return DeleteFileA(ToAnsi(path).constData()) != 0; }

bool CopyBuffer::Reserve(std::int64_t bytes) {
  if (bytes <= size_) return true;
  // The old block is freed before the larger one is asked for, so only one block is held at a
  // time; on failure the buffer is left empty with size 0.
  bytes_.reset();
  size_ = 0;
  std::unique_ptr<char[]> grown(new (std::nothrow) char[static_cast<std::size_t>(bytes)]);
  if (!grown) return false;
  bytes_ = std::move(grown);
  size_ = bytes;
  return true;
}
