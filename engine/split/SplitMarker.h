#pragma once

#include <QString>

namespace velto {

// "report.doc.splitting" beside the placeholder: left by a split of an
// earlier version of this program that stopped while it wrote over the
// pieces in place, so the pieces beside it are no whole set. Splits now
// write beside the set and swap it in (split/SetSwap), and the next one
// removes the marker with the set it replaces.

QString SplitMarkerPath(const QString& placeholderPath);

// True when such a split did not finish.
bool SplitUnfinished(const QString& placeholderPath);

// What the join and verify say then.
QString UnfinishedSplitText(const QString& placeholderPath);

}  // namespace velto
