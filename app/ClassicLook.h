#pragma once

class QApplication;

namespace velto {

// The classic desktop look both windows are laid out for: the plain
// "Windows" widget style, the classic grey palette and Tahoma 8.25 pt.

void ApplyClassicLook(QApplication& app);

}  // namespace velto
