/*
 * Builds the messages of the toolkit's exception types, narrows 32-bit values to 16 bits with a
 * range check, and sends errors that escape event handling to one process-wide handler that can be
 * replaced. The handler is a function-local static, so it exists before anything sets it or
 * reports through it.
 */
#include "platform/toolkit/ToolkitError.h"

#include <QtGlobal>
#include <limits>
#include <utility>

namespace velto {

ToolkitError::ToolkitError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ToolkitError::Message() const { return QString::fromStdString(what()); }

TypeMismatchError::TypeMismatchError(const QString& key, const QString& expected,
                                     const QString& found)
    : ToolkitError(QStringLiteral("type mismatch: \"%1\" needs %2, the value is %3")
                       .arg(key, expected, found)),
      key_(key) {}

// An empty key is left out of the message. Instance "Grid1" with problem "bad text" gives "Grid1:
// bad text"; adding key "Width" gives "Grid1, key \"Width\": bad text".
SettingsError::SettingsError(const QString& instance, const QString& key, const QString& problem)
    : ToolkitError(key.isEmpty()
                       ? QStringLiteral("%1: %2").arg(instance, problem)
                       : QStringLiteral("%1, key \"%2\": %3").arg(instance, key, problem)),
      instance_(instance),
      key_(key),
      problem_(problem) {}

std::int16_t NarrowToInt16(std::int32_t value) {
  // For example, 70000 is above 32767 and throws, while -32768 passes unchanged.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw OverflowError(QStringLiteral("overflow: %1 does not fit in 16 bits").arg(value));
  }
  return static_cast<std::int16_t>(value);
}

namespace {

UncaughtErrorHandler& CurrentHandler() {
  static UncaughtErrorHandler handler;
  return handler;
}

}  // namespace

UncaughtErrorHandler SetUncaughtErrorHandler(UncaughtErrorHandler handler) {
  // std::exchange installs the new handler and returns the old one, so a caller can put it back
  // later. An empty function makes ReportUncaughtError fall back to qWarning.
  return std::exchange(CurrentHandler(), std::move(handler));
}

void ReportUncaughtError(const QString& where, const QString& message) {
  if (CurrentHandler()) {
    CurrentHandler()(where, message);
  } else {
    qWarning("%s: %s", qUtf8Printable(where), qUtf8Printable(message));
  }
}

}  // namespace velto
