/*
 * Each setter stores its value before emitting AmbientChanged with the property's name, so a slot
 * that reads the getter sees the new value. Font hands out a clone, never the stored font itself.
 */
#include "platform/toolkit/AmbientProperties.h"

namespace velto {

AmbientProperties::AmbientProperties(QObject* parent) : QObject(parent) {}

StdFontRef AmbientProperties::DefaultFont() {
  return std::make_shared<StdFont>(QStringLiteral("Tahoma"), 8.25);
}

StdFontRef AmbientProperties::Font() const { return font_.Clone(); }

void AmbientProperties::SetFont(const StdFont& font) {
  font_ = font;
  emit AmbientChanged(QStringLiteral("Font"));
}

void AmbientProperties::SetDisplayAsDefault(bool value) {
  displayAsDefault_ = value;
  emit AmbientChanged(QStringLiteral("DisplayAsDefault"));
}

void AmbientProperties::SetUserMode(bool value) {
  userMode_ = value;
  emit AmbientChanged(QStringLiteral("UserMode"));
}

}  // namespace velto
