#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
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

QMessageBox::Icon IconOf(int style) {
  if ((style & 0x70) == vbExclamation) return QMessageBox::Warning;
  if ((style & 0x70) == vbInformation) return QMessageBox::Information;
  return QMessageBox::NoIcon;
}

void ShowMessageBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(IconOf(style), title, prompt, QMessageBox::Ok, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool ShowOfferBox(const QString& prompt, int style, const QString& offer, const QString& title) {
  QMessageBox box(IconOf(style), title, prompt, QMessageBox::Ok, BoxParent());
  box.setTextFormat(Qt::PlainText);
  QPushButton* offered = box.addButton(offer, QMessageBox::ActionRole);
  offered->setObjectName(QStringLiteral("cmdOffer"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
  return box.clickedButton() == offered;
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

bool MsgBoxWithOffer(const QString& prompt, int style, const QString& offer, const QString& title) {
  const QString resolvedTitle = title.isEmpty() ? ApplicationTitle() : title;
  MsgBoxHandler handler;
  {
    std::lock_guard lock(handlerMutex);
    handler = CurrentHandler();
  }
  if (handler) {
    handler(prompt, style, resolvedTitle);
    return false;
  }
  return ShowOfferBox(prompt, style, offer, resolvedTitle);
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
