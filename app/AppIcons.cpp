/*
 * Each call makes a new QImage from a compiled-in XPM picture.
 */
#include "app/AppIcons.h"

#include "app/icons/calculator_button.xpm"
#include "app/icons/calculator_window.xpm"
#include "app/icons/torn_page.xpm"

namespace velto {

QImage TornPageIcon() { return QImage(torn_page); }
QImage CalculatorButtonPicture() { return QImage(calculator_button); }
QImage CalculatorWindowIcon() { return QImage(calculator_window); }

}  // namespace velto
