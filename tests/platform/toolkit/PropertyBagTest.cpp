/*
 * Checks PropertyBag, the keyed store that controls read and write their settings through. Keys
 * match whatever their case but keep the spelling of the first write and the order of writing.
 * WriteProperty stores a value only when it differs from its default, and objects compare by
 * identity. Reads convert between booleans, integers and texts the way a Variant does, and throw
 * TypeMismatchError naming the key when they cannot. The bag also records which stored keys were
 * never read and which key was read last.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/PropertyBag.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

TEST(PropertyBag, AbsentKeyReadsTheDefault) {
  PropertyBag bag;
  // An absent key returns the default that was passed in.
  EXPECT_EQ(bag.ReadLong(QStringLiteral("Style"), 7), 7);
  EXPECT_EQ(bag.ReadText(QStringLiteral("Caption"), QStringLiteral("ButtonEx1")), QStringLiteral("ButtonEx1"));
  EXPECT_EQ(bag.ReadPicture(QStringLiteral("Picture"), nullptr), nullptr);
}

TEST(PropertyBag, KeysMatchWhateverTheirCase) {
  PropertyBag bag;
  // Store puts a value in directly; it takes no default to compare against.
  bag.Store(QStringLiteral("allowfocus"), false);
  EXPECT_FALSE(bag.ReadBoolean(QStringLiteral("AllowFocus"), true));
  EXPECT_TRUE(bag.Contains(QStringLiteral("ALLOWFOCUS")));
  // Writing under another case replaces the value but leaves the stored spelling "allowfocus".
  bag.WriteProperty(QStringLiteral("AllowFocus"), true, false);
  EXPECT_EQ(bag.Keys(), QStringList{QStringLiteral("allowfocus")});
  EXPECT_TRUE(bag.ReadBoolean(QStringLiteral("allowFocus"), false));
}

TEST(PropertyBag, ValueEqualToItsDefaultIsNotStored) {
  PropertyBag bag;
  bag.WriteProperty(QStringLiteral("Appearance"), std::int32_t{1}, std::int32_t{1});
  bag.WriteProperty(QStringLiteral("Caption"), QStringLiteral("ButtonEx1"), QStringLiteral("ButtonEx1"));
  bag.WriteProperty(QStringLiteral("Picture"), StdPictureRef(), StdPictureRef());
  EXPECT_EQ(bag.Count(), 0);
  // An empty QString differs from the default text, so it is stored.
  bag.WriteProperty(QStringLiteral("Caption"), QString(), QStringLiteral("ButtonEx1"));
  EXPECT_EQ(bag.Keys(), QStringList{QStringLiteral("Caption")});
}

TEST(PropertyBag, WritingTheDefaultOverAnEntryRemovesIt) {
  PropertyBag bag;
  bag.WriteProperty(QStringLiteral("Style"), std::int32_t{1}, std::int32_t{0});
  // "style" matches the stored "Style", and writing the default removes that entry.
  bag.WriteProperty(QStringLiteral("style"), std::int32_t{0}, std::int32_t{0});
  EXPECT_EQ(bag.Count(), 0);
}

TEST(PropertyBag, ObjectsCompareByIdentity) {
  PropertyBag bag;
  const StdPictureRef empty = NewEmptyPicture();
  bag.WriteProperty(QStringLiteral("Picture"), empty, StdPictureRef());  // empty is not null
  const auto font = std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25);
  bag.WriteProperty(QStringLiteral("Font"), font, font->Clone());  // equal attributes, other object
  bag.WriteProperty(QStringLiteral("SkinUp"), empty, empty);       // the default itself
  EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("Picture"), QStringLiteral("Font")}));
  // Reads hand back the very objects that were written.
  EXPECT_EQ(bag.ReadPicture(QStringLiteral("Picture"), nullptr), empty);
  EXPECT_EQ(bag.ReadFont(QStringLiteral("Font"), nullptr), font);
}

TEST(PropertyBag, KeysKeepTheirWritingOrder) {
  PropertyBag bag;
  for (const char* key : {"Zeta", "Alpha", "Mid"}) {
    bag.WriteProperty(QString::fromLatin1(key), true, false);
  }
  // Keys come back in writing order, not sorted.
  EXPECT_EQ(bag.Keys(), (QStringList{QStringLiteral("Zeta"), QStringLiteral("Alpha"), QStringLiteral("Mid")}));
}

TEST(PropertyBag, BooleansIntegersAndTextsConvertAsVariantDoes) {
  PropertyBag bag;
  bag.Store(QStringLiteral("Flag"), std::int32_t{5});
  bag.Store(QStringLiteral("Number"), true);
  bag.Store(QStringLiteral("Zero"), std::int32_t{0});
  bag.Store(QStringLiteral("Digits"), QStringLiteral("12"));
  bag.Store(QStringLiteral("Words"), QStringLiteral("false"));
  bag.Store(QStringLiteral("Large"), std::int32_t{-2147483647});
  // A non-zero integer reads as true and zero as false.
  EXPECT_TRUE(bag.ReadBoolean(QStringLiteral("Flag"), false));
  EXPECT_FALSE(bag.ReadBoolean(QStringLiteral("Zero"), true));
  // Boolean true reads as the integer -1, and the text "12" parses to 12.
  EXPECT_EQ(bag.ReadLong(QStringLiteral("Number"), 0), -1);
  EXPECT_EQ(bag.ReadLong(QStringLiteral("Digits"), 0), 12);
  // The text "false" converts to false.
  EXPECT_FALSE(bag.ReadBoolean(QStringLiteral("Words"), true));
  // An integer reads as its decimal text, and true reads as "True".
  EXPECT_EQ(bag.ReadText(QStringLiteral("Large"), {}), QStringLiteral("-2147483647"));
  EXPECT_EQ(bag.ReadText(QStringLiteral("Number"), {}), QStringLiteral("True"));
}

TEST(PropertyBag, NoObjectReadsAsANullFontOrPicture) {
  PropertyBag bag;
  bag.Store(QStringLiteral("Font"), std::monostate{});
  bag.Store(QStringLiteral("Picture"), std::monostate{});
  // A stored "no object" reads as null even when the default is a real object, because the key is
  // present.
  EXPECT_EQ(bag.ReadFont(QStringLiteral("Font"), std::make_shared<StdFont>()), nullptr);
  EXPECT_EQ(bag.ReadPicture(QStringLiteral("Picture"), NewEmptyPicture()), nullptr);
}

// One mismatch case: the value stored under "Key" and a read that cannot convert it.
struct MismatchCase {
  const char* name;
  PropertyValue stored;
  std::function<void(PropertyBag&)> read;
};

class PropertyBagMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(PropertyBagMismatch, ThrowsNamingTheKey) {
  PropertyBag bag;
  bag.Store(QStringLiteral("Key"), GetParam().stored);
  try {
    GetParam().read(bag);
    // Reaching this line means the read returned instead of throwing.
    FAIL() << "no error";
  } catch (const TypeMismatchError& error) {
    EXPECT_EQ(error.Key(), QStringLiteral("Key"));
  }
}

// Texts that are not numbers or booleans throw, as does a text beyond 32 bits (3000000000 >
// 2147483647). Objects read as text or as the other object kind throw, and so does a monostate
// read as text or integer, though it reads as null for a font or picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, PropertyBagMismatch,
    ::testing::Values(
        MismatchCase{"TextAsBoolean", QStringLiteral("yes"), [](PropertyBag& b) { b.ReadBoolean(QStringLiteral("Key"), false); }},
        MismatchCase{"WordAsInteger", QStringLiteral("twelve"), [](PropertyBag& b) { b.ReadLong(QStringLiteral("Key"), 0); }},
        MismatchCase{"TextBeyond32BitsAsInteger", QStringLiteral("3000000000"), [](PropertyBag& b) { b.ReadLong(QStringLiteral("Key"), 0); }},
        MismatchCase{"FontAsText", std::make_shared<StdFont>(), [](PropertyBag& b) { b.ReadText(QStringLiteral("Key"), {}); }},
        MismatchCase{"NothingAsText", std::monostate{}, [](PropertyBag& b) { b.ReadText(QStringLiteral("Key"), {}); }},
        MismatchCase{"PictureAsFont", NewEmptyPicture(), [](PropertyBag& b) { b.ReadFont(QStringLiteral("Key"), nullptr); }},
        MismatchCase{"FontAsPicture", std::make_shared<StdFont>(), [](PropertyBag& b) { b.ReadPicture(QStringLiteral("Key"), nullptr); }},
        MismatchCase{"NothingAsInteger", std::monostate{}, [](PropertyBag& b) { b.ReadLong(QStringLiteral("Key"), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading "Caption" marks the stored "caption" as read, since keys match whatever their case. The
// read of the absent "Style" still becomes the latest read key, and only "colour" stays unread.
TEST(PropertyBag, TracksUnreadKeysAndTheLatestRead) {
  PropertyBag bag;
  bag.Store(QStringLiteral("caption"), QStringLiteral("x"));
  bag.Store(QStringLiteral("colour"), std::int32_t{1});
  bag.ReadText(QStringLiteral("Caption"), {});
  bag.ReadLong(QStringLiteral("Style"), 0);
  EXPECT_EQ(bag.UnreadKeys(), QStringList{QStringLiteral("colour")});
  EXPECT_EQ(bag.LastReadKey(), QStringLiteral("Style"));
}
