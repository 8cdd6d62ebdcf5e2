#include "calculator/CalculatorButtons.h"

#include "platform/toolkit/AmbientProperties.h"

namespace velto {

CalculatorButton* CreateCalculatorButton(QWidget* parent, AmbientProperties* host) {
  auto* button = new CalculatorButton(parent);
  button->SetAmbient(host);
  // Keys belong to the window's key map: no button of this window takes the
  // keyboard focus, which stays on the focus strip.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QString ButtonCaption(const CalculatorButton* button) { return button->Caption(); }

}  // namespace velto
