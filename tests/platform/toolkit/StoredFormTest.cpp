/*
 * Checks the stored-form layer. SaveInstance captures a control's class, name, HIMETRIC extent and
 * the properties its WriteProperties writes. SerializeStoredForm and ParseStoredForm carry a list
 * of such instances through JSON text, and LoadInstance sizes a control from the extent and hands
 * the properties to its ReadProperties. Malformed text must fail in ParseStoredForm with a
 * SettingsError naming the instance and key. A load that fails part-way keeps what was read before
 * the failing key.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/toolkit/StoredForm.h"
#include "platform/toolkit/ToolkitError.h"
#include "platform/toolkit/UserControl.h"

using namespace velto;

namespace {

// A small real control with one property of each stored kind.
class NoteControl : public UserControl {
 public:
  // LoadInstance compares this with the stored class and refuses settings saved for another one.
  QString ClassId() const override { return QStringLiteral("Test.Note"); }
  void InitProperties() override {}
  // Reads in a fixed order: Text, Count, Flag, Font, then Logo. The load-failure cases depend on
  // Text coming before Count and Flag after it.
  void ReadProperties(PropertyBag& bag) override {
    text = bag.ReadText(QStringLiteral("Text"), QStringLiteral("note"));
    count = bag.ReadLong(QStringLiteral("Count"), 0);
    flag = bag.ReadBoolean(QStringLiteral("Flag"), false);
    font = bag.ReadFont(QStringLiteral("Font"), nullptr);
    logo = bag.ReadPicture(QStringLiteral("Logo"), nullptr);
  }
  // The defaults match those in ReadProperties, so a property left at its default is not written
  // and reads back as that default.
  void WriteProperties(PropertyBag& bag) override {
    bag.WriteProperty(QStringLiteral("Text"), text, QStringLiteral("note"));
    bag.WriteProperty(QStringLiteral("Count"), count, std::int32_t{0});
    bag.WriteProperty(QStringLiteral("Flag"), flag, false);
    bag.WriteProperty(QStringLiteral("Font"), font, StdFontRef());
    bag.WriteProperty(QStringLiteral("Logo"), logo, StdPictureRef());
  }

  // Start values equal the defaults, so a fresh control writes no properties.
  QString text = QStringLiteral("note");
  std::int32_t count = 0;
  bool flag = false;
  StdFontRef font;
  StdPictureRef logo;
};

// Encodes an image as PNG bytes and then base64, the form a stored picture carries in its "png"
// field.
QString PngBase64(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return QString::fromLatin1(png.toBase64());
}

// A 4 × 3 image whose pixels alternate red and blue by (x + y) parity, so any shifted or dropped
// pixel changes the comparison.
QImage Checkers() {
  QImage image(4, 3, QImage::Format_ARGB32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  }
  return image;
}

}  // namespace

TEST(StoredForm, ExtentOfA375By285TwipControlIs661By503) {
  NoteControl control;
  control.SetWidth(375);
  control.SetHeight(285);
  // 375 twips are 25 pixels and 285 twips are 19; in HIMETRIC these give 661 and 503.
  const StoredInstance stored = SaveInstance(control, QStringLiteral("cmdSplit"));
  EXPECT_EQ(stored.ExtentX, 661);
  EXPECT_EQ(stored.ExtentY, 503);
  EXPECT_EQ(stored.ClassId, QStringLiteral("Test.Note"));
}

TEST(StoredForm, LoadingSetsTheSizeFromTheExtent) {
  NoteControl control;
  // Fields in order: class, name, extent X, extent Y and an empty property bag.
  StoredInstance stored{QStringLiteral("Test.Note"), QStringLiteral("Number(7)"), 661, 503, {}};
  LoadInstance(control, stored);
  // 661 × 96 / 2540 = 24.98, which gives 25 pixels; 503 gives 19.01, which gives 19.
  EXPECT_EQ(control.width(), 25);
  EXPECT_EQ(control.height(), 19);
}

TEST(StoredForm, TextRoundTripKeepsOrderNamesValuesFontAndPicture) {
  NoteControl first;
  first.text = QStringLiteral("&Split");
  // A count near the 32-bit minimum must come through the text form unchanged.
  first.count = -2147483635;
  first.flag = true;
  first.font = std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25, 700);
  first.font->SetItalic(true);
  first.font->SetCharset(2);
  first.logo = std::make_shared<StdPicture>(Checkers(), StdPicture::Icon);
  NoteControl second;
  // An empty picture is a different object from the null default, so it is written.
  second.logo = NewEmptyPicture();
  const StoredForm saved{SaveInstance(first, QStringLiteral("cmdSplit")),
                         SaveInstance(second, QStringLiteral("Number(7)"))};

  // Serialises and parses straight back, with no file in between.
  StoredForm loaded = ParseStoredForm(SerializeStoredForm(saved));

  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].Name, QStringLiteral("cmdSplit"));
  EXPECT_EQ(loaded[1].Name, QStringLiteral("Number(7)"));
  NoteControl a, b;
  LoadInstance(a, loaded[0]);
  LoadInstance(b, loaded[1]);
  EXPECT_EQ(a.text, QStringLiteral("&Split"));
  EXPECT_EQ(a.count, -2147483635);
  EXPECT_TRUE(a.flag);
  ASSERT_TRUE(a.font);
  EXPECT_TRUE(a.font->SameAs(*first.font));
  ASSERT_TRUE(a.logo);
  EXPECT_EQ(a.logo->Type(), StdPicture::Icon);
  // The pixels must come back equal, not just the size.
  EXPECT_EQ(a.logo->Image(), first.logo->Image());
  ASSERT_TRUE(b.logo);  // an empty picture stays an empty picture, not null
  EXPECT_EQ(b.logo->Handle(), 0);
  // The font stayed at its null default, so it was never written and still reads as null.
  EXPECT_EQ(b.font, nullptr);
}

// Keys in the text may be lower case, and loading still finds them under the names ReadProperties
// uses. Font attributes left out come back as weight 400 and not italic.
TEST(StoredForm, ReadsLowerCaseKeys) {
  const QByteArray text = R"([{"class": "Test.Note", "name": "cmdSplit", "_extentx": 661, "_extenty": 503,
      "properties": {"text": "Split", "count": 3, "flag": true,
                     "font": {"type": "StdFont", "name": "Tahoma", "size": 8.25}}}])";
  StoredForm form = ParseStoredForm(text);
  NoteControl control;
  LoadInstance(control, form.at(0));
  EXPECT_EQ(control.text, QStringLiteral("Split"));
  EXPECT_EQ(control.count, 3);
  EXPECT_TRUE(control.flag);
  ASSERT_TRUE(control.font);
  EXPECT_EQ(control.font->Weight(), 400);
  EXPECT_FALSE(control.font->Italic());
}

// A text that ParseStoredForm must reject, with the instance and key the error should name.
struct MalformedCase {
  const char* name;
  QByteArray text;
  const char* instance;
  const char* key;
};

class StoredFormMalformed : public ::testing::TestWithParam<MalformedCase> {};

// Each bad text fails with SettingsError naming the instance and the key; none
// crashes and none yields a half-parsed form.
TEST_P(StoredFormMalformed, ErrorNamesInstanceAndKey) {
  try {
    const StoredForm form = ParseStoredForm(GetParam().text);
    // Shows how many instances a wrongly accepted text produced.
    FAIL() << "parsed " << form.size() << " instances";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.Instance(), QString::fromUtf8(GetParam().instance)) << error.what();
    EXPECT_EQ(error.Key(), QString::fromUtf8(GetParam().key)) << error.what();
    EXPECT_FALSE(error.Problem().isEmpty());
  }
}

// Wraps a properties JSON literal into one well-formed instance named cmdSplit. The argument must
// be a string literal so that the adjacent literals join at compile time.
#define INSTANCE(props) \
  R"([{"class": "Test.Note", "name": "cmdSplit", "_extentx": 661, "_extenty": 503, "properties": )" props "}]"

// The first 60 base64 characters of a real PNG: a picture cut short.
QByteArray TruncatedPictureText() {
  // Keeps the first 60 base64 characters, a multiple of 4, so the data still decodes but holds an
  // incomplete image.
  return QByteArray(INSTANCE(R"({"picture": {"type": "StdPicture", "kind": "bitmap", "png": "%1"}})"))
      .replace("%1", PngBase64(Checkers()).left(60).toLatin1());
}

// Errors found before an instance is identified name "stored settings" (bad JSON, not a list) or
// "instance N", counted from 1; once a name is read, that name is used. 4294967296 is 2^32, and
// 40000 and -40000 lie outside signed 16 bits. Keys that differ only in case count as duplicates,
// for properties and for instance names alike; in the instance case the later "A" is the one
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFormMalformed,
    ::testing::Values(
        MalformedCase{"NotJson", R"([{"class": "Test.Note", )", "stored settings", ""},
        MalformedCase{"NotAList", R"({"class": "Test.Note"})", "stored settings", ""},
        MalformedCase{"InstanceNotAnObject", "[5]", "instance 1", ""},
        MalformedCase{"NoName", R"([{"class": "Test.Note", "_extentx": 1, "_extenty": 1}])", "instance 1", "name"},
        MalformedCase{"NoClass", R"([{"name": "cmdSplit", "_extentx": 1, "_extenty": 1}])", "cmdSplit", "class"},
        MalformedCase{"NoExtent", R"([{"class": "Test.Note", "name": "cmdSplit", "_extentx": 1}])", "cmdSplit", "_extenty"},
        MalformedCase{"UnknownInstanceKey", R"([{"class": "Test.Note", "name": "cmdSplit", "_extentx": 1, "_extenty": 1, "colour": 3}])", "cmdSplit", "colour"},
        MalformedCase{"ExtentNotAnInteger", R"([{"class": "Test.Note", "name": "cmdSplit", "_extentx": 6.5, "_extenty": 1}])", "cmdSplit", "_extentx"},
        MalformedCase{"PropertiesNotAnObject", INSTANCE("[]"), "cmdSplit", "properties"},
        MalformedCase{"ValueIsAList", INSTANCE(R"({"caption": [1, 2]})"), "cmdSplit", "caption"},
        MalformedCase{"IntegerBeyond32Bits", INSTANCE(R"({"value": 4294967296})"), "cmdSplit", "value"},
        MalformedCase{"FractionForAnInteger", INSTANCE(R"({"value": 1.5})"), "cmdSplit", "value"},
        MalformedCase{"ObjectWithoutType", INSTANCE(R"({"font": {"name": "Tahoma", "size": 8}})"), "cmdSplit", "font"},
        MalformedCase{"FontWithoutName", INSTANCE(R"({"font": {"type": "StdFont", "size": 8.25}})"), "cmdSplit", "font"},
        MalformedCase{"FontSizeAsText", INSTANCE(R"({"font": {"type": "StdFont", "name": "Tahoma", "size": "big"}})"), "cmdSplit", "font"},
        MalformedCase{"FontWithUnknownAttribute", INSTANCE(R"({"font": {"type": "StdFont", "name": "Tahoma", "size": 8, "colour": 1}})"), "cmdSplit", "font"},
        MalformedCase{"FontWeightBeyondSixteenBits", INSTANCE(R"({"font": {"type": "StdFont", "name": "Tahoma", "size": 8, "weight": 40000}})"), "cmdSplit", "font"},
        MalformedCase{"FontCharsetBeyondSixteenBits", INSTANCE(R"({"font": {"type": "StdFont", "name": "Tahoma", "size": 8, "charset": -40000}})"), "cmdSplit", "font"},
        MalformedCase{"FontNameThatIsNoText", INSTANCE(R"({"font": {"type": "StdFont", "name": 5, "size": 8}})"), "cmdSplit", "font"},
        MalformedCase{"PictureNotBase64", INSTANCE(R"({"picture": {"type": "StdPicture", "kind": "icon", "png": "***"}})"), "cmdSplit", "picture"},
        MalformedCase{"PictureTruncated", TruncatedPictureText(), "cmdSplit", "picture"},
        MalformedCase{"PictureOfUnknownKind", INSTANCE(R"({"picture": {"type": "StdPicture", "kind": "metafile", "png": ""}})"), "cmdSplit", "picture"},
        MalformedCase{"KeyStoredTwice", INSTANCE(R"({"caption": "a", "Caption": "b"})"), "cmdSplit", "caption"},
        MalformedCase{"TwoInstancesOfOneName", R"([{"class": "Test.Note", "name": "a", "_extentx": 1, "_extenty": 1},
                                                  {"class": "Test.Note", "name": "A", "_extentx": 1, "_extenty": 1}])", "A", "name"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that parses but fails on load, the key the error should name, and a word its problem text
// contains.
struct LoadFailureCase {
  const char* name;
  const char* text;
  const char* key;
  const char* problem;  // a word the problem text holds
};

class StoredFormLoadFailure : public ::testing::TestWithParam<LoadFailureCase> {};

// The error names the instance and the key; "Text", read first, keeps its
// loaded value, and a "Flag" stored after a value that stops the load stays
// unloaded.
TEST_P(StoredFormLoadFailure, NamesTheKeyAndKeepsWhatLoadedBeforeIt) {
  // Parsing must succeed here; only LoadInstance is meant to fail.
  StoredForm form = ParseStoredForm(GetParam().text);
  NoteControl control;
  try {
    LoadInstance(control, form.at(0));
    FAIL() << "no error";
  } catch (const SettingsError& error) {
    EXPECT_EQ(error.Instance(), QStringLiteral("cmdSplit"));
    EXPECT_EQ(error.Key(), QString::fromUtf8(GetParam().key));
    EXPECT_TRUE(error.Problem().contains(QString::fromUtf8(GetParam().problem))) << error.what();
  }
  // Text comes before the failing key in ReadProperties, so it kept "Split". Flag stays false,
  // whether because it was never stored or because reading stopped at Count.
  EXPECT_EQ(control.text, QStringLiteral("Split"));
  EXPECT_FALSE(control.flag);
}

// The unknown key is reported as stored, "colour". The mistyped one is reported as "Count", the
// spelling ReadProperties used, not the stored "count".
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFormLoadFailure,
    ::testing::Values(
        LoadFailureCase{"UnknownKeyIsReportedAfterTheKnownOnesLoad",
                        INSTANCE(R"({"text": "Split", "colour": 3})"), "colour", "unknown key"},
        LoadFailureCase{"WrongTypeStopsTheLoadAndSaysHowFarItWent",
                        INSTANCE(R"({"text": "Split", "count": "three", "flag": true})"), "Count",
                        "stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

// A class that differs from ClassId is refused before any property is read, so Text keeps its
// default "note".
TEST(StoredForm, SettingsOfAnotherClassLoadNothing) {
  StoredInstance stored{QStringLiteral("Other.Button"), QStringLiteral("cmdSplit"), 661, 503, {}};
  stored.Properties.Store(QStringLiteral("Text"), QStringLiteral("Split"));
  NoteControl control;
  EXPECT_THROW(LoadInstance(control, stored), SettingsError);
  EXPECT_EQ(control.text, QStringLiteral("note"));
}
