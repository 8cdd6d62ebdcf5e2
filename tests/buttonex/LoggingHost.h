#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "buttonex/ButtonEx.h"
#include "platform/toolkit/AmbientProperties.h"

namespace velto {

// A host window for buttons: it owns the ambient properties and logs every
// property-changed notification its buttons send, in order. onNotify, when
// set, runs at each notification, so a test can look at the button at the
// moment of the announcement.
class LoggingHost : public QWidget {
 public:
  LoggingHost() { ambient.SetFont(StdFont(QStringLiteral("Tahoma"), 8.25)); }

  ButtonEx* AddButton() {
    auto* button = new ButtonEx(this);
    button->SetAmbient(&ambient);
    QObject::connect(button, &UserControl::PropertyChangeAnnounced, this,
                     [this](const QString& name) {
                       notifications << name;
                       if (onNotify) onNotify(name);
                     });
    return button;
  }

  AmbientProperties ambient;
  QStringList notifications;
  std::function<void(const QString&)> onNotify;
};

}  // namespace velto
