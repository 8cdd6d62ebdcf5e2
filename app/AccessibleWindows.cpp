/*
 * Registers one Qt accessibility factory. It reports the text boxes that AccessibleTextBox serves,
 * and the main and calculator windows with the Window role. For any other object it returns
 * nullptr, leaving Qt's own handling.
 */
#include "app/AccessibleWindows.h"

#include <QAccessibleWidget>
#include <QLineEdit>

#include "app/access/AccessibleTextBox.h"
#include "app/frmMain.h"
#include "calculator/Calculator.h"

namespace velto {

namespace {

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QLineEdit") && AccessibleTextBox::Serves(object)) {
    return new AccessibleTextBox(static_cast<QLineEdit*>(object));
  }
  const bool ours = className == QLatin1String(frmMain::staticMetaObject.className()) ||
                    className == QLatin1String(Calculator::staticMetaObject.className());
  auto* widget = qobject_cast<QWidget*>(object);
  if (!ours || !widget) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
  // The static is initialised only once, so repeated calls never install the factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(&WindowFactory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace velto
