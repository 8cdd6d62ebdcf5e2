#include "engine/recovery/SplitRecovery.h"

#include <algorithm>
#include <functional>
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

// The hash of a file just written: it is still in the page cache. Empty
// when it cannot be read, with `failure` saying why, or when `stop` says so
// on the way, with `failure` left empty.
QString HashOfFile(const QString& path, const std::function<bool()>& stop, Failure& failure) {
  UniqueHandle file(OpenPieceForReading(path));
  if (!file.valid()) {
    failure = FailureOf(path, FailedJob::Split);
    return {};
  }
  std::vector<char> buffer(kHashSlice);
  Sha256 hash;
  for (;;) {
    if (stop()) return {};
    DWORD got = 0;
    if (!ReadFile(file.get(), buffer.data(), kHashSlice, &got, nullptr)) {
      failure = FailureOf(path, FailedJob::Split);
      return {};
    }
    if (got == 0) break;
    hash.Update(buffer.data(), got);
  }
  QString digest = hash.Finish();
  if (digest.isEmpty()) {
    failure = FailureSaying(DisplayName(path) + QStringLiteral(": its checksum could not be computed."));
  }
  return digest;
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

std::int64_t SplitRecovery::ProgressTotal(std::int64_t length) const {
  return recoveryCount_ > 0 ? 2 * length : length;
}

SplitRecovery::Outcome SplitRecovery::Write(int pieceCount, std::vector<OtherListedFile>& lines, JobObserver& observer,
                                            JobProgress& progress) {
  if (recoveryCount_ <= 0) return Outcome::Written;
  const QString folder = FolderOf(placeholder_);
  const std::string setName = PosixName(FileNameOf(placeholder_));
  std::vector<std::string> pieces;
  for (int k = 1; k <= pieceCount; ++k) pieces.push_back(PosixName(FileNameOf(PiecePath(placeholder_, k))));
  const auto count = static_cast<std::size_t>(recoveryCount_);
  // The reading of the pieces, however often they are read, fills what is
  // left of the bar.
  const std::int64_t start = progress.bytesDone;
  const std::int64_t span = std::max<std::int64_t>(progress.bytesTotal - start, 0);
  const RecoveryProgress report = [&](std::uint64_t done, std::uint64_t total) {
    if (observer.CancelRequested()) return false;
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    progress.bytesDone = start + static_cast<std::int64_t>(share * static_cast<double>(span));
    observer.Progress(progress);
    return true;
  };
  const RecoveryError error =
      WriteRecoverySet(PosixFolder(folder), setName, pieces, count, kRecoveryMemoryBudget, report);
  if (error.stopped()) return Outcome::Cancelled;
  if (error.failed()) {
    failure_ = RecoveryFailure(error, FailedJob::Split);
    return Outcome::Failed;
  }
  std::vector<std::string> names = {par2::IndexName(setName)};
  for (std::size_t e = 0; e < count; ++e) names.push_back(par2::VolumeName(setName, e, count));
  for (const std::string& name : names) written_.append(folder + u'\\' + FromPosixName(name));
  const std::function<bool()> stop = [&] { return observer.CancelRequested(); };
  for (qsizetype i = 0; i < written_.size(); ++i) {
    const QString hash = HashOfFile(written_[i], stop, failure_);
    if (hash.isEmpty()) {
      TakeBack();
      return failure_.empty() ? Outcome::Cancelled : Outcome::Failed;
    }
    lines.push_back({QByteArray::fromStdString(names[static_cast<std::size_t>(i)]), hash});
  }
  progress.bytesDone = progress.bytesTotal;
  observer.Progress(progress);
  return Outcome::Written;
}

void SplitRecovery::TakeBack() {
  for (const QString& path : written_) DeleteNamedFile(path);
  written_.clear();
}

}  // namespace velto
