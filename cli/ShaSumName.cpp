/*
 * Prefixes a line with a name escaped from its local bytes, as sha256sum escapes names.
 */
#include "cli/ShaSumName.h"

#include "engine/check/SetVerification.h"
#include "platform/files/AnsiText.h"

namespace velto {

QByteArray LineStartingWithName(const QString& name, const QByteArray& rest) {
  const EscapedName escaped = EscapedNameOf(ToAnsi(name));
  return escaped.mark + escaped.name + rest;
}

}  // namespace velto
