#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>

#include "buttonex/ButtonEx.h"
#include "buttonex/ButtonExAccessible.h"
#include "buttonex/ButtonExDragData.h"
#include "buttonex/ButtonExKeys.h"
#include "common/Variant.h"
#include "platform/toolkit/CursorPosition.h"

namespace velto {

// Input: pointer, keys, focus, the host's ambient changes, resize and drag
// and drop become visual-state requests to DrawButton and events to the
// container. Hover is tracked by polling the cursor with Timer1, because
// only the position counts: a window lying over the button does not end it.
// Drawing, and what DrawButton makes of each request, is not done here.

namespace {

// Mouse buttons as the events number them: 1 left, 2 right, 4 middle.
std::int16_t ButtonCode(Qt::MouseButtons buttons) {
  std::int16_t code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

Variant FromQVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Short: return Variant::FromInteger(value.value<std::int16_t>());
    case QMetaType::Int: return Variant::FromLong(value.toInt());
    case QMetaType::Float: return Variant::FromSingle(value.toFloat());
    case QMetaType::Double: return Variant::FromDouble(value.toDouble());
    case QMetaType::Bool: return Variant::FromBoolean(value.toBool());
    case QMetaType::QString: return Variant::FromText(value.toString());
    default: return {};
  }
}

// The argument at index as the event's 16-bit parameter. The arguments come
// from this file only, so one that does not convert is a bug.
std::int16_t IntegerArgument(const QVariantList& arguments, qsizetype index) {
  Q_ASSERT(index < arguments.size());
  const std::optional<std::int16_t> value = FromQVariant(arguments.value(index)).ToInteger();
  Q_ASSERT(value);
  return value.value_or(0);
}

float SingleArgument(const QVariantList& arguments, qsizetype index) {
  Q_ASSERT(index < arguments.size());
  const std::optional<float> value = FromQVariant(arguments.value(index)).ToSingle();
  Q_ASSERT(value);
  return value.value_or(0.0f);
}

QVariantList MouseArguments(std::int16_t button, const QMouseEvent& event) {
  const QPointF pixels = event.position();
  return {QVariant::fromValue(button),
          QVariant::fromValue(buttonex_keys::ShiftMaskOf(event.modifiers())),
          QVariant::fromValue(static_cast<float>(PixelsToTwips(pixels.x()))),
          QVariant::fromValue(static_cast<float>(PixelsToTwips(pixels.y())))};
}

}  // namespace

void ButtonEx::Initialize() {
  // A tab stop, focused by a click too: the focus cues are drawn from it,
  // and a window may act on a button gaining the focus (the calculator
  // hides when its button does).
  setFocusPolicy(Qt::StrongFocus);
  // Moves without a button held start the hover tracking.
  setMouseTracking(true);
  // Drags over the button reach the container as OLEDragOver and OLEDragDrop.
  // With OLEDropMode 0 the button takes them only to refuse them.
  setAcceptDrops(true);
  InstallButtonExAccessibility();
  SetWidth(1200);
  SetHeight(360);
}

void ButtonEx::ToggleValueQuietly() {
  values_[IndexOf(ButtonExProperty::Value)] =
      ToStored<PropertyKind::Long>(DrawnState == 0 ? 1 : 0);
}

void ButtonEx::OLEDrag() {
  using namespace buttonex_drag;
  auto* mime = new DragData(
      [this](DataObject& Data, std::int16_t& DataFormat) { emit OLESetData(Data, DataFormat); });
  DataObject Data(static_cast<QMimeData*>(mime));
  std::int32_t AllowedEffects = EffectNone;
  emit OLEStartDrag(Data, AllowedEffects);
  if (ActionsOf(AllowedEffects) == Qt::IgnoreAction) {
    // The handler offered no way to drop: there is nothing to drag.
    delete mime;
    return;
  }
  auto* drag = new QDrag(this);  // Qt deletes it after the drag
  drag->setMimeData(mime);
  connect(drag, &QDrag::actionChanged, this, [this, drag](Qt::DropAction action) {
    std::int32_t Effect = EffectsOf(action);
    bool DefaultCursors = true;
    emit OLEGiveFeedback(Effect, DefaultCursors);
    // A handler that draws its own cursor sets it as the application's
    // override cursor; the drag keeps showing it for this action.
    if (DefaultCursors) return;
    const QCursor* own = QGuiApplication::overrideCursor();
    if (own && !own->pixmap().isNull()) drag->setDragCursor(own->pixmap(), action);
  });
  std::int32_t Effect = EffectsOf(drag->exec(ActionsOf(AllowedEffects)));
  emit OLECompleteDrag(Effect);
}

void ButtonEx::RaiseNamedEvent(const QString& Name, const QVariantList& Arguments,
                               QVariant& Result) {
  Result = QVariant();
  // Handlers get copies: what they change (KeyAscii = 0) stays with them.
  if (Name == QLatin1String("Click")) {
    emit Click();
  } else if (Name == QLatin1String("KeyDown") || Name == QLatin1String("KeyUp")) {
    std::int16_t KeyCode = IntegerArgument(Arguments, 0);
    std::int16_t Shift = IntegerArgument(Arguments, 1);
    if (Name == QLatin1String("KeyDown")) {
      emit KeyDown(KeyCode, Shift);
    } else {
      emit KeyUp(KeyCode, Shift);
    }
  } else if (Name == QLatin1String("KeyPress")) {
    std::int16_t KeyAscii = IntegerArgument(Arguments, 0);
    emit KeyPress(KeyAscii);
  } else if (Name == QLatin1String("MouseDown") || Name == QLatin1String("MouseMove") ||
             Name == QLatin1String("MouseUp")) {
    std::int16_t Button = IntegerArgument(Arguments, 0);
    std::int16_t Shift = IntegerArgument(Arguments, 1);
    float X = SingleArgument(Arguments, 2);
    float Y = SingleArgument(Arguments, 3);
    if (Name == QLatin1String("MouseDown")) {
      emit MouseDown(Button, Shift, X, Y);
    } else if (Name == QLatin1String("MouseMove")) {
      emit MouseMove(Button, Shift, X, Y);
    } else {
      emit MouseUp(Button, Shift, X, Y);
    }
  } else if (Name == QLatin1String("MouseEnter") || Name == QLatin1String("MouseExit")) {
    // Recorded before the handler runs: a handler that pumps events and so
    // sees the pointer move again must not raise a second MouseEnter, and a
    // MouseExit raised inside a MouseEnter handler must stay the last word.
    const bool repeated = LastHoverEvent == Name;
    LastHoverEvent = Name;
    if (repeated) return;
    if (Name == QLatin1String("MouseEnter")) {
      emit MouseEnter();
    } else {
      emit MouseExit();
    }
  } else if (Name == QLatin1String("Resize")) {
    emit Resize();
  }
}

void ButtonEx::Timer1_Timer() {
  QVariant Result;
  POINTAPI cursor;
  GetCursorPos(&cursor);
  ScreenToClient(hWnd(), &cursor);
  // The edge column x = width and row y = height count as inside.
  const bool outside =
      cursor.x < 0 || cursor.y < 0 || cursor.x > ScaleWidth() || cursor.y > ScaleHeight();
  // A hidden button is under no pointer, wherever the pointer lies.
  if (outside || !isVisible()) {
    EndHover();
    return;
  }
  if (CursorLeft) RequestState(0);
  if (Timer1.Enabled()) PaceTimer1(Timer1Pace.Tick(QPoint(cursor.x, cursor.y), underMouse()));
}

void ButtonEx::EndHover() {
  QVariant Result;
  hoverEndPending = false;
  Timer1.SetEnabled(false);
  RaiseNamedEvent(QStringLiteral("MouseExit"), {}, Result);
  if (DrawnState != 1) RequestState(1);
  CursorLeft = true;
}

void ButtonEx::hideEvent(QHideEvent* event) {
  UserControl::hideEvent(event);
  // A Space held while the window went away never clicks.
  spacePressed = false;
  if (!Timer1.Enabled()) return;
  // Sent for the button's own hiding and for its window's. Left running,
  // the timer would poll every millisecond for as long as the pointer rests
  // where the button was; the next move over the shown button starts again.
  Timer1.SetEnabled(false);
  // The rest of the ending (MouseExit, the normal look) waits for the event
  // loop: a window being destroyed hides its buttons from its destructor,
  // when the handlers' owner is half gone. A destroyed button drops it.
  hoverEndPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hoverEndPending) return;
        EndHover();
      },
      Qt::QueuedConnection);
}

void ButtonEx::AccessKeyPress(std::int16_t) {
  QVariant Result;
  RaiseNamedEvent(QStringLiteral("Click"), {}, Result);
}

void ButtonEx::AmbientChanged(const QString& PropertyName) {
  if (PropertyName != QLatin1String("DisplayAsDefault")) return;
  ShowFocus = Ambient() && Ambient()->DisplayAsDefault();
  RequestState(DrawnState);
}

void ButtonEx::RequestState(std::int32_t state) {
  DrawButton(state);
}

bool ButtonEx::UserMode() const { return Ambient() && Ambient()->UserMode(); }

void ButtonEx::PaceTimer1(int interval) {
  if (Timer1.Interval() != interval) Timer1.SetInterval(interval);
}

void ButtonEx::mousePressEvent(QMouseEvent* event) {
  QVariant Result;
  const std::int16_t Button = ButtonCode(event->button());
  CursorLeft = false;
  if (Button == 1) {
    // Stored without the property announcement; only Style 1 draws from it.
    ToggleValueQuietly();
    RequestState(0);
  }
  RaiseNamedEvent(QStringLiteral("MouseDown"), MouseArguments(Button, *event), Result);
}

void ButtonEx::mouseMoveEvent(QMouseEvent* event) {
  QVariant Result;
  const std::int16_t Button = ButtonCode(event->buttons());
  CursorLeft = false;
  // Shown again and moved over before the hidden visit was ended: the
  // visit goes on.
  hoverEndPending = false;
  // A moving pointer wants the fast poll, whether the timer runs or starts now.
  PaceTimer1(Timer1Pace.Wake());
  if (UserMode() && !Timer1.Enabled()) {
    Timer1.SetEnabled(true);
  } else if (Button == 0 && DrawnState != 2) {
    RequestState(2);
  } else if (Button == 1 && DrawnState != 0) {
    RequestState(0);
  }
  // Captured moves outside the button raise nothing; the edges count as in.
  const QPointF pixels = event->position();
  if (pixels.x() >= 0 && pixels.x() <= ScaleWidth() && pixels.y() >= 0 &&
      pixels.y() <= ScaleHeight()) {
    RaiseNamedEvent(QStringLiteral("MouseEnter"), {}, Result);
    RaiseNamedEvent(QStringLiteral("MouseMove"), MouseArguments(Button, *event), Result);
  }
}

void ButtonEx::mouseReleaseEvent(QMouseEvent* event) {
  QVariant Result;
  const std::int16_t Button = ButtonCode(event->button());
  CursorLeft = false;
  // Normal even with the pointer still over the button: the next move
  // brings the hot look back.
  if (Button == 1) RequestState(1);
  RaiseNamedEvent(QStringLiteral("MouseUp"), MouseArguments(Button, *event), Result);
  // The toolkit sends the release to the widget that saw the press, so a
  // left-button release over the button completes a click, as the desktop
  // reports clicks: a right click on "Split" must not start a split.
  if (Button == 1 && rect().contains(event->position().toPoint())) {
    RaiseNamedEvent(QStringLiteral("Click"), {}, Result);
  }
}

void ButtonEx::leaveEvent(QEvent* event) {
  // No more moves will tell where the pointer goes: poll fast.
  if (Timer1.Enabled()) PaceTimer1(Timer1Pace.Wake());
  UserControl::leaveEvent(event);
}

namespace {

bool PlainKey(const QKeyEvent& event) {
  return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool IsSpace(const QKeyEvent& event) { return event.key() == Qt::Key_Space && PlainKey(event); }

bool IsEnter(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && PlainKey(event);
}

// The focus leaves or returns with the whole window (another window came to
// the front, a menu opened): not a change the cue should follow.
bool KeepsKeyboardCue(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

bool ButtonEx::KeyboardCueShown() const { return keyboardCue && hasFocus() && UserMode(); }

// The key events come first; then Space presses the button as the left
// mouse button would, and Enter clicks it, so that the keyboard alone can
// drive every window.
void ButtonEx::keyPressEvent(QKeyEvent* event) {
  QVariant Result;
  using namespace buttonex_keys;
  const QPointer<ButtonEx> self(this);
  if (const std::optional<std::int16_t> code = VirtualKeyCode(*event)) {
    RaiseNamedEvent(QStringLiteral("KeyDown"),
                    {QVariant::fromValue(*code), QVariant::fromValue(ShiftState(*event))}, Result);
    if (!self) return;
  }
  if (const std::optional<std::int16_t> ascii = KeyAscii(*event)) {
    RaiseNamedEvent(QStringLiteral("KeyPress"), {QVariant::fromValue(*ascii)}, Result);
    if (!self) return;
  }
  // A handler may have moved the focus away: the key is no longer ours.
  if (!hasFocus()) return;
  const bool cueWasShown = KeyboardCueShown();
  keyboardCue = true;
  // A held key repeats; one press is one click.
  if (event->isAutoRepeat()) return;
  if (IsSpace(*event)) {
    spacePressed = true;
    ToggleValueQuietly();
    RequestState(0);
  } else if (IsEnter(*event)) {
    if (!cueWasShown) RequestState(DrawnState);
    RaiseNamedEvent(QStringLiteral("Click"), {}, Result);
  } else if (!cueWasShown) {
    RequestState(DrawnState);
  }
}

void ButtonEx::PressAsSpace() {
  if (!FaceEnabled() || accessiblePressPending) return;
  accessiblePressPending = true;
  ToggleValueQuietly();
  RequestState(0);
  // Long enough to be seen, as a key held for a moment; the tool that
  // asked gets its answer before the click runs (a click may open a box).
  constexpr int kPressedLookMs = 100;
  QTimer::singleShot(kPressedLookMs, this, [this] {
    accessiblePressPending = false;
    RequestState(1);
    if (!FaceEnabled()) return;
    QVariant Result;
    RaiseNamedEvent(QStringLiteral("Click"), {}, Result);
  });
}

void ButtonEx::keyReleaseEvent(QKeyEvent* event) {
  QVariant Result;
  using namespace buttonex_keys;
  // A held key repeats its key down only, as on Windows.
  if (event->isAutoRepeat()) return;
  const QPointer<ButtonEx> self(this);
  if (const std::optional<std::int16_t> code = VirtualKeyCode(*event)) {
    RaiseNamedEvent(QStringLiteral("KeyUp"),
                    {QVariant::fromValue(*code), QVariant::fromValue(ShiftState(*event))}, Result);
    if (!self) return;
  }
  if (event->key() != Qt::Key_Space || !spacePressed) return;
  spacePressed = false;
  RequestState(1);
  RaiseNamedEvent(QStringLiteral("Click"), {}, Result);
}

void ButtonEx::focusInEvent(QFocusEvent* event) {
  UserControl::focusInEvent(event);
  ShowFocus = true;
  // A click shows no keyboard cue; Tab and the like do. The window coming
  // back to the front keeps what the button showed before.
  if (!KeepsKeyboardCue(event->reason())) keyboardCue = event->reason() != Qt::MouseFocusReason;
  RequestState(DrawnState);
}

void ButtonEx::focusOutEvent(QFocusEvent* event) {
  UserControl::focusOutEvent(event);
  ShowFocus = false;
  if (!KeepsKeyboardCue(event->reason())) keyboardCue = false;
  // Space held while the focus moves on: the press is dropped, no click.
  if (spacePressed) {
    spacePressed = false;
    RequestState(1);
    return;
  }
  RequestState(DrawnState);
}

// UserControl::resizeEvent keeps the surface image the widget's size: call it first.
// A skinned button resizes itself inside DrawButton; the toolkit then sends
// this at once, so a whole nested draw runs before the outer one goes on.
void ButtonEx::resizeEvent(QResizeEvent* event) {
  UserControl::resizeEvent(event);
  RequestState(1);
  QVariant Result;
  RaiseNamedEvent(QStringLiteral("Resize"), {}, Result);
}

void ButtonEx::KeepDragOver(const QDragMoveEvent& event) {
  dragOverData = event.mimeData();
  dragOverPosition = event.position();
  dragOverButtons = event.buttons();
  dragOverModifiers = event.modifiers();
  dragOverOffered = buttonex_drag::EffectsOf(event.possibleActions());
}

std::int32_t ButtonEx::RaiseOLEDragOver(std::int16_t State) {
  DataObject Data(dragOverData.data());
  // Each notification starts from what the source offers.
  std::int32_t Effect = dragOverOffered;
  std::int16_t Button = ButtonCode(dragOverButtons);
  std::int16_t Shift = buttonex_keys::ShiftMaskOf(dragOverModifiers);
  // Pixels of the surface, as the host reports them for drags.
  float X = static_cast<float>(dragOverPosition.x());
  float Y = static_cast<float>(dragOverPosition.y());
  emit OLEDragOver(Data, Effect, Button, Shift, X, Y, State);
  return Effect;
}

namespace {

// What the handler left in Effect goes back to the drag, within what the
// source offers.
void AnswerDrag(QDropEvent* event, std::int32_t effect) {
  const std::int32_t offered = buttonex_drag::EffectsOf(event->possibleActions());
  const Qt::DropAction action =
      buttonex_drag::ChosenAction(effect & offered, event->proposedAction());
  event->setDropAction(action);
  event->setAccepted(action != Qt::IgnoreAction);
}

}  // namespace

namespace {

// The no-drop answer. Ignored, not accepted with no action: across
// programs an accepted drag shows the copy cursor whatever its action.
void RefuseDrag(QDropEvent* event) {
  event->setDropAction(Qt::IgnoreAction);
  event->ignore();
}

}  // namespace

void ButtonEx::dragEnterEvent(QDragEnterEvent* event) {
  if (RefusesDrops()) return RefuseDrag(event);
  KeepDragOver(*event);
  dragOverAnswer = RaiseOLEDragOver(0);
  AnswerDrag(event, dragOverAnswer);
  RequestState(2);
  // The toolkit sends a widget that refused the enter neither the moves
  // nor the leave: the visit ends here, as a leave would end it.
  if (!event->isAccepted()) {
    RaiseOLEDragOver(1);
    dragOverData = nullptr;
    RequestState(1);
  }
}

void ButtonEx::dragMoveEvent(QDragMoveEvent* event) {
  if (RefusesDrops()) return RefuseDrag(event);
  KeepDragOver(*event);
  dragOverAnswer = RaiseOLEDragOver(2);
  AnswerDrag(event, dragOverAnswer);
}

void ButtonEx::dragLeaveEvent(QDragLeaveEvent* event) {
  // Not the drop mode now but whether this drag was taken in.
  if (!dragOverData) {
    event->accept();
    return;
  }
  RaiseOLEDragOver(1);
  event->accept();
  dragOverData = nullptr;
  RequestState(1);
}

void ButtonEx::dropEvent(QDropEvent* event) {
  if (RefusesDrops() || !dragOverData) {
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    if (dragOverData) {
      RaiseOLEDragOver(1);
      dragOverData = nullptr;
      RequestState(1);
    }
    return;
  }
  // A drop where the container last answered "no effect" is no drop: the
  // drag just leaves.
  const std::int32_t offered = buttonex_drag::EffectsOf(event->possibleActions());
  if (buttonex_drag::ChosenAction(dragOverAnswer & offered, event->proposedAction()) ==
      Qt::IgnoreAction) {
    RaiseOLEDragOver(1);
    dragOverData = nullptr;
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    RequestState(1);
    return;
  }
  DataObject Data(event->mimeData());
  std::int32_t Effect = offered;
  std::int16_t Button = ButtonCode(event->buttons());
  std::int16_t Shift = buttonex_keys::ShiftMaskOf(event->modifiers());
  float X = static_cast<float>(event->position().x());
  float Y = static_cast<float>(event->position().y());
  emit OLEDragDrop(Data, Effect, Button, Shift, X, Y);
  AnswerDrag(event, Effect);
  dragOverData = nullptr;
}

}  // namespace velto
