// The button's face: which setters redraw and in which state, the state
// rules of DrawButton (early return, toggle, skin or face, focus cues only
// at run time), the edges, the caption's colour and place, and the skins
// with the control's size and the nested redraw of its resize handling.
// Pixel tests on an 81 x 25 button unless a case says otherwise.

#include <gtest/gtest.h>

#include <limits>

#include <QApplication>
#include <QTest>
#include <functional>

#include "ButtonExDrawingFixtures.h"
#include "ButtonExProbe.h"
#include "buttonex/ButtonExSkinSize.h"
#include "platform/gdi/Gdi.h"

using namespace velto;

using namespace drawtest;
using D = ButtonExProbe;

namespace {

// Each test gets classic colours pinned for its whole run and a host to add buttons to. The
// colours are declared first, so C++ builds them before the host and destroys them after the host
// and its buttons.
class DrawingFixture : public ::testing::Test {
 protected:
  PinnedClassicColours colours;
  DrawingHost host;
};

// The advance width of a text in the buttons' Tahoma 8.25 pt.
int TahomaWidth(const QString& text) {
  // Measures with a memory DC compatible with the screen, so the width comes from the same GDI
  // text metrics the face uses. Every caller here passes ASCII text, so the character count passed
  // as the length equals the UTF-8 byte count.
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontForPoints(QStringLiteral("Tahoma"), 8.25, 400, false, false, false, 0);
  HGDIOBJ old = SelectObject(dc, font);
  const QByteArray bytes = text.toUtf8();
  SIZE size{0, 0};
  GetTextExtentPoint32A(dc, bytes.constData(), static_cast<int>(text.size()), &size);
  // The old object goes back into the DC before DeleteObject, so the font is not deleted while it
  // is still selected.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  return size.cx;
}

// --- Which setters redraw, and in which state ---

constexpr std::int32_t kNoRedraw = -1;

// One row per property setter: the setter to call, and the state the face should be recorded in
// afterwards. kNoRedraw means the setter must leave the face untouched.
struct RedrawCase {
  const char* name;
  std::function<void(ButtonEx&)> set;
  std::int32_t drawnState;  // after the setter, or kNoRedraw
};

class RedrawTableTest : public DrawingFixture, public ::testing::WithParamInterface<RedrawCase> {};

// The face is painted with 'm' and the recorded state set to 2 beforehand. A redraw overwrites
// pixel (0, 0) and records its own state; a setter that does not draw leaves both as they were.
// For example, SetEnabled(true) must turn the 'm' into a face and record 1.
TEST_P(RedrawTableTest, SetterRedrawsAsItsPropertyCallsFor) {
  const RedrawCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  // State 2 is never the default, so rows expecting 2 show that the redraw reused the recorded
  // state. Rows expecting 0, 1 or 3 show that the setter chose its own state.
  D::DrawnState(b) = 2;
  Paint(b.Image(), {"m"});
  row.set(b);
  if (row.drawnState == kNoRedraw) {
    EXPECT_EQ(At(b.Image(), 0, 0), 'm');
    EXPECT_EQ(D::DrawnState(b), 2);
  } else {
    EXPECT_NE(At(b.Image(), 0, 0), 'm');
    EXPECT_EQ(D::DrawnState(b), row.drawnState);
  }
}

// A fresh empty picture on each call, so no two rows share one.
StdPictureRef Empty() { return NewEmptyPicture(); }

// Most setters redraw in the recorded state. Enabled true redraws in 1, HighlightPicture in 3, and
// Value in the state it is given. The pointer, tooltip, help-id, drop-mode and per-state picture
// setters never draw, even when given a solid 4 x 4 picture.
INSTANTIATE_TEST_SUITE_P(
    Setters, RedrawTableTest,
    ::testing::Values(
        RedrawCase{"AllowDefault", [](ButtonEx& b) { b.SetAllowDefault(true); }, 2},
        RedrawCase{"AllowFocus", [](ButtonEx& b) { b.SetAllowFocus(true); }, 2},
        RedrawCase{"Appearance", [](ButtonEx& b) { b.SetAppearance(1); }, 2},
        RedrawCase{"BackColor", [](ButtonEx& b) { b.SetBackColor(0x8000000F); }, 2},
        RedrawCase{"BorderStyle", [](ButtonEx& b) { b.SetBorderStyle(1); }, 2},
        RedrawCase{"Caption", [](ButtonEx& b) { b.SetCaption(QStringLiteral("&Go")); }, 2},
        RedrawCase{"CaptionOffsetX", [](ButtonEx& b) { b.SetCaptionOffsetX(0); }, 2},
        RedrawCase{"CaptionOffsetY", [](ButtonEx& b) { b.SetCaptionOffsetY(0); }, 2},
        RedrawCase{"EnabledTrueRedrawsInStateOne", [](ButtonEx& b) { b.SetEnabled(true); }, 1},
        RedrawCase{"EnabledFalseRedrawsInTheDrawnState", [](ButtonEx& b) { b.SetEnabled(false); },
                   2},
        RedrawCase{"ForeColor", [](ButtonEx& b) { b.SetForeColor(0x80000012); }, 2},
        RedrawCase{"Font", [](ButtonEx& b) { b.SetFont(b.Font()); }, 2},
        RedrawCase{"HighlightColor", [](ButtonEx& b) { b.SetHighlightColor(0x80000012); }, 2},
        RedrawCase{"HighlightPictureRedrawsInStateThree",
                   [](ButtonEx& b) { b.SetHighlightPicture(false); }, 3},
        RedrawCase{"Picture", [](ButtonEx& b) { b.SetPicture(Empty()); }, 2},
        RedrawCase{"PictureOffsetX", [](ButtonEx& b) { b.SetPictureOffsetX(0); }, 2},
        RedrawCase{"PictureOffsetY", [](ButtonEx& b) { b.SetPictureOffsetY(0); }, 2},
        RedrawCase{"RightToLeft", [](ButtonEx& b) { b.SetRightToLeft(false); }, 2},
        RedrawCase{"SkinDisabled", [](ButtonEx& b) { b.SetSkinDisabled(Empty()); }, 2},
        RedrawCase{"SkinDown", [](ButtonEx& b) { b.SetSkinDown(Empty()); }, 2},
        RedrawCase{"SkinFocus", [](ButtonEx& b) { b.SetSkinFocus(Empty()); }, 2},
        RedrawCase{"SkinOver", [](ButtonEx& b) { b.SetSkinOver(Empty()); }, 2},
        RedrawCase{"SkinUp", [](ButtonEx& b) { b.SetSkinUp(Empty()); }, 2},
        RedrawCase{"Style", [](ButtonEx& b) { b.SetStyle(0); }, 2},
        RedrawCase{"TransparentColor", [](ButtonEx& b) { b.SetTransparentColor(0x00FF0000); }, 2},
        RedrawCase{"ValueZeroRedrawsPressed", [](ButtonEx& b) { b.SetValue(0); }, 0},
        RedrawCase{"ValueThreeRedrawsInStateThree", [](ButtonEx& b) { b.SetValue(3); }, 3},
        RedrawCase{"MouseIconDoesNotRedraw", [](ButtonEx& b) { b.SetMouseIcon(Empty()); },
                   kNoRedraw},
        RedrawCase{"MousePointerDoesNotRedraw", [](ButtonEx& b) { b.SetMousePointer(11); },
                   kNoRedraw},
        RedrawCase{"OLEDropModeDoesNotRedraw", [](ButtonEx& b) { b.SetOLEDropMode(1); },
                   kNoRedraw},
        RedrawCase{"PictureDisabledDoesNotRedraw",
                   [](ButtonEx& b) { b.SetPictureDisabled(Solid(4, 4, 'r')); }, kNoRedraw},
        RedrawCase{"PictureDownDoesNotRedraw",
                   [](ButtonEx& b) { b.SetPictureDown(Solid(4, 4, 'r')); }, kNoRedraw},
        RedrawCase{"PictureFocusDoesNotRedraw",
                   [](ButtonEx& b) { b.SetPictureFocus(Solid(4, 4, 'r')); }, kNoRedraw},
        RedrawCase{"PictureOverDoesNotRedraw",
                   [](ButtonEx& b) { b.SetPictureOver(Solid(4, 4, 'r')); }, kNoRedraw},
        RedrawCase{"ToolTipTextDoesNotRedraw",
                   [](ButtonEx& b) { b.SetToolTipText(QStringLiteral("Tip")); }, kNoRedraw},
        RedrawCase{"WhatsThisHelpIDDoesNotRedraw", [](ButtonEx& b) { b.SetWhatsThisHelpID(7); },
                   kNoRedraw}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler samples the recorded state at the moment the signal fires. Its starting value of -1
// only becomes 0 if SetValue drew the pressed state before announcing.
TEST_F(DrawingFixture, RedrawComesBeforeTheAnnouncement) {
  ButtonEx& b = host.AddButton();
  D::DrawnState(b) = 2;
  std::int32_t stateAtAnnouncement = -1;
  QObject::connect(&b, &UserControl::PropertyChangeAnnounced, &b,
                   [&](const QString&) { stateAtAnnouncement = D::DrawnState(b); });
  b.SetValue(0);
  EXPECT_EQ(stateAtAnnouncement, 0);
}

// A new instance has already been drawn once, in state 1, so its raised edge is at (1, 1) without
// any setter being called.
TEST_F(DrawingFixture, NewInstanceShowsTheStateOfValue) {
  ButtonEx& b = host.AddButton();
  EXPECT_EQ(D::DrawnState(b), 1);
  EXPECT_EQ(At(b.Image(), 1, 1), 'w');  // raised edge
}

// SetValue(0) on a toggle records state 0. SetCaption then redraws in that recorded state, so the
// latch stays sunken.
TEST_F(DrawingFixture, ToggleWithValueZeroKeepsDrawingPressedAfterOtherSetters) {
  ButtonEx& b = host.AddButton();
  b.SetStyle(1);
  b.SetValue(0);
  b.SetCaption(QStringLiteral("Latched"));
  EXPECT_EQ(D::DrawnState(b), 0);
  EXPECT_EQ(At(b.Image(), 1, 1), 'k');  // sunken edge
}

// The caption is cleared so that pixel (10, 10) can only hold picture ink. State 3 shows
// PictureDisabled although the button is enabled, and the second SetCaption redraws in the
// recorded state 3, keeping it.
TEST_F(DrawingFixture, HighlightPictureOnAnEnabledButtonShowsPictureDisabled) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetPicture(Solid(16, 16, 'g'));
  b.SetPictureDisabled(Solid(16, 16, 'c'));
  b.SetHighlightPicture(true);
  EXPECT_EQ(D::DrawnState(b), 3);
  EXPECT_EQ(At(b.Image(), 10, 10), 'c');
  b.SetCaption(QString());  // the next redraw, in state 3 again
  EXPECT_EQ(At(b.Image(), 10, 10), 'c');
}

// With Appearance 2 the skin is the whole face, so state 3 shows SkinDisabled across the button
// rather than the picture.
TEST_F(DrawingFixture, HighlightPictureOnASkinnedButtonShowsSkinDisabled) {
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);
  b.SetSkinUp(Solid(81, 25, 'g'));
  b.SetSkinDisabled(Solid(81, 25, 's'));
  b.SetHighlightPicture(true);
  EXPECT_EQ(D::DrawnState(b), 3);
  EXPECT_EQ(At(b.Image(), 40, 2), 's');
}

// --- DrawButton's state rules ---

struct StateRuleCase {
  const char* name;
  std::int32_t style;
  std::int32_t value;
  // Stored directly through the probe; an empty string stands for no hover event yet.
  const char* lastHoverEvent;
  // The state passed to DrawButton, which may differ from the state it records.
  std::int32_t request;
  std::int32_t drawnState;  // kNoRedraw: nothing drawn
  char edgeAtOneOne;        // 'k' sunken, 'w' raised
  char caption;             // 'g' ForeColor, 'r' HighlightColor
};

class StateRuleTest : public DrawingFixture, public ::testing::WithParamInterface<StateRuleCase> {};

// The recorded state is preset to 7 and the face painted with 'm', so an early return is seen as
// both being unchanged. ForeColor is 'g' and HighlightColor 'r', and exactly one of the two inks
// must appear.
TEST_P(StateRuleTest, DrawsTheStateTheRulesGive) {
  const StateRuleCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QStringLiteral("Toggle"));
  b.SetForeColor(Ole('g'));
  b.SetHighlightColor(Ole('r'));
  b.SetStyle(row.style);
  b.SetValue(row.value);
  // Set after the setters, whose own redraws ran with no hover event, so only the DrawButton call
  // below sees it.
  D::LastHoverEvent(b) = QString::fromLatin1(row.lastHoverEvent);
  D::DrawnState(b) = 7;
  Paint(b.Image(), {"m"});
  D::DrawButton(b, row.request);
  if (row.drawnState == kNoRedraw) {
    EXPECT_EQ(At(b.Image(), 0, 0), 'm');
    EXPECT_EQ(D::DrawnState(b), 7);
    return;
  }
  EXPECT_EQ(D::DrawnState(b), row.drawnState);
  EXPECT_EQ(At(b.Image(), 1, 1), row.edgeAtOneOne);
  EXPECT_FALSE(InkOf(b.Image(), row.caption).empty());
  EXPECT_TRUE(InkOf(b.Image(), row.caption == 'g' ? 'r' : 'g').empty());
}

// Trace of ToggleDownAskedHotDrawsPressed: style 1, value 0, request 2 gives recorded state 0, a
// sunken 'k' at (1, 1) and HighlightColor ink. A latched toggle draws pressed whatever it is asked
// for. A pressed request after MouseExit draws nothing for either style. A raised toggle maps
// request 3 to 1, and style 5 follows the push-button rules.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateRuleTest,
    ::testing::Values(
        StateRuleCase{"ToggleDownAskedNormalDrawsPressed", 1, 0, "", 1, 0, 'k', 'r'},
        StateRuleCase{"ToggleDownAskedHotDrawsPressed", 1, 0, "MouseEnter", 2, 0, 'k', 'r'},
        StateRuleCase{"ToggleDownAskedPressedDrawsPressed", 1, 0, "", 0, 0, 'k', 'r'},
        StateRuleCase{"ToggleDownAskedPressedAfterMouseExitDrawsNothing", 1, 0, "MouseExit", 0,
                      kNoRedraw, '-', '-'},
        StateRuleCase{"ToggleDownAskedNormalAfterMouseExitDrawsPressedInForeColor", 1, 0,
                      "MouseExit", 1, 0, 'k', 'g'},
        StateRuleCase{"ToggleUpAskedPressedDrawsNormal", 1, 1, "", 0, 1, 'w', 'g'},
        StateRuleCase{"ToggleUpAskedNormalDrawsNormal", 1, 1, "", 1, 1, 'w', 'g'},
        StateRuleCase{"ToggleUpAskedHotDrawsHot", 1, 1, "MouseEnter", 2, 2, 'w', 'r'},
        StateRuleCase{"ToggleUpAskedStateThreeDrawsNormal", 1, 1, "", 3, 1, 'w', 'g'},
        StateRuleCase{"PushButtonAskedPressedDrawsPressed", 0, 1, "", 0, 0, 'k', 'r'},
        StateRuleCase{"PushButtonAskedPressedAfterMouseExitDrawsNothing", 0, 1, "MouseExit", 0,
                      kNoRedraw, '-', '-'},
        StateRuleCase{"PushButtonAskedNormalAfterMouseExitDraws", 0, 1, "MouseExit", 1, 1, 'w',
                      'g'},
        StateRuleCase{"PushButtonWithValueZeroAskedHotDrawsHot", 0, 0, "", 2, 2, 'w', 'r'},
        StateRuleCase{"OtherStyleBehavesAsPushButton", 5, 0, "", 1, 1, 'w', 'g'}),
    [](const auto& info) { return std::string(info.param.name); });

// SetValue(0) asks for the pressed state after MouseExit, which returns early. The image stays
// byte for byte the same and the state stays at the instance's 1.
TEST_F(DrawingFixture, ValueZeroAfterMouseExitDrawsNothing) {
  ButtonEx& b = host.AddButton();
  D::LastHoverEvent(b) = QStringLiteral("MouseExit");
  const QImage before = b.Image().copy();
  b.SetValue(0);
  EXPECT_EQ(b.Image(), before);
  EXPECT_EQ(D::DrawnState(b), 1);
}

// --- Edges by Appearance, BorderStyle and state ---

struct EdgeCase {
  const char* name;
  std::int32_t appearance;
  std::int32_t borderStyle;
  // The state passed to DrawButton.
  std::int32_t state;
  // (0, 0), (1, 1), (W - 2, H - 2), (W - 1, H - 1)
  std::string corners;
};

class EdgeTest : public DrawingFixture, public ::testing::WithParamInterface<EdgeCase> {};

// In an 81 x 25 button the corners sampled are (0, 0), (1, 1), (79, 23) and (80, 24). The centre
// must stay 'f' and BackStyle 1 whichever edge is drawn.
TEST_P(EdgeTest, DrawsTheEdgeOfTheBorderStyleForTheState) {
  const EdgeCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  // A null SkinUp makes the Appearance 2 rows draw a face; with the default empty SkinUp they
  // would leave the surface transparent.
  b.SetSkinUp(nullptr);
  b.SetAppearance(row.appearance);
  b.SetBorderStyle(row.borderStyle);
  D::DrawButton(b, row.state);
  const QImage& face = b.Image();
  const std::string corners{At(face, 0, 0), At(face, 1, 1), At(face, 79, 23), At(face, 80, 24)};
  EXPECT_EQ(corners, row.corners);
  EXPECT_EQ(At(face, 40, 12), 'f');
  EXPECT_EQ(b.BackStyle(), 1);
}

// Reading "fwsk": (0, 0) is 'f', (1, 1) 'w', (79, 23) 's' and (80, 24) 'k'. BorderStyle 1 is two
// pixels deep; 3 and 4 are one pixel thin, so the inner corners stay 'f'. BorderStyle 0, flat and
// skinless Appearance 2 show an edge only for some states, and states 3, 4 and 9 never show one.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeTest,
    ::testing::Values(
        EdgeCase{"RaisedNormal", 1, 1, 1, "fwsk"},
        EdgeCase{"RaisedHot", 1, 1, 2, "fwsk"},
        EdgeCase{"SunkenPressed", 1, 1, 0, "skfw"},
        EdgeCase{"BumpNormal", 1, 2, 1, "fkfk"},
        EdgeCase{"BumpHot", 1, 2, 2, "fkfk"},
        EdgeCase{"EtchedPressed", 1, 2, 0, "swsw"},
        EdgeCase{"ThinRaisedNormalBorderThree", 1, 3, 1, "wffs"},
        EdgeCase{"ThinSunkenPressedBorderThree", 1, 3, 0, "sffw"},
        EdgeCase{"ThinRaisedNormalBorderFour", 1, 4, 1, "wffs"},
        EdgeCase{"ThinSunkenPressedBorderFour", 1, 4, 0, "sffw"},
        EdgeCase{"BorderZeroNormalHasNoEdge", 1, 0, 1, "ffff"},
        EdgeCase{"BorderZeroHotIsRaised", 1, 0, 2, "fwsk"},
        EdgeCase{"BorderZeroPressedHasNoEdge", 1, 0, 0, "ffff"},
        EdgeCase{"OtherBorderStyleNormalAsRaised", 1, 7, 1, "fwsk"},
        EdgeCase{"OtherBorderStylePressedAsSunken", 1, 7, 0, "skfw"},
        EdgeCase{"StateThreeHasNoEdge", 1, 1, 3, "ffff"},
        EdgeCase{"StateFourHasNoEdge", 1, 1, 4, "ffff"},
        EdgeCase{"OtherStateHasNoEdge", 1, 1, 9, "ffff"},
        EdgeCase{"FlatNormalHasNoEdge", 0, 1, 1, "ffff"},
        EdgeCase{"FlatHotIsRaised", 0, 1, 2, "fwsk"},
        EdgeCase{"FlatPressedIsSunken", 0, 1, 0, "skfw"},
        EdgeCase{"FlatBorderFourNormalIsAGreyOutline", 0, 4, 1, "sffs"},
        EdgeCase{"FlatBorderFourHotIsThinRaised", 0, 4, 2, "wffs"},
        EdgeCase{"FlatBorderFourPressedIsThinSunken", 0, 4, 0, "sffw"},
        EdgeCase{"SkinlessAppearanceTwoBorderFourHasNoOutline", 2, 4, 1, "ffff"},
        EdgeCase{"SkinlessAppearanceTwoHotIsRaised", 2, 1, 2, "fwsk"},
        EdgeCase{"OtherAppearanceNormalHasNoEdge", 5, 1, 1, "ffff"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a 6 x 4 button every outer pixel is 's' and every inner one 'f', so the outline is closed on
// all four sides.
TEST_F(DrawingFixture, GreyOutlineRunsAlongAllFourEdges) {
  ButtonEx& b = host.AddButton(6, 4);
  b.SetCaption(QString());
  b.SetAppearance(0);
  b.SetBorderStyle(4);
  EXPECT_EQ(Letters(b.Image()), (Rows{"ssssss", "sffffs", "sffffs", "ssssss"}));
}

// --- Focus cues ---

struct FocusCase {
  const char* name;
  // Run mode comes from the host's ambient UserMode.
  bool userMode;
  // Whether the button currently shows a focus cue, set directly through the probe.
  bool showFocus;
  bool allowDefault;
  bool allowFocus;
  std::int32_t appearance;
  std::int32_t borderStyle;
  std::int32_t state;
  // (0, 0), (1, 1), (W - 2, H - 2), (W - 1, H - 1), then (4, 4) on the
  // dotted rectangle's line.
  std::string pixels;
};

class FocusCueTest : public DrawingFixture, public ::testing::WithParamInterface<FocusCase> {};

// The fifth sample, (4, 4), lies on the dotted rectangle's line, so 'i' there means the rectangle
// was drawn and 'f' means it was not.
TEST_P(FocusCueTest, DrawsTheCuesTheRulesAllow) {
  const FocusCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetSkinUp(nullptr);
  b.SetAllowDefault(row.allowDefault);
  b.SetAllowFocus(row.allowFocus);
  b.SetAppearance(row.appearance);
  b.SetBorderStyle(row.borderStyle);
  host.ambient.SetUserMode(row.userMode);
  D::ShowFocus(b) = row.showFocus;
  D::DrawButton(b, row.state);
  const QImage& face = b.Image();
  const std::string pixels{At(face, 0, 0), At(face, 1, 1), At(face, 79, 23), At(face, 80, 24),
                           At(face, 4, 4)};
  EXPECT_EQ(pixels, row.pixels);
}

// In run mode with ShowFocus, a dark frame takes the outer pixel and the raised edge moves one
// pixel in. That gives "kfkki": 'k' at (0, 0), 'f' at (1, 1), and 'k' at (79, 23) and (80, 24).
// Without AllowDefault there is no frame, and without AllowFocus there is no rectangle. Design
// mode or no ShowFocus leaves the plain edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusCueTest,
    ::testing::Values(
        FocusCase{"RunModeNormalFrameRaisedEdgeInsideAndDottedRectangle", true, true, true, true,
                  1, 1, 1, "kfkki"},
        FocusCase{"DesignModeNormalShowsOnlyTheRaisedEdge", false, true, true, true, 1, 1, 1,
                  "fwskf"},
        FocusCase{"RunModeWithoutShowFocusShowsOnlyTheRaisedEdge", true, false, true, true, 1, 1,
                  1, "fwskf"},
        FocusCase{"RunModePressedFrameFlatFrameInsideAndDottedRectangle", true, true, true, true,
                  1, 1, 0, "ksski"},
        FocusCase{"RunModePressedWithoutAllowDefaultIsSunkenWithDottedRectangle", true, true,
                  false, true, 1, 1, 0, "skfwi"},
        FocusCase{"RunModeHotWithoutAllowFocusHasFrameButNoRectangle", true, true, true, false, 1,
                  1, 2, "kfkkf"},
        FocusCase{"FlatNormalShowsNoCues", true, true, true, true, 0, 1, 1, "fffff"},
        FocusCase{"FlatHotShowsFrameAndRectangle", true, true, true, true, 0, 1, 2, "kfkki"},
        FocusCase{"GreyOutlineOverTheFrameTopAndLeftInsideItRightAndBottom", true, true, true,
                  true, 0, 4, 1, "sfski"},
        FocusCase{"ThreeDimensionalBorderZeroNormalShowsNoCues", true, true, true, true, 1, 0, 1,
                  "fffff"},
        FocusCase{"BorderZeroPressedShowsOnlyTheRectangle", true, true, true, true, 1, 0, 0,
                  "ffffi"},
        FocusCase{"StateThreeShowsOnlyTheRectangle", true, true, true, true, 1, 1, 3, "ffffi"},
        FocusCase{"SkinlessAppearanceTwoNormalShowsNoCues", true, true, true, true, 2, 1, 1,
                  "fffff"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no ambient object the button counts as design mode, so neither the frame at (0, 0) nor the
// rectangle at (4, 4) appears although ShowFocus is set.
TEST_F(DrawingFixture, HostWithoutAmbientPropertiesCountsAsDesignMode) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetAmbient(nullptr);
  D::ShowFocus(b) = true;
  D::DrawButton(b, 1);
  EXPECT_EQ(At(b.Image(), 0, 0), 'f');
  EXPECT_EQ(At(b.Image(), 4, 4), 'f');
}

// --- The caption ---

class CaptionFixture : public DrawingFixture {
 protected:
  // ForeColor and HighlightColor are both 'r', so the caption's ink is 'r' in every state and
  // tests compare only its position.
  ButtonEx& Red(const QString& caption) {
    ButtonEx& b = host.AddButton();
    b.SetForeColor(Ole('r'));
    b.SetHighlightColor(Ole('r'));
    b.SetCaption(caption);
    return b;
  }
};

// Takes the vector by value and returns the moved copy, leaving the caller's points unchanged.
std::vector<QPoint> Shifted(std::vector<QPoint> points, QPoint by) {
  for (QPoint& p : points) p += by;
  return points;
}

TEST_F(CaptionFixture, CentredOnTheFaceFromItsMeasuredSize) {
  ButtonEx& b = Red(QStringLiteral("Split"));
  // x = 40 - tw div 2; y = 12 - 13 div 2 = 6, the line 13 pixels high.
  const int x = 40 - TahomaWidth(QStringLiteral("Split")) / 2;
  std::vector<QPoint> ink = InkOf(b.Image(), 'r');
  ASSERT_FALSE(ink.empty());
  // Start values outside the ink's range: top at the face height of 25, bottom at 0.
  int top = 25;
  int bottom = 0;
  for (const QPoint& p : ink) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  // The leftmost ink may begin at the text origin or one pixel after it, so one pixel of slack is
  // allowed.
  EXPECT_GE(LeftmostInk(b.Image(), 'r'), x);
  EXPECT_LE(LeftmostInk(b.Image(), 'r'), x + 1);
  // Every ink pixel must lie within the 13-pixel line that starts at y = 6, that is rows 6 to 18.
  EXPECT_GE(top, 6);
  EXPECT_LE(bottom, 6 + 12);
}

// With a null Picture, pressing moves the caption by exactly (1, 1): the same set of ink pixels,
// each shifted.
TEST_F(CaptionFixture, PressedCaptionMovesOneRightAndOneDown) {
  ButtonEx& b = Red(QStringLiteral("Split"));
  b.SetPicture(nullptr);  // as loaded without a picture
  const std::vector<QPoint> normal = InkOf(b.Image(), 'r');
  D::DrawButton(b, 0);
  EXPECT_EQ(InkOf(b.Image(), 'r'), Shifted(normal, {1, 1}));
}

// A new instance's Picture is an empty picture, not null. Because Picture is set, the pressed
// horizontal step is taken back and only the step down remains.
TEST_F(CaptionFixture, PressedCaptionOfANewInstanceMovesOnlyDownAsItsEmptyPictureIsNotNull) {
  ButtonEx& b = Red(QStringLiteral("Split"));
  const std::vector<QPoint> normal = InkOf(b.Image(), 'r');
  D::DrawButton(b, 0);
  EXPECT_EQ(InkOf(b.Image(), 'r'), Shifted(normal, {0, 1}));
}

// Each offset setter redraws, so the image after the second setter holds both moves.
TEST_F(CaptionFixture, OffsetsMoveTheCaption) {
  ButtonEx& b = Red(QStringLiteral("Split"));
  const std::vector<QPoint> centred = InkOf(b.Image(), 'r');
  b.SetCaptionOffsetX(3);
  b.SetCaptionOffsetY(-2);
  EXPECT_EQ(InkOf(b.Image(), 'r'), Shifted(centred, {3, -2}));
}

// Offsets at the ends of the 32-bit range push the caption off the face;
// they must not wrap round and bring it back somewhere else.
TEST_F(CaptionFixture, OffsetsAtTheEndsOfTheRangeShowNoCaption) {
  // A fresh button per extreme, with X put back to 0 before Y is set, so each check has only one
  // offset at the end of the range.
  for (const std::int32_t offset : {std::numeric_limits<std::int32_t>::max(),
                                    std::numeric_limits<std::int32_t>::min()}) {
    ButtonEx& b = Red(QStringLiteral("Split"));
    b.SetCaptionOffsetX(offset);
    EXPECT_TRUE(InkOf(b.Image(), 'r').empty()) << "x " << offset;
    b.SetCaptionOffsetX(0);
    b.SetCaptionOffsetY(offset);
    EXPECT_TRUE(InkOf(b.Image(), 'r').empty()) << "y " << offset;
  }
}

// A caption far larger than the button draws only what lands on it.
TEST_F(CaptionFixture, HugeFontFillsTheFaceWithoutFailing) {
  // The middle of a huge "I" is its stroke.
  ButtonEx& b = Red(QStringLiteral("I"));
  // A point size of 1e10 must neither fail nor leave the face blank; the stroke of the "I" covers
  // the middle.
  b.SetFont(std::make_shared<StdFont>(QStringLiteral("Tahoma"), 1e10));
  EXPECT_FALSE(InkOf(b.Image(), 'r').empty());
}

// Setting RightToLeft redraws; the centred caption must land on exactly the same pixels.
TEST_F(CaptionFixture, RightToLeftCaptionStaysWhereItIsCentred) {
  ButtonEx& b = Red(QStringLiteral("Split"));
  const std::vector<QPoint> leftToRight = InkOf(b.Image(), 'r');
  b.SetRightToLeft(true);
  EXPECT_EQ(InkOf(b.Image(), 'r'), leftToRight);
}

// Both buttons share every setting except the '&'. Every differing pixel is 'r' and all lie on one
// row, so the only change is the underline: the marker neither draws a glyph nor moves the text.
TEST_F(CaptionFixture, AccessKeyMarkerIsNotShownOrMeasuredAndUnderlinesItsLetter) {
  ButtonEx& plain = Red(QStringLiteral("Split"));
  ButtonEx& marked = Red(QStringLiteral("&Split"));
  std::vector<QPoint> differences;
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 81; ++x) {
      if (plain.Image().pixel(x, y) != marked.Image().pixel(x, y)) differences.emplace_back(x, y);
    }
  }
  ASSERT_FALSE(differences.empty());
  for (const QPoint& p : differences) {
    EXPECT_EQ(p.y(), differences.front().y());
    EXPECT_EQ(At(marked.Image(), p.x(), p.y()), 'r');
  }
}

// "&Total&" is centred on the width of "Total&", "&Total" on that of "Total". Each half width is
// rounded down on its own, as the face does, and the caption moves left by the difference.
TEST_F(CaptionFixture, OnlyTheFirstMarkerIsLeftOutOfTheMeasure) {
  ButtonEx& once = Red(QStringLiteral("&Total"));
  ButtonEx& twice = Red(QStringLiteral("&Total&"));
  const int shift = TahomaWidth(QStringLiteral("Total&")) / 2 - TahomaWidth(QStringLiteral("Total")) / 2;
  ASSERT_GT(shift, 0);
  EXPECT_EQ(InkOf(twice.Image(), 'r'), Shifted(InkOf(once.Image(), 'r'), {-shift, 0}));
}

TEST_F(CaptionFixture, CentredBetweenThePictureAndTheRightEdge) {
  ButtonEx& without = Red(QStringLiteral("Go"));
  without.SetPicture(nullptr);
  ButtonEx& with = Red(QStringLiteral("Go"));
  // The picture is 'g' and the caption 'r', so the picture never counts as caption ink.
  with.SetPicture(Solid(16, 16, 'g'));
  // (81 + 6 + 16) div 2 = 51 against 81 div 2 = 40.
  EXPECT_EQ(LeftmostInk(with.Image(), 'r'), LeftmostInk(without.Image(), 'r') + 11);
}

// PictureDown is null while Picture is set. Both buttons are pressed, and the caption stays 11
// pixels right of the pictureless pressed one, the same gap as unpressed.
TEST_F(CaptionFixture, PressedBesideThePictureTakesBackThePicturesShift) {
  ButtonEx& without = Red(QStringLiteral("Go"));
  without.SetPicture(nullptr);
  ButtonEx& with = Red(QStringLiteral("Go"));
  with.SetPicture(Solid(16, 16, 'g'));
  with.SetPictureDown(nullptr);
  D::DrawButton(without, 0);
  D::DrawButton(with, 0);
  EXPECT_EQ(LeftmostInk(with.Image(), 'r'), LeftmostInk(without.Image(), 'r') + 11);
}

// The pictureless button's pressed caption sits one pixel right of the centre, so -1 puts this
// caption at the centre of the whole width.
TEST_F(CaptionFixture, PressedWithAnEmptyPictureDownIsCentredOnTheWholeWidth) {
  ButtonEx& without = Red(QStringLiteral("Go"));
  without.SetPicture(nullptr);
  ButtonEx& with = Red(QStringLiteral("Go"));
  with.SetPicture(Solid(16, 16, 'g'));  // PictureDown stays empty
  D::DrawButton(without, 0);
  D::DrawButton(with, 0);
  // No picture drawn, yet the pressed shift is taken back since Picture is set.
  EXPECT_TRUE(InkOf(with.Image(), 'g').empty());
  EXPECT_EQ(LeftmostInk(with.Image(), 'r'), LeftmostInk(without.Image(), 'r') - 1);
}

struct CaptionColourCase {
  const char* name;
  std::int32_t borderStyle;
  bool enabled;
  const char* lastHoverEvent;
  std::int32_t state;
  // Letter of the only caption colour expected inside the edges.
  char ink;  // the caption's colour
  // The surface's ForeColor after the draw, which keeps the colour the caption used.
  OLE_COLOR foreColourAfter;
};

class CaptionColourTest : public DrawingFixture,
                          public ::testing::WithParamInterface<CaptionColourCase> {};

TEST_P(CaptionColourTest, DrawsTheCaptionInTheColourOfTheState) {
  const CaptionColourCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QStringLiteral("Colour"));
  b.SetForeColor(Ole('r'));
  b.SetHighlightColor(Ole('n'));
  b.SetBorderStyle(row.borderStyle);
  b.SetEnabled(row.enabled);
  D::LastHoverEvent(b) = QString::fromLatin1(row.lastHoverEvent);
  D::DrawButton(b, row.state);
  // Inside the edges only: they use the grey and white of the platform too.
  const QImage inside = b.Image().copy(3, 3, 75, 19);
  EXPECT_FALSE(InkOf(inside, row.ink).empty());
  // 's' and 'w' also stand for the disabled emboss and the grey text, so each row must show only
  // its own ink.
  for (char other : {'r', 'n', 's', 'w'}) {
    if (other != row.ink) {
      EXPECT_TRUE(InkOf(inside, other).empty()) << other;
    }
  }
  EXPECT_EQ(D::Surface(b).SurfaceForeColor(), row.foreColourAfter);
}

// Pressed uses HighlightColor even before any hover event, and state 3 uses ForeColor. BorderStyle
// 4 draws a normal caption in grey text and a hot one in HighlightColor.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionColourTest,
    ::testing::Values(
        CaptionColourCase{"NormalInForeColor", 1, true, "", 1, 'r', Ole('r')},
        CaptionColourCase{"HotInHighlightColor", 1, true, "MouseEnter", 2, 'n', Ole('n')},
        CaptionColourCase{"PressedInsideInHighlightColor", 1, true, "MouseEnter", 0, 'n',
                          Ole('n')},
        CaptionColourCase{"PressedBeforeAnyHoverEventInHighlightColor", 1, true, "", 0, 'n',
                          Ole('n')},
        CaptionColourCase{"StateThreeInForeColor", 1, true, "", 3, 'r', Ole('r')},
        CaptionColourCase{"BorderFourNormalInGreyText", 4, true, "", 1, 's', 0x80000011},
        CaptionColourCase{"BorderFourHotInHighlightColor", 4, true, "", 2, 'n', Ole('n')}),
    [](const auto& info) { return std::string(info.param.name); });

// A disabled caption uses no ForeColor ink; it is drawn in the platform's 'w' and 's'.
TEST_F(DrawingFixture, DisabledCaptionIsEmbossedInThePlatformsColours) {
  ButtonEx& b = host.AddButton();
  b.SetCaption(QStringLiteral("Colour"));
  b.SetForeColor(Ole('r'));
  b.SetEnabled(false);
  const QImage inside = b.Image().copy(3, 3, 75, 19);
  EXPECT_TRUE(InkOf(inside, 'r').empty());
  EXPECT_FALSE(InkOf(inside, 'w').empty());
  EXPECT_FALSE(InkOf(inside, 's').empty());
}

TEST_F(DrawingFixture, EmptyCaptionDrawsNothing) {
  ButtonEx& b = host.AddButton();
  b.SetForeColor(Ole('r'));
  b.SetCaption(QString());
  EXPECT_TRUE(InkOf(b.Image(), 'r').empty());
}

// --- Skins ---

// A solid skin of w x h with a hole (the default transparent colour, blue)
// at its top-left pixel.
StdPictureRef Skin(int w, int h, char letter) {
  // RGB32 means every pixel is opaque; only the colour of pixel (0, 0) marks the hole.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Colour(letter));
  image.setPixel(0, 0, Colour('b'));
  return PictureOf(image);
}

TEST(SkinExtent, DividesHimetricByOnePointSevenSix) {
  // Two checks of the helper: 2646 / 1.76 = 1503.4 and 794 / 1.76 = 451.136, each to within 0.01
  // twips.
  EXPECT_NEAR(SkinExtentTwips(2646), 1503.4, 0.01);
  EXPECT_NEAR(SkinExtentTwips(794), 451.14, 0.01);
}

struct SkinSizeCase {
  const char* name;
  int width;   // pixels of the skin
  int height;
  QSize control;  // pixels of the control after the draw
};

class SkinSizeTest : public DrawingFixture, public ::testing::WithParamInterface<SkinSizeCase> {};

// With Appearance 2, SetSkinUp redraws and the control takes the skin's size. The size goes
// through HIMETRIC and twips, so rounding can differ from the pixel size.
TEST_P(SkinSizeTest, ControlTakesTheSkinsSizeThroughHimetric) {
  const SkinSizeCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);
  b.SetSkinUp(Skin(row.width, row.height, 'g'));
  EXPECT_EQ(b.size(), row.control);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinSizeTest,
    ::testing::Values(
        // 2646 x 794 HIMETRIC: 1503.4 x 451.1 twips, whole pixels 100 x 30.
        SkinSizeCase{"HundredByThirty", 100, 30, {100, 30}},
        // 13229 HIMETRIC / 1.76 = 7516.5 twips: 501 pixels, not 500.
        SkinSizeCase{"FiveHundredWideComesOutOnePixelWider", 500, 20, {501, 20}},
        SkinSizeCase{"SameSizeAsTheButton", 81, 25, {81, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SkinChoiceCase {
  const char* name;
  bool enabled;
  bool focusCue;  // ShowFocus at run time
  bool userMode;
  // True sets the four state skins to null, which fall back to SkinUp. False gives each one its
  // own letter.
  bool nullStateSkins;
  std::int32_t request;
  char shown;
  std::int32_t drawnState;
};

class SkinChoiceTest : public DrawingFixture,
                       public ::testing::WithParamInterface<SkinChoiceCase> {};

// SkinUp is 'g', and the letter at the centre names the chosen skin. The recorded state can differ
// from the skin shown: a disabled button records 3, and a focused normal one records 1.
TEST_P(SkinChoiceTest, ShowsTheSkinOfTheState) {
  const SkinChoiceCase& row = GetParam();
  ButtonEx& b = host.AddButton();
  b.SetCaption(QString());
  b.SetAppearance(2);
  b.SetSkinUp(Skin(81, 25, 'g'));
  if (row.nullStateSkins) {
    b.SetSkinDown(nullptr);
    b.SetSkinOver(nullptr);
    b.SetSkinDisabled(nullptr);
    b.SetSkinFocus(nullptr);
  } else {
    b.SetSkinDown(Skin(81, 25, 'n'));
    b.SetSkinOver(Skin(81, 25, 'y'));
    b.SetSkinDisabled(Skin(81, 25, 's'));
    b.SetSkinFocus(Skin(81, 25, 'c'));
  }
  b.SetEnabled(row.enabled);
  host.ambient.SetUserMode(row.userMode);
  D::ShowFocus(b) = row.focusCue;
  D::DrawButton(b, row.request);
  EXPECT_EQ(At(b.Image(), 40, 12), row.shown);
  EXPECT_EQ(D::DrawnState(b), row.drawnState);
  // The skin is the whole face: no edge, frame or dotted rectangle.
  EXPECT_EQ(At(b.Image(), 1, 1), row.shown);
  EXPECT_EQ(At(b.Image(), 4, 4), row.shown);
  EXPECT_EQ(At(b.Image(), 80, 24), row.shown);
  // A skinned face leaves the surface transparent.
  EXPECT_EQ(b.BackStyle(), 0);
}

// Disabled wins over every request and records 3. Hot wins over focus. Focus shows SkinFocus only
// at run time, and each null skin falls back to SkinUp.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkinChoiceTest,
    ::testing::Values(
        SkinChoiceCase{"NormalShowsSkinUp", true, false, true, false, 1, 'g', 1},
        SkinChoiceCase{"HotShowsSkinOver", true, false, true, false, 2, 'y', 2},
        SkinChoiceCase{"PressedShowsSkinDown", true, false, true, false, 0, 'n', 0},
        SkinChoiceCase{"DisabledShowsSkinDisabledAndRecordsThree", false, false, true, false, 1,
                       's', 3},
        SkinChoiceCase{"DisabledHotShowsSkinDisabled", false, false, true, false, 2, 's', 3},
        SkinChoiceCase{"FocusedNormalShowsSkinFocusAndRecordsOne", true, true, true, false, 1,
                       'c', 1},
        SkinChoiceCase{"FocusedHotShowsSkinOver", true, true, true, false, 2, 'y', 2},
        SkinChoiceCase{"FocusAtDesignTimeShowsSkinUp", true, true, false, false, 1, 'g', 1},
        SkinChoiceCase{"NullSkinOverFallsBackToSkinUp", true, false, true, true, 2, 'g', 2},
        SkinChoiceCase{"NullSkinDisabledFallsBackToSkinUp", false, false, true, true, 1, 'g', 3},
        SkinChoiceCase{"NullSkinFocusFallsBackToSkinUp", true, true, true, true, 1, 'g', 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The mask picture is the same reference as SkinUp. The control's mask leaves out the skin's blue
// corner pixel and keeps the rest of the face.
TEST_F(DrawingFixture, SkinsHolesAreHolesInTheControl) {
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);
  const StdPictureRef skin = Skin(81, 25, 'g');
  b.SetSkinUp(skin);
  EXPECT_EQ(b.MaskPicture(), skin);
  EXPECT_FALSE(b.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(b.mask().contains(QPoint(1, 0)));
  EXPECT_TRUE(b.mask().contains(QPoint(40, 12)));
}

// SkinOver is empty while SkinUp is 100 x 30. A hot draw shows no skin and clears the mask, but
// keeps the size taken from SkinUp, so pixel (50, 2) is bare 'f'.
TEST_F(DrawingFixture, EmptySkinOfTheStateShowsNoSkinAndKeepsSizeAndNoMask) {
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);
  b.SetSkinUp(Skin(100, 30, 'g'));
  b.SetSkinOver(NewEmptyPicture());
  D::DrawButton(b, 2);
  EXPECT_EQ(b.size(), QSize(100, 30));
  EXPECT_EQ(b.MaskPicture(), nullptr);
  EXPECT_EQ(b.BackStyle(), 0);
  EXPECT_EQ(At(b.Image(), 50, 2), 'f');
}

// The face stays undrawn, with no mask and no size change; only BackStyle 0 shows that Appearance
// 2 took effect.
TEST_F(DrawingFixture, AppearanceTwoWithAnEmptySkinUpLeavesTheSurfaceTransparent) {
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);  // SkinUp is the new instance's empty picture
  EXPECT_EQ(b.BackStyle(), 0);
  EXPECT_EQ(b.MaskPicture(), nullptr);
  EXPECT_EQ(b.size(), QSize(81, 25));
  EXPECT_EQ(At(b.Image(), 1, 1), 'f');  // no face
}

// Unlike an empty SkinUp, a null one lets Appearance 2 draw an ordinary face: raised 'w' at (1, 1)
// for the hot request, with BackStyle 1.
TEST_F(DrawingFixture, AppearanceTwoWithANullSkinUpDrawsAFace) {
  ButtonEx& b = host.AddButton();
  b.SetSkinUp(nullptr);
  b.SetAppearance(2);
  D::DrawButton(b, 2);
  EXPECT_EQ(b.BackStyle(), 1);
  EXPECT_EQ(At(b.Image(), 1, 1), 'w');
}

// Going back to Appearance 1 clears the surface picture, the mask picture and the mask itself, and
// draws the raised face again.
TEST_F(DrawingFixture, LeavingTheSkinRemovesBackgroundPictureAndMask) {
  ButtonEx& b = host.AddButton();
  b.SetAppearance(2);
  b.SetSkinUp(Skin(81, 25, 'g'));
  b.SetAppearance(1);
  EXPECT_EQ(b.BackStyle(), 1);
  EXPECT_EQ(D::Surface(b).SurfacePicture(), nullptr);
  EXPECT_EQ(b.MaskPicture(), nullptr);
  EXPECT_TRUE(b.mask().isEmpty());
  EXPECT_EQ(At(b.Image(), 1, 1), 'w');
}

// --- The nested redraw of a skinned control's resize handling ---

class ShownFixture : public DrawingFixture {
 protected:
  // The host is shown and exposed, and pending events are processed, before the counter is
  // connected. Resizes from adding and showing the button are therefore not counted.
  ButtonEx& ShownButton() {
    ButtonEx& b = host.AddButton();
    host.resize(300, 100);
    host.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();
    QObject::connect(&b, &ButtonEx::Resize, &b, [this] { ++resizes; });
    // As loaded from stored settings: the state skins fall back to SkinUp
    // (the button has the focus, so its normal state uses SkinFocus).
    b.SetSkinDown(nullptr);
    b.SetSkinOver(nullptr);
    b.SetSkinDisabled(nullptr);
    b.SetSkinFocus(nullptr);
    return b;
  }
  // Counts the button's Resize signals from the moment ShownButton connects.
  int resizes = 0;
};

// From 81 x 25 to 100 x 30 both sides change, and the resize handling runs once for the width and
// once for the height.
TEST_F(ShownFixture, NewSizeRunsTheResizeHandlingOnceForWidthAndOnceForHeight) {
  ButtonEx& b = ShownButton();
  b.SetAppearance(2);
  b.SetSkinUp(Skin(100, 30, 'g'));
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(b.size(), QSize(100, 30));
}

TEST_F(ShownFixture, SizeAlreadyRightRunsNoResizeHandling) {
  ButtonEx& b = ShownButton();
  b.SetAppearance(2);
  b.SetSkinUp(Skin(81, 25, 'g'));
  EXPECT_EQ(resizes, 0);
}

// SkinOver is set first, while SkinUp is still empty. SetSkinUp then redraws in the recorded hot
// state at a new size, and the two nested draws from the resize handling record state 1 with
// SkinUp. The outer draw finishes afterwards, adding only the hot caption in HighlightColor 'n'.
TEST_F(ShownFixture, OuterDrawGoesOnOverTheNormalSkinTheNestedDrawLeft) {
  ButtonEx& b = ShownButton();
  b.SetCaption(QStringLiteral("Hot"));
  b.SetForeColor(Ole('r'));
  b.SetHighlightColor(Ole('n'));
  b.SetAppearance(2);
  b.SetSkinOver(Skin(100, 30, 'y'));
  D::LastHoverEvent(b) = QStringLiteral("MouseEnter");
  D::DrawnState(b) = 2;
  b.SetSkinUp(Skin(100, 30, 'g'));  // redraws hot, at a new size
  EXPECT_EQ(resizes, 2);
  // The nested draws left SkinUp, state 1; the outer one added its hot caption.
  EXPECT_EQ(At(b.Image(), 50, 2), 'g');
  EXPECT_FALSE(InkOf(b.Image(), 'n').empty());
  EXPECT_TRUE(InkOf(b.Image(), 'r').empty());
  EXPECT_EQ(D::DrawnState(b), 1);
  // The next redraw in that state shows it whole.
  D::DrawButton(b, 2);
  EXPECT_EQ(At(b.Image(), 50, 2), 'y');
  EXPECT_EQ(D::DrawnState(b), 2);
}

}  // namespace
