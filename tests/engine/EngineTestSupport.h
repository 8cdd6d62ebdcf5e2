#pragma once

// What the engine tests share: the messages as the user reads them, the
// boxes a window would show for a job's report, a temporary folder with
// byte-level helpers, and forked children for faults that only a process
// limit can make.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/join/JoinFile.h"
#include "engine/split/SplitFile.h"
#include "engine/check/RepairPieces.h"
#include "platform/dialogs/MsgBox.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace velto {

namespace enginetest {

inline const QString kTooShort =
    QStringLiteral("The file you specfied is less than the size you specifed, aborting.");
inline const QString kSplitFailed =
    QStringLiteral("Split Files Failed  or \r\n You did not choose a file");
inline const QString kSplitDone = QStringLiteral("The File have been successfully splitted.");
inline const QString kJoinFailed =
    QStringLiteral("The file could not be located or, \r\nYou did not choose a file");
inline const QString kJoinDone = QStringLiteral("The Files have been successfully joined.");
// A failure's box: the old text, then what happened as a second paragraph.
inline QString SplitFailedWith(const QString& reason) { return kSplitFailed + QStringLiteral("\r\n\r\n") + reason; }
inline QString JoinFailedWith(const QString& reason) { return kJoinFailed + QStringLiteral("\r\n\r\n") + reason; }
inline const QString kTitle = QStringLiteral("Velto File Splitter r1.0");
inline const QString kSplitCancelled = QStringLiteral("The split was cancelled; nothing was kept.");
inline const QString kJoinCancelled = QStringLiteral("The join was cancelled; nothing was kept.");

// Where a split of "data.bin" in a workspace puts its folder, placeholder
// and pieces.
inline const QString kFolder = QStringLiteral("data Splitted Files");
inline const QString kPlaceholder = QStringLiteral("data Splitted Files/data.bin");
inline QString Piece(int k) { return kPlaceholder + QStringLiteral(" Disk ") + QString::number(k); }
// The names in the set's folder after a plain split into `pieces`, sorted.
QStringList SetNames(int pieces);
// Every name in `folder` (a native path), hidden ones and folders too, sorted.
QStringList NamesIn(const QString& folder);

struct Box {
  QString prompt;
  int style = 0;
  QString title;
  bool operator==(const Box&) const = default;
};
void PrintTo(const Box& box, std::ostream* out);

// The one box an outcome shows, with the application title; none for an
// empty prompt.
std::vector<Box> Boxes(const QString& prompt = {}, int style = 0);

// The box a window shows for one of a job's messages: the icon from its
// kind, the application's title.
Box BoxOf(const JobMessage& message);

// While it lives, the boxes of every report passed to Shown (below) are
// added to `boxes`, in order; the latest recorder made takes them.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  std::vector<Box> boxes;

 private:
  MessageRecorder* previous_;
};

// Records a job's report as the boxes a window would show (with the
// recorder that lives, if any) and gives the job's result.
QString Shown(const SplitReport& report);
bool Shown(const JoinReport& report);
bool Shown(const RepairReport& report);

// A fresh temporary folder; names are relative to it.
class Workspace {
 public:
  Workspace();
  // Under `parent` rather than the usual temporary folder.
  explicit Workspace(const QString& parent);
  bool valid() const { return dir_.isValid(); }

  QString Native(const QString& name) const;   // "/tmp/x-123/name"
  QString Windows(const QString& name) const;  // "\tmp\x-123\name"

  void Write(const QString& name, const QByteArray& bytes) const;
  // The bytes of a file, or nothing when there is no such file.
  std::optional<QByteArray> Read(const QString& name) const;
  bool Exists(const QString& name) const;  // any kind
  void MakeFolder(const QString& name) const;
  void MakeReadOnly(const QString& name) const;
  // Every file below the folder with its bytes, for before/after checks.
  std::vector<std::pair<QString, QByteArray>> Snapshot() const;

 private:
  QTemporaryDir dir_;
  QString root_;
};

// A memory-backed folder (/dev/shm) where there is one, else the usual
// temporary folder: for tests of many small flushed files, where a busy disk
// would make every flush wait for the journal.
QString MemoryBackedFolder();

// Deterministic bytes that differ from piece to piece.
QByteArray Pattern(std::int64_t size, std::uint32_t seed = 1);

// Runs `work` in a forked child after `limit` and returns what it gave back;
// nothing if the child did not exit normally.
std::optional<std::string> RunInChild(const std::function<void()>& limit,
                                      const std::function<std::string()>& work);

// What an engine call gave and the boxes it showed.
struct Recorded {
  QString result;
  std::vector<Box> boxes;
};
// Runs `work` in a forked child after `limit`, recording its boxes there
// (the reports it passes to Shown);
// nothing if the child did not exit normally.
std::optional<Recorded> RunRecordedInChild(const std::function<void()>& limit,
                                           const std::function<QString()>& work);

// A full disk: files may not grow past `bytes`; the write that would fails.
std::function<void()> FileSizeLimit(std::int64_t bytes);
// No further file can be opened.
std::function<void()> NoMoreOpenFiles();

// Real files that misbehave on reading, from sysfs: one whose every read
// fails (EIO), one that gives fewer bytes than its length. Nothing where
// they cannot be opened for reading and writing (not root, read-only sysfs).
std::optional<QString> FileThatFailsToRead();
std::optional<QString> FileShorterThanItsLength();

}  // namespace enginetest

}  // namespace velto
