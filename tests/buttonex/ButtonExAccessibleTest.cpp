/*
 * Reads ButtonEx through QAccessible the way an assistive tool would. Each test builds its own
 * InputHost; host.events lists the events the button raised and DrawnState reports the state it
 * drew. The name is the caption with its access-key ampersands removed, and the description comes
 * from the tooltip. Press works in two steps: the action returns at once with the button looking
 * pressed, and the Click follows later, so the tests wait for it with QTRY_COMPARE or qWait.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "ButtonExInputHost.h"
#include "buttonex/ButtonExAccessible.h"

using namespace velto;

// What a screen reader reads of the button through Qt's accessibility
// interfaces: role, name, description, the Press action and the states.

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void; a null result is reported and still returned.
  EXPECT_NE(face, nullptr);
  return face;
}

struct SpokenCase {
  const char* name;
  QString caption;
  QString spoken;
};

// gtest prints parameters through PrintTo, so failures show the case name instead of raw bytes.
void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name; }

class ButtonExSpokenCaption : public ::testing::TestWithParam<SpokenCase> {};

}  // namespace

TEST_P(ButtonExSpokenCaption, ReadsTheCaptionAsItIsDrawn) {
  InputHost host;
  host.button->SetCaption(GetParam().caption);
  EXPECT_EQ(Accessible(host.button)->text(QAccessible::Name), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonExSpokenCaption,
                         ::testing::Values(SpokenCase{"Plain", "Split", "Split"},
                                           SpokenCase{"AccessKey", "&Split", "Split"},
                                           SpokenCase{"DoubledIsLiteral", "Save && Exit", "Save & Exit"},
                                           SpokenCase{"PairThenKey", "A&&&B", "A&B"},
                                           SpokenCase{"MarkerLast", "Total&", "Total"},
                                           SpokenCase{"Empty", "", ""}),
                         [](const ::testing::TestParamInfo<SpokenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ButtonExAccessible, IsAPushButtonDescribedByItsTooltipWithPressFirst) {
  InputHost host;
  ButtonEx* b = host.button;
  b->setToolTip(QStringLiteral("Close This Program"));
  QAccessibleInterface* face = Accessible(b);
  EXPECT_EQ(face->role(), QAccessible::Button);
  EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Close This Program"));
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_FALSE(actions->actionNames().isEmpty());
  // Press has to be the first action listed.
  EXPECT_EQ(actions->actionNames().first(), QAccessibleActionInterface::pressAction());
  b->SetCaption(QStringLiteral("E&xit"));
  // The access key from "E&xit" is given as Alt with the letter in upper case.
  EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{QStringLiteral("Alt+X")});
}

TEST(ButtonExAccessible, AGivenNameWinsOverTheCaption) {
  InputHost host;
  host.button->SetCaption(QString());
  host.button->setAccessibleName(QStringLiteral("Calculator"));
  EXPECT_EQ(Accessible(host.button)->text(QAccessible::Name), QStringLiteral("Calculator"));
}

TEST(ButtonExAccessible, PressClicksAsSpaceDoesAfterAPressedMoment) {
  InputHost host;
  ButtonEx* b = host.button;
  QAccessibleInterface* face = Accessible(b);
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The tool gets its answer first; the button looks pressed meanwhile.
  EXPECT_EQ(host.events, QStringList());
  EXPECT_TRUE(face->state().pressed);
  EXPECT_EQ(host.DrawnState(), 0);
  // QTRY_COMPARE polls while processing events until the delayed Click arrives or it times out.
  QTRY_COMPARE(host.events, QStringList{QStringLiteral("Click")});
  EXPECT_FALSE(face->state().pressed);
  EXPECT_EQ(host.DrawnState(), 1);
}

TEST(ButtonExAccessible, PressDoesNothingOnADisabledButton) {
  InputHost host;
  ButtonEx* b = host.button;
  b->SetEnabled(false);
  QAccessibleInterface* face = Accessible(b);
  EXPECT_TRUE(face->state().disabled);
  face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Waits 300 ms with events processed, then expects no Click at all.
  QTest::qWait(300);
  EXPECT_EQ(host.events, QStringList());
}

TEST(ButtonExAccessible, DisabledWhileThePressIsShownGivesNoClick) {
  InputHost host;
  ButtonEx* b = host.button;
  Accessible(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Disabling the button while the press is still shown cancels the click that was pending.
  b->SetEnabled(false);
  QTest::qWait(300);
  EXPECT_EQ(host.events, QStringList());
}

TEST(ButtonExAccessible, StatesFollowFocusEnabledAndThePressedLook) {
  InputHost host;
  ButtonEx* b = host.button;
  QAccessibleInterface* face = Accessible(b);
  EXPECT_TRUE(face->state().focusable);
  EXPECT_FALSE(face->state().focused);
  EXPECT_FALSE(face->state().checkable);
  b->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(face->state().focused);
  QTest::keyPress(b, Qt::Key_Space);
  EXPECT_TRUE(face->state().pressed);
  QTest::keyRelease(b, Qt::Key_Space);
  EXPECT_FALSE(face->state().pressed);
  // Disabled through a parent counts too.
  host.setEnabled(false);
  EXPECT_TRUE(face->state().disabled);
  host.setEnabled(true);
  EXPECT_FALSE(face->state().disabled);
}

TEST(ButtonExAccessible, AToggleIsCheckedWhileLatchedDown) {
  InputHost host;
  ButtonEx* b = host.button;
  b->SetStyle(1);
  QAccessibleInterface* face = Accessible(b);
  // SetStyle(1) makes a toggle; its Value of 0 is the latched-down, checked position.
  EXPECT_TRUE(face->state().checkable);
  EXPECT_FALSE(face->state().checked);
  b->SetValue(0);
  EXPECT_TRUE(face->state().checked);
  b->SetValue(1);
  EXPECT_FALSE(face->state().checked);
}

// The change events themselves reach only a live accessibility bus (see
// the end-to-end accessibility script); here the name is read again.
TEST(ButtonExAccessible, TheNameFollowsTheCaption) {
  InputHost host;
  ButtonEx* b = host.button;
  // The interface is fetched once and read again after each change, so the name is worked out when
  // it is read.
  QAccessibleInterface* face = Accessible(b);
  b->SetCaption(QStringLiteral("&Split"));
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Split"));
  b->SetCaption(QStringLiteral("&Join"));
  EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Join"));
}
