/*
 * Answers a screen reader's text and editing queries for a QLineEdit from the box itself. Each
 * offset it is given passes through Resolve, which maps -2 to the cursor and anything outside 0 to
 * the length to -1. Character, word and sentence queries then go to SpanAt, SpanBefore and
 * SpanAfter, and the result comes back through Give. Edits are made as a selection on the box
 * followed by an insert; deleteText and insertText both end in replaceText.
 */
#include "app/access/AccessibleTextBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "app/access/TextSpans.h"

namespace velto {

namespace {

// Hands a span back in the interface's form.
QString Give(const TextSpan& span, int* startOffset, int* endOffset) {
  *startOffset = span.start;
  *endOffset = span.end;
  return span.text;
}

}  // namespace

AccessibleTextBox::AccessibleTextBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

bool AccessibleTextBox::Serves(QObject* object) {
  auto* box = qobject_cast<QLineEdit*>(object);
  // Boxes not in Normal echo mode, such as password boxes, are left out, since this interface
  // would hand their real text to the reader.
  return box && box->echoMode() == QLineEdit::Normal;
}

QLineEdit* AccessibleTextBox::Box() const { return static_cast<QLineEdit*>(widget()); }

QAccessible::State AccessibleTextBox::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // editable and readOnly are kept opposite, and the text stays selectable even in a read-only
  // box.
  state.editable = !Box()->isReadOnly();
  state.readOnly = Box()->isReadOnly();
  state.selectableText = true;
  return state;
}

QString AccessibleTextBox::text(QAccessible::Text which) const {
  if (which == QAccessible::Value) return Box()->text();
  return QAccessibleWidget::text(which);
}

void AccessibleTextBox::setText(QAccessible::Text which, const QString& text) {
  // A read-only box's value is not changed here; the request passes to the base class instead.
  if (which == QAccessible::Value && !Box()->isReadOnly()) {
    Box()->setText(text);
    return;
  }
  QAccessibleWidget::setText(which, text);
}

void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
  // static_cast moves the pointer to the right base within the multiple inheritance. Returning
  // this as a plain void* would point at the QAccessibleWidget part.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int AccessibleTextBox::Resolve(int offset) const {
  // The end counts as inside: for "abc", 3 resolves to 3 and 4 resolves to -1.
  if (offset == -2) return Box()->cursorPosition();
  return offset >= 0 && offset <= characterCount() ? offset : -1;
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // A line edit has one selection at most, so only index 0 is answered. With no selection, both
  // ends stay 0.
  if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
  *startOffset = Box()->selectionStart();
  *endOffset = Box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

// There is only one selection, so adding one replaces it.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleTextBox::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
  const int start = Resolve(startOffset);
  const int end = Resolve(endOffset);
  if (selectionIndex != 0 || start < 0 || end < 0) return;
  // A backward range gives a negative length, which QLineEdit accepts.
  Box()->setSelection(start, end - start);
}

int AccessibleTextBox::cursorPosition() const { return Box()->cursorPosition(); }

void AccessibleTextBox::setCursorPosition(int position) {
  // Positions outside the text are ignored.
  if (Resolve(position) >= 0) Box()->setCursorPosition(Resolve(position));
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
  const int length = characterCount();
  // -1 as the end means the end of the text.
  const int end = endOffset == -1 ? length : std::clamp(endOffset, 0, length);
  // For "hello", text(1, -1) is "ello" and text(3, 99) is "lo". A start at or past the end gives
  // an empty string.
  const int start = std::clamp(startOffset, 0, length);
  return start < end ? Box()->text().mid(start, end - start) : QString();
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                            int* endOffset) const {
  // An offset past the text resolves to -1, which TextSpans treats as outside and answers with the
  // empty span at -1.
  return Give(SpanBefore(Box()->text(), Resolve(offset), boundaryType), startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
  return Give(SpanAfter(Box()->text(), Resolve(offset), boundaryType), startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                        int* endOffset) const {
  return Give(SpanAt(Box()->text(), Resolve(offset), boundaryType), startOffset, endOffset);
}

int AccessibleTextBox::characterCount() const { return static_cast<int>(Box()->text().size()); }

QRect AccessibleTextBox::characterRect(int offset) const {
  const int at = Resolve(offset);
  if (at < 0) return {};
  // Measured from the text's left edge; a scrolled box is off by its scroll.
  const QFontMetrics metrics(Box()->font());
  const QString text = Box()->text();
  const QRect area = Box()->contentsRect();
  const int left = area.left() + metrics.horizontalAdvance(text.left(at));
  // At the end of the text there is no character, so a rect 1 pixel wide marks the spot. For "ab",
  // offset 2 starts after both characters.
  const int width = at < text.size() ? metrics.horizontalAdvance(text.mid(at, 1)) : 1;
  // The interface answers in screen coordinates, hence mapToGlobal.
  return QRect(Box()->mapToGlobal(QPoint(left, area.top())), QSize(std::max(width, 1), area.height()));
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Box()->mapFromGlobal(point);
  // Points outside the box give -1.
  return Box()->rect().contains(local) ? Box()->cursorPositionAt(local) : -1;
}

// Moving the cursor makes the line edit scroll it into view; the end index plays no part.
void AccessibleTextBox::scrollToSubstring(int startIndex, int /*endIndex*/) { setCursorPosition(startIndex); }

QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of plain text: no attributes of its own.
  const int at = Resolve(offset);
  *startOffset = at < 0 ? -1 : 0;
  *endOffset = at < 0 ? -1 : characterCount();
  // The run spans the whole text, from 0 to the length. An offset outside the text gives -1 for
  // both ends.
  return {};
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleTextBox::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text) {
  const int start = Resolve(startOffset);
  const int end = Resolve(endOffset);
  // Unlike setSelection, a range whose end comes before its start is refused here.
  if (Box()->isReadOnly() || start < 0 || end < start) return;
  // Through the box's own editing, so its checks and signals run.
  Box()->setSelection(start, end - start);
  Box()->insert(text);
}

}  // namespace velto
