#include "common/Variant.h"

#include <cfloat>
#include <cmath>

#include "common/IntegerRules.h"
#include "common/NumberText.h"

namespace velto {

namespace {

// Out of range is no value: the caller reports an overflow.
template <typename Whole>
std::optional<Whole> ToWhole(std::optional<double> value) {
  // A source with no number, such as a text like "abc" or an object, passes through as nothing.
  if (!value) return std::nullopt;
  return velto::RoundHalfEven<Whole>(*value);
}

// A 32-bit float carries about 7 significant digits; writing it with 15
// would show its binary noise (0.1f as 0.100000001490116).
QString SingleToText(float value) { return NumberToText(static_cast<double>(value), 7); }

QString BooleanToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

// The in_place_index numbers must match VariantType's order, because Type() casts the index
// straight to the enum.
Variant Variant::FromInteger(std::int16_t value) { return Variant(Value(std::in_place_index<1>, value)); }
Variant Variant::FromLong(std::int32_t value) { return Variant(Value(std::in_place_index<2>, value)); }
Variant Variant::FromSingle(float value) { return Variant(Value(std::in_place_index<3>, value)); }
Variant Variant::FromDouble(double value) { return Variant(Value(std::in_place_index<4>, value)); }
Variant Variant::FromBoolean(bool value) {
  // Stored as the 16-bit pattern, so True holds -1.
  return Variant(Value(std::in_place_index<5>, Boolean{value ? BooleanTrue : BooleanFalse}));
}
Variant Variant::FromText(const QString& value) { return Variant(Value(std::in_place_index<6>, value)); }
Variant Variant::FromObject(QObject* value) {
  return Variant(Value(std::in_place_index<7>, QPointer<QObject>(value)));
}

// Valid because the alternatives of Value are listed in VariantType's order; reordering either
// breaks every kind.
VariantType Variant::Type() const { return static_cast<VariantType>(value_.index()); }

std::optional<double> Variant::ToDouble() const {
  switch (Type()) {
    case VariantType::Empty:
      return 0.0;
    case VariantType::Integer:
      return std::get<1>(value_);
    case VariantType::Long:
      return std::get<2>(value_);
    case VariantType::Single:
      return std::get<3>(value_);
    case VariantType::Double:
      return std::get<4>(value_);
    case VariantType::Boolean:
      // True widens to -1.0, so ToInteger of True gives -1 and ToText of it as a number would give
      // "-1".
      return std::get<5>(value_).bits;
    case VariantType::String:
      return TextToNumber(std::get<6>(value_));
    case VariantType::Object:
      return std::nullopt;
  }
  // Reached only if the enum holds a value outside its enumerators.
  return std::nullopt;
}

// Every kind but a text that is no number or an object has an exact double
// (integers and Booleans widen exactly), so whole numbers come from it.
std::optional<std::int16_t> Variant::ToInteger() const { return ToWhole<std::int16_t>(ToDouble()); }
std::optional<std::int32_t> Variant::ToLong() const { return ToWhole<std::int32_t>(ToDouble()); }

std::optional<float> Variant::ToSingle() const {
  // A Single comes back unchanged, without the double round trip.
  if (Type() == VariantType::Single) return std::get<3>(value_);
  const std::optional<double> value = ToDouble();
  if (!value) return std::nullopt;
  // A finite double beyond a float's range has no float to become.
  if (std::isfinite(*value) && std::fabs(*value) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<bool> Variant::ToBoolean() const {
  // "True" and "False" are matched before the text is read as a number, so "1" gives true while
  // "yes" gives nothing.
  if (Type() == VariantType::String) {
    const QString& text = std::get<6>(value_);
    if (text.compare(u"True", Qt::CaseInsensitive) == 0) return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0) return false;
  }
  const std::optional<double> number = ToDouble();
  if (!number) return std::nullopt;
  // No rounding happens here: 0.5 reads as true, although ToInteger would give 0.
  return *number != 0;
}

std::optional<QString> Variant::ToText() const {
  switch (Type()) {
    case VariantType::Empty:
      return QString();
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Double:
      return NumberToText(*ToDouble());
    case VariantType::Single:
      return SingleToText(std::get<3>(value_));
    case VariantType::Boolean:
      return BooleanToText(std::get<5>(value_).bits != 0);
    case VariantType::String:
      // Empty gives a null QString.
      return std::get<6>(value_);
    case VariantType::Object:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QObject*> Variant::ToObject() const {
  if (Type() != VariantType::Object) return std::nullopt;
  // QPointer clears itself when its object is deleted, so this can be nullptr while the kind stays
  // Object.
  return std::get<7>(value_).data();
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.Type() != b.Type()) return false;
  // References compare by what they point at now, so two references to deleted objects are equal.
  if (a.Type() == VariantType::Object) return std::get<7>(a.value_).data() == std::get<7>(b.value_).data();
  // This uses the held type's own ==, so a Double NaN never equals itself, and 0.0 equals -0.0.
  return a.value_ == b.value_;
}

}  // namespace velto
