#pragma once

#include <QString>

namespace velto {

// What "--help" and "--version" print.
QString HelpText();
QString VersionText();

}  // namespace velto
