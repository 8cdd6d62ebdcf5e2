#pragma once

#include <QObject>
#include <QString>

#include "platform/toolkit/StdFont.h"

namespace velto {

// The host window's settings that its controls read: font, whether the
// control is shown as the default button, and run mode versus design mode.
// The host owns it and hands it to its controls; a change is announced under
// the setting's name ("Font", "DisplayAsDefault", "UserMode").
class AmbientProperties : public QObject {
  Q_OBJECT

 public:
  explicit AmbientProperties(QObject* parent = nullptr);

  // The font of a host that sets none (Tahoma 8.25 pt), as a new object.
  static StdFontRef DefaultFont();

  // A new font object with the host's font attributes on every call, so a
  // control that changes its font object cannot restyle its neighbours.
  StdFontRef Font() const;
  void SetFont(const StdFont& font);
  bool DisplayAsDefault() const { return displayAsDefault_; }
  void SetDisplayAsDefault(bool value);
  bool UserMode() const { return userMode_; }
  void SetUserMode(bool value);

 signals:
  void AmbientChanged(const QString& propertyName);

 private:
  StdFont font_ = *DefaultFont();
  bool displayAsDefault_ = false;
  bool userMode_ = true;
};

}  // namespace velto
