/*
 * Checks the button's properties from outside and, through ButtonExProbe, from inside. It covers
 * the bare state before any host hook runs, the defaults from InitProperties and from
 * ReadProperties of an empty bag, how Caption derives the surface access key, and how SetEnabled
 * treats the drawn state. It also covers how each setter stores, passes on to the surface and the
 * picture holder, and announces through the LoggingHost. Every test builds a fresh LoggingHost,
 * adds a button to it and reads what the host recorded. onNotify runs a check at the moment of an
 * announcement, so the order of storing and announcing can be observed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ButtonExProbe.h"
#include "LoggingHost.h"
#include "platform/toolkit/ToolkitError.h"

using namespace velto;

namespace {

using P = ButtonExProbe;

// Builds an opaque picture of one colour for tests that need a non-null picture whose identity can
// be compared; StdPictureRef is a shared pointer, so equality means the same object.
StdPictureRef Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return std::make_shared<StdPicture>(image, StdPicture::Bitmap);
}

// Collects all eleven picture-valued properties in a fixed order, so tests can check them together
// for null, for an empty handle or for sharing one object.
std::vector<StdPictureRef> AllPictures(const ButtonEx& b) {
  return {b.MouseIcon(),   b.Picture(),  b.PictureDisabled(), b.PictureDown(),
          b.PictureFocus(), b.PictureOver(), b.SkinDisabled(), b.SkinDown(),
          b.SkinFocus(),   b.SkinOver(), b.SkinUp()};
}

// Scalar defaults that both InitProperties and ReadProperties of an empty bag must give; Caption
// defaults to the fixed text ButtonEx1, and the colours are compared as the stored numbers.
void ExpectScalarDefaults(const ButtonEx& b) {
  EXPECT_TRUE(b.AllowDefault());
  EXPECT_TRUE(b.AllowFocus());
  EXPECT_EQ(b.Appearance(), 1);
  EXPECT_EQ(b.BackColor(), 0x8000000Fu);
  EXPECT_EQ(b.BorderStyle(), 1);
  EXPECT_EQ(b.Caption(), QStringLiteral("ButtonEx1"));
  EXPECT_EQ(b.CaptionOffsetX(), 0);
  EXPECT_EQ(b.CaptionOffsetY(), 0);
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.ForeColor(), 0x80000012u);
  EXPECT_EQ(b.HighlightColor(), 0x80000012u);
  EXPECT_FALSE(b.HighlightPicture());
  EXPECT_EQ(b.MousePointer(), 0);
  EXPECT_EQ(b.OLEDropMode(), 0);
  EXPECT_EQ(b.PictureOffsetX(), 0);
  EXPECT_EQ(b.PictureOffsetY(), 0);
  EXPECT_FALSE(b.RightToLeft());
  EXPECT_EQ(b.Style(), 0);
  EXPECT_EQ(b.ToolTipText(), QString());
  EXPECT_EQ(b.TransparentColor(), 0x00FF0000u);
  EXPECT_EQ(b.Value(), 1);
  EXPECT_EQ(b.WhatsThisHelpID(), 0);
}

}  // namespace

// Before InitProperties or ReadProperties the button holds only what construction sets.
// AllowDefault is false and Caption is empty even though their defaults differ, the font and all
// pictures are null, and the timer has interval 1 but is stopped. The picture holder is hidden
// with an 81 by 33 image.
TEST(ButtonExProperties, BeforeAnyHookEverythingIsZeroEmptyOrNull) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  EXPECT_EQ(P::LastHoverEvent(b), QString());
  EXPECT_EQ(P::DrawnState(b), 0);
  EXPECT_FALSE(P::CursorLeft(b));
  EXPECT_FALSE(P::ShowFocus(b));
  EXPECT_FALSE(b.AllowDefault());
  EXPECT_EQ(b.Caption(), QString());
  EXPECT_EQ(b.Font(), nullptr);
  for (const StdPictureRef& picture : AllPictures(b)) EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(P::Timer1(b).Interval(), 1);
  EXPECT_FALSE(P::Timer1(b).Enabled());
  EXPECT_FALSE(P::imgPicture(b).Visible());
  EXPECT_EQ(P::imgPicture(b).Image().size(), QSize(81, 33));
  EXPECT_EQ(b.ClassId(), QStringLiteral("Morwenstadel.ButtonEx"));
}

// InitProperties must give each picture its own empty picture with handle 0; the inner loop
// compares each with every earlier one, so a shared object fails and names the pair of indices.
TEST(ButtonExProperties, NewInstanceGetsTheDefaultsAndAnEmptyPictureOfItsOwnForEachPicture) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  ExpectScalarDefaults(b);
  const std::vector<StdPictureRef> pictures = AllPictures(b);
  for (size_t i = 0; i < pictures.size(); ++i) {
    // ASSERT ends the test on the first null, because the next line dereferences the picture.
    ASSERT_NE(pictures[i], nullptr) << i;
    EXPECT_EQ(pictures[i]->Handle(), 0) << i;
    for (size_t j = 0; j < i; ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " shares with " << j;
  }
  ASSERT_NE(b.Font(), nullptr);
  // The font is matched to the host's ambient font by SameAs, not by pointer.
  EXPECT_TRUE(b.Font()->SameAs(*host.ambient.Font()));
}

// Loading from a bag with no entries gives the same scalars as InitProperties but leaves every
// picture null. The font falls back to the ambient font the LoggingHost supplies, which the test
// expects to be Tahoma at 8.25.
TEST(ButtonExProperties, InstanceLoadedFromAnEmptyStoreHasNullPicturesAndTheAmbientFont) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  PropertyBag empty;
  b.ReadProperties(empty);
  ExpectScalarDefaults(b);
  for (const StdPictureRef& picture : AllPictures(b)) EXPECT_EQ(picture, nullptr);
  ASSERT_NE(b.Font(), nullptr);
  EXPECT_EQ(b.Font()->Name(), QStringLiteral("Tahoma"));
  EXPECT_DOUBLE_EQ(b.Font()->Size(), 8.25);
}

// A button with no host still gets a font from InitProperties; with no ambient to ask, it matches
// AmbientProperties::DefaultFont.
TEST(ButtonExProperties, WithoutAHostTheFontIsTheDefaultFont) {
  ButtonEx b;
  b.InitProperties();
  ASSERT_NE(b.Font(), nullptr);
  EXPECT_TRUE(b.Font()->SameAs(*AmbientProperties::DefaultFont()));
}

// One caption case: key is the expected surface access key after caption is set, and
// earlierCaption lets a kept key be told apart from a newly derived one.
struct AccessKeyCase {
  const char* name;
  const char* earlierCaption;  // sets the key in force before
  const char* caption;
  const char* key;
};

class ButtonExAccessKey : public ::testing::TestWithParam<AccessKeyCase> {};

// The access key comes from the letter after the first single ampersand, and a doubled ampersand
// is a literal that is skipped; the caption itself is stored unchanged, markers included.
TEST_P(ButtonExAccessKey, CaptionSetsTheSurfaceAccessKey) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.SetCaption(QString::fromUtf8(GetParam().earlierCaption));
  b.SetCaption(QString::fromUtf8(GetParam().caption));
  EXPECT_EQ(P::Surface(b).AccessKeys(), QString::fromUtf8(GetParam().key));
  EXPECT_EQ(b.Caption(), QString::fromUtf8(GetParam().caption));  // markers kept
}

// Worked cases: in A&&&B the first pair is literal, so the third ampersand marks B. Save && Exit
// has only a literal pair, so J from &Join stays. Total& ends on a marker with nothing after it,
// so the key becomes empty. The letter keeps its case, so E&xit gives x.
INSTANTIATE_TEST_SUITE_P(
    Captions, ButtonExAccessKey,
    ::testing::Values(AccessKeyCase{"MarkerBeforeLetter", "", "&Split", "S"},
                      AccessKeyCase{"LiteralPairThenMarker", "", "A&&&B", "B"},
                      AccessKeyCase{"OnlyLiteralPairsKeepThePreviousKey", "&Join", "Save && Exit", "J"},
                      AccessKeyCase{"MarkerLastMakesTheKeyEmpty", "&Join", "Total&", ""},
                      AccessKeyCase{"NoMarkerKeepsThePreviousKey", "&Join", "Split", "J"},
                      AccessKeyCase{"OnlyTheFirstMarkerCounts", "", "&Split &Join", "S"},
                      AccessKeyCase{"LowerCaseKeyStaysLowerCase", "", "E&xit", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

// drawnBefore is forced into DrawnState before the call, and drawnAfter is what DrawnState must
// hold when the Enabled announcement fires.
struct EnabledCase {
  const char* name;
  std::int32_t drawnBefore;
  bool newValue;
  std::int32_t drawnAfter;
};

class ButtonExEnabledRule : public ::testing::TestWithParam<EnabledCase> {};

// Enabling sets DrawnState to 1 whatever it held, while disabling leaves it as it stands;
// DrawnState is sampled inside onNotify, so the change must happen before the announcement.
TEST_P(ButtonExEnabledRule, TrueSetsDrawnStateToNormalFalseLeavesIt) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  P::DrawnState(b) = GetParam().drawnBefore;
  // Starts at -99 so that a setter which never announces fails the check instead of passing by
  // chance.
  std::int32_t atAnnouncement = -99;
  host.onNotify = [&](const QString&) { atAnnouncement = P::DrawnState(b); };
  b.SetEnabled(GetParam().newValue);
  EXPECT_EQ(atAnnouncement, GetParam().drawnAfter);
  EXPECT_EQ(b.Enabled(), GetParam().newValue);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonExEnabledRule,
                         ::testing::Values(EnabledCase{"FalseWhilePressed", 0, false, 0},
                                           EnabledCase{"FalseWhileHot", 2, false, 2},
                                           EnabledCase{"TrueWhilePressed", 0, true, 1},
                                           EnabledCase{"TrueWhileHot", 2, true, 1},
                                           EnabledCase{"TrueWhileNormal", 1, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row sets one property on a fresh button twice, and checks, at the
// moment of each announcement, that the value was already stored and passed on.
struct SetterCase {
  const char* name;
  // set runs twice per test; checkAtAnnouncement runs from onNotify each time, so it sees the
  // state the setter has reached when it announces.
  std::function<void(ButtonEx&)> set;
  std::function<void(ButtonEx&)> checkAtAnnouncement;
};

class ButtonExSetter : public ::testing::TestWithParam<SetterCase> {};

// notifications is cleared after InitProperties so only the two setter calls count. Each call must
// give exactly one notification named like the property, and the second call, with the same value,
// must announce again, making two entries and two checks.
TEST_P(ButtonExSetter, StoresPassesOnThenAnnouncesEveryTime) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  host.notifications.clear();
  int checks = 0;
  host.onNotify = [&](const QString&) {
    GetParam().checkAtAnnouncement(b);
    ++checks;
  };
  GetParam().set(b);
  GetParam().set(b);  // an unchanged value is announced again
  const QString name = QString::fromLatin1(GetParam().name);
  EXPECT_EQ(host.notifications, (QStringList{name, name}));
  EXPECT_EQ(checks, 2);
}

// Rows compare by pointer, so kFont and kIcon are single objects built at static initialization
// and shared by every row.
const StdFontRef kFont = std::make_shared<StdFont>(QStringLiteral("Symbol"), 12);
const StdPictureRef kIcon = Solid(16, 16, qRgb(0, 0, 0));

// Where a property is passed on, its row also checks the surface settings and the picture holder;
// PictureDown and SkinUp are set to null to show that null is stored and announced like any other
// value.
INSTANTIATE_TEST_SUITE_P(
    Properties, ButtonExSetter,
    ::testing::Values(
        SetterCase{"AllowDefault", [](ButtonEx& b) { b.SetAllowDefault(false); }, [](ButtonEx& b) { EXPECT_FALSE(b.AllowDefault()); }},
        SetterCase{"AllowFocus", [](ButtonEx& b) { b.SetAllowFocus(false); }, [](ButtonEx& b) { EXPECT_FALSE(b.AllowFocus()); }},
        SetterCase{"Appearance", [](ButtonEx& b) { b.SetAppearance(7); }, [](ButtonEx& b) { EXPECT_EQ(b.Appearance(), 7); }},
        SetterCase{"BackColor", [](ButtonEx& b) { b.SetBackColor(0x000000FF); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.BackColor(), 0x000000FFu);
                     EXPECT_EQ(P::Surface(b).SurfaceBackColor(), 0x000000FFu);
                     EXPECT_EQ(P::imgPicture(b).BackColor(), 0x000000FFu);
                   }},
        SetterCase{"BorderStyle", [](ButtonEx& b) { b.SetBorderStyle(-5); }, [](ButtonEx& b) { EXPECT_EQ(b.BorderStyle(), -5); }},
        SetterCase{"Caption", [](ButtonEx& b) { b.SetCaption(QStringLiteral("&Join")); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.Caption(), QStringLiteral("&Join"));
                     EXPECT_EQ(P::Surface(b).AccessKeys(), QStringLiteral("J"));
                   }},
        SetterCase{"CaptionOffsetX", [](ButtonEx& b) { b.SetCaptionOffsetX(-3); }, [](ButtonEx& b) { EXPECT_EQ(b.CaptionOffsetX(), -3); }},
        SetterCase{"CaptionOffsetY", [](ButtonEx& b) { b.SetCaptionOffsetY(4); }, [](ButtonEx& b) { EXPECT_EQ(b.CaptionOffsetY(), 4); }},
        SetterCase{"Enabled", [](ButtonEx& b) { b.SetEnabled(false); },
                   [](ButtonEx& b) {
                     EXPECT_FALSE(b.Enabled());
                     EXPECT_FALSE(P::Surface(b).isEnabled());
                     EXPECT_FALSE(P::imgPicture(b).Enabled());
                   }},
        SetterCase{"ForeColor", [](ButtonEx& b) { b.SetForeColor(0x00800080); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.ForeColor(), 0x00800080u);
                     EXPECT_EQ(P::Surface(b).SurfaceForeColor(), 0x00800080u);
                     EXPECT_EQ(P::imgPicture(b).ForeColor(), 0x00800080u);
                   }},
        SetterCase{"Font", [](ButtonEx& b) { b.SetFont(kFont); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.Font(), kFont);  // the caller's object, not a copy
                     EXPECT_EQ(P::Surface(b).SurfaceFont(), kFont);
                     EXPECT_EQ(P::imgPicture(b).Font(), kFont);
                   }},
        SetterCase{"HighlightColor", [](ButtonEx& b) { b.SetHighlightColor(0x8000000D); }, [](ButtonEx& b) { EXPECT_EQ(b.HighlightColor(), 0x8000000Du); }},
        SetterCase{"HighlightPicture", [](ButtonEx& b) { b.SetHighlightPicture(true); }, [](ButtonEx& b) { EXPECT_TRUE(b.HighlightPicture()); }},
        SetterCase{"MouseIcon", [](ButtonEx& b) { b.SetMouseIcon(kIcon); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.MouseIcon(), kIcon);
                     EXPECT_EQ(P::Surface(b).SurfaceMouseIcon(), kIcon);
                     EXPECT_EQ(P::imgPicture(b).MouseIcon(), kIcon);
                   }},
        SetterCase{"MousePointer", [](ButtonEx& b) { b.SetMousePointer(11); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.MousePointer(), 11);
                     EXPECT_EQ(P::Surface(b).SurfaceMousePointer(), 11);
                     EXPECT_EQ(P::imgPicture(b).MousePointer(), 11);
                   }},
        SetterCase{"OLEDropMode", [](ButtonEx& b) { b.SetOLEDropMode(1); }, [](ButtonEx& b) { EXPECT_EQ(b.OLEDropMode(), 1); }},
        SetterCase{"Picture", [](ButtonEx& b) { b.SetPicture(kIcon); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.Picture(), kIcon);
                     EXPECT_EQ(P::imgPicture(b).Picture(), kIcon);
                   }},
        SetterCase{"PictureDisabled", [](ButtonEx& b) { b.SetPictureDisabled(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureDisabled(), kIcon); }},
        SetterCase{"PictureDown", [](ButtonEx& b) { b.SetPictureDown(nullptr); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureDown(), nullptr); }},
        SetterCase{"PictureFocus", [](ButtonEx& b) { b.SetPictureFocus(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureFocus(), kIcon); }},
        SetterCase{"PictureOffsetX", [](ButtonEx& b) { b.SetPictureOffsetX(-2); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureOffsetX(), -2); }},
        SetterCase{"PictureOffsetY", [](ButtonEx& b) { b.SetPictureOffsetY(-4); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureOffsetY(), -4); }},
        SetterCase{"PictureOver", [](ButtonEx& b) { b.SetPictureOver(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.PictureOver(), kIcon); }},
        SetterCase{"RightToLeft", [](ButtonEx& b) { b.SetRightToLeft(true); },
                   [](ButtonEx& b) {
                     EXPECT_TRUE(b.RightToLeft());
                     EXPECT_TRUE(P::Surface(b).SurfaceRightToLeft());
                     EXPECT_TRUE(P::imgPicture(b).RightToLeft());
                   }},
        SetterCase{"SkinDisabled", [](ButtonEx& b) { b.SetSkinDisabled(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.SkinDisabled(), kIcon); }},
        SetterCase{"SkinDown", [](ButtonEx& b) { b.SetSkinDown(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.SkinDown(), kIcon); }},
        SetterCase{"SkinFocus", [](ButtonEx& b) { b.SetSkinFocus(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.SkinFocus(), kIcon); }},
        SetterCase{"SkinOver", [](ButtonEx& b) { b.SetSkinOver(kIcon); }, [](ButtonEx& b) { EXPECT_EQ(b.SkinOver(), kIcon); }},
        SetterCase{"SkinUp", [](ButtonEx& b) { b.SetSkinUp(nullptr); }, [](ButtonEx& b) { EXPECT_EQ(b.SkinUp(), nullptr); }},
        SetterCase{"Style", [](ButtonEx& b) { b.SetStyle(1); }, [](ButtonEx& b) { EXPECT_EQ(b.Style(), 1); }},
        SetterCase{"ToolTipText", [](ButtonEx& b) { b.SetToolTipText(QStringLiteral("Calculator")); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.ToolTipText(), QStringLiteral("Calculator"));
                     EXPECT_EQ(P::imgPicture(b).ToolTipText(), QStringLiteral("Calculator"));
                     EXPECT_EQ(b.toolTip(), QString());  // only the picture holder gets it
                   }},
        SetterCase{"TransparentColor", [](ButtonEx& b) { b.SetTransparentColor(0x00FF00FF); },
                   [](ButtonEx& b) {
                     // The transparent colour reaches the surface as its mask colour.
                     EXPECT_EQ(b.TransparentColor(), 0x00FF00FFu);
                     EXPECT_EQ(P::Surface(b).MaskColor(), 0x00FF00FFu);
                   }},
        SetterCase{"Value", [](ButtonEx& b) { b.SetValue(0); }, [](ButtonEx& b) { EXPECT_EQ(b.Value(), 0); }},
        SetterCase{"WhatsThisHelpID", [](ButtonEx& b) { b.SetWhatsThisHelpID(1234); },
                   [](ButtonEx& b) {
                     EXPECT_EQ(b.WhatsThisHelpID(), 1234);
                     EXPECT_EQ(P::imgPicture(b).WhatsThisHelpID(), 1234);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Getters hand back the very objects set, compared by raw pointer, and the font is shared rather
// than copied, so a later change through the caller's reference shows in the button.
TEST(ButtonExProperties, GettersReturnTheStoredObjects) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  const StdPictureRef picture = Solid(4, 4, qRgb(1, 2, 3));
  b.SetPicture(picture);
  b.SetSkinUp(picture);
  EXPECT_EQ(b.Picture().get(), picture.get());
  EXPECT_EQ(b.SkinUp().get(), picture.get());
  const StdFontRef font = std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25);
  b.SetFont(font);
  font->SetBold(true);  // a change through the caller's object shows in the button
  EXPECT_TRUE(b.Font()->Bold());
}

// value is what SetMousePointer gets; overflows is true when it lies outside the signed 16-bit
// range, -32768 to 32767.
struct PointerCase {
  const char* name;
  std::int32_t value;
  bool overflows;
};

class ButtonExMousePointer : public ::testing::TestWithParam<PointerCase> {};

// The pointer is first set to 11, so that after an overflowing value the surface and the picture
// holder can be seen still holding 11.
TEST_P(ButtonExMousePointer, OutsideSixteenBitsStoresButPassesOnNothingAndAnnouncesNothing) {
  LoggingHost host;
  ButtonEx& b = *host.AddButton();
  b.InitProperties();
  b.SetMousePointer(11);
  host.notifications.clear();
  const std::int32_t value = GetParam().value;
  if (GetParam().overflows) {
    // OverflowError is thrown after the field is written, so the getter reports the new value
    // while nothing is passed on or announced.
    EXPECT_THROW(b.SetMousePointer(value), OverflowError);
    EXPECT_EQ(b.MousePointer(), value);  // the field already holds it
    EXPECT_EQ(P::Surface(b).SurfaceMousePointer(), 11);
    EXPECT_EQ(P::imgPicture(b).MousePointer(), 11);
    EXPECT_TRUE(host.notifications.isEmpty());
  } else {
    b.SetMousePointer(value);
    EXPECT_EQ(P::Surface(b).SurfaceMousePointer(), value);
    EXPECT_EQ(P::imgPicture(b).MousePointer(), value);
    EXPECT_EQ(host.notifications, QStringList{QStringLiteral("MousePointer")});
  }
}

// Bounds traced: 32767 and -32768 fit in 16 bits, so each is passed on with one announcement;
// 32768 and -32769 are one past each end and 70000 is far outside, so all three throw.
INSTANTIATE_TEST_SUITE_P(Values, ButtonExMousePointer,
                         ::testing::Values(PointerCase{"Largest16Bit", 32767, false},
                                           PointerCase{"Smallest16Bit", -32768, false},
                                           PointerCase{"OneAbove", 32768, true},
                                           PointerCase{"OneBelow", -32769, true},
                                           PointerCase{"Far", 70000, true}),
                         [](const auto& info) { return std::string(info.param.name); });
