#include "buttonex/ButtonExAccessible.h"

#include <QAccessibleWidget>

#include "buttonex/ButtonEx.h"

namespace velto {

namespace {

class ButtonExAccessible : public QAccessibleWidget {
 public:
  explicit ButtonExAccessible(ButtonEx* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    // A name the host gave wins: the caption of a picture-only button is
    // empty, and a calculator key's "7" reads better as "Seven".
    const QString given = widget()->accessibleName();
    return given.isEmpty() ? SpokenCaption(Button()->Caption()) : given;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const ButtonEx* button = Button();
    // Enabled is the property; Qt's own flag is also off under a disabled
    // parent, which the base already reports.
    if (!button->Enabled()) s.disabled = true;
    s.pressed = button->LooksPressed();
    if (button->Style() == 1) {
      // A toggle keeps its value: 0 is latched down.
      s.checkable = true;
      s.checked = button->Value() == 0;
    }
    return s;
  }

  QStringList actionNames() const override {
    QStringList names{QAccessibleActionInterface::pressAction()};
    for (const QString& name : QAccessibleWidget::actionNames()) {
      if (!names.contains(name)) names << name;
    }
    return names;
  }

  void doAction(const QString& actionName) override {
    if (actionName == QAccessibleActionInterface::pressAction()) {
      Button()->PressAsSpace();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName != QAccessibleActionInterface::pressAction()) {
      return QAccessibleWidget::keyBindingsForAction(actionName);
    }
    const QString key = Button()->AccessKeys();
    if (key.isEmpty()) return {};
    return {QStringLiteral("Alt+") + key.toUpper()};
  }

 private:
  ButtonEx* Button() const { return static_cast<ButtonEx*>(widget()); }
};

QAccessibleInterface* ButtonExFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(ButtonEx::staticMetaObject.className())) return nullptr;
  auto* button = qobject_cast<ButtonEx*>(object);
  return button ? new ButtonExAccessible(button) : nullptr;
}

}  // namespace

void InstallButtonExAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ButtonExFactory);
    return true;
  }();
  static_cast<void>(installed);
}

QString SpokenCaption(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption.at(i) == QLatin1Char('&')) {
      // The marker is not read; a last one marks nothing.
      if (i + 1 == caption.size()) break;
      ++i;
    }
    spoken += caption.at(i);
  }
  return spoken;
}

void AnnounceNameChange(ButtonEx& button) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(&button, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void AnnounceStateChange(ButtonEx& button, QAccessible::State changed) {
  if (!QAccessible::isActive()) return;
  QAccessibleStateChangeEvent event(&button, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace velto
