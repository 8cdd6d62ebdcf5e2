#pragma once

#include <QString>

namespace velto {

// The About box's text: its lines joined by CR LF, none after the last.
QString AboutText();

}  // namespace velto
