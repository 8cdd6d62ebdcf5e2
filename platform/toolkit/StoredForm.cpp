/*
 * Reads and writes a window's stored control settings as JSON and applies them to controls.
 * Parsing walks the document array, then each instance object, then each property value, turning
 * JSON into PropertyBag values; every failure throws SettingsError through a Place that carries
 * the current instance label and key. Serializing reverses the parse. LoadStoredControls parses
 * the whole text before touching any control. It then hands each instance to LoadInstance, which
 * sets the extent, lets the control read its bag and finally refuses keys the control never asked
 * for.
 */
#include "platform/toolkit/StoredForm.h"

#include <QFile>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <limits>

#include "common/IntegerRules.h"
#include "platform/toolkit/ToolkitError.h"
#include "platform/toolkit/UserControl.h"

namespace velto {

namespace {

// The instance label for errors about the text as a whole.
const QString kWholeText = QStringLiteral("stored settings");

const QString kClass = QStringLiteral("class");
const QString kName = QStringLiteral("name");
const QString kExtentX = QStringLiteral("_extentx");
const QString kExtentY = QStringLiteral("_extenty");
const QString kProperties = QStringLiteral("properties");
const QString kType = QStringLiteral("type");
const QString kFontType = QStringLiteral("StdFont");
const QString kPictureType = QStringLiteral("StdPicture");

bool SameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a problem was found: the instance's label and the key within it.
struct Place {
  // "instance N" until the name has been read, then the name itself.
  QString instance;
  QString key;

  // Does not return, so a failed check needs no return path after it.
  [[noreturn]] void Fail(const QString& problem) const { throw SettingsError(instance, key, problem); }
};

// Undefined, which Attribute returns for an absent attribute, reads as "nothing"; a font with no
// size fails with "not nothing".
QString JsonKindName(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Null:
      return QStringLiteral("null");
    case QJsonValue::Bool:
      return QStringLiteral("a Boolean");
    case QJsonValue::Double:
      return QStringLiteral("a number");
    case QJsonValue::String:
      return QStringLiteral("a text");
    case QJsonValue::Array:
      return QStringLiteral("a list");
    case QJsonValue::Object:
      return QStringLiteral("an object");
    case QJsonValue::Undefined:
      break;
  }
  return QStringLiteral("nothing");
}

// JSON numbers arrive as doubles, so an integer here is a double with no fraction inside the
// 32-bit range. For example, 7.0 passes as 7, while 2.5 and 2147483648 fail. The failing number is
// printed with 17 significant digits, so large values are not shortened.
std::int32_t ToInt32(const QJsonValue& value, const Place& place, const QString& what) {
  if (!value.isDouble()) place.Fail(QStringLiteral("%1 must be an integer, not %2").arg(what, JsonKindName(value)));
  const double number = value.toDouble();
  if (std::floor(number) != number || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    place.Fail(QStringLiteral("%1 must be a 32-bit integer, not %2").arg(what).arg(number, 0, 'g', 17));
  }
  return static_cast<std::int32_t>(number);
}

// The largest side a control may be stored with: 32767 pixels, in HIMETRIC
// (1 pixel is 15 twips; 1440 twips are 2540 HIMETRIC). Beyond that an image
// of gigabytes would be built for one button.
constexpr std::int32_t kLargestExtent = 866959;

// Accepts positive extents up to kLargestExtent: 866959 passes, while 866960, 0 and negatives
// fail.
std::int32_t ToExtent(const QJsonValue& value, const Place& place) {
  const std::int32_t extent = ToInt32(value, place, QStringLiteral("the extent"));
  if (extent <= 0) place.Fail(QStringLiteral("the extent must be a positive size, not %1").arg(extent));
  if (extent > kLargestExtent) {
    place.Fail(QStringLiteral("the extent %1 is beyond the largest side of 32767 pixels (%2 HIMETRIC)")
                   .arg(extent)
                   .arg(kLargestExtent));
  }
  return extent;
}

// Checked first as a 32-bit integer, so 1.5 fails with the integer message and 40000 with the
// 16-bit one.
std::int16_t ToInt16(const QJsonValue& value, const Place& place, const QString& what) {
  const std::int32_t number = ToInt32(value, place, what);
  if (number < std::numeric_limits<std::int16_t>::min() || number > std::numeric_limits<std::int16_t>::max()) {
    place.Fail(QStringLiteral("%1 must be a 16-bit integer, not %2").arg(what).arg(number));
  }
  return static_cast<std::int16_t>(number);
}

// Only JSON true and false count; 0, 1 and "true" are refused, not converted.
bool ToBool(const QJsonValue& value, const Place& place, const QString& what) {
  if (!value.isBool()) place.Fail(QStringLiteral("%1 must be true or false, not %2").arg(what, JsonKindName(value)));
  return value.toBool();
}

// Looks up the attributes of a font or picture object, refusing unknown ones.
QJsonValue Attribute(const QJsonObject& object, const QString& name) {
  // Returns the first case-insensitive match in the object's iteration order. An absent attribute
  // gives Undefined, which callers treat as left out; an explicit null is different.
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (SameKey(it.key(), name)) return it.value();
  }
  return QJsonValue(QJsonValue::Undefined);
}

void RefuseUnknownAttributes(const QJsonObject& object, const QStringList& known, const Place& place,
                             const QString& what) {
  // The first key that matches no known name stops the parse and is named in the error.
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool found = false;
    for (const QString& name : known) found = found || SameKey(it.key(), name);
    if (!found) place.Fail(QStringLiteral("%1 has an unknown attribute \"%2\"").arg(what, it.key()));
  }
}

// Unknown attributes are refused before any is read. Name and size are required; the other
// attributes overwrite the constructor's defaults (weight 400, flags off, charset 0) only when
// present.
StdFontRef ParseFont(const QJsonObject& object, const Place& place) {
  RefuseUnknownAttributes(object,
                          {kType, QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("weight"),
                           QStringLiteral("italic"), QStringLiteral("underline"),
                           QStringLiteral("strikethrough"), QStringLiteral("charset")},
                          place, QStringLiteral("the font"));
  const QJsonValue name = Attribute(object, QStringLiteral("name"));
  // A font object holds any face name, any finite size and any 16-bit
  // weight and character set, and each loads back as it was saved; drawing
  // takes sizes beyond 1638 points as 1638 and weights beyond 0..1000 as
  // their nearest. So only what no font object holds is refused.
  if (!name.isString()) place.Fail(QStringLiteral("the font has no face name"));
  const QJsonValue size = Attribute(object, QStringLiteral("size"));
  if (!size.isDouble()) place.Fail(QStringLiteral("the font's size must be a number of points, not %1").arg(JsonKindName(size)));
  auto font = std::make_shared<StdFont>(name.toString(), size.toDouble());
  // A null weight is not left out. It reaches ToInt16 and fails with "the font's weight must be an
  // integer, not null".
  if (const QJsonValue weight = Attribute(object, QStringLiteral("weight")); !weight.isUndefined()) {
    font->SetWeight(ToInt16(weight, place, QStringLiteral("the font's weight")));
  }
  if (const QJsonValue v = Attribute(object, QStringLiteral("italic")); !v.isUndefined()) {
    font->SetItalic(ToBool(v, place, QStringLiteral("the font's italic flag")));
  }
  if (const QJsonValue v = Attribute(object, QStringLiteral("underline")); !v.isUndefined()) {
    font->SetUnderline(ToBool(v, place, QStringLiteral("the font's underline flag")));
  }
  if (const QJsonValue v = Attribute(object, QStringLiteral("strikethrough")); !v.isUndefined()) {
    font->SetStrikethrough(ToBool(v, place, QStringLiteral("the font's strikethrough flag")));
  }
  if (const QJsonValue v = Attribute(object, QStringLiteral("charset")); !v.isUndefined()) {
    font->SetCharset(ToInt16(v, place, QStringLiteral("the font's character set")));
  }
  return font;
}

// Without png data the result is an empty picture object, not a null reference, so a saved empty
// picture loads back empty.
StdPictureRef ParsePicture(const QJsonObject& object, const Place& place) {
  RefuseUnknownAttributes(object, {kType, QStringLiteral("kind"), QStringLiteral("png")}, place,
                          QStringLiteral("the picture"));
  const QJsonValue png = Attribute(object, QStringLiteral("png"));
  const QJsonValue kind = Attribute(object, QStringLiteral("kind"));
  if (png.isUndefined()) {
    // A kind may come without an image only as "none". A non-text kind reads as an empty text here
    // and is refused too.
    if (!kind.isUndefined() && kind.toString() != QLatin1String("none")) {
      place.Fail(QStringLiteral("the picture has a kind but no image data"));
    }
    return NewEmptyPicture();
  }
  StdPicture::Kind type = StdPicture::Bitmap;
  // With image data, an absent kind means bitmap, and "none" or any other text is refused;
  // matching is case-sensitive.
  if (kind.isUndefined() || kind.toString() == QLatin1String("bitmap")) {
    type = StdPicture::Bitmap;
  } else if (kind.toString() == QLatin1String("icon")) {
    type = StdPicture::Icon;
  } else {
    place.Fail(QStringLiteral("the picture's kind must be \"bitmap\" or \"icon\""));
  }
  if (!png.isString()) place.Fail(QStringLiteral("the picture's image data must be a base64 text"));
  // A character outside the base64 alphabet aborts decoding instead of being skipped, so corrupted
  // data fails here rather than later as a broken image.
  const auto decoded = QByteArray::fromBase64Encoding(png.toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) place.Fail(QStringLiteral("the picture's image data is not valid base64"));
  QImage image;
  // The bytes must decode as PNG specifically; the StdPicture constructor then converts the image
  // and gives it a new handle.
  if (!image.loadFromData(*decoded, "PNG") || image.isNull()) {
    place.Fail(QStringLiteral("the picture's image data is not a complete PNG image"));
  }
  return std::make_shared<StdPicture>(image, type);
}

// Chooses the value by JSON type. Null means no object, and numbers must be 32-bit integers, so a
// plain 8.5 is refused even though a font's size may be 8.5. Objects are told apart by their type
// attribute.
PropertyValue ParseValue(const QJsonValue& value, const Place& place) {
  switch (value.type()) {
    case QJsonValue::Null:
      return std::monostate{};
    case QJsonValue::Bool:
      return value.toBool();
    case QJsonValue::Double:
      return ToInt32(value, place, QStringLiteral("a number"));
    case QJsonValue::String:
      return value.toString();
    case QJsonValue::Object: {
      const QJsonObject object = value.toObject();
      // The "type" key matches case-insensitively but its value exactly, so "stdfont" is refused.
      // An object without a type reads as an empty text and is refused as well.
      const QJsonValue type = Attribute(object, kType);
      if (type.toString() == kFontType) return ParseFont(object, place);
      if (type.toString() == kPictureType) return ParsePicture(object, place);
      place.Fail(QStringLiteral("an object value needs \"type\": \"StdFont\" or \"StdPicture\""));
    }
    case QJsonValue::Array:
    case QJsonValue::Undefined:
      break;
  }
  place.Fail(QStringLiteral("%1 is not a value a property can hold").arg(JsonKindName(value)));
}

// position counts from 1. The name is checked before any other key, so every later error names the
// instance instead of its position.
StoredInstance ParseInstance(const QJsonValue& element, int position) {
  Place place{QStringLiteral("instance %1").arg(position), QString()};
  if (!element.isObject()) place.Fail(QStringLiteral("an instance must be an object, not %1").arg(JsonKindName(element)));
  const QJsonObject object = element.toObject();

  const QJsonValue name = Attribute(object, kName);
  if (!name.isString() || name.toString().isEmpty()) {
    place.key = kName;
    place.Fail(QStringLiteral("every instance needs a name"));
  }
  StoredInstance stored;
  stored.Name = name.toString();
  place.instance = stored.Name;

  // place.key follows each key as the loop reaches it, so any failure below names the key at
  // fault.
  for (auto it = object.begin(); it != object.end(); ++it) {
    place.key = it.key();
    if (SameKey(it.key(), kClass)) {
      if (!it.value().isString() || it.value().toString().isEmpty()) place.Fail(QStringLiteral("the class id must be a text"));
      stored.ClassId = it.value().toString();
    } else if (SameKey(it.key(), kExtentX)) {
      stored.ExtentX = ToExtent(it.value(), place);
    } else if (SameKey(it.key(), kExtentY)) {
      stored.ExtentY = ToExtent(it.value(), place);
    } else if (SameKey(it.key(), kProperties)) {
      if (!it.value().isObject()) place.Fail(QStringLiteral("the properties must be an object"));
      const QJsonObject properties = it.value().toObject();
      for (auto p = properties.begin(); p != properties.end(); ++p) {
        place.key = p.key();
        // The bag matches keys case-insensitively, so two keys such as "Caption" and "caption" in
        // one object are refused.
        if (stored.Properties.Contains(p.key())) place.Fail(QStringLiteral("the key is stored twice"));
        stored.Properties.Store(p.key(), ParseValue(p.value(), place));
      }
    } else if (!SameKey(it.key(), kName)) {
      place.Fail(QStringLiteral("unknown key"));
    }
  }
  // Runs only after every present key has passed, so a bad value is reported before a missing key.
  // The properties key may be left out, which gives an empty bag.
  for (const QString& required : {kClass, kExtentX, kExtentY}) {
    if (Attribute(object, required).isUndefined()) {
      place.key = required;
      place.Fail(QStringLiteral("missing"));
    }
  }
  return stored;
}

// Writes each value in the form ParseValue reads back. Integers go through qint64 so JSON holds
// them exactly, and no object, a null font and a null picture all become null.
QJsonValue ValueToJson(const PropertyValue& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<qint64>(*i);
  if (const auto* s = std::get_if<QString>(&value)) return *s;
  if (const auto* f = std::get_if<StdFontRef>(&value); f && *f) {
    const StdFont& font = **f;
    // Every attribute is written, so a reload does not depend on the parser's defaults.
    return QJsonObject{{kType, kFontType},
                       {QStringLiteral("name"), font.Name()},
                       {QStringLiteral("size"), font.Size()},
                       {QStringLiteral("weight"), font.Weight()},
                       {QStringLiteral("italic"), font.Italic()},
                       {QStringLiteral("underline"), font.Underline()},
                       {QStringLiteral("strikethrough"), font.Strikethrough()},
                       {QStringLiteral("charset"), font.Charset()}};
  }
  if (const auto* p = std::get_if<StdPictureRef>(&value); p && *p) {
    const StdPicture& picture = **p;
    QJsonObject object{{kType, kPictureType}};
    // An empty picture is written with its type alone, which ParsePicture reads back as empty. An
    // image is saved as PNG in base64 text, together with its kind.
    if (picture.Handle() != 0) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      picture.Image().save(&buffer, "PNG");
      object.insert(QStringLiteral("kind"), picture.Type() == StdPicture::Icon ? QStringLiteral("icon")
                                                                              : QStringLiteral("bitmap"));
      object.insert(QStringLiteral("png"), QString::fromLatin1(png.toBase64()));
    }
    return object;
  }
  return QJsonValue(QJsonValue::Null);
}

}  // namespace

StoredForm ParseStoredForm(const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  // Syntax errors report the parser's character offset. An empty array passes and gives an empty
  // form.
  if (error.error != QJsonParseError::NoError) {
    throw SettingsError(kWholeText, QString(),
                        QStringLiteral("not readable at character %1: %2").arg(error.offset).arg(error.errorString()));
  }
  if (!document.isArray()) throw SettingsError(kWholeText, QString(), QStringLiteral("must be a list of instances"));
  StoredForm form;
  const QJsonArray instances = document.array();
  for (int i = 0; i < instances.size(); ++i) {
    StoredInstance stored = ParseInstance(instances.at(i), i + 1);
    // Names are compared case-insensitively with all earlier ones, so of "cmdOK" and "CmdOk" the
    // second is the one named in the error.
    for (const StoredInstance& earlier : form) {
      if (SameKey(earlier.Name, stored.Name)) {
        throw SettingsError(stored.Name, kName, QStringLiteral("two instances have this name"));
      }
    }
    form.push_back(std::move(stored));
  }
  return form;
}

QByteArray SerializeStoredForm(const StoredForm& form) {
  QJsonArray instances;
  for (const StoredInstance& stored : form) {
    QJsonObject properties;
    for (const QString& key : stored.Properties.Keys()) {
      // Find cannot return null here because the key comes from Keys().
      properties.insert(key, ValueToJson(*stored.Properties.Find(key)));
    }
    instances.append(QJsonObject{{kClass, stored.ClassId},
                                 {kName, stored.Name},
                                 {kExtentX, static_cast<qint64>(stored.ExtentX)},
                                 {kExtentY, static_cast<qint64>(stored.ExtentY)},
                                 {kProperties, properties}});
  }
  return QJsonDocument(instances).toJson(QJsonDocument::Indented);
}

// stored is taken non-const because the control's reads mark entries as read and record the last
// read key, and the checks below rely on both. The class is checked first, so a mismatch leaves
// the control untouched.
void LoadInstance(UserControl& control, StoredInstance& stored) {
  if (!SameKey(stored.ClassId, control.ClassId())) {
    throw SettingsError(stored.Name, kClass,
                        QStringLiteral("the settings are for %1, not %2; nothing was loaded")
                            .arg(stored.ClassId, control.ClassId()));
  }
  // The extent is set before any property is read, so it stays applied even when a property fails.
  control.SetWidth(HimetricToTwips(stored.ExtentX));
  control.SetHeight(HimetricToTwips(stored.ExtentY));
  try {
    control.ReadProperties(stored.Properties);
  } catch (const ToolkitError& error) {
    // LastReadKey names the property being read when the control threw, or the last one read if
    // the failure came after it.
    throw SettingsError(stored.Name, stored.Properties.LastReadKey(),
                        QStringLiteral("%1; the load stopped here: the properties read before "
                                       "this one are loaded, the later ones are not")
                            .arg(error.Message()));
  }
  // Reached only when every read succeeded. Any stored key the control never asked for is refused,
  // and only the first in stored order is named.
  const QStringList unknown = stored.Properties.UnreadKeys();
  if (!unknown.isEmpty()) {
    throw SettingsError(stored.Name, unknown.first(),
                        QStringLiteral("unknown key: %1 has no such property (its known properties "
                                       "are loaded)")
                            .arg(control.ClassId()));
  }
}

// Width and Height are twips, converted to HIMETRIC and rounded to the nearest unit. The bag
// starts empty, so it holds only what WriteProperties writes.
StoredInstance SaveInstance(UserControl& control, const QString& name) {
  StoredInstance stored;
  stored.ClassId = control.ClassId();
  stored.Name = name;
  stored.ExtentX = velto::nearest(TwipsToHimetric(control.Width()));
  stored.ExtentY = velto::nearest(TwipsToHimetric(control.Height()));
  control.WriteProperties(stored.Properties);
  return stored;
}

void LoadStoredControls(const QByteArray& text, const QStringList& names,
                        const std::function<UserControl*(const QString& name)>& controlNamed) {
  StoredForm form = ParseStoredForm(text);
  QStringList missing = names;
  // A failure stops the loop, so earlier instances stay loaded and later ones are not loaded.
  for (StoredInstance& stored : form) {
    UserControl* control = controlNamed(stored.Name);
    if (control == nullptr) {
      throw SettingsError(stored.Name, QStringLiteral("name"),
                          QStringLiteral("the window has no control of that name"));
    }
    missing.removeAll(stored.Name);
    LoadInstance(*control, stored);
  }
  // Checked only after every instance has loaded; the error names the first remaining entry in the
  // order of names.
  if (!missing.isEmpty()) {
    throw SettingsError(missing.first(), QStringLiteral("name"),
                        QStringLiteral("the window's stored settings have no entry for it"));
  }
}

QByteArray ReadStoredSettings(const QString& resourcePath) {
  QFile file(resourcePath);
  // Any failure to open is reported as a missing file. The content is returned as it is, for
  // ParseStoredForm to check.
  if (!file.open(QIODevice::ReadOnly)) {
    throw SettingsError(resourcePath, QString(), QStringLiteral("the settings file is missing"));
  }
  return file.readAll();
}

}  // namespace velto
