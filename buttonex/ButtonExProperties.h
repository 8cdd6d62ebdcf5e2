#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/PropertyBag.h"
#include "platform/toolkit/StdFont.h"
#include "platform/toolkit/StdPicture.h"

namespace velto {

// The one description of the button's stored properties. Each row, in
// interface order (which is also the order of initialising and loading),
// gives the name (also the stored key), the kind, the default, the range,
// the redraw a change calls for and the description a property browser
// shows. The enum, the accessors, the redraw rule, persistence, the
// announcement and the type information are all made from these rows, so a
// property cannot be half-added.
//
// Defaults: a font's is the host's font; a picture's is no object when
// loading and saving, and a fresh empty picture for a new instance.
// Range: the numbers a Long or Colour holds. Every value its setter takes is
// saved and loads back; loading refuses only what lies outside, which no
// setter produces. Drawing is safe across the whole range (offset sums are
// clamped in 64 bits). MousePointer's setter refuses what does not fit 16
// bits, so its range is those 16 bits.
// Redraw: InDrawnState redraws the state on show, InDisabledState draws the
// disabled look, InNewValue draws the state the new Value names.
#define VELTO_BUTTONEX_PROPERTIES(X)                                                                        \
  X(AllowDefault, Boolean, true, kNoRange, InDrawnState, nullptr)                                                     \
  X(AllowFocus, Boolean, true, kNoRange, InDrawnState, nullptr)                                                       \
  X(Appearance, Long, 1, kAnyLong, InDrawnState,                                                                      \
    "Returns/sets whether or not the control is painted with 3-D effects.")                                 \
  X(BackColor, Colour, vbButtonFace, kAnyLong, InDrawnState,                                                          \
    "Returns/sets the background color used to display text and graphics in the control.")                  \
  X(BorderStyle, Long, 1, kAnyLong, InDrawnState, nullptr)                                                            \
  X(Caption, Text, "ButtonEx1", kNoRange, InDrawnState, "Returns/sets the text displayed in the control.")            \
  X(CaptionOffsetX, Long, 0, kAnyLong, InDrawnState, "Returns/sets the horizontal offset for displaying the caption.") \
  X(CaptionOffsetY, Long, 0, kAnyLong, InDrawnState, "Returns/sets the vertical offset for displaying the caption.") \
  X(Enabled, Boolean, true, kNoRange, InDrawnState,                                                                   \
    "Returns/sets a value that determines whether an object can respond to user-generated events.")         \
  X(ForeColor, Colour, vbButtonText, kAnyLong, InDrawnState,                                                          \
    "Returns/sets the foreground color used to display text and graphics in the control.")                  \
  X(Font, Font, kHostFont, kNoRange, InDrawnState, "Returns/sets a Font object used to display text in the control.")        \
  X(HighlightColor, Colour, vbButtonText, kAnyLong, InDrawnState,                                                     \
    "Returns/sets the highlight color used to display text and graphics when the mouse is over the control.") \
  X(HighlightPicture, Boolean, false, kNoRange, InDisabledState,                                                      \
    "Returns/sets whether or not to highlight the object's picture with the HighlightColor.")               \
  X(MouseIcon, Picture, kNoObject, kNoRange, None, "Returns/sets a custom mouse icon.")                                      \
  X(MousePointer, Long, 0, kSixteenBits, None,                                                                            \
    "Returns/sets the type of mouse pointer displayed when over part of the control.")                      \
  X(OLEDropMode, Long, 0, kAnyLong, None, nullptr)                                                                    \
  X(Picture, Picture, kNoObject, kNoRange, InDrawnState, "Returns/sets a graphic to be displayed in the control.")           \
  X(PictureDisabled, Picture, kNoObject, kNoRange, None,                                                                     \
    "Returns/sets a graphic to be displayed in the control for the disabled state.")                        \
  X(PictureDown, Picture, kNoObject, kNoRange, None, nullptr)                                                                \
  X(PictureFocus, Picture, kNoObject, kNoRange, None, nullptr)                                                               \
  X(PictureOffsetX, Long, 0, kAnyLong, InDrawnState, "Returns/sets the horizontal offset for displaying the picture.") \
  X(PictureOffsetY, Long, 0, kAnyLong, InDrawnState, "Returns/sets the vertical offset for displaying the picture.") \
  X(PictureOver, Picture, kNoObject, kNoRange, None, nullptr)                                                                \
  X(RightToLeft, Boolean, false, kNoRange, InDrawnState,                                                              \
    "Determines text display direction and control visual appearance on a bidirectional system.")           \
  X(SkinDisabled, Picture, kNoObject, kNoRange, InDrawnState,                                                                \
    "Returns/sets a graphic to be displayed for the control when it is disabled.")                          \
  X(SkinDown, Picture, kNoObject, kNoRange, InDrawnState,                                                                    \
    "Returns/sets a graphic to be displayed for the control the mouse has been pressed over it.")           \
  X(SkinFocus, Picture, kNoObject, kNoRange, InDrawnState,                                                                   \
    "Returns/sets a graphic to be displayed for the control when it default.")                              \
  X(SkinOver, Picture, kNoObject, kNoRange, InDrawnState,                                                                    \
    "Returns/sets a graphic to be displayed for the control when the mouse is over it.")                    \
  X(SkinUp, Picture, kNoObject, kNoRange, InDrawnState, "Returns/sets a graphic to be displayed for the control.")           \
  X(Style, Long, 0, kAnyLong, InDrawnState, "Returns/sets the style for the control.")                                \
  X(ToolTipText, Text, "", kNoRange, None, "Returns/sets the text displayed when the mouse cursor is over the control.") \
  X(TransparentColor, Colour, 0x00FF0000, kAnyLong, InDrawnState,                                                     \
    "Returns/sets the color of the Picture property to make transparent.")                                  \
  X(Value, Long, 1, kAnyLong, InNewValue, "Returns/sets a default state for the control.")                            \
  X(WhatsThisHelpID, Long, 0, kAnyLong, None, "Returns/sets an associated help context ID for the control.")

#define VELTO_BUTTONEX_ENUMERATOR(Name, Kind, Default, Range, Redraw, Description) Name,
enum class ButtonExProperty { VELTO_BUTTONEX_PROPERTIES(VELTO_BUTTONEX_ENUMERATOR) };
#undef VELTO_BUTTONEX_ENUMERATOR

#define VELTO_BUTTONEX_ONE(Name, Kind, Default, Range, Redraw, Description) +1
inline constexpr std::size_t kButtonExPropertyCount = 0 VELTO_BUTTONEX_PROPERTIES(VELTO_BUTTONEX_ONE);
#undef VELTO_BUTTONEX_ONE

enum class PropertyKind { Boolean, Long, Colour, Text, Font, Picture };
enum class RedrawRule { InDrawnState, InDisabledState, InNewValue, None };

// A row's default: a number (Boolean, Long, Colour) or a text.
struct PropertyDefault {
  constexpr PropertyDefault() = default;
  constexpr PropertyDefault(bool value) : number(value ? 1 : 0) {}
  constexpr PropertyDefault(int value) : number(value) {}
  constexpr PropertyDefault(unsigned value) : number(value) {}
  constexpr PropertyDefault(const char* value) : text(value) {}
  std::int64_t number = 0;
  const char* text = nullptr;
};

// Fonts default to the host's font, pictures to no object.
inline constexpr PropertyDefault kHostFont{};
inline constexpr PropertyDefault kNoObject{};

// The numbers a Long or Colour property holds, ends included. Other kinds
// hold whatever their type holds.
struct PropertyRange {
  std::int64_t Min = 0;
  std::int64_t Max = 0;
  bool Numeric = false;
  constexpr bool Contains(std::int64_t value) const { return Min <= value && value <= Max; }
};
inline constexpr PropertyRange kAnyLong{INT32_MIN, INT32_MAX, true};
inline constexpr PropertyRange kSixteenBits{INT16_MIN, INT16_MAX, true};
inline constexpr PropertyRange kNoRange{};

struct ButtonExPropertyRow {
  ButtonExProperty Id;
  const char* Name;
  PropertyKind Kind;
  PropertyDefault Default;
  PropertyRange Range;
  RedrawRule Redraw;
  const char* Description;  // nullptr where the property has none
};

#define VELTO_BUTTONEX_ROW(Name, Kind, Default, Range, Redraw, Description)                            \
  ButtonExPropertyRow{ButtonExProperty::Name, #Name, PropertyKind::Kind, PropertyDefault(Default), Range, \
                      RedrawRule::Redraw, Description},
inline constexpr std::array<ButtonExPropertyRow, kButtonExPropertyCount> kButtonExProperties = {
    {VELTO_BUTTONEX_PROPERTIES(VELTO_BUTTONEX_ROW)}};
#undef VELTO_BUTTONEX_ROW

constexpr std::size_t IndexOf(ButtonExProperty property) { return static_cast<std::size_t>(property); }

constexpr const ButtonExPropertyRow& RowOf(ButtonExProperty property) {
  return kButtonExProperties[IndexOf(property)];
}

constexpr bool RowsFollowTheEnum() {
  for (std::size_t i = 0; i < kButtonExProperties.size(); ++i) {
    if (IndexOf(kButtonExProperties[i].Id) != i) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnum(), "every property has exactly one row, at its own index");

constexpr bool RangesFitTheKinds() {
  for (const ButtonExPropertyRow& row : kButtonExProperties) {
    const bool numeric = row.Kind == PropertyKind::Long || row.Kind == PropertyKind::Colour;
    if (row.Range.Numeric != numeric) return false;
    if (!numeric) continue;
    if (row.Range.Min < INT32_MIN || row.Range.Max > INT32_MAX) return false;
    // Colours are stored as the signed 32-bit numbers of their bits.
    const std::int64_t stored = row.Kind == PropertyKind::Colour
                                    ? static_cast<std::int32_t>(static_cast<std::uint32_t>(row.Default.number))
                                    : row.Default.number;
    if (!row.Range.Contains(stored)) return false;
  }
  return true;
}
static_assert(RangesFitTheKinds(), "numbers have a range within 32 bits that holds their default; nothing else has one");

// The saving order, which is not the loading order.
inline constexpr std::array<ButtonExProperty, kButtonExPropertyCount> kButtonExSavingOrder = {{
    ButtonExProperty::AllowDefault,     ButtonExProperty::AllowFocus,      ButtonExProperty::Appearance,
    ButtonExProperty::Enabled,          ButtonExProperty::BackColor,       ButtonExProperty::BorderStyle,
    ButtonExProperty::Caption,          ButtonExProperty::CaptionOffsetX,  ButtonExProperty::CaptionOffsetY,
    ButtonExProperty::ForeColor,        ButtonExProperty::Font,            ButtonExProperty::HighlightColor,
    ButtonExProperty::HighlightPicture, ButtonExProperty::OLEDropMode,     ButtonExProperty::Picture,
    ButtonExProperty::PictureDisabled,  ButtonExProperty::PictureDown,     ButtonExProperty::PictureFocus,
    ButtonExProperty::PictureOffsetX,   ButtonExProperty::PictureOffsetY,  ButtonExProperty::PictureOver,
    ButtonExProperty::RightToLeft,      ButtonExProperty::TransparentColor, ButtonExProperty::MouseIcon,
    ButtonExProperty::MousePointer,     ButtonExProperty::SkinDisabled,    ButtonExProperty::SkinDown,
    ButtonExProperty::SkinFocus,        ButtonExProperty::SkinOver,        ButtonExProperty::SkinUp,
    ButtonExProperty::Style,            ButtonExProperty::ToolTipText,     ButtonExProperty::Value,
    ButtonExProperty::WhatsThisHelpID,
}};

constexpr bool SavesEveryPropertyOnce() {
  std::array<int, kButtonExPropertyCount> seen{};
  for (ButtonExProperty property : kButtonExSavingOrder) ++seen[IndexOf(property)];
  for (int count : seen) {
    if (count != 1) return false;
  }
  return true;
}
static_assert(SavesEveryPropertyOnce(), "the saving order names every property once");

// The type a kind is read and set as, and the alternative of PropertyValue
// (the store's own value type) that holds it: colours are kept as the
// signed 32-bit numbers the store writes.
template <PropertyKind K>
struct PropertyKindTraits;
template <>
struct PropertyKindTraits<PropertyKind::Boolean> { using Value = bool; using Stored = bool; };
template <>
struct PropertyKindTraits<PropertyKind::Long> { using Value = std::int32_t; using Stored = std::int32_t; };
template <>
struct PropertyKindTraits<PropertyKind::Colour> { using Value = OLE_COLOR; using Stored = std::int32_t; };
template <>
struct PropertyKindTraits<PropertyKind::Text> { using Value = QString; using Stored = QString; };
template <>
struct PropertyKindTraits<PropertyKind::Font> { using Value = StdFontRef; using Stored = StdFontRef; };
template <>
struct PropertyKindTraits<PropertyKind::Picture> { using Value = StdPictureRef; using Stored = StdPictureRef; };

template <PropertyKind K>
using ValueOf = typename PropertyKindTraits<K>::Value;
template <PropertyKind K>
using StoredOf = typename PropertyKindTraits<K>::Stored;

// Setters take numbers by value, objects and texts by reference.
template <PropertyKind K>
using ParamOf = std::conditional_t<std::is_scalar_v<ValueOf<K>>, ValueOf<K>, const ValueOf<K>&>;

template <PropertyKind K>
PropertyValue ToStored(const ValueOf<K>& value) {
  return PropertyValue(std::in_place_type<StoredOf<K>>, static_cast<StoredOf<K>>(value));
}

template <PropertyKind K>
ValueOf<K> FromStored(const PropertyValue& value) {
  return static_cast<ValueOf<K>>(std::get<StoredOf<K>>(value));
}

// Whether a value is held in the alternative its kind stores.
bool HoldsKind(const PropertyValue& value, PropertyKind kind);

}  // namespace velto
