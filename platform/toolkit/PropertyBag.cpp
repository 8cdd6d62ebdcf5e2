/*
 * Properties are an ordered list of entries with case-insensitive keys, and each entry is marked
 * once it is read. WriteProperty keeps only values that differ from their default and deletes an
 * entry that returns to it, while Store always keeps the value. The typed readers convert as
 * Variant does and throw TypeMismatchError naming the key when that fails.
 */
#include "platform/toolkit/PropertyBag.h"

#include "common/Variant.h"
#include "platform/toolkit/ToolkitError.h"

namespace velto {

namespace {

bool IsNoObject(const PropertyValue& value) {
  // An empty variant, a null font and a null picture all count as no object, so any two of them
  // compare equal.
  if (std::holds_alternative<std::monostate>(value)) return true;
  if (const auto* font = std::get_if<StdFontRef>(&value)) return !*font;
  if (const auto* picture = std::get_if<StdPictureRef>(&value)) return !*picture;
  return false;
}

}  // namespace

bool SameValue(const PropertyValue& a, const PropertyValue& b) {
  // Example: writing a null font with an empty default stores nothing.
  if (IsNoObject(a) || IsNoObject(b)) return IsNoObject(a) && IsNoObject(b);
  // Values held in different alternatives never compare equal, so an integer 1 and the Boolean
  // true differ.
  return a == b;  // shared pointers compare by identity
}

QString ValueKindName(const PropertyValue& value) {
  if (IsNoObject(value)) return QStringLiteral("nothing");
  if (std::holds_alternative<bool>(value)) return QStringLiteral("Boolean");
  if (std::holds_alternative<std::int32_t>(value)) return QStringLiteral("integer");
  if (std::holds_alternative<QString>(value)) return QStringLiteral("text");
  if (std::holds_alternative<StdFontRef>(value)) return QStringLiteral("font");
  return QStringLiteral("picture");
}

PropertyBag::Entry* PropertyBag::FindEntry(const QString& name) {
  for (Entry& entry : entries_) {
    // The first match wins, whatever its case; WriteProperty and Store both reuse an existing
    // entry, so neither adds a second one.
    if (entry.key.compare(name, Qt::CaseInsensitive) == 0) return &entry;
  }
  return nullptr;
}

const PropertyBag::Entry* PropertyBag::FindEntry(const QString& name) const {
  return const_cast<PropertyBag*>(this)->FindEntry(name);
}

PropertyValue PropertyBag::ReadProperty(const QString& name, const PropertyValue& defaultValue) {
  lastReadKey_ = name;
  Entry* entry = FindEntry(name);
  if (!entry) return defaultValue;
  // Only a found entry is marked, so UnreadKeys keeps listing stored keys the control never asked
  // for.
  entry->read = true;
  return entry->value;
}

void PropertyBag::WriteProperty(const QString& name, const PropertyValue& value,
                                const PropertyValue& defaultValue) {
  // Example: writing 5 with default 5 removes any stored entry for that name, while writing 6 adds
  // or replaces it.
  const bool store = !SameValue(value, defaultValue);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key.compare(name, Qt::CaseInsensitive) != 0) continue;
    if (store) {
      it->value = value;
    } else {
      // The return right after the erase means the invalidated iterator is never advanced.
      entries_.erase(it);
    }
    return;
  }
  // A new entry keeps the caller's spelling of the key and starts unread.
  if (store) entries_.push_back({name, value, false});
}

void PropertyBag::Store(const QString& name, const PropertyValue& value) {
  // There is no comparison with a default here, so a value equal to one is still stored.
  if (Entry* entry = FindEntry(name)) {
    entry->value = value;
  } else {
    entries_.push_back({name, value, false});
  }
}

namespace {

// A plain stored value as the control's Variant holds it; nothing for no
// object, a font or a picture, which convert to no plain kind.
std::optional<Variant> AsVariant(const PropertyValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return Variant::FromBoolean(*b);
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Variant::FromLong(*i);
  if (const auto* s = std::get_if<QString>(&value)) return Variant::FromText(*s);
  return std::nullopt;
}

// The stored value converted as Variant converts it ("1" to 1, 5 to "5"),
// or TypeMismatchError naming the key where that fails ("abc" to a number).
template <typename T>
T Converted(const QString& name, const PropertyValue& value, const QString& expected,
            std::optional<T> (Variant::*convert)() const) {
  // Fonts, pictures and no object give no Variant and go straight to the throw.
  if (const std::optional<Variant> plain = AsVariant(value)) {
    if (const std::optional<T> result = ((*plain).*convert)()) return *result;
  }
  throw TypeMismatchError(name, expected, ValueKindName(value));
}

}  // namespace

bool PropertyBag::ReadBoolean(const QString& name, bool defaultValue) {
  // A missing key yields the default, which passes through the same conversion as a stored value.
  return Converted(name, ReadProperty(name, defaultValue), QStringLiteral("a Boolean"),
                   &Variant::ToBoolean);
}

std::int32_t PropertyBag::ReadLong(const QString& name, std::int32_t defaultValue) {
  return Converted(name, ReadProperty(name, defaultValue), QStringLiteral("an integer"),
                   &Variant::ToLong);
}

QString PropertyBag::ReadText(const QString& name, const QString& defaultValue) {
  return Converted(name, ReadProperty(name, defaultValue), QStringLiteral("a text"),
                   &Variant::ToText);
}

StdFontRef PropertyBag::ReadFont(const QString& name, const StdFontRef& defaultValue) {
  const PropertyValue value = ReadProperty(name, defaultValue);
  // An empty stored value yields a null font instead of an error.
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  if (const auto* font = std::get_if<StdFontRef>(&value)) return *font;
  throw TypeMismatchError(name, QStringLiteral("a font"), ValueKindName(value));
}

StdPictureRef PropertyBag::ReadPicture(const QString& name, const StdPictureRef& defaultValue) {
  const PropertyValue value = ReadProperty(name, defaultValue);
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  if (const auto* picture = std::get_if<StdPictureRef>(&value)) return *picture;
  throw TypeMismatchError(name, QStringLiteral("a picture"), ValueKindName(value));
}

bool PropertyBag::Contains(const QString& name) const { return FindEntry(name) != nullptr; }

const PropertyValue* PropertyBag::Find(const QString& name) const {
  const Entry* entry = FindEntry(name);
  return entry ? &entry->value : nullptr;
}

QStringList PropertyBag::Keys() const {
  QStringList keys;
  for (const Entry& entry : entries_) keys << entry.key;
  return keys;
}

QStringList PropertyBag::UnreadKeys() const {
  QStringList keys;
  for (const Entry& entry : entries_) {
    if (!entry.read) keys << entry.key;
  }
  return keys;
}

}  // namespace velto
