#pragma once

#include <QObject>
#include <QString>
#include <utility>

#include "buttonex/ButtonEx.h"

namespace velto {

class AmbientProperties;

// The calculator's command buttons. Only these declarations know the class:
// the window creates its buttons, reads their captions and hears their clicks
// through them and nothing else. Caption, font and colour come from the
// window's stored settings.
using CalculatorButton = ButtonEx;

// A bare button hosted by the window whose settings the host supplies.
CalculatorButton* CreateCalculatorButton(QWidget* parent, AmbientProperties* host);

// The caption the engine reads: with the Symbol character set "\u00AC" stays
// that text even though it is drawn as a left arrow.
QString ButtonCaption(const CalculatorButton* button);

template <typename Handler>
void OnClick(CalculatorButton* button, QObject* context, Handler handler) {
  QObject::connect(button, &CalculatorButton::Click, context, std::move(handler));
}

}  // namespace velto
