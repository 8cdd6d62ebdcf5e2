#pragma once

class QWidget;

namespace velto {

// A window as the platform calls take it: the owner of a dialog or a box.
using HWND = QWidget*;

}  // namespace velto
