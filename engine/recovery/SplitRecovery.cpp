/*
 * Adds recovery data to a split. Start hashes the source's piece heads, builds a RecoveryWriter
 * over the pieces to come and starts a RecoveryLane on it, and the split calls Written as pieces
 * land. Write then waits for the lane, has the writer finish its output files and hashes each one
 * for the checksum list. TakeBack deletes those outputs, and Shown blends writing and reading into
 * one bar while the lane runs.
 */
#include "engine/recovery/SplitRecovery.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/Verify.h"
#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/base/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/checksums/Sha256.h"
#include "engine/recovery/RecoveryFailure.h"
#include "engine/recovery/RecoveryLane.h"
#include "engine/recovery/RecoveryPaths.h"
#include "engine/recovery/SourceHeads.h"
#include "engine/recovery/WholeFileOutputs.h"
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
    // A stop returns empty and leaves `failure` untouched, which is how callers tell a cancel from
    // a failure.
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
  // An empty digest from Finish is a failure of its own, since callers read an empty hash as none.
  if (digest.isEmpty()) {
    failure =
        FailureSaying(QCoreApplication::translate("velto::VerifyPieces", "%1: its checksum could not be computed.")
                          .arg(DisplayName(path)));
  }
  return digest;
}

}  // namespace

bool IsRecoveryFileOf(const QString& fileName, const QString& placeholderName) {
  const std::string name = PosixName(fileName);
  const std::string setName = PosixName(placeholderName);
  return name == par2::IndexName(setName) || par2::IsVolumeName(name, setName);
}

QStringList RecoveryFileNames(const QString& placeholderName, int recoveryCount) {
  // No recovery data gives no names. Otherwise the index name comes first, then one name per
  // recovery volume, numbered against recoveryCount.
  if (recoveryCount <= 0) return {};
  const std::string setName = PosixName(placeholderName);
  QStringList names{FromPosixName(par2::IndexName(setName))};
  for (int e = 0; e < recoveryCount; ++e) {
    names << FromPosixName(par2::VolumeName(setName, static_cast<std::size_t>(e), static_cast<std::size_t>(recoveryCount)));
  }
  return names;
}

SplitRecovery::SplitRecovery(int recoveryCount, std::int64_t pieceSize, std::int64_t length)
    : recoveryCount_(recoveryCount), pieceSize_(pieceSize), length_(length) {}

// The lane reads for the writer: it stops before the writer goes.
SplitRecovery::~SplitRecovery() { lane_.reset(); }

std::int64_t SplitRecovery::PieceCount() const { return (length_ + pieceSize_ - 1) / pieceSize_; }

std::int64_t SplitRecovery::ProgressTotal() const {
  if (recoveryCount_ <= 0) return length_;
  const auto largest = static_cast<std::uint64_t>(std::min(pieceSize_, length_));
  // When the writer can encode while it is fed the pieces, the bar covers one pass of length_.
  // Otherwise the slices need a second reading of the pieces, and the bar is twice length_.
  return RecoveryWriter::EncodesWhileFed(largest, static_cast<std::size_t>(recoveryCount_)) ? length_ : 2 * length_;
}

JobProgress SplitRecovery::Shown(const JobProgress& written) const {
  if (!lane_) return written;
  JobProgress shown = written;
  const auto read = static_cast<std::int64_t>(std::min<std::uint64_t>(lane_->BytesRead(), static_cast<std::uint64_t>(length_)));
  // Writing and reading share the bar half and half: length 100, written 80 and read 40 show 60.
  shown.bytesDone = (std::min(written.bytesDone, length_) + read) / 2;
  return shown;
}

SplitRecovery::Outcome SplitRecovery::Start(HANDLE source, const QString& sourcePath, const QString& placeholderPath,
                                            JobObserver& observer) {
  // Without recovery data no writer or lane is made, so Written and Shown pass straight through.
  if (recoveryCount_ <= 0) return Outcome::Written;
  placeholder_ = placeholderPath;
  std::vector<par2::Hash> heads;
  switch (ReadSourceHeads(source, pieceSize_, length_, [&] { return observer.CancelRequested(); }, heads)) {
    case HeadsRead::Read: break;
    case HeadsRead::ReadFailed:
      failure_ = FailureOf(sourcePath, FailedJob::Split);
      return Outcome::Failed;
    // The source is shorter than its length said, so the split's plan no longer fits it.
    case HeadsRead::SourceEnded: return Outcome::SourceChanged;
    case HeadsRead::Cancelled: return Outcome::Cancelled;
  }
  std::vector<RecoveryPiece> pieces;
  for (std::int64_t k = 1; k <= PieceCount(); ++k) {
    // Every piece is pieceSize_ bytes except the last: length 10 and pieceSize 4 give 4, 4 and 2.
    const auto length = static_cast<std::uint64_t>(std::min(pieceSize_, length_ - (k - 1) * pieceSize_));
    pieces.push_back({PosixName(FileNameOf(PiecePath(placeholder_, static_cast<int>(k)))), length});
  }
  writer_ = std::make_unique<RecoveryWriter>(PosixFolder(FolderOf(placeholder_)), PosixName(FileNameOf(placeholder_)),
                                             std::move(pieces), static_cast<std::size_t>(recoveryCount_));
  // Each piece's head hash reaches the writer before the lane hands it any piece's bytes.
  for (std::size_t i = 0; i < heads.size(); ++i) writer_->SetHeadHash(i, heads[i]);
  lane_ = std::make_unique<RecoveryLane>(*writer_, heads.size(), observer.Cancellation());
  return Outcome::Written;
}

void SplitRecovery::Written(int pieces) {
  if (lane_) lane_->Written(static_cast<std::size_t>(pieces));
}

SplitRecovery::Outcome SplitRecovery::Write(std::vector<OtherListedFile>& lines, JobObserver& observer,
                                            JobProgress& progress) {
  if (recoveryCount_ <= 0) return Outcome::Written;
  // Write needs a Start that returned Written with recovery data.
  VELTO_VERIFY(writer_ && lane_);
  const std::function<bool()> stop = [&] { return observer.CancelRequested(); };
  const auto failed = [&](const RecoveryError& error) {
    if (error.stopped()) return Outcome::Cancelled;
    failure_ = RecoveryFailure(error, FailedJob::Split);
    return Outcome::Failed;
  };
  const auto waiting = [&] { observer.Progress(Shown(progress)); };
  // Every piece must be written before this call; the lane's first failure or a stop ends the
  // write here.
  if (const RecoveryError error = lane_->Finish(observer.Cancellation(), waiting); error.failed()) return failed(error);
  // The lane goes before the writer finishes, so nothing reads through the writer meanwhile.
  lane_.reset();
  // A second reading of the pieces, if the slices are added up from the
  // disk, fills what is left of the bar.
  const std::int64_t start = progress.bytesDone;
  const std::int64_t span = std::max<std::int64_t>(progress.bytesTotal - start, 0);
  const RecoveryProgress report = [&](std::uint64_t done, std::uint64_t total) {
    if (observer.CancelRequested()) return false;
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    // The second pass fills the rest of the bar: start 50, total 100 and half done give 75.
    progress.bytesDone = start + static_cast<std::int64_t>(share * static_cast<double>(span));
    observer.Progress(progress);
    return true;
  };
  WholeFileOutputs outputs;
  if (const RecoveryError error = writer_->Finish(outputs, report); error.failed()) return failed(error);
  const QString folder = FolderOf(placeholder_);
  const std::vector<std::string> names = writer_->OutputNames();
  for (const std::string& name : names) written_.append(folder + u'\\' + FromPosixName(name));
  // A failed or stopped hash takes back every output file, hashed or not; an empty failure_ means
  // it was a stop.
  for (qsizetype i = 0; i < written_.size(); ++i) {
    const QString hash = HashOfFile(written_[i], stop, failure_);
    if (hash.isEmpty()) {
      TakeBack();
      return failure_.empty() ? Outcome::Cancelled : Outcome::Failed;
    }
    // names and written_ share their order, so index i names the same file in both.
    lines.push_back({QByteArray::fromStdString(names[static_cast<std::size_t>(i)]), hash});
  }
  progress.bytesDone = progress.bytesTotal;
  observer.Progress(progress);
  return Outcome::Written;
}

void SplitRecovery::TakeBack() {
  lane_.reset();
  // Once the files are deleted, written_ is cleared, so another TakeBack deletes nothing.
  for (const QString& path : written_) DeleteNamedFile(path);
  written_.clear();
}

}  // namespace velto
