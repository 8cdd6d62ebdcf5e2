#include "engine/split/SetSwap.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/PathRoutines.h"
#include "engine/PieceFiles.h"
#include "engine/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/split/SetFiles.h"
#include "engine/split/StagingFolder.h"
#include "platform/files/AnsiText.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"

namespace velto {

namespace {

// A join of the earlier set holds the placeholder while it runs; the swap
// waits a little for it rather than fail a finished split at once.
constexpr auto kWaitForJoin = std::chrono::seconds(5);

Failure Incomplete(const QString& staging) {
  return FailureSaying(DisplayName(staging) + QCoreApplication::translate("velto::SplitFile", " does not hold the whole new set. Split again."));
}

}  // namespace

Failure SetSwap::Prepare(const StagingFolder& staging, int pieceCount, bool withRecovery,
                         const PieceLengths& pieceLengths) {
  if (Failure failure = ListMoves(staging, pieceCount, withRecovery, pieceLengths); !failure.empty()) return failure;
  if (Failure failure = ListRemovals(); !failure.empty()) return failure;
  if (Failure failure = CheckReplaceable(); !failure.empty()) return failure;
  // The staged names are on the disk before the journal points at them.
  if (!FlushFolderNames(staging.Placeholder())) return FailureOf(staging.Path(), FailedJob::Split);
  return HoldPlaceholder();
}

Failure SetSwap::ListMoves(const StagingFolder& staging, int pieceCount, bool withRecovery,
                           const PieceLengths& pieceLengths) {
  pieceCount_ = pieceCount;
  const QString name = FileNameOf(placeholder_);
  const std::optional<QStringList> staged = SetFilesIn(staging.Path(), name);
  if (!staged) return FailureOf(staging.Path(), FailedJob::Split);
  QStringList others;
  for (int k = 1; k <= pieceCount; ++k) others << FileNameOf(PiecePath(name, k));
  QStringList recovery;
  const QString list = FileNameOf(ChecksumListPath(name));
  for (const QString& entry : *staged) {
    if (entry != list && !DiskNumberOf(QStringView(entry), QStringView(name))) recovery << entry;
  }
  std::sort(recovery.begin(), recovery.end());
  others << recovery << list;
  // Pieces first, the list last: until it moves, the earlier list refuses
  // the pieces already moved instead of vouching for them.
  if (staged->size() != others.size() || (withRecovery && recovery.isEmpty())) return Incomplete(staging.Path());
  // The pieces' lengths are the plan's: each was flushed whole. The other
  // files are measured.
  for (qsizetype i = 0; i < others.size(); ++i) {
    const std::optional<std::int64_t> size =
        i < pieceCount ? std::optional<std::int64_t>(pieceLengths(static_cast<int>(i) + 1))
                       : FileLength(staging.Path() + u'\\' + others[i]);
    if (!size) return Incomplete(staging.Path());
    journal_.moves.push_back({others[i], *size});
  }
  return {};
}

Failure SetSwap::ListRemovals() {
  const QString folder = FolderOf(placeholder_);
  const QString name = FileNameOf(placeholder_);
  const std::optional<QStringList> earlier = SetFilesIn(folder, name);
  if (!earlier) return FailureOf(folder, FailedJob::Split);
  // The earlier set's pieces: those its list names, and those that follow
  // on without a gap after it and after the new set (they would join after
  // ours). A piece-named file beyond a gap belongs to no set.
  const LoadedChecksumList list = LoadChecksumList(placeholder_);
  const int listed = list.state == LoadedChecksumList::State::Present ? static_cast<int>(list.list.pieceHashes.size()) : 0;
  int lastPiece = std::max(listed, pieceCount_);
  while (lastPiece < kMostPieces && earlier->contains(FileNameOf(PiecePath(name, lastPiece + 1)))) ++lastPiece;
  earlier_ = QSet<QString>(earlier->begin(), earlier->end());
  QSet<QString> moved;
  for (const SwapJournal::Move& move : journal_.moves) moved.insert(move.name);
  for (const QString& entry : *earlier) {
    const std::optional<int> disk = DiskNumberOf(QStringView(entry), QStringView(name));
    if (!moved.contains(entry) && (!disk || *disk <= lastPiece)) journal_.removals << entry;
  }
  return {};
}

Failure SetSwap::CheckReplaceable() const {
  // A read-only piece, a folder in a piece's place or one held by another
  // program would stop the swap half done: refused while nothing has moved.
  const QString folder = FolderOf(placeholder_);
  const auto check = [&](const QString& name) -> Failure {
    // An earlier file in the way is not ours to judge: the split stops as
    // it always has where one cannot go.
    const QString path = folder + u'\\' + name;
    if (!EntryExists(path) && !FolderExists(path)) return {};
    if (FolderExists(path) && !EntryExists(path)) {
      return FailureSaying(DisplayName(path) + QCoreApplication::translate("velto::SplitFile", " is a folder, not a file."));
    }
    if (!FileExists(path)) return {};  // a dangling link goes like a file
    if (!UniqueHandle(OpenTargetToReplace(path)).valid()) return FailureOf(path, FailedJob::Split);
    return {};
  };
  for (const SwapJournal::Move& move : journal_.moves) {
    if (!earlier_.contains(move.name)) continue;  // nothing of that name there
    if (Failure failure = check(move.name); !failure.empty()) return failure;
  }
  for (const QString& name : journal_.removals) {
    if (Failure failure = check(name); !failure.empty()) return failure;
  }
  return {};
}

Failure SetSwap::HoldPlaceholder() {
  if (!FileExists(placeholder_)) return {};
  const auto until = std::chrono::steady_clock::now() + kWaitForJoin;
  for (;;) {
    placeholderHeld_ = UniqueHandle(CreateFileA(ToAnsi(placeholder_).constData(), GENERIC_READ, 0, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (placeholderHeld_.valid()) return {};
    if (GetLastError() != ERROR_SHARING_VIOLATION || std::chrono::steady_clock::now() > until) {
      return FailureOf(placeholder_, FailedJob::Split);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

Failure SetSwap::Commit() {
  Failure failure;
  journalHeld_ = WriteSwapJournal(placeholder_, journal_, failure);
  // Not committed: the split takes back what it made, the placeholder too.
  if (!failure.empty()) placeholderHeld_.Close();
  return failure;
}

Failure SetSwap::Finish(const SwapStep& step) {
  Failure failure = RollForward(placeholder_, journal_, journalHeld_, step);
  placeholderHeld_.Close();
  if (!failure.empty() && failure.advice.isEmpty()) {
    failure.advice = QCoreApplication::translate("velto::SplitFile", "The new pieces are put in place by the next split, join or verify of the file.");
  }
  return failure;
}

}  // namespace velto
