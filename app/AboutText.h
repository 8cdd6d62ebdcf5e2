#pragma once

#include <QString>

// The About box's text: its lines joined by CR LF, none after the last.
QString AboutText();
