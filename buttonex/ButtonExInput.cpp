#include "buttonex/ButtonEx.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

// Placeholder: the input and events developer fills this file.

void ButtonEx::Initialize() {}

void ButtonEx::Refresh() { UserControl::Refresh(); }

void ButtonEx::OLEDrag() {}

void ButtonEx::RaiseNamedEvent(const QString&, const QVariantList&, QVariant& Result) {
  Result = QVariant();
}

void ButtonEx::Timer1_Timer() {}

void ButtonEx::AccessKeyPress(std::int16_t) {}

void ButtonEx::AmbientChanged(const QString&) {}

void ButtonEx::mousePressEvent(QMouseEvent* event) { UserControl::mousePressEvent(event); }

void ButtonEx::mouseMoveEvent(QMouseEvent* event) { UserControl::mouseMoveEvent(event); }

void ButtonEx::mouseReleaseEvent(QMouseEvent* event) { UserControl::mouseReleaseEvent(event); }

void ButtonEx::keyPressEvent(QKeyEvent* event) { UserControl::keyPressEvent(event); }

void ButtonEx::keyReleaseEvent(QKeyEvent* event) { UserControl::keyReleaseEvent(event); }

void ButtonEx::focusInEvent(QFocusEvent* event) { UserControl::focusInEvent(event); }

void ButtonEx::focusOutEvent(QFocusEvent* event) { UserControl::focusOutEvent(event); }

// UserControl::resizeEvent keeps the surface image the widget's size: call it first.
void ButtonEx::resizeEvent(QResizeEvent* event) { UserControl::resizeEvent(event); }

void ButtonEx::changeEvent(QEvent* event) { UserControl::changeEvent(event); }

void ButtonEx::dragEnterEvent(QDragEnterEvent* event) { UserControl::dragEnterEvent(event); }

void ButtonEx::dragMoveEvent(QDragMoveEvent* event) { UserControl::dragMoveEvent(event); }

void ButtonEx::dragLeaveEvent(QDragLeaveEvent* event) { UserControl::dragLeaveEvent(event); }

void ButtonEx::dropEvent(QDropEvent* event) { UserControl::dropEvent(event); }
