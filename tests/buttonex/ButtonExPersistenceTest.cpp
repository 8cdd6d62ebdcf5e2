/*
 * Checks how a ButtonEx is initialised, loaded, saved and reloaded. It covers the order in which
 * InitProperties and ReadProperties call the setters, as LoggingHost records it in
 * host.notifications, and the separate key order WriteProperties uses. It also checks which
 * properties are written at their defaults and that values survive both a PropertyBag and the
 * serialized stored-form text. Parameterised suites feed hand-written stored text to LoadInstance
 * to see which inputs raise SettingsError, which are converted, and whether AllowFocus was already
 * applied when loading stopped. A round-trip suite sets values at the ends of their ranges, saves,
 * parses and loads into a second button, saves again and compares the two texts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ButtonExProbe.h"
#include "LoggingHost.h"
#include "platform/toolkit/StoredForm.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

namespace {

using P = ButtonExProbe;

// Builds a QStringList from ASCII literals so the expected orders can be written as plain brace
// lists.
QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

// The setter order that both InitProperties and ReadProperties follow, as host.notifications
// records it; ValueThatDoesNotConvertEndsTheLoadThere uses its first five entries as the calls
// made before Caption fails.
const QStringList kLoadingOrder = Names(
    {"AllowDefault", "AllowFocus", "Appearance", "BackColor", "BorderStyle", "Caption",
     "CaptionOffsetX", "CaptionOffsetY", "Enabled", "ForeColor", "Font", "HighlightColor",
     "HighlightPicture", "MouseIcon", "MousePointer", "OLEDropMode", "Picture", "PictureDisabled",
     "PictureDown", "PictureFocus", "PictureOffsetX", "PictureOffsetY", "PictureOver",
     "RightToLeft", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "Style",
     "ToolTipText", "TransparentColor", "Value", "WhatsThisHelpID"});

// The key order WriteProperties produces: the same names as kLoadingOrder, but Enabled comes right
// after Appearance, and TransparentColor comes before MouseIcon and MousePointer.
const QStringList kSavingOrder = Names(
    {"AllowDefault", "AllowFocus", "Appearance", "Enabled", "BackColor", "BorderStyle", "Caption",
     "CaptionOffsetX", "CaptionOffsetY", "ForeColor", "Font", "HighlightColor", "HighlightPicture",
     "OLEDropMode", "Picture", "PictureDisabled", "PictureDown", "PictureFocus", "PictureOffsetX",
     "PictureOffsetY", "PictureOver", "RightToLeft", "TransparentColor", "MouseIcon",
     "MousePointer", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp", "Style",
     "ToolTipText", "Value", "WhatsThisHelpID"});

// A 16 x 16 icon with a yellow diagonal on a teal field, so its image is not uniform; each call
// makes a new object, so every picture property gets its own.
StdPictureRef Icon16() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(qRgb(0, 128, 128));
  for (int i = 0; i < 16; ++i) image.setPixel(i, i, qRgb(255, 255, 0));
  return std::make_shared<StdPicture>(image, StdPicture::Icon);
}

// Every property away from its default.
void SetAllAwayFromDefaults(ButtonEx& b) {
  b.SetAllowDefault(false);
  b.SetAllowFocus(false);
  b.SetAppearance(0);
  b.SetBackColor(0x00FFFFFF);
  b.SetBorderStyle(3);
  // The ampersand marks S as the access key, which EveryValueAwayFromItsDefaultLoadsBack reads
  // back through the surface.
  b.SetCaption(QStringLiteral("&Split"));
  b.SetCaptionOffsetX(1);
  b.SetCaptionOffsetY(2);
  b.SetEnabled(false);
  b.SetForeColor(0x00800080);
  b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 9.75, 700));
  b.SetHighlightColor(0x8000000D);
  b.SetHighlightPicture(true);
  b.SetMouseIcon(Icon16());
  b.SetMousePointer(99);
  b.SetOLEDropMode(1);
  b.SetPicture(Icon16());
  b.SetPictureDisabled(Icon16());
  b.SetPictureDown(Icon16());
  b.SetPictureFocus(Icon16());
  b.SetPictureOffsetX(-2);
  b.SetPictureOffsetY(-4);
  b.SetPictureOver(Icon16());
  b.SetRightToLeft(true);
  b.SetSkinDisabled(Icon16());
  b.SetSkinDown(Icon16());
  b.SetSkinFocus(Icon16());
  b.SetSkinOver(Icon16());
  b.SetSkinUp(Icon16());
  b.SetStyle(1);
  b.SetToolTipText(QStringLiteral("tip"));
  b.SetTransparentColor(0x00FF00FF);
  b.SetValue(0);
  b.SetWhatsThisHelpID(7);
}

// The stored text of a button, which compares pictures and fonts by content.
QByteArray StoredText(ButtonEx& b) {
  // Both sides of each comparison use the same instance name, so only the properties can make the
  // texts differ.
  return SerializeStoredForm({SaveInstance(b, QStringLiteral("cmdSplit"))});
}

PropertyBag LowerCased(const PropertyBag& bag) {
  PropertyBag lower;
  // Copies each value under its lower-cased key; Find cannot miss because the key comes from
  // Keys(). Used to show that ReadProperties matches keys without regard to case.
  for (const QString& key : bag.Keys()) lower.Store(key.toLower(), *bag.Find(key));
  return lower;
}

}  // namespace

// A fresh button's InitProperties must call every setter once, in kLoadingOrder.
TEST(ButtonExPersistence, InitPropertiesCallsEverySetterInInterfaceOrder) {
  LoggingHost host;
  host.AddButton()->InitProperties();
  EXPECT_EQ(host.notifications, kLoadingOrder);
}

// An empty bag gives every property its default, yet each setter is still called, in the same
// order as InitProperties.
TEST(ButtonExPersistence, ReadPropertiesCallsEverySetterInTheSameOrder) {
  LoggingHost host;
  PropertyBag empty;
  host.AddButton()->ReadProperties(empty);
  EXPECT_EQ(host.notifications, kLoadingOrder);
}

// Every property is moved off its default first, so WriteProperties writes every key and the whole
// order becomes visible.
TEST(ButtonExPersistence, WritePropertiesUsesItsOwnOrder) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  SetAllAwayFromDefaults(b);
  PropertyBag bag;
  b.WriteProperties(bag);
  EXPECT_EQ(bag.Keys(), kSavingOrder);
}

// After a load from an empty bag, only Font is written, so properties at their defaults are left
// out of the bag.
TEST(ButtonExPersistence, LoadedInstanceAtItsDefaultsStoresOnlyItsFont) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  PropertyBag empty;
  b.ReadProperties(empty);
  PropertyBag saved;
  b.WriteProperties(saved);
  EXPECT_EQ(saved.Keys(), QStringList{QStringLiteral("Font")});
}

TEST(ButtonExPersistence, NewInstanceStoresItsFontAndItsEmptyPicturesAndLoadsThemBack) {
  LoggingHost host;
  ButtonEx& first = *host.AddButton();
  first.InitProperties();
  PropertyBag saved;
  first.WriteProperties(saved);
  // InitProperties gives the picture properties empty picture objects rather than null, and those
  // are written too, in saving order.
  EXPECT_EQ(saved.Keys(),
            Names({"Font", "Picture", "PictureDisabled", "PictureDown", "PictureFocus",
                   "PictureOver", "MouseIcon", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver",
                   "SkinUp"}));
  ButtonEx& second = *host.AddButton();
  second.ReadProperties(saved);
  ASSERT_NE(second.PictureDown(), nullptr);  // still empty, not null
  // Loading an empty picture back gives an object with handle 0, and the stored text of the two
  // buttons matches.
  EXPECT_EQ(second.PictureDown()->Handle(), 0);
  EXPECT_EQ(StoredText(second), StoredText(first));
}

// After a full save and load, the stored texts match, Font is the very object the bag held, and
// the caption's access key reaches the surface.
TEST(ButtonExPersistence, EveryValueAwayFromItsDefaultLoadsBack) {
  LoggingHost host;
  ButtonEx& first = *host.AddButton();
  first.InitProperties();
  SetAllAwayFromDefaults(first);
  PropertyBag saved;
  first.WriteProperties(saved);
  ButtonEx& second = *host.AddButton();
  second.ReadProperties(saved);
  EXPECT_EQ(StoredText(second), StoredText(first));
  EXPECT_EQ(second.Font(), first.Font());  // the bag hands over the same object
  EXPECT_EQ(P::Surface(second).AccessKeys(), QStringLiteral("S"));
}

TEST(ButtonExPersistence, LowerCaseKeysLoadLikeMixedCase) {
  LoggingHost host;
  ButtonEx& source = *host.AddButton();
  source.InitProperties();
  SetAllAwayFromDefaults(source);
  PropertyBag mixed;
  source.WriteProperties(mixed);
  PropertyBag lower = LowerCased(mixed);
  ButtonEx& fromMixed = *host.AddButton();
  ButtonEx& fromLower = *host.AddButton();
  fromMixed.ReadProperties(mixed);
  fromLower.ReadProperties(lower);
  // An empty UnreadKeys shows that every lower-cased key was consumed; equal stored text shows
  // each one took effect.
  EXPECT_TRUE(lower.UnreadKeys().isEmpty());
  EXPECT_EQ(StoredText(fromLower), StoredText(fromMixed));
}

// Goes through the serialized text, not a bag, so the font is compared with SameAs rather than by
// pointer; charset 2 and underline check that attributes beyond name, size and weight survive.
TEST(ButtonExPersistence, FontAndPictureSurviveTheStoredText) {
  LoggingHost host;
  ButtonEx& first = *host.AddButton();
  PropertyBag empty;
  first.ReadProperties(empty);
  auto font = std::make_shared<StdFont>(QStringLiteral("Symbol"), 9.75, 700);
  font->SetCharset(2);
  font->SetUnderline(true);
  first.SetFont(font);
  first.SetPicture(Icon16());
  first.SetCaption(QString());
  first.SetPictureOffsetX(-2);

  StoredForm form = ParseStoredForm(StoredText(first));
  ButtonEx& second = *host.AddButton();
  LoadInstance(second, form.at(0));

  ASSERT_NE(second.Font(), nullptr);
  EXPECT_TRUE(second.Font()->SameAs(*font));
  ASSERT_NE(second.Picture(), nullptr);
  EXPECT_EQ(second.Picture()->Type(), StdPicture::Icon);
  EXPECT_EQ(second.Picture()->Image(), first.Picture()->Image());
  // 16 pixels scaled by 2540 / 96 is 423.3, which is kept as 423.
  EXPECT_EQ(second.Picture()->Width(), 423);
  // The picture holder shows the very object the Picture property holds.
  EXPECT_EQ(P::imgPicture(second).Picture(), second.Picture());
  EXPECT_EQ(second.Caption(), QString());
  EXPECT_EQ(second.PictureOffsetX(), -2);
  // PictureDown was never set after the load from an empty bag, so it stays null and nothing is
  // written for it.
  EXPECT_EQ(second.PictureDown(), nullptr);
}

// At 1440 twips and 2540 extent units per inch, 375 and 285 twips give 661.46 and 502.71, which
// are expected rounded to 661 and 503; the stored texts below use the same pair.
TEST(ButtonExPersistence, ExtentOfA375By285TwipButton) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  b.SetWidth(375);
  b.SetHeight(285);
  const StoredInstance stored = SaveInstance(b, QStringLiteral("cmdSplit"));
  EXPECT_EQ(stored.ClassId, QStringLiteral("Morwenstadel.ButtonEx"));
  EXPECT_EQ(stored.ExtentX, 661);
  EXPECT_EQ(stored.ExtentY, 503);
}

// The bag's keys are lower case; caption holds a picture, which does not convert to text, so
// ReadProperties throws naming the interface key and stops there.
TEST(ButtonExPersistence, ValueThatDoesNotConvertEndsTheLoadThere) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  PropertyBag bag;
  bag.Store(QStringLiteral("borderstyle"), std::int32_t{3});
  bag.Store(QStringLiteral("caption"), Icon16());
  bag.Store(QStringLiteral("enabled"), true);
  try {
    b.ReadProperties(bag);
    FAIL() << "no error";
  } catch (const TypeMismatchError& error) {
    EXPECT_EQ(error.Key(), QStringLiteral("Caption"));
  }
  // Only the first five loading-order setters ran, AllowDefault through BorderStyle; Caption and
  // every setter after it were never called.
  EXPECT_EQ(host.notifications, kLoadingOrder.mid(0, 5));
  EXPECT_TRUE(b.AllowDefault());   // loaded
  EXPECT_EQ(b.BorderStyle(), 3);   // loaded
  EXPECT_EQ(b.Caption(), QString());  // the later ones keep their initial values
  // enabled = true was in the bag but comes after Caption, so it was never applied.
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(b.Font(), nullptr);
  EXPECT_EQ(b.Value(), 0);
}

// One malformed stored instance, with the key SettingsError must name and whether AllowFocus was
// applied before the failure.
struct BadStoreCase {
  const char* name;
  const char* properties;  // the instance's "properties" object
  const char* key;         // the key the error names
  bool earlierLoaded;      // "allowfocus" was loaded before the failure (else nothing was)
  // The valid extent 661; the extent cases replace it with bad numbers.
  const char* extentx = "661";
};

class ButtonExBadStore : public ::testing::TestWithParam<BadStoreCase> {};

TEST_P(ButtonExBadStore, LoadFailsNamingInstanceAndKey) {
  // Wraps the row's extent and properties in one instance named Number(7), so each error can be
  // checked for the instance name as written.
  const QByteArray text =
      QByteArray(R"json([{"class": "Morwenstadel.ButtonEx", "name": "Number(7)", "_extenty": 503, "_extentx": )json") +
      GetParam().extentx + R"json(, "properties": )json" + GetParam().properties + "}]";
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  try {
    // Parsing sits inside the try so that failures found while reading the text count too; those
    // cases name the key as stored, in lower case, and apply nothing.
    StoredForm form = ParseStoredForm(text);
    LoadInstance(b, form.at(0));
    FAIL() << "no error";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.Instance(), QStringLiteral("Number(7)")) << error.what();
    EXPECT_EQ(error.Key(), QString::fromLatin1(GetParam().key)) << error.what();
  }
  // Shows whether loading had begun: extent and parse failures come before any setter, while type,
  // range and unknown-key failures come after AllowFocus.
  EXPECT_EQ(host.notifications.contains(QStringLiteral("AllowFocus")), GetParam().earlierLoaded);
}

// MousePointer outside 16 bits fails at its setter after AllowFocus, while captionoffsetx beyond
// 32 bits fails before any setter and is named as stored. 866960 is the first extent refused;
// 866959 still loads in the converting suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonExBadStore,
    ::testing::Values(
        BadStoreCase{"TextWhereAnIntegerBelongs", R"({"allowfocus": false, "borderstyle": "three"})", "BorderStyle", true},
        BadStoreCase{"PictureWhereTextBelongs", R"({"allowfocus": false, "caption": {"type": "StdPicture"}})", "Caption", true},
        BadStoreCase{"NothingWhereTextBelongs", R"({"allowfocus": false, "caption": null})", "Caption", true},
        BadStoreCase{"TextThatIsNoBoolean", R"({"allowfocus": false, "enabled": "maybe"})", "Enabled", true},
        BadStoreCase{"NegativeExtent", R"({"allowfocus": false})", "_extentx", false, "-5"},
        BadStoreCase{"ZeroExtent", R"({"allowfocus": false})", "_extentx", false, "0"},
        BadStoreCase{"ExtentOfTwoGigapixels", R"({"allowfocus": false})", "_extentx", false, "2147483647"},
        BadStoreCase{"ExtentJustBeyond32767Pixels", R"({"allowfocus": false})", "_extentx", false, "866960"},
        BadStoreCase{"OffsetBeyond32Bits", R"({"allowfocus": false, "captionoffsetx": 2147483648})", "captionoffsetx", false},
        BadStoreCase{"PointerBelowSixteenBits", R"({"allowfocus": false, "mousepointer": -32769})", "MousePointer", true},
        BadStoreCase{"PictureWhereTheFontBelongs", R"({"allowfocus": false, "font": {"type": "StdPicture"}})", "Font", true},
        BadStoreCase{"PointerBeyondSixteenBits", R"({"allowfocus": false, "mousepointer": 70000})", "MousePointer", true},
        BadStoreCase{"UnknownProperty", R"({"allowfocus": false, "colour": 255})", "colour", true},
        BadStoreCase{"BrokenFontEntry", R"({"allowfocus": false, "font": {"type": "StdFont", "size": 8}})", "font", false},
        BadStoreCase{"TruncatedPicture", R"({"allowfocus": false, "picture": {"type": "StdPicture", "png": "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQ"}})", "picture", false}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// Stored values of another kind load as Variant converts them; values at
// the bounds load as they are.
struct ConvertingStoreCase {
  const char* name;
  const char* properties;
  // Runs against the loaded button; each row checks only the property it stored.
  std::function<void(ButtonEx&)> check;
  const char* extentx = "661";
};

// Lets gtest print a row by its name instead of dumping the struct's bytes, std::function
// included.
void PrintTo(const ConvertingStoreCase& row, std::ostream* os) { *os << row.name; }

class ButtonExConvertingStore : public ::testing::TestWithParam<ConvertingStoreCase> {};

// Same stored text as the failing suite, but these loads must not throw.
TEST_P(ButtonExConvertingStore, LoadsTheConvertedValue) {
  const QByteArray text =
      QByteArray(R"json([{"class": "Morwenstadel.ButtonEx", "name": "Number(7)", "_extenty": 503, "_extentx": )json") +
      GetParam().extentx + R"json(, "properties": )json" + GetParam().properties + "}]";
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  StoredForm form = ParseStoredForm(text);
  LoadInstance(b, form.at(0));
  GetParam().check(b);
}

// true becomes -1 for a Long and the text True for a String; 866959 is the largest extent
// accepted, giving a width of 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonExConvertingStore,
    ::testing::Values(
        ConvertingStoreCase{"IntegerCaptionBecomesItsText", R"({"caption": 5})",
                            [](ButtonEx& b) { EXPECT_EQ(b.Caption(), QStringLiteral("5")); }},
        ConvertingStoreCase{"BooleanCaptionBecomesTrue", R"({"caption": true})",
                            [](ButtonEx& b) { EXPECT_EQ(b.Caption(), QStringLiteral("True")); }},
        ConvertingStoreCase{"TextAppearanceBecomesItsNumber", R"({"appearance": "0"})",
                            [](ButtonEx& b) { EXPECT_EQ(b.Appearance(), 0); }},
        ConvertingStoreCase{"BooleanBorderStyleIsMinusOne", R"({"borderstyle": true})",
                            [](ButtonEx& b) { EXPECT_EQ(b.BorderStyle(), -1); }},
        ConvertingStoreCase{"TextFalseEnabled", R"({"enabled": "False"})",
                            [](ButtonEx& b) { EXPECT_FALSE(b.Enabled()); }},
        ConvertingStoreCase{"ZeroAllowFocusIsFalse", R"({"allowfocus": 0})",
                            [](ButtonEx& b) { EXPECT_FALSE(b.AllowFocus()); }},
        ConvertingStoreCase{"OffsetsAtTheirBounds",
                            R"({"captionoffsetx": 2147483647, "pictureoffsety": -2147483648})",
                            [](ButtonEx& b) {
                              EXPECT_EQ(b.CaptionOffsetX(), 2147483647);
                              // Written as -2147483647 - 1 because the literal 2147483648 does not
                              // fit an int before negation.
                              EXPECT_EQ(b.PictureOffsetY(), -2147483647 - 1);
                            }},
        ConvertingStoreCase{"FontOf1e300Points",
                            R"({"font": {"type": "StdFont", "name": "Tahoma", "size": 1e300}})",
                            [](ButtonEx& b) { EXPECT_EQ(b.Font()->Size(), 1e300); }},
        ConvertingStoreCase{"ExtentOf32767Pixels", R"({})",
                            [](ButtonEx& b) { EXPECT_EQ(b.width(), 32767); }, "866959"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Every value a setter takes is saved and loads back unchanged, at the ends
// of each range and with the odd texts and fonts a host can make; loading
// also draws each one, so drawing is safe across the ranges.
struct RoundTripCase {
  const char* name;
  // Changes the freshly initialised button; every other value stays as InitProperties set it.
  std::function<void(ButtonEx&)> set;
};

void PrintTo(const RoundTripCase& row, std::ostream* os) { *os << row.name; }

class ButtonExRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Sets the charset separately because the StdFont constructor takes only name, size and weight.
StdFontRef Font(const QString& name, double size, std::int16_t weight, std::int16_t charset) {
  auto font = std::make_shared<StdFont>(name, size, weight);
  font->SetCharset(charset);
  return font;
}

QString OddText() {
  // A doubled ampersand, newline, tab and quote, then a NUL and lone surrogates, all of which must
  // survive serialization.
  QString text = QStringLiteral("a&&b\n\t\"");
  text += QChar(0);
  text += QChar(0xDC80);  // half a surrogate pair, as a path keeps a byte
  text += QChar(0xD800);
  return text;
}

}  // namespace

// Saves the changed button, sends it through the serialized text, loads it into a second button
// and saves that; the two texts must be equal.
TEST_P(ButtonExRoundTrip, LoadsBackWhatWasSaved) {
  LoggingHost host;
  ButtonEx& first = *host.AddButton();
  first.InitProperties();
  GetParam().set(first);
  StoredForm saved{SaveInstance(first, QStringLiteral("Number(7)"))};
  StoredForm loaded = ParseStoredForm(SerializeStoredForm(saved));
  ButtonEx& second = *host.AddButton();
  LoadInstance(second, loaded.at(0));
  const StoredInstance again = SaveInstance(second, QStringLiteral("Number(7)"));
  EXPECT_EQ(SerializeStoredForm({again}), SerializeStoredForm(saved));
  // Long and Colour properties are also compared value by value: each must be present on both
  // sides or on neither, and SameValue must hold.
  for (const ButtonExPropertyRow& row : kButtonExProperties) {
    if (row.Kind == PropertyKind::Long || row.Kind == PropertyKind::Colour) {
      const PropertyValue* before = saved.at(0).Properties.Find(QString::fromLatin1(row.Name));
      const PropertyValue* after = again.Properties.Find(QString::fromLatin1(row.Name));
      ASSERT_EQ(before == nullptr, after == nullptr) << row.Name;
      if (before) {
        EXPECT_TRUE(SameValue(*before, *after)) << row.Name;
      }
    }
  }
  EXPECT_EQ(second.Caption(), first.Caption());
  EXPECT_EQ(second.ToolTipText(), first.ToolTipText());
  // Compared with SameAs because the second button's font was rebuilt from text.
  EXPECT_TRUE(second.Font()->SameAs(*first.Font()));
}

// Every Long property to `value`, and MousePointer, which is 16-bit, to
// `pointer`.
void SetEveryLong(ButtonEx& b, std::int32_t value, std::int16_t pointer) {
  // Member pointers to the ten setters that take a 32-bit value; they share one signature, so the
  // braced list deduces a single type.
  for (auto set : {&ButtonEx::SetAppearance, &ButtonEx::SetBorderStyle, &ButtonEx::SetCaptionOffsetX,
                   &ButtonEx::SetCaptionOffsetY, &ButtonEx::SetOLEDropMode, &ButtonEx::SetPictureOffsetX,
                   &ButtonEx::SetPictureOffsetY, &ButtonEx::SetStyle, &ButtonEx::SetValue,
                   &ButtonEx::SetWhatsThisHelpID}) {
    (b.*set)(value);
  }
  // Set apart because 32-bit extremes lie outside MousePointer's range and its setter would throw
  // OverflowError.
  b.SetMousePointer(pointer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonExRoundTrip,
    ::testing::Values(
        RoundTripCase{"LongsAtTheTop", [](ButtonEx& b) { SetEveryLong(b, INT32_MAX, INT16_MAX); }},
        RoundTripCase{"LongsAtTheBottom", [](ButtonEx& b) { SetEveryLong(b, INT32_MIN, INT16_MIN); }},
        RoundTripCase{"ColoursOfEveryBit",
                      [](ButtonEx& b) {
                        // All bits set, only the top bit, all but the top bit, and zero; each must
                        // round-trip bit for bit.
                        b.SetBackColor(0xFFFFFFFF);
                        b.SetForeColor(0x80000000);
                        b.SetHighlightColor(0x7FFFFFFF);
                        b.SetTransparentColor(0);
                      }},
        RoundTripCase{"OddTexts",
                      [](ButtonEx& b) {
                        b.SetCaption(OddText());
                        b.SetToolTipText(OddText());
                      }},
        RoundTripCase{"EmptyCaption", [](ButtonEx& b) { b.SetCaption(QString()); }},
        RoundTripCase{"HugeFontWithExtremeAttributes",
                      [](ButtonEx& b) {
                        b.SetCaption(QStringLiteral("W"));
                        // An empty font name, size 1e300, and the opposite 16-bit extremes for
                        // weight and charset.
                        b.SetFont(Font(QString(), 1e300, INT16_MAX, INT16_MIN));
                      }},
        RoundTripCase{"FontOfZeroPoints", [](ButtonEx& b) { b.SetFont(Font(QStringLiteral("Tahoma"), 0, 0, 2)); }},
        RoundTripCase{"FontOfNegativeSize",
                      [](ButtonEx& b) { b.SetFont(Font(QStringLiteral("Tahoma"), -8.25, INT16_MIN, INT16_MAX)); }},
        RoundTripCase{"FontSizeSetLater",
                      [](ButtonEx& b) {
                        // The font is shared: a size set after SetFont is what is saved.
                        b.SetFont(Font(QStringLiteral("Tahoma"), 8.25, 400, 0));
                        b.Font()->SetSize(5000.5);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonExRanges, ThePointersSetterRefusesExactlyWhatItsRangeLeavesOut) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  // The range comes from the property table, so the bounds checked are the ones loading uses; the
  // ends are accepted and one past either end must throw OverflowError.
  const PropertyRange range = RowOf(ButtonExProperty::MousePointer).Range;
  EXPECT_NO_THROW(b.SetMousePointer(static_cast<std::int32_t>(range.Min)));
  EXPECT_NO_THROW(b.SetMousePointer(static_cast<std::int32_t>(range.Max)));
  EXPECT_THROW(b.SetMousePointer(static_cast<std::int32_t>(range.Min - 1)), OverflowError);
  EXPECT_THROW(b.SetMousePointer(static_cast<std::int32_t>(range.Max + 1)), OverflowError);
}
