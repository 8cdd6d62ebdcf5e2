#pragma once

#include <QString>
#include <optional>

#include "platform/WindowHandle.h"

namespace velto {

// Shows the file-open dialog; the chosen path, or the empty text on cancel
// (or, after a box that says so, when the path is longer than any the file
// system takes). The filter is pairs of a
// description and a pattern, each ended by a NUL: "All Files" + QChar(0) +
// "*.*" + QChar(0); the NUL that ends the list is added here.
QString PromptForFile(HWND owner, const QString& title, const QString& initialFileName,
                      const QString& filter, const std::optional<QString>& initialDirectory,
                      const QString& defaultExtension);

}  // namespace velto
