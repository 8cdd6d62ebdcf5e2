/*
 * GetCursorPos reads from a replaceable function kept in one static; while that function is empty
 * it uses QCursor's real position. ScreenToClient converts through the widget's mapFromGlobal.
 */
#include "platform/toolkit/CursorPosition.h"

#include <QCursor>
#include <QWidget>
#include <utility>

namespace velto {

namespace {

CursorPositionSource& Source() {
  static CursorPositionSource source;
  return source;
}

}  // namespace

bool GetCursorPos(POINTAPI* lpPoint) {
  const QPoint position = Source() ? Source()() : QCursor::pos();
  lpPoint->x = position.x();
  lpPoint->y = position.y();
  return true;
}

bool ScreenToClient(HWND hWnd, POINTAPI* lpPoint) {
  if (!hWnd) return false;
  const QPoint client = hWnd->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
  lpPoint->x = client.x();
  lpPoint->y = client.y();
  return true;
}

CursorPositionSource SetCursorPositionSource(CursorPositionSource source) {
  // std::exchange installs the new source and returns the previous one, so a test can put it back.
  return std::exchange(Source(), std::move(source));
}

}  // namespace velto
