#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <utility>

#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/StdFont.h"

// The calculator's command buttons are plain push buttons until the skinnable
// button control takes their place. Only these declarations know the class:
// the window creates its buttons, reads their captions and hears their clicks
// through them and nothing else.
using CalculatorButton = QPushButton;

// A button showing caption in font and in the colour foreColor (0x00BBGGRR;
// pass DefaultButtonColor for the button text colour). The caption stays what
// the engine reads even where the font draws it as another glyph: with the
// Symbol character set, "\u00AC" is drawn as a left arrow.
inline constexpr OLE_COLOR DefaultButtonColor = 0x80000012;
CalculatorButton* CreateCalculatorButton(QWidget* parent, const QString& caption, const StdFont& font,
                                         OLE_COLOR foreColor);

QString ButtonCaption(const CalculatorButton* button);

template <typename Handler>
void OnClick(CalculatorButton* button, QObject* context, Handler handler) {
  QObject::connect(button, &CalculatorButton::clicked, context, std::move(handler));
}
