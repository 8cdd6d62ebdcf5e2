#pragma once

#include <QString>
#include <cstdint>

#include "platform/files/FileApi.h"

namespace velto {

// Tells whether the split's source stayed the same file, of the same length
// and last written at the same moment, from the open to the last piece: on
// the open handle, and by name (a file put in its place meanwhile).
class SourceWatch {
 public:
  // Notes the open source; false when its state cannot be had or its length
  // is not the one the split was planned on.
  bool Begin(HANDLE source, std::int64_t plannedLength);
  // True when the open source and the file now under its name are both as
  // they were at Begin.
  bool Unchanged(HANDLE source, const QString& path) const;

 private:
  BY_HANDLE_FILE_INFORMATION start_{};
};

// What the split says when the source changed under it.
QString SourceChangedText(const QString& sourcePath);

}  // namespace velto
