#include "buttonex/ButtonEx.h"

#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/ToolkitError.h"

namespace velto {

// The three persistence hooks, each a walk over the property rows: loading
// and initialising in the rows' order, saving in kButtonExSavingOrder. The stored
// key of each property is its name; the bag matches keys case-insensitively.
// A value equal to its default is not stored.

namespace {

// A number outside the row's range is a damaged store: no setter makes one.
std::int32_t ReadNumber(PropertyBag& PropBag, const ButtonExPropertyRow& row, std::int32_t defaultValue) {
  const std::int32_t value = PropBag.ReadLong(QString::fromLatin1(row.Name), defaultValue);
  if (!row.Range.Contains(value)) {
    throw RangeError(QStringLiteral("%1 must lie within %2 to %3, not %4")
                         .arg(QString::fromLatin1(row.Name))
                         .arg(row.Range.Min)
                         .arg(row.Range.Max)
                         .arg(value));
  }
  return value;
}

// The default a row stores and loads against; fonts take the host's.
PropertyValue DefaultOf(const ButtonExPropertyRow& row, const StdFontRef& ambientFont) {
  const std::int64_t number = row.Default.number;
  switch (row.Kind) {
    case PropertyKind::Boolean: return number != 0;
    case PropertyKind::Long: return static_cast<std::int32_t>(number);
    case PropertyKind::Colour: return ToStored<PropertyKind::Colour>(static_cast<OLE_COLOR>(number));
    case PropertyKind::Text: return QString::fromLatin1(row.Default.text);
    case PropertyKind::Font: return ambientFont;
    case PropertyKind::Picture: return StdPictureRef();
  }
  return {};
}

PropertyValue ReadValue(PropertyBag& PropBag, const ButtonExPropertyRow& row,
                        const PropertyValue& defaultValue) {
  const QString name = QString::fromLatin1(row.Name);
  switch (row.Kind) {
    case PropertyKind::Boolean: return PropBag.ReadBoolean(name, std::get<bool>(defaultValue));
    case PropertyKind::Long:
    case PropertyKind::Colour: return ReadNumber(PropBag, row, std::get<std::int32_t>(defaultValue));
    case PropertyKind::Text: return PropBag.ReadText(name, std::get<QString>(defaultValue));
    case PropertyKind::Font: return PropBag.ReadFont(name, std::get<StdFontRef>(defaultValue));
    case PropertyKind::Picture: return PropBag.ReadPicture(name, std::get<StdPictureRef>(defaultValue));
  }
  return {};
}

}  // namespace

StdFontRef ButtonEx::AmbientFont() const {
  return Ambient() ? Ambient()->Font() : AmbientProperties::DefaultFont();
}

void ButtonEx::InitProperties() {
  const StdFontRef ambientFont = AmbientFont();
  for (const ButtonExPropertyRow& row : kButtonExProperties) {
    // Each picture gets an empty object of its own.
    SetProperty(row.Id, row.Kind == PropertyKind::Picture ? PropertyValue(NewEmptyPicture())
                                                          : DefaultOf(row, ambientFont));
  }
}

// A value that does not convert ends the load with TypeMismatchError, a
// number outside its row's range with RangeError; the properties read before it keep
// their loaded values.
void ButtonEx::ReadProperties(PropertyBag& PropBag) {
  const StdFontRef ambientFont = AmbientFont();
  for (const ButtonExPropertyRow& row : kButtonExProperties) {
    SetProperty(row.Id, ReadValue(PropBag, row, DefaultOf(row, ambientFont)));
  }
}

void ButtonEx::WriteProperties(PropertyBag& PropBag) {
  const StdFontRef ambientFont = AmbientFont();
  for (const ButtonExProperty property : kButtonExSavingOrder) {
    const ButtonExPropertyRow& row = RowOf(property);
    PropBag.WriteProperty(QString::fromLatin1(row.Name), values_[IndexOf(property)],
                          DefaultOf(row, ambientFont));
  }
}

}  // namespace velto
