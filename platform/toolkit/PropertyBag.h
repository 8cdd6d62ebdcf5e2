#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <variant>
#include <vector>

#include "platform/toolkit/StdFont.h"
#include "platform/toolkit/StdPicture.h"

namespace velto {

// One stored value. std::monostate is "no object" (a null font or picture);
// Booleans stay Booleans, integers and colours are signed 32-bit.
using PropertyValue =
    std::variant<std::monostate, bool, std::int32_t, QString, StdFontRef, StdPictureRef>;

// Equal as the store compares with a default: plain values by value, objects
// by identity, any null object equal to no object.
bool SameValue(const PropertyValue& a, const PropertyValue& b);

// The kind of a value in words ("Boolean", "integer", "text", "font",
// "picture", "nothing"), for error messages.
QString ValueKindName(const PropertyValue& value);

// An instance's stored settings: keys in their stored spelling, matched
// case-insensitively, in the order they were written or parsed.
class PropertyBag {
 public:
  // The stored value of the key, or the default when the key is absent.
  PropertyValue ReadProperty(const QString& name, const PropertyValue& defaultValue = {});
  // Stores the value unless it equals the default; an earlier entry of the
  // same key is replaced in place (or removed when the value is the default).
  void WriteProperty(const QString& name, const PropertyValue& value,
                     const PropertyValue& defaultValue = {});
  // Stores the value whatever it is, as stored settings are read in.
  void Store(const QString& name, const PropertyValue& value);

  // Reads converted to a property's type. Booleans, integers and texts
  // convert into each other as Variant converts them (the text "1" is the
  // integer 1, the integer 5 the text "5", True the integer -1); a value that
  // does not convert ("abc" as an integer, a font as a text, no object as
  // anything plain) throws TypeMismatchError naming the key. A font or
  // picture accepts no object.
  bool ReadBoolean(const QString& name, bool defaultValue);
  std::int32_t ReadLong(const QString& name, std::int32_t defaultValue);
  QString ReadText(const QString& name, const QString& defaultValue);
  StdFontRef ReadFont(const QString& name, const StdFontRef& defaultValue);
  StdPictureRef ReadPicture(const QString& name, const StdPictureRef& defaultValue);

  bool Contains(const QString& name) const;
  // The stored value of a present key; nullptr when absent.
  const PropertyValue* Find(const QString& name) const;
  // Keys in stored order and spelling.
  QStringList Keys() const;
  int Count() const { return static_cast<int>(entries_.size()); }
  // Stored keys that no read has asked for since the bag was filled.
  QStringList UnreadKeys() const;
  // The key of the latest read, present or not: where a failed load stopped.
  const QString& LastReadKey() const { return lastReadKey_; }

 private:
  struct Entry {
    QString key;
    PropertyValue value;
    bool read = false;
  };
  Entry* FindEntry(const QString& name);
  const Entry* FindEntry(const QString& name) const;

  std::vector<Entry> entries_;
  QString lastReadKey_;
};

}  // namespace velto
