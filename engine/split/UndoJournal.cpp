/*
 * Undoes recorded disk changes last first, popping each entry so a repeated Undo finds nothing
 * left.
 */
#include "engine/split/UndoJournal.h"

#include "engine/base/PieceFiles.h"
#include "engine/split/StagingFolder.h"

namespace velto {

void UndoJournal::Undo() {
  while (!entries_.empty()) {
    // Copied, since pop_back destroys the stored entry.
    const Entry entry = entries_.back();
    entries_.pop_back();
    switch (entry.kind) {
      case Kind::Folder: RemoveEmptyFolder(entry.path); break;
      case Kind::File: DeleteNamedFile(entry.path); break;
      case Kind::Staging: entry.staging->Discard(); break;
    }
  }
}

}  // namespace velto
