#pragma once

class QWidget;

// A window as the platform calls take it: the owner of a dialog or a box.
using HWND = QWidget*;
