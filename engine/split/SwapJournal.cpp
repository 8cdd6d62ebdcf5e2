#include "engine/split/SwapJournal.h"

#include <QCoreApplication>
#include <QSet>
#include <QList>
#include <charconv>
#include <chrono>
#include <thread>

#include "engine/base/PathRoutines.h"
#include "engine/base/PieceFiles.h"
#include "engine/split/SetFiles.h"
#include "engine/split/StagingFolder.h"
#include "platform/files/AnsiText.h"
#include "platform/files/BulkWrites.h"
#include "platform/files/FolderListing.h"
#include "platform/files/NamedFiles.h"
#include "platform/files/SystemReason.h"
#include "platform/files/WholeFile.h"
#include "platform/files/WholeFileWrite.h"

namespace velto {

namespace {

const QByteArray kHeader = QByteArrayLiteral("velto set swap 1");
// A set has at most 32766 pieces, 256 recovery files and its list.
constexpr qsizetype kMostLines = 70000;
constexpr qsizetype kLongestJournal = 64 * 1024 * 1024;
// A swap under way in another process is short: 32766 renames.
constexpr auto kWaitForOtherSwap = std::chrono::seconds(20);

std::optional<std::int64_t> ParseSize(QByteArrayView digits) {
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [at, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || at != end || value < 0 || digits.isEmpty() || digits.size() > 19) return std::nullopt;
  return value;
}

std::optional<QString> ParseName(QByteArrayView hex, const QString& placeholderName) {
  if (hex.isEmpty() || hex.size() % 2 != 0 || hex.size() > 2 * 4096) return std::nullopt;
  for (const char c : hex) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  const QByteArray bytes = QByteArray::fromHex(hex.toByteArray());
  if (bytes.contains('/') || bytes.contains('\\') || bytes.contains('\0')) return std::nullopt;
  const QString name = FromAnsi(bytes.constData());
  if (ToAnsi(name) != bytes || !IsSetFileName(name, placeholderName)) return std::nullopt;
  return name;
}

// The journal held without sharing, waiting while the split that writes it
// swaps. Invalid when it is gone meanwhile (the swap ended) or cannot be had.
UniqueHandle HoldJournal(const QString& path) {
  const auto until = std::chrono::steady_clock::now() + kWaitForOtherSwap;
  for (;;) {
    UniqueHandle held(CreateFileA(ToAnsi(path).constData(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (held.valid() || GetLastError() != ERROR_SHARING_VIOLATION) return held;
    if (std::chrono::steady_clock::now() > until) return held;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

Failure Unreadable(const QString& path) {
  return FailureSaying(DisplayName(path) +
                       QCoreApplication::translate("velto::SplitFile", " records a swap of pieces that cannot be read, so the pieces may be of two "
                                      "splits. Nothing was changed. Split the file again."));
}

bool Proceed(const SwapStep& step, int& number) { return !step || step(number++); }

// Moves each staged file in; one already moved is recognised by its size.
Failure MoveStaged(const QString& placeholderPath, const SwapJournal& journal, const SwapStep& step, int& number,
                   bool& stopped) {
  const QString folder = FolderOf(placeholderPath);
  UniqueHandle to(OpenFolder(ToAnsi(folder).constData()));
  if (!to.valid()) return FailureOf(folder, FailedJob::Split);
  UniqueHandle from(OpenFolder(ToAnsi(StagingFolderPath(placeholderPath)).constData()));
  for (const SwapJournal::Move& move : journal.moves) {
    if (!Proceed(step, number)) {
      stopped = true;
      return {};
    }
    if (from.valid() && MoveBetweenFolders(from.get(), to.get(), ToAnsi(move.name).constData())) continue;
    const DWORD why = GetLastError();
    if (from.valid() && why != ERROR_FILE_NOT_FOUND && why != ERROR_PATH_NOT_FOUND) {
      return FailureOf(folder + u'\\' + move.name, FailedJob::Split);
    }
    // Moved before the stop: the file in its place must be the one staged.
    if (FileLength(folder + u'\\' + move.name) != move.size) return Unreadable(SwapJournalPath(placeholderPath));
  }
  if (!FlushFileBuffers(to.get())) return FailureOf(folder, FailedJob::Split);
  return {};
}

}  // namespace

QByteArray SwapJournalText(const SwapJournal& journal) {
  QByteArray text = kHeader + '\n';
  for (const SwapJournal::Move& move : journal.moves) {
    text += "move " + ToAnsi(move.name).toHex() + ' ' + QByteArray::number(move.size) + '\n';
  }
  for (const QString& name : journal.removals) text += "remove " + ToAnsi(name).toHex() + '\n';
  text += "end " + QByteArray::number(static_cast<qsizetype>(journal.moves.size()) + journal.removals.size()) + '\n';
  return text;
}

std::optional<SwapJournal> ParseSwapJournal(QByteArrayView text, const QString& placeholderName) {
  if (!text.endsWith('\n') || text.count('\n') > kMostLines) return std::nullopt;
  const QList<QByteArray> lines = text.chopped(1).toByteArray().split('\n');
  if (lines.size() < 2 || lines.front() != kHeader) return std::nullopt;
  SwapJournal journal;
  // A name both moved in and removed would have its new file deleted when
  // the swap is finished a second time.
  QSet<QString> named;
  for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
    const QList<QByteArray> words = lines[i].split(' ');
    if (words.size() == 3 && words[0] == "move" && journal.removals.isEmpty()) {
      const std::optional<QString> name = ParseName(words[1], placeholderName);
      const std::optional<std::int64_t> size = ParseSize(words[2]);
      if (!name || !size || named.contains(*name)) return std::nullopt;
      named.insert(*name);
      journal.moves.push_back({*name, *size});
    } else if (words.size() == 2 && words[0] == "remove") {
      const std::optional<QString> name = ParseName(words[1], placeholderName);
      if (!name || named.contains(*name)) return std::nullopt;
      named.insert(*name);
      journal.removals << *name;
    } else {
      return std::nullopt;
    }
  }
  const QByteArray& last = lines.back();
  const std::optional<std::int64_t> count = last.startsWith("end ") ? ParseSize(last.mid(4)) : std::nullopt;
  if (!count || *count != static_cast<std::int64_t>(journal.moves.size()) + journal.removals.size()) {
    return std::nullopt;
  }
  return journal;
}

UniqueHandle WriteSwapJournal(const QString& placeholderPath, const SwapJournal& journal, Failure& failure) {
  const QString path = SwapJournalPath(placeholderPath);
  WholeFileWrite written(path, FolderOf(path) + QStringLiteral("\\.swap-new"));
  // Held across the rename: the journal is ours until the swap is done.
  UniqueHandle held;
  if (written.valid() && written.Write(SwapJournalText(journal))) {
    held = written.PlaceHolding(WholeFileWrite::Placement::Replace);
  }
  if (!held.valid()) failure = FailureOf(path, FailedJob::Split);
  return held;
}

Failure RollForward(const QString& placeholderPath, const SwapJournal& journal, UniqueHandle& held,
                    const SwapStep& step) {
  int number = 0;
  // The earlier files that no new one replaces go first: an earlier
  // recovery volume left beside new pieces would have another tool "repair"
  // them back into the earlier set's.
  const QString folder = FolderOf(placeholderPath);
  for (const QString& name : journal.removals) {
    if (!Proceed(step, number)) return {};
    const QString path = folder + u'\\' + name;
    if (EntryExists(path) && !DeleteNamedFile(path)) return FailureOf(path, FailedJob::Split);
  }
  bool stopped = false;
  if (Failure failure = MoveStaged(placeholderPath, journal, step, number, stopped); !failure.empty() || stopped) {
    return failure;
  }
  if (!Proceed(step, number)) return {};
  ClearStagingFolder(placeholderPath);
  if (!FlushFolderNames(placeholderPath)) return FailureOf(folder, FailedJob::Split);
  if (!Proceed(step, number)) return {};
  // An open file cannot be deleted. Another job that takes it meanwhile
  // finds nothing left to do but this, and does it.
  held.Close();
  const QString journalPath = SwapJournalPath(placeholderPath);
  if (!DeleteNamedFile(journalPath) && GetLastError() != ERROR_SHARING_VIOLATION &&
      GetLastError() != ERROR_FILE_NOT_FOUND) {
    return FailureOf(journalPath, FailedJob::Split);
  }
  if (!FlushFolderNames(journalPath)) return FailureOf(journalPath, FailedJob::Split);
  return {};
}

Failure FinishSetSwap(const QString& placeholderPath) {
  const QString path = SwapJournalPath(placeholderPath);
  if (!EntryExists(path)) {
    ClearLeftStagingFolder(placeholderPath);
    return {};
  }
  UniqueHandle held = HoldJournal(path);
  if (!held.valid()) {
    if (!EntryExists(path)) return {};  // the swap ended while we waited
    return FailureOf(path, FailedJob::Split);
  }
  const std::optional<QByteArray> text = ReadWholeFile(held.get(), kLongestJournal);
  const std::optional<SwapJournal> journal =
      text ? ParseSwapJournal(*text, FileNameOf(placeholderPath)) : std::nullopt;
  if (!journal) return Unreadable(path);
  return RollForward(placeholderPath, *journal, held);
}

}  // namespace velto
