#include "cli/ShaSumName.h"

#include "platform/files/AnsiText.h"

namespace velto {

QByteArray LineStartingWithName(const QString& name, const QByteArray& rest) {
  const QByteArray raw = ToAnsi(name);
  if (!raw.contains('\\') && !raw.contains('\n') && !raw.contains('\r')) return raw + rest;
  QByteArray line("\\");
  for (const char c : raw) {
    switch (c) {
      case '\\': line += "\\\\"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      default: line += c;
    }
  }
  return line + rest;
}

}  // namespace velto
