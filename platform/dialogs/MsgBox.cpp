/*
 * Shows plain-text message boxes with Qt, unless a handler is installed, which then receives every
 * box instead. MsgBox and MsgBoxWithOffer turn an empty title into ApplicationTitle() and take a
 * copy of the handler under a mutex. Without a handler they verify the GUI thread and run a modal
 * QMessageBox, parented to the SetMsgBoxOwner owner while it is visible, else to the active
 * window.
 */
#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QThread>
#include <mutex>

#include "common/ApplicationTitle.h"
#include "common/Verify.h"

namespace velto {

namespace {

// QPointer turns null when its widget is destroyed, so a closed main window is never used as a
// parent.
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
  // The icon sits in bits 0x70 and is compared whole: 48 gives Warning, 64 gives Information, and
  // 48 | 64 = 112 gives no icon.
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
  // Ok is both the Enter and the Esc button, so only a click on the offer itself makes the result
  // true.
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

// Returns a copy, so the handler runs after the lock is released and may itself install another
// handler without deadlocking.
MsgBoxHandler Handler() {
  std::lock_guard lock(handlerMutex);
  return CurrentHandler();
}

// Widgets may only be made on the GUI thread.
bool OnTheGuiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application && QThread::currentThread() == application->thread();
}

}  // namespace

void MsgBox(const QString& prompt, int style, const QString& title) {
  const QString resolvedTitle = title.isEmpty() ? ApplicationTitle() : title;
  if (const MsgBoxHandler handler = Handler()) {
    handler(prompt, style, resolvedTitle);
    return;
  }
  VELTO_VERIFY(OnTheGuiThread());
  ShowMessageBox(prompt, style, resolvedTitle);
}

bool MsgBoxWithOffer(const QString& prompt, int style, const QString& offer, const QString& title) {
  const QString resolvedTitle = title.isEmpty() ? ApplicationTitle() : title;
  if (const MsgBoxHandler handler = Handler()) {
    handler(prompt, style, resolvedTitle);
    return false;
  }
  VELTO_VERIFY(OnTheGuiThread());
  return ShowOfferBox(prompt, style, offer, resolvedTitle);
}

void SetMsgBoxOwner(QWidget* owner) { Owner() = owner; }

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
  std::lock_guard lock(handlerMutex);
  MsgBoxHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

}  // namespace velto
