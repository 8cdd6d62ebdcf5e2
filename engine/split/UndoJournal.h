#pragma once

#include <QString>
#include <vector>

namespace velto {

class StagingFolder;

// What a run has made on the disk, taken back in reverse order unless the
// run commits: a split that stops leaves the folder as it found it.
class UndoJournal {
 public:
  UndoJournal() = default;
  ~UndoJournal() { Undo(); }
  UndoJournal(const UndoJournal&) = delete;
  UndoJournal& operator=(const UndoJournal&) = delete;

  // Removed again only while empty: anything else in it is not ours.
  void MadeFolder(const QString& path) { entries_.push_back({Kind::Folder, path, nullptr}); }
  void MadeFile(const QString& path) { entries_.push_back({Kind::File, path, nullptr}); }
  // Everything staged there, and the staging folder.
  void Staged(StagingFolder& staging) { entries_.push_back({Kind::Staging, {}, &staging}); }

  // What was made stays.
  void Commit() { entries_.clear(); }
  // Takes everything back, last first; once.
  void Undo();

 private:
  enum class Kind { Folder, File, Staging };
  struct Entry {
    Kind kind;
    QString path;
    StagingFolder* staging;
  };
  std::vector<Entry> entries_;
};

}  // namespace velto
