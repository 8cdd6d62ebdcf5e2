#include "platform/dialogs/MsgBox.h"

#include <QApplication>
#include <QMessageBox>

#include "common/ApplicationTitle.h"

namespace {

void ShowMessageBox(const QString& prompt, int style, const QString& title) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  if ((style & 0x70) == vbExclamation) icon = QMessageBox::Warning;
  if ((style & 0x70) == vbInformation) icon = QMessageBox::Information;
  QMessageBox box(icon, title, prompt, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

MsgBoxHandler& CurrentHandler() {
  static MsgBoxHandler handler;
  return handler;
}

}  // namespace

void MsgBox(const QString& prompt, int style, const QString& title) {
  const QString resolvedTitle = title.isEmpty() ? ApplicationTitle() : title;
  if (const MsgBoxHandler& handler = CurrentHandler()) {
    handler(prompt, style, resolvedTitle);
  } else {
    ShowMessageBox(prompt, style, resolvedTitle);
  }
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) {
  MsgBoxHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}
