#include "cli/PieceCheck.h"

namespace velto {

// Checking needs the split's checksum list, which this build does not write
// yet: say so rather than pass pieces unchecked.
PieceCheck CheckPieces(const QString& placeholder) {
  Q_UNUSED(placeholder);
  return {false, QStringLiteral("verify is not available: this build cannot check pieces"), {}};
}

}  // namespace velto
