#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/files/FileApi.h"
#include "platform/files/UniqueHandle.h"

namespace velto {

// The one way a file is written whole or not at all: created new under a
// temporary name in its final folder (one a killed write left there is
// cleared first, unless a running write holds it), written through
// handle(), then placed: flushed, closed, given its final name, and the
// folder flushed. Until then the final name shows what it showed before; a
// write that is not placed deletes its temporary. Paths in the Windows
// form, as for FileApi.h.
class WholeFileWrite {
 public:
  enum class Placement {
    Replace,                    // a file of the final name is replaced
    ReplaceKeepingPermissions,  // and the new one takes its permissions
    NeverReplace,               // placing fails where the final name is taken
  };
  // Whether placing puts the new name on the disk before it returns, or
  // the caller does, once for many files (FlushFolderNames).
  enum class FolderFlush { Now, ByCaller };

  // `temporaryStem`: the temporary's path, in the final name's folder,
  // before the number that keeps running writes apart.
  WholeFileWrite(const QString& finalPath, const QString& temporaryStem);
  ~WholeFileWrite() { Drop(); }
  WholeFileWrite(const WholeFileWrite&) = delete;
  WholeFileWrite& operator=(const WholeFileWrite&) = delete;

  // False when the temporary could not be made; GetLastError says why.
  bool valid() const { return handle_.valid(); }
  HANDLE handle() const { return handle_.get(); }
  const QString& temporaryPath() const { return temporary_; }

  // Appends all of `bytes`.
  bool Write(const QByteArray& bytes);
  // Writes all of `size` bytes at `offset`, the position staying.
  bool WriteAt(std::int64_t offset, const void* data, std::size_t size);
  // Puts the file in place; false, with GetLastError telling why and the
  // temporary deleted, when it could not be.
  bool Place(Placement placement, FolderFlush flush = FolderFlush::Now);
  // As Place, the file staying open and held without sharing: ours until
  // the returned handle closes. Invalid when it could not be placed.
  UniqueHandle PlaceHolding(Placement placement);
  // Deletes the temporary, unless it was placed.
  void Drop();

 private:
  bool Rename(Placement placement, FolderFlush flush);

  QString final_;
  QString temporary_;
  UniqueHandle handle_;
};

}  // namespace velto
