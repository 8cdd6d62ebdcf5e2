// The button through each of its types: switching it off or giving it a font
// through UserControl or through Qt gives what its own setters give, and a
// disabled parent draws it disabled without touching its properties.

#include <gtest/gtest.h>

#include <QFont>
#include <QSignalSpy>
#include <functional>

#include "ButtonExDrawingFixtures.h"

using namespace velto;

using namespace drawtest;

namespace {

// colours is declared before host, so the classic scheme is already pinned when any button draws;
// frame is owned by host through Qt's parent tree.
class BaseStateFixture : public ::testing::Test {
 protected:
  // The face of a button that its own setter switched off.
  QImage DisabledFace() {
    ButtonEx& reference = host.AddButton();
    reference.SetEnabled(false);
    // copy() makes a deep copy, so the reference face stays as it is after other buttons draw.
    return reference.Image().copy();
  }

  // A button with its defaults inside a frame of the host window.
  ButtonEx& AddButtonInFrame() {
    // The frame puts a parent between host and button, so the frame can be disabled without going
    // through the button.
    frame = new QWidget(&host);
    auto* button = new ButtonEx(frame);
    button->SetAmbient(&host.ambient);
    button->resize(81, 25);
    // The same ambient, size and InitProperties as AddButton, so the faces of both kinds of button
    // compare pixel for pixel.
    button->InitProperties();
    return *button;
  }

  PinnedClassicColours colours;
  DrawingHost host;
  QWidget* frame = nullptr;
};

struct SwitchOffCase {
  const char* name;
  std::function<void(ButtonEx&)> switchOff;
};

class SwitchOffTest : public BaseStateFixture,
                      public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(SwitchOffTest, ClearsThePropertyDrawsTheDisabledFaceAndAnnouncesOnce) {
  const QImage disabledFace = DisabledFace();
  ButtonEx& b = host.AddButton();
  // Makes sure the enabled face differs, so the later check really shows the face changed.
  ASSERT_NE(b.Image(), disabledFace);
  QSignalSpy announced(&b, &UserControl::PropertyChangeAnnounced);

  GetParam().switchOff(b);

  EXPECT_FALSE(b.Enabled());
  EXPECT_FALSE(b.isEnabled());
  EXPECT_EQ(b.Image(), disabledFace);
  // Each way, including Qt's own setters, must announce the change exactly once, never twice and
  // never not at all.
  ASSERT_EQ(announced.count(), 1);
  // The first argument of the signal is the property's name.
  EXPECT_EQ(announced.at(0).at(0).toString(), QStringLiteral("Enabled"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchOffTest,
    ::testing::Values(
        SwitchOffCase{"ItsOwnSetter", [](ButtonEx& b) { b.SetEnabled(false); }},
        SwitchOffCase{"ThroughUserControl",
                      [](ButtonEx& b) { static_cast<UserControl&>(b).SetEnabled(false); }},
        SwitchOffCase{"QtSetEnabled", [](ButtonEx& b) { static_cast<QWidget&>(b).setEnabled(false); }},
        SwitchOffCase{"QtSetDisabled", [](ButtonEx& b) { b.setDisabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseStateFixture, QtSwitchingBackOnRestoresThePropertyAndTheFace) {
  ButtonEx& b = host.AddButton();
  const QImage enabledFace = b.Image().copy();
  b.setEnabled(false);
  b.setEnabled(true);
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.Image(), enabledFace);
}

TEST_F(BaseStateFixture, DisabledParentDrawsTheDisabledFaceAndKeepsTheProperty) {
  const QImage disabledFace = DisabledFace();
  ButtonEx& b = AddButtonInFrame();
  const QImage enabledFace = b.Image().copy();
  QSignalSpy announced(&b, &UserControl::PropertyChangeAnnounced);

  frame->setEnabled(false);
  // Disabled through its parent, the button draws the disabled face, but its Enabled property and
  // announcements are untouched.
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.Image(), disabledFace);

  frame->setEnabled(true);
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.Image(), enabledFace);
  EXPECT_EQ(announced.count(), 0);
}

TEST_F(BaseStateFixture, ButtonSwitchedOffStaysOffWhenItsParentComesBack) {
  const QImage disabledFace = DisabledFace();
  ButtonEx& b = AddButtonInFrame();
  b.SetEnabled(false);
  frame->setEnabled(false);
  frame->setEnabled(true);
  // A button switched off by itself stays off after its parent is enabled again.
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(b.Image(), disabledFace);
}

TEST_F(BaseStateFixture, QtFontSetOnTheButtonBecomesItsFontProperty) {
  ButtonEx& b = host.AddButton();
  QSignalSpy announced(&b, &UserControl::PropertyChangeAnnounced);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(12);
  font.setBold(true);
  // A font set on the button through Qt turns into its Font property, converted field by field and
  // announced once.
  b.setFont(font);
  ASSERT_TRUE(b.Font());
  EXPECT_EQ(b.Font()->Name(), QStringLiteral("Tahoma"));
  EXPECT_EQ(b.Font()->Size(), 12);
  EXPECT_TRUE(b.Font()->Bold());
  ASSERT_EQ(announced.count(), 1);
  EXPECT_EQ(announced.at(0).at(0).toString(), QStringLiteral("Font"));
}

TEST_F(BaseStateFixture, QtFontOfTheWindowLeavesTheFontPropertyAlone) {
  ButtonEx& b = host.AddButton();
  const StdFontRef before = b.Font();
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(14);
  host.setFont(font);
  // The StdFontRef itself is compared, so the property must still be the very reference it was
  // before the window's font changed.
  EXPECT_EQ(b.Font(), before);
}

}  // namespace
