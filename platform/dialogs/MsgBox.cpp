#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <mutex>

#include "common/ApplicationTitle.h"

namespace velto {

namespace {

QPointer<QWidget>& Owner() {
  static QPointer<QWidget> owner;
  return owner;
}

// A box without a parent is a window of its own, which a Wayland compositor
// places anywhere; the active window may be none, or a window about to go.
QWidget* BoxParent() {
  QWidget* owner = Owner();
  if (owner && owner->isVisible()) return owner;
  return QApplication::activeWindow();
}

void ShowMessageBox(const QString& prompt, int style, const QString& title) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if ((style & 0x70) == vbExclamation) icon = QMessageBox::Warning;
  if ((style & 0x70) == vbInformation) icon = QMessageBox::Information;
  QMessageBox box(icon, title, prompt, QMessageBox::Ok, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::mutex handlerMutex;

MsgBoxHandler& CurrentHandler() {
  static MsgBoxHandler handler;
  return handler;
}

thread_local MsgBoxHandler threadHandler;

// The program-wide handler, or the real box.
void Show(const QString& prompt, int style, const QString& title) {
  MsgBoxHandler handler;
  {
    std::lock_guard lock(handlerMutex);
    handler = CurrentHandler();
  }
  if (handler) {
    handler(prompt, style, title);
  } else {
    ShowMessageBox(prompt, style, title);
  }
}

// A GUI whose thread is not this one: widgets may only be made there.
bool OffTheGuiThread() {
  const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return gui && QThread::currentThread() != gui->thread();
}

}  // namespace

void MsgBox(const QString& prompt, int style, const QString& title) {
  const QString resolvedTitle = title.isEmpty() ? ApplicationTitle() : title;
  if (threadHandler) {
    threadHandler(prompt, style, resolvedTitle);
  } else if (OffTheGuiThread()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { Show(prompt, style, resolvedTitle); }, Qt::BlockingQueuedConnection);
  } else {
    Show(prompt, style, resolvedTitle);
  }
}

void SetMsgBoxOwner(QWidget* owner) { Owner() = owner; }

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
  std::lock_guard lock(handlerMutex);
  MsgBoxHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

ThreadMsgBoxHandler::ThreadMsgBoxHandler(MsgBoxHandler handler)
    : previous_(std::exchange(threadHandler, std::move(handler))) {}

ThreadMsgBoxHandler::~ThreadMsgBoxHandler() { threadHandler = std::move(previous_); }

}  // namespace velto
