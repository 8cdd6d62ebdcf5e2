/*
 * Checks the button's type information from two sources that must agree: the signals of the Qt
 * meta-object and the ButtonEx::TypeInfo member table. It also checks signal parameter names, the
 * place of hDC and hWnd among the members, the method list and the per-member description strings.
 */
#include <gtest/gtest.h>

#include <QMetaMethod>

#include "buttonex/ButtonEx.h"

using namespace velto;

namespace {

// Filters TypeInfo by kind and keeps the table's order, so a list comparison also checks order.
QStringList Members(ButtonEx::MemberInfo::Kind kind) {
  QStringList names;
  for (const ButtonEx::MemberInfo& member : ButtonEx::TypeInfo()) {
    if (member.MemberKind == kind) names << QString::fromLatin1(member.Name);
  }
  return names;
}

// Both the declared signals and the Event entries of TypeInfo must equal this list exactly, order
// included.
const QStringList kEventsInSlotOrder = {
    "Click",     "KeyDown",         "KeyPress",    "KeyUp",           "MouseDown",  "MouseEnter",
    "MouseExit", "MouseMove",       "MouseUp",     "OLECompleteDrag", "OLEDragDrop", "OLEDragOver",
    "OLEGiveFeedback", "OLESetData", "OLEStartDrag", "Resize"};

}  // namespace

TEST(ButtonExTypeInfo, SignalsAreTheEventsInSlotOrder) {
  const QMetaObject& meta = ButtonEx::staticMetaObject;
  QStringList signalNames;
  // Starting at methodOffset skips methods inherited from base classes, so only signals ButtonEx
  // itself declares are collected.
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    if (meta.method(i).methodType() == QMetaMethod::Signal) signalNames << QString::fromLatin1(meta.method(i).name());
  }
  EXPECT_EQ(signalNames, kEventsInSlotOrder);
  EXPECT_EQ(Members(ButtonEx::MemberInfo::Event), kEventsInSlotOrder);
}

TEST(ButtonExTypeInfo, EventParametersAreReferencesOfTheirSizes) {
  const QMetaObject& meta = ButtonEx::staticMetaObject;
  // indexOfSignal needs the exact normalized signature, with every parameter a reference; an
  // unknown signature gives index -1 and an invalid method, which the ASSERT catches.
  const QMetaMethod mouseDown = meta.method(meta.indexOfSignal("MouseDown(std::int16_t&,std::int16_t&,float&,float&)"));
  ASSERT_TRUE(mouseDown.isValid());
  EXPECT_EQ(mouseDown.parameterNames(), (QList<QByteArray>{"Button", "Shift", "X", "Y"}));
  const QMetaMethod dragOver = meta.method(meta.indexOfSignal(
      "OLEDragOver(DataObject&,std::int32_t&,std::int16_t&,std::int16_t&,float&,float&,std::int16_t&)"));
  ASSERT_TRUE(dragOver.isValid());
  EXPECT_EQ(dragOver.parameterNames().last(), QByteArray("State"));
}

// hDC and hWnd must sit right after HighlightPicture and before MouseIcon; at must be above 0 so
// the slice starting one entry before it is valid.
TEST(ButtonExTypeInfo, ReadOnlyPropertiesSitBetweenHighlightPictureAndMouseIcon) {
  QStringList names;
  for (const ButtonEx::MemberInfo& member : ButtonEx::TypeInfo()) names << QString::fromLatin1(member.Name);
  const qsizetype at = names.indexOf(QStringLiteral("hDC"));
  ASSERT_GT(at, 0);
  EXPECT_EQ(names.mid(at - 1, 4), (QStringList{"HighlightPicture", "hDC", "hWnd", "MouseIcon"}));
  EXPECT_EQ(Members(ButtonEx::MemberInfo::Method),
            (QStringList{"ClearHighlight", "DrawHighlight", "Refresh", "OLEDrag"}));
}

struct DescriptionCase {
  const char* member;
  const char* description;  // empty: the member has none
};

class ButtonExDescription : public ::testing::TestWithParam<DescriptionCase> {};

// Description looks a member up by name; an empty expected string means the member has no
// description.
TEST_P(ButtonExDescription, IsKeptWithTheTypeInformation) {
  EXPECT_EQ(ButtonEx::Description(QString::fromLatin1(GetParam().member)),
            QString::fromLatin1(GetParam().description));
}

INSTANTIATE_TEST_SUITE_P(
    Members, ButtonExDescription,
    ::testing::Values(
        DescriptionCase{"Click", "Occurs when the user presses and then releases a mouse button over the control."},
        DescriptionCase{"MouseEnter", "Occurs when the user moves the mouse over the control after MouseExit event."},
        DescriptionCase{"Resize", "Occurs when a form is first displayed or the size of the control changes."},
        DescriptionCase{"OLEDragDrop", ""},
        DescriptionCase{"Caption", "Returns/sets the text displayed in the control."},
        DescriptionCase{"SkinFocus", "Returns/sets a graphic to be displayed for the control when it default."},
        DescriptionCase{"HighlightPicture", "Returns/sets whether or not to highlight the object's picture with the HighlightColor."},
        DescriptionCase{"PictureDown", ""},
        DescriptionCase{"hWnd", ""},
        DescriptionCase{"Refresh", ""}),
    [](const auto& info) { return std::string(info.param.member); });
