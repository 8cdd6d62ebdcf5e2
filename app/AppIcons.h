#pragma once

#include <QImage>

namespace velto {

// The program's own pictures, drawn in the 16-colour palette.
QImage TornPageIcon();             // 32 x 32: the main window's icon
QImage CalculatorButtonPicture();  // 16 x 16 on the buttons' transparent blue
QImage CalculatorWindowIcon();     // 32 x 32: the calculator window's icon

}  // namespace velto
