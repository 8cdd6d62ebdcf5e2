#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace velto {

// Errors the framework and its controls hand back to their caller. Setters and
// persistence hooks throw them; UserControl catches whatever reaches its event
// handling, so none crosses the Qt event loop.
class ToolkitError : public std::runtime_error {
 public:
  explicit ToolkitError(const QString& message);
  QString Message() const;
};

// A value does not fit the integer it is narrowed to (70000 as a 16-bit
// pointer code).
class OverflowError : public ToolkitError {
 public:
  using ToolkitError::ToolkitError;
};

// A stored value of the right kind lies outside what the property can take
// (an extent of -5, a font of 5000 points).
class RangeError : public ToolkitError {
 public:
  using ToolkitError::ToolkitError;
};

// A stored value cannot be converted to its property's type (a text where an
// integer belongs). Names the key.
class TypeMismatchError : public ToolkitError {
 public:
  TypeMismatchError(const QString& key, const QString& expected, const QString& found);
  const QString& Key() const { return key_; }

 private:
  QString key_;
};

// Stored settings that cannot be read: malformed text, an unknown key, a
// picture or font that does not decode, or a value a control refuses. Names
// the instance and, where there is one, the key.
class SettingsError : public ToolkitError {
 public:
  SettingsError(const QString& instance, const QString& key, const QString& problem);
  const QString& Instance() const { return instance_; }
  const QString& Key() const { return key_; }
  const QString& Problem() const { return problem_; }

 private:
  QString instance_;
  QString key_;
  QString problem_;
};

// Narrows to 16 bits, or throws OverflowError.
std::int16_t NarrowToInt16(std::int32_t value);

// Where an error goes that reached the edge of the event loop (an event or a
// timer tick whose handler threw): to the handler, by default a warning on
// stderr. Returns the handler it replaces; an empty one restores the default.
using UncaughtErrorHandler = std::function<void(const QString& where, const QString& message)>;
UncaughtErrorHandler SetUncaughtErrorHandler(UncaughtErrorHandler handler);
void ReportUncaughtError(const QString& where, const QString& message);

}  // namespace velto
