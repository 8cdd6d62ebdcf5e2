#pragma once

#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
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

// The system's skinnable command button. This file is the whole class; its
// parts live in separate sources: properties (ButtonEx.cpp), persistence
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
// The property setters shadow the surface's own settings of the same name;
// inside the class, UserControl::SetBackColor and the like reach the surface.
class ButtonEx : public UserControl {
  Q_OBJECT

 public:
  explicit ButtonEx(QWidget* parent = nullptr);
  ~ButtonEx() override;

  QString ClassId() const override;

  // Properties, in interface order. Booleans are True/False; colours are
  // OLE colours; fonts and pictures are shared with the caller.
  bool AllowDefault() const;
  void SetAllowDefault(bool NewValue);
  bool AllowFocus() const;
  void SetAllowFocus(bool NewValue);
  std::int32_t Appearance() const;
  void SetAppearance(std::int32_t NewValue);
  OLE_COLOR BackColor() const;
  void SetBackColor(OLE_COLOR NewValue);
  std::int32_t BorderStyle() const;
  void SetBorderStyle(std::int32_t NewValue);
  QString Caption() const;
  void SetCaption(const QString& NewValue);
  std::int32_t CaptionOffsetX() const;
  void SetCaptionOffsetX(std::int32_t NewValue);
  std::int32_t CaptionOffsetY() const;
  void SetCaptionOffsetY(std::int32_t NewValue);
  bool Enabled() const;
  void SetEnabled(bool NewValue);
  OLE_COLOR ForeColor() const;
  void SetForeColor(OLE_COLOR NewValue);
  StdFontRef Font() const;
  void SetFont(const StdFontRef& NewValue);
  OLE_COLOR HighlightColor() const;
  void SetHighlightColor(OLE_COLOR NewValue);
  bool HighlightPicture() const;
  void SetHighlightPicture(bool NewValue);
  OLE_HANDLE hDC() const override;
  HWND hWnd() const;
  StdPictureRef MouseIcon() const;
  void SetMouseIcon(const StdPictureRef& NewValue);
  std::int32_t MousePointer() const;
  // Throws OverflowError outside -32768..32767, after storing the value.
  void SetMousePointer(std::int32_t NewValue);
  std::int32_t OLEDropMode() const;
  void SetOLEDropMode(std::int32_t NewValue);
  StdPictureRef Picture() const;
  void SetPicture(const StdPictureRef& NewValue);
  StdPictureRef PictureDisabled() const;
  void SetPictureDisabled(const StdPictureRef& NewValue);
  StdPictureRef PictureDown() const;
  void SetPictureDown(const StdPictureRef& NewValue);
  StdPictureRef PictureFocus() const;
  void SetPictureFocus(const StdPictureRef& New_PictureFocus);
  std::int32_t PictureOffsetX() const;
  void SetPictureOffsetX(std::int32_t NewValue);
  std::int32_t PictureOffsetY() const;
  void SetPictureOffsetY(std::int32_t NewValue);
  StdPictureRef PictureOver() const;
  void SetPictureOver(const StdPictureRef& New_PictureOver);
  bool RightToLeft() const;
  void SetRightToLeft(bool NewValue);
  StdPictureRef SkinDisabled() const;
  void SetSkinDisabled(const StdPictureRef& NewValue);
  StdPictureRef SkinDown() const;
  void SetSkinDown(const StdPictureRef& NewValue);
  StdPictureRef SkinFocus() const;
  void SetSkinFocus(const StdPictureRef& NewValue);
  StdPictureRef SkinOver() const;
  void SetSkinOver(const StdPictureRef& NewValue);
  StdPictureRef SkinUp() const;
  void SetSkinUp(const StdPictureRef& NewValue);
  std::int32_t Style() const;
  void SetStyle(std::int32_t NewValue);
  QString ToolTipText() const;
  void SetToolTipText(const QString& NewValue);
  OLE_COLOR TransparentColor() const;
  void SetTransparentColor(OLE_COLOR NewValue);
  std::int32_t Value() const;
  void SetValue(std::int32_t NewValue);
  std::int32_t WhatsThisHelpID() const;
  void SetWhatsThisHelpID(std::int32_t NewValue);

  // Methods.
  void ClearHighlight();
  void DrawHighlight();
  void Refresh();
  void OLEDrag();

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
  friend struct ButtonExProbe;

  // Private state, then one field per property in interface order.
  QString LastHoverEvent;  // "", "MouseEnter" or "MouseExit"
  std::int32_t DrawnState = 0;
  bool CursorLeft = false;
  bool ShowFocus = false;

  bool m_AllowDefault = false;
  bool m_AllowFocus = false;
  std::int32_t m_Appearance = 0;
  OLE_COLOR m_BackColor = 0;
  std::int32_t m_BorderStyle = 0;
  QString m_Caption;
  std::int32_t m_CaptionOffsetX = 0;
  std::int32_t m_CaptionOffsetY = 0;
  bool m_Enabled = false;
  OLE_COLOR m_ForeColor = 0;
  StdFontRef m_Font;
  OLE_COLOR m_HighlightColor = 0;
  bool m_HighlightPicture = false;
  StdPictureRef m_MouseIcon;
  std::int32_t m_MousePointer = 0;
  std::int32_t m_OLEDropMode = 0;
  StdPictureRef m_Picture;
  StdPictureRef m_PictureDisabled;
  StdPictureRef m_PictureDown;
  StdPictureRef m_PictureFocus;
  std::int32_t m_PictureOffsetX = 0;
  std::int32_t m_PictureOffsetY = 0;
  StdPictureRef m_PictureOver;
  bool m_RightToLeft = false;
  StdPictureRef m_SkinDisabled;
  StdPictureRef m_SkinDown;
  StdPictureRef m_SkinFocus;
  StdPictureRef m_SkinOver;
  StdPictureRef m_SkinUp;
  std::int32_t m_Style = 0;
  QString m_ToolTipText;
  OLE_COLOR m_TransparentColor = 0;
  std::int32_t m_Value = 0;
  std::int32_t m_WhatsThisHelpID = 0;

  // Inner objects (placement in twips as designed).
  PictureBox imgPicture{240, 720, 1215, 495};
  PictureBox pictTempHighlight{1800, 240, 1215, 495};
  PictureBox pictTempDestination{1800, 960, 1215, 495};
  Timer Timer1;  // 1 ms, stopped until the pointer comes over the control

  // Every setter's last two steps: the redraw the property calls for, then
  // the announcement under the same name.
  void RedrawAndAnnounce(const char* PropertyName);
  // Sets the surface's access key from the first "&" not doubled.
  void UpdateAccessKey(const QString& caption);
  // The host's font, or a fresh default when there is no host.
  StdFontRef AmbientFont() const;

  // Drawing
  // Runs in every setter between its passing-on steps and its announcement;
  // redraws as the property calls for (DrawnState, 3, the new Value, or not).
  void RedrawAfter(const char* PropertyName);
  void DrawButton(std::int32_t state);
  void DrawSkin(std::int32_t state, bool focus);
  void DrawFace(std::int32_t state, bool focus);
  void DrawCaption(std::int32_t state);
  void DrawPicture(std::int32_t state);
  void BlitTransparentToDC(OLE_HANDLE dc, PictureBox& source, QPoint destination, QPoint sourcePoint,
                           std::int32_t w, std::int32_t h, OLE_COLOR transparentColor);
  void PaintSilhouette(PictureBox& source, DrawingSurface& destination, PictureBox& maskSurface,
                       PictureBox& colourSurface, OLE_COLOR colour, std::int32_t dx,
                       std::int32_t dy, std::int32_t sx, std::int32_t sy, std::int32_t w,
                       std::int32_t h);
  void BlitMaskToSurface(DrawingSurface& source, DrawingSurface& destination,
                         OLE_COLOR transparentColor, std::int32_t dx, std::int32_t dy,
                         std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h);
  void BlitSurface(DrawingSurface& source, DrawingSurface& destination, std::int32_t rasterOp,
                   std::int32_t dx, std::int32_t dy, std::int32_t sx, std::int32_t sy,
                   std::int32_t w, std::int32_t h);
  void BlitTransparentToSurface(DrawingSurface& source, DrawingSurface& destination,
                                OLE_COLOR transparentColor, std::int32_t dx, std::int32_t dy,
                                std::int32_t sx, std::int32_t sy, std::int32_t w,
                                std::int32_t h);
  // Drawing tests call the routines above directly
  // (tests/buttonex/ButtonExDrawingProbe.h).
  friend class ButtonExDrawingProbe;

  // Input
  // Runs once at the end of the constructor (initial size).
  void Initialize();
  // Raises slots 1-9 and 16 by name with copies of the arguments.
  void RaiseNamedEvent(const QString& Name, const QVariantList& Arguments, QVariant& Result);
  void Timer1_Timer();
  void AccessKeyPress(std::int16_t KeyAscii) override;
  void AmbientChanged(const QString& PropertyName) override;
  // The one way the input handling asks DrawButton for a state.
  void RequestState(std::int32_t state);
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
  // Tests collect the requested states here; null otherwise.
  std::vector<std::int32_t>* requestLog = nullptr;
  // Input tests read this state and tick the timer through it
  // (tests/buttonex/ButtonExInputProbe.h).
  friend class ButtonExInputProbe;

 protected:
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
