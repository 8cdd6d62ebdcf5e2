#pragma once

#include <QString>

namespace velto {

// What the shell prints for a box the engine shows. A failure's box is the
// window's general heading ("Split Files Failed  or You did not choose a
// file") over the failure's own paragraph (the file, the reason, the
// advice). In a shell the heading misleads, as a file was named, so where
// the failure's own paragraph follows, only that is printed; a heading with
// nothing under it, and every other box, is printed whole.
QString ShellMessage(const QString& boxText);

}  // namespace velto
