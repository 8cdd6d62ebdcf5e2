#pragma once

#include <QString>

#include "platform/files/UniqueHandle.h"

namespace velto {

// "report.doc.splitting" beside the placeholder: on the disk before a split
// touches the old list or any piece, gone only once the new list is in
// place. While it is there the pieces are no whole set, whatever stopped the
// split (a kill, a power cut) and even while the split still runs.

QString SplitMarkerPath(const QString& placeholderPath);

// True when a split of that placeholder is running or did not finish.
bool SplitUnfinished(const QString& placeholderPath);

// What the join and verify say then.
QString UnfinishedSplitText(const QString& placeholderPath);

// The marker of one split, held without sharing while the split runs, so a
// second split of the same file cannot take it over.
class SplitMarker {
 public:
  // Makes the marker, or takes over one a stopped split left, and puts it on
  // the disk. False when it cannot, or while another split holds it.
  bool Raise(const QString& placeholderPath);
  // Whether a stopped split had left the marker.
  bool Inherited() const { return inherited_; }
  // Removes the marker and puts its removal on the disk.
  bool Lower();
  // Closes it and leaves it there.
  void Leave() { handle_.Close(); }

 private:
  QString path_;
  UniqueHandle handle_;
  bool inherited_ = false;
};

}  // namespace velto
