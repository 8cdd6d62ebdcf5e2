#pragma once

class QWidget;

namespace velto {

// Writes an empty name on a window's X11 title properties. Qt names a window
// whose caption is empty after the program ("velto-splitter"), which a task
// list or window switcher would then show. Does nothing on other platforms.
void ClearX11WindowName(QWidget& window);

}  // namespace velto
