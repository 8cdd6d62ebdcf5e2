#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace velto {

// A tagged value that converts between its kinds on demand. Numbers and texts
// convert under the user's number settings (see NumberText.h); a conversion
// that cannot be made (the text "abc" to a number, 40000 to a 16-bit integer,
// anything to or from an object reference) gives nothing rather than a made-up
// value, and the caller decides what to tell the user.
//
// A variant holds values, never links: storing a control's state means storing
// its text at that moment.

// The system's 16-bit Boolean: all bits set for True.
inline constexpr std::int16_t BooleanTrue = -1;
inline constexpr std::int16_t BooleanFalse = 0;

enum class VariantType { Empty, Integer, Long, Single, Double, Boolean, String, Object };

class Variant {
 public:
  Variant() = default;  // Empty

  static Variant FromInteger(std::int16_t value);
  static Variant FromLong(std::int32_t value);
  static Variant FromSingle(float value);
  static Variant FromDouble(double value);
  static Variant FromBoolean(bool value);
  static Variant FromText(const QString& value);
  // A reference, not ownership; a deleted object reads back as nullptr.
  static Variant FromObject(QObject* value);

  VariantType Type() const;
  bool IsEmpty() const { return Type() == VariantType::Empty; }

  // Empty reads as 0, False or the empty text. Fractions go to whole numbers
  // with halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  std::optional<std::int16_t> ToInteger() const;
  std::optional<std::int32_t> ToLong() const;
  std::optional<float> ToSingle() const;
  std::optional<double> ToDouble() const;
  // Numbers: nonzero is True. Texts: "True", "False" (any case) or a number.
  std::optional<bool> ToBoolean() const;
  // Numbers as NumberToText writes them (a 32-bit float with 7 significant
  // digits), Booleans as "True" or "False".
  std::optional<QString> ToText() const;
  // Only an object reference converts to one.
  std::optional<QObject*> ToObject() const;

  // Same kind and same value; no conversion (the text "8" is not the number 8).
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct Boolean {
    std::int16_t bits;
    bool operator==(const Boolean&) const = default;
  };
  // Alternatives in the order of VariantType.
  using Value = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, Boolean,
                             QString, QPointer<QObject>>;

  explicit Variant(Value value) : value_(std::move(value)) {}

  Value value_;
};

}  // namespace velto
