#pragma once

#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/toolkit/DataObject.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PropertyBag.h"
#include "platform/toolkit/StdFont.h"
#include "platform/toolkit/StdPicture.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/UserControl.h"
#include "buttonex/ButtonExHoverPace.h"
#include "buttonex/ButtonExProperties.h"

namespace velto {

// The system's skinnable command button. This file is the whole class; its
// parts live in separate sources: the property table (ButtonExProperties.h),
// setters and change handling (ButtonEx.cpp), persistence
// (ButtonExPersistence.cpp), type information (ButtonExTypeInfo.cpp), face
// drawing (ButtonExDrawing.cpp), pictures (ButtonExPictures.cpp) and input
// with hover tracking and events (ButtonExInput.cpp).
//
// Errors: a setter or persistence hook that fails throws (OverflowError from
// SetMousePointer outside 16 bits, TypeMismatchError from ReadProperties with
// a value of the wrong type); the steps before the failure keep their effect.
// Only the host's calls can throw: the input handlers never call a throwing
// setter, and UserControl stops anything thrown inside event handling.
//
// The properties are not the surface's settings: the surface (SurfaceForeColor
// and the like) is what drawing uses at the moment, which the drawing
// routines change and restore; the properties are what the host set.
class ButtonEx : public UserControl {
  Q_OBJECT

 public:
  explicit ButtonEx(QWidget* parent = nullptr);
  ~ButtonEx() override;

  QString ClassId() const override;

  // Properties, in interface order: Name() and SetName(NewValue) for each
  // row of ButtonExProperties.h. Booleans are True/False; colours are OLE
  // colours; fonts and pictures are shared with the caller. Every setter
  // stores, passes the value on (PassOn), redraws as its row says and
  // announces the change; none compares with the old value or checks a
  // range. SetMousePointer throws OverflowError outside -32768..32767, after
  // storing the value. Enabled() and SetEnabled override UserControl's, and
  // Enabled also follows Qt's own setEnabled.
#define VELTO_BUTTONEX_ACCESSORS(Name, Kind, Default, Range, Redraw, Description) \
  ValueOf<PropertyKind::Kind> Name() const {                                   \
    return FromStored<PropertyKind::Kind>(values_[IndexOf(ButtonExProperty::Name)]); \
  }                                                                            \
  void Set##Name(ParamOf<PropertyKind::Kind> NewValue) {                       \
    SetProperty(ButtonExProperty::Name, ToStored<PropertyKind::Kind>(NewValue));  \
  }
  VELTO_BUTTONEX_PROPERTIES(VELTO_BUTTONEX_ACCESSORS)
#undef VELTO_BUTTONEX_ACCESSORS

  // Methods.
  void ClearHighlight();
  void DrawHighlight();
  void OLEDrag();

  // For assistive tools: the button is drawn pressed now; Press clicks it
  // as Space does (pressed look, then the normal look and Click, a moment
  // later so the caller is not held up by what the click opens).
  bool LooksPressed() const { return DrawnState == 0; }
  void PressAsSpace();

  // Persistence hooks.
  void InitProperties() override;
  void ReadProperties(PropertyBag& PropBag) override;
  void WriteProperties(PropertyBag& PropBag) override;

  // Type information: every public member in interface order (properties,
  // methods, events) with its description text, or nullptr where it has none.
  struct MemberInfo {
    enum Kind { Property, ReadOnlyProperty, Method, Event };
    const char* Name;
    Kind MemberKind;
    const char* Description;
  };
  static const std::vector<MemberInfo>& TypeInfo();
  // The description of a member by name (case-insensitive); empty when the
  // member has none or does not exist.
  static QString Description(const QString& memberName);

 signals:
  // Events, in slot order. Handlers run synchronously and receive references
  // to copies for slots 1-9 and 16, so what they change stays with them; the
  // drag-and-drop events pass the platform's own arguments.
  void Click();
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);
  void KeyPress(std::int16_t& KeyAscii);
  void KeyUp(std::int16_t& KeyCode, std::int16_t& Shift);
  void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void MouseEnter();
  void MouseExit();
  void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
  void OLECompleteDrag(std::int32_t& Effect);
  void OLEDragDrop(DataObject& Data, std::int32_t& Effect, std::int16_t& Button,
                   std::int16_t& Shift, float& X, float& Y);
  void OLEDragOver(DataObject& Data, std::int32_t& Effect, std::int16_t& Button,
                   std::int16_t& Shift, float& X, float& Y, std::int16_t& State);
  void OLEGiveFeedback(std::int32_t& Effect, bool& DefaultCursors);
  void OLESetData(DataObject& Data, std::int16_t& DataFormat);
  void OLEStartDrag(DataObject& Data, std::int32_t& AllowedEffects);
  void Resize();

 private:
  // Tests read and set the private state through it (tests/buttonex/ButtonExProbe.h).
  friend class ButtonExProbe;

  // Private state, then the properties.
  QString LastHoverEvent;  // "", "MouseEnter" or "MouseExit"
  std::int32_t DrawnState = 0;
  bool CursorLeft = false;
  bool ShowFocus = false;

  // The properties' values, one per row, each in its kind's alternative.
#define VELTO_BUTTONEX_EMPTY_VALUE(Name, Kind, Default, Range, Redraw, Description) \
  PropertyValue(std::in_place_type<StoredOf<PropertyKind::Kind>>),
  std::array<PropertyValue, kButtonExPropertyCount> values_{
      {VELTO_BUTTONEX_PROPERTIES(VELTO_BUTTONEX_EMPTY_VALUE)}};
#undef VELTO_BUTTONEX_EMPTY_VALUE

  // Inner objects (placement in twips as designed).
  PictureBox imgPicture{240, 720, 1215, 495};
  PictureBox pictTempHighlight{1800, 240, 1215, 495};
  PictureBox pictTempDestination{1800, 960, 1215, 495};
  Timer Timer1;  // 1 ms, stopped until the pointer comes over the control

  // Every setter: store, pass on, redraw as the row says, announce.
  void SetProperty(ButtonExProperty property, PropertyValue value);
  // Passes a new value on to the surface and imgPicture (and the Enabled
  // rule: enabling draws the normal state).
  void PassOn(ButtonExProperty property);
  template <class V>
  void PassOnTwice(void (UserControl::*toSurface)(V), void (PictureBox::*toHolder)(V),
                   std::type_identity_t<V> value);
  // Drawn enabled: the property and Qt's state, which a disabled parent
  // also clears.
  bool FaceEnabled() const;
  // Set while SetEnabled passes the value on to Qt, whose change event then
  // needs no redraw of its own.
  bool passingOnEnabled = false;
  // A press latches or releases Value: 1 after a pressed look, else 0. No
  // redraw and no announcement.
  void ToggleValueQuietly();
  // Sets the surface's access key from the first "&" not doubled.
  void UpdateAccessKey(const QString& caption);
  // The host's font, or a fresh default when there is no host.
  StdFontRef AmbientFont() const;

  // Drawing
  // Runs in every setter between its passing-on steps and its announcement;
  // redraws as the property calls for (DrawnState, 3, the new Value, or not).
  void RedrawAfter(ButtonExProperty property);
  void DrawButton(std::int32_t state);
  // DrawButton's work, after the outside-pointer rule.
  void DrawState(std::int32_t state);
  void DrawSkin(std::int32_t state, bool focus);
  void DrawFace(std::int32_t state, bool focus);
  void DrawCaption(std::int32_t state);
  void DrawPicture(std::int32_t state);

  // Input
  // Runs once at the end of the constructor (initial size).
  void Initialize();
  // Raises slots 1-9 and 16 by name with copies of the arguments.
  void RaiseNamedEvent(const QString& Name, const QVariantList& Arguments, QVariant& Result);
  void Timer1_Timer();
  void AccessKeyPress(std::int16_t KeyAscii) override;
  void AmbientChanged(const QString& PropertyName) override;
  // Run time: the host says so. A control without a host is in a designer.
  bool UserMode() const;
  // Runs Timer1 at the interval Timer1Pace chose, restarting it only on a
  // change.
  void PaceTimer1(int interval);
  // The pointer left the widget as the toolkit sees it.
  void leaveEvent(QEvent* event) override;
  // Ends a hover visit as if the pointer had left: timer off, MouseExit,
  // the normal look. Used when the button or its window is hidden, because
  // the pointer may still lie inside the hidden button's rectangle.
  void EndHover();
  // Hidden during a visit: EndHover is due on the next turn of the loop.
  bool hoverEndPending = false;
  // Space held down on the focused button: it looks pressed, and its
  // release clicks.
  bool spacePressed = false;
  // The dotted focus cue of the keyboard: shown while the button holds the
  // focus, unless a mouse click gave it and no key has been pressed since.
  bool keyboardCue = false;
  bool KeyboardCueShown() const;
  // A Press from an assistive tool is showing its pressed look.
  bool accessiblePressPending = false;
  // The drop mode refuses every drag: no events, no hot look.
  bool RefusesDrops() const { return OLEDropMode() == 0; }
  void KeepDragOver(const QDragMoveEvent& event);
  // Raises OLEDragOver for the drag kept below; returns the Effect the
  // handler left.
  std::int32_t RaiseOLEDragOver(std::int16_t State);

  ButtonExHoverPace Timer1Pace;
  // The drag over the control, kept for the leave notification, which
  // carries none of it.
  QPointer<const QMimeData> dragOverData;
  QPointF dragOverPosition;
  Qt::MouseButtons dragOverButtons;
  Qt::KeyboardModifiers dragOverModifiers;
  std::int32_t dragOverOffered = 0;
  // What the container last answered; a drop after "none" is a leave.
  std::int32_t dragOverAnswer = 0;

 protected:
  // The one way the input handling asks DrawButton for a state.
  virtual void RequestState(std::int32_t state);
  // Follows Qt's own enabled state and an explicitly set Qt font.
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace velto
