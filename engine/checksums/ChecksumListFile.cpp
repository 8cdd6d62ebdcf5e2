#include "engine/checksums/ChecksumListFile.h"

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "platform/files/FileApi.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
#include "platform/files/WholeFileWrite.h"

namespace velto {

namespace {

// Far more than any real list (32766 lines of a few hundred bytes).
constexpr qsizetype kLongestList = 64 * 1024 * 1024;

const QString kTemporaryListStem = QStringLiteral(".sha256-new");

}  // namespace

QString ChecksumListPath(const QString& placeholderPath) {
  return placeholderPath + QStringLiteral(".sha256");
}

LoadedChecksumList LoadChecksumList(const QString& placeholderPath) {
  LoadedChecksumList loaded;
  const QString path = ChecksumListPath(placeholderPath);
  UniqueHandle file(OpenPieceForReading(path));
  if (!file.valid()) {
    // Out of file handles, say, with no list there: nothing to follow. A
    // list that is there but cannot be opened is refused.
    const bool there = GetLastError() != ERROR_FILE_NOT_FOUND && (EntryExists(path) || FolderExists(path));
    loaded.state = there ? LoadedChecksumList::State::Malformed : LoadedChecksumList::State::Absent;
    return loaded;
  }
  loaded.state = LoadedChecksumList::State::Malformed;
  const std::optional<QByteArray> text = ReadWholeFile(file.get(), kLongestList);
  if (!text) return loaded;
  if (auto list = ParseChecksumList(*text, FileNameOf(placeholderPath))) {
    loaded.state = LoadedChecksumList::State::Present;
    loaded.list = std::move(*list);
  }
  return loaded;
}

bool WriteChecksumList(const QString& placeholderPath, const ChecksumList& list) {
  const QString placeholderName = FileNameOf(placeholderPath);
  if (placeholderName.isEmpty()) return false;
  const QByteArray text = ChecksumListText(list, placeholderName);
  const QString target = ChecksumListPath(placeholderPath);
  // A short hidden name, so that it fits wherever the list's name fits.
  WholeFileWrite written(target, target.chopped(FileNameOf(target).size()) + kTemporaryListStem);
  return written.valid() && written.Write(text) && written.Place(WholeFileWrite::Placement::Replace);
}

bool RemoveChecksumList(const QString& placeholderPath) {
  // A dangling link, or anything else not a folder, is removed like a file.
  return DeleteNamedFile(ChecksumListPath(placeholderPath)) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace velto
