#pragma once

#include <QString>
#include <QWidget>

#include "platform/toolkit/OleTypes.h"

namespace velto {

// Puts `control` into `parent` at a position and size given in twips, with
// its tooltip: the windows are laid out in twips.
template <typename Control>
Control* Place(Control* control, QWidget* parent, int left, int top, int width, int height,
               const QString& toolTip = {}) {
  control->setParent(parent);
  control->setGeometry(TwipsToPixelRect(left, top, width, height));
  control->setToolTip(toolTip);
  return control;
}

}  // namespace velto
