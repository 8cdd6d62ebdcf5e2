#include "engine/recovery/SplitRecovery.h"

#include <string>
#include <vector>

#include "engine/PathRoutines.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/Sha256.h"
#include "engine/recovery/RecoveryFailure.h"
#include "engine/recovery/RecoveryPaths.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/UniqueHandle.h"
#include "recovery/RecoveryWriter.h"
#include "recovery/SetDescription.h"

namespace velto {

namespace {

constexpr DWORD kHashSlice = 1024 * 1024;

// The hash of a file just written: it is still in the page cache.
QString HashOfFile(const QString& path) {
  UniqueHandle file(OpenPieceForReading(path));
  if (!file.valid()) return {};
  std::vector<char> buffer(kHashSlice);
  Sha256 hash;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer.data(), kHashSlice, &got, nullptr)) return {};
    if (got == 0) break;
    hash.Update(buffer.data(), got);
  }
  return hash.Finish();
}

}  // namespace

bool IsRecoveryFileOf(const QString& fileName, const QString& placeholderName) {
  if (fileName == placeholderName + QStringLiteral(".par2")) return true;
  const QString volumes = placeholderName + QStringLiteral(".vol");
  return fileName.size() > volumes.size() + 5 && fileName.startsWith(volumes) &&
         fileName.endsWith(QStringLiteral(".par2"));
}

SplitRecovery::SplitRecovery(const QString& placeholderPath, int recoveryCount)
    : placeholder_(placeholderPath), recoveryCount_(recoveryCount) {}

bool SplitRecovery::RemoveOld() {
  const QString folder = FolderOf(placeholder_);
  const QString name = FileNameOf(placeholder_);
  const std::optional<QStringList> entries = FolderEntries(folder);
  // A folder that cannot be listed cannot hold pieces either: the split
  // fails at its first piece.
  if (!entries) return true;
  for (const QString& entry : *entries) {
    if (!IsRecoveryFileOf(entry, name)) continue;
    const QString path = folder + u'\\' + entry;
    // A folder of that name stops the split: the volume could not be written.
    if (EntryExists(path) && !DeleteNamedFile(path)) {
      failure_ = FailureOf(path, FailedJob::Split);
      return false;
    }
  }
  return true;
}

bool SplitRecovery::Write(int pieceCount, std::vector<OtherListedFile>& lines) {
  if (recoveryCount_ <= 0) return true;
  const QString folder = FolderOf(placeholder_);
  const std::string setName = PosixName(FileNameOf(placeholder_));
  std::vector<std::string> pieces;
  for (int k = 1; k <= pieceCount; ++k) pieces.push_back(PosixName(FileNameOf(PiecePath(placeholder_, k))));
  const auto count = static_cast<std::size_t>(recoveryCount_);
  if (const RecoveryError error = WriteRecoverySet(PosixFolder(folder), setName, pieces, count); error.failed()) {
    failure_ = RecoveryFailure(error, FailedJob::Split);
    return false;
  }
  std::vector<std::string> names = {par2::IndexName(setName)};
  for (std::size_t e = 0; e < count; ++e) names.push_back(par2::VolumeName(setName, e, count));
  for (const std::string& name : names) written_.append(folder + u'\\' + FromPosixName(name));
  for (qsizetype i = 0; i < written_.size(); ++i) {
    const QString hash = HashOfFile(written_[i]);
    if (hash.isEmpty()) {
      failure_ = FailureOf(written_[i], FailedJob::Split);
      TakeBack();
      return false;
    }
    lines.push_back({QByteArray::fromStdString(names[static_cast<std::size_t>(i)]), hash});
  }
  return true;
}

void SplitRecovery::TakeBack() {
  for (const QString& path : written_) DeleteNamedFile(path);
  written_.clear();
}

}  // namespace velto
