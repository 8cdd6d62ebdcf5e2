#include "engine/split/SetSwap.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/base/PieceLayout.h"
#include "engine/checksums/ChecksumListFile.h"
#include "engine/split/SetFiles.h"
#include "engine/split/StagingFolder.h"
#include "platform/files/AnsiText.h"
#include "platform/files/BulkWrites.h"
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
                         const PieceLengths& pieceLengths, const std::function<bool()>& giveUp) {
  if (Failure failure = ListMoves(staging, pieceCount, withRecovery, pieceLengths); !failure.empty()) return failure;
  if (Failure failure = ListRemovals(); !failure.empty()) return failure;
  if (Failure failure = CheckReplaceable(); !failure.empty()) return failure;
  // The staged names are on the disk before the journal points at them.
  if (!FlushFolderNames(staging.Placeholder())) return FailureOf(staging.Path(), FailedJob::Split);
  return HoldPlaceholder(giveUp);
}

Failure SetSwap::ListMoves(const StagingFolder& staging, int pieceCount, bool withRecovery,
                           const PieceLengths& pieceLengths) {
  pieceCount_ = pieceCount;
  const QString name = FileNameOf(placeholder_);
  const std::optional<QStringList> staged = SetFilesIn(staging.Path(), name);
  if (!staged) return FailureOf(staging.Path(), FailedJob::Split);
  QStringList recovery;
  const QString list = FileNameOf(ChecksumListPath(name));
  for (const QString& entry : *staged) {
    if (entry != list && !DiskNumberOf(QStringView(entry), QStringView(name))) recovery << entry;
  }
  std::sort(recovery.begin(), recovery.end());
  // Every piece and the list, and nothing more than the recovery files.
  const QSet<QString> there(staged->begin(), staged->end());
  bool whole = there.size() == recovery.size() + pieceCount + 1 && there.contains(list) &&
               (!withRecovery || !recovery.isEmpty());
  for (int k = 1; whole && k <= pieceCount; ++k) whole = there.contains(FileNameOf(PiecePath(name, k)));
  if (!whole) return Incomplete(staging.Path());
  // The recovery files first, so that none left of the earlier set ever
  // describes pieces already new; the list last: until it moves, the
  // earlier list refuses the pieces already moved instead of vouching for
  // them. The pieces' lengths are the plan's (each was flushed whole); the
  // other files are measured.
  for (const QString& entry : recovery) {
    const std::optional<std::int64_t> size = FileLength(staging.Path() + u'\\' + entry);
    if (!size) return Incomplete(staging.Path());
    journal_.moves.push_back({entry, *size});
  }
  for (int k = 1; k <= pieceCount; ++k) journal_.moves.push_back({FileNameOf(PiecePath(name, k)), pieceLengths(k)});
  const std::optional<std::int64_t> listSize = FileLength(staging.Path() + u'\\' + list);
  if (!listSize) return Incomplete(staging.Path());
  journal_.moves.push_back({list, *listSize});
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
  // Checked by name in the folder held once: at 32766 pieces, walking each
  // path again costs more than the swap.
  const QString folder = FolderOf(placeholder_);
  const UniqueHandle held(OpenFolder(ToAnsi(folder).constData()));
  if (!held.valid()) return FailureOf(folder, FailedJob::Split);
  const auto check = [&](const QString& name) -> Failure {
    switch (CheckReplaceableInFolder(held.get(), ToAnsi(name).constData())) {
      case ReplaceCheck::Absent:
      case ReplaceCheck::Replaceable: return {};
      case ReplaceCheck::Folder:
        return FailureSaying(DisplayName(folder + u'\\' + name) +
                             QCoreApplication::translate("velto::SplitFile", " is a folder, not a file."));
      case ReplaceCheck::Refused: break;
    }
    return FailureOf(folder + u'\\' + name, FailedJob::Split);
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

Failure SetSwap::HoldPlaceholder(const std::function<bool()>& giveUp) {
  if (!FileExists(placeholder_)) return {};
  const auto until = std::chrono::steady_clock::now() + kWaitForJoin;
  for (;;) {
    placeholderHeld_ = UniqueHandle(CreateFileA(ToAnsi(placeholder_).constData(), GENERIC_READ, 0, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (placeholderHeld_.valid()) return {};
    if (GetLastError() != ERROR_SHARING_VIOLATION || std::chrono::steady_clock::now() > until ||
        (giveUp && giveUp())) {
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
