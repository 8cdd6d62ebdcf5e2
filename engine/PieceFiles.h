#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "platform/files/FileApi.h"

// File access shared by the split and the join.

// Data is copied through a buffer of at most this many bytes, whatever the
// piece size: a 1 GiB piece must not need 1 GiB of memory.
constexpr std::int32_t kCopyBufferBytes = 4 * 1024 * 1024;

// The one open mode of both: read and write, no sharing, open or create
// empty, never truncate.
HANDLE OpenPieceMode(const QString& path);

bool DeleteNamedFile(const QString& path);

// A copy buffer that grows on demand and reports, rather than throws, when
// memory runs out.
class CopyBuffer {
 public:
  // Makes room for at least `bytes` bytes; false when it cannot.
  bool Reserve(std::int64_t bytes);
  char* data() const { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
  std::int64_t size_ = 0;
};
