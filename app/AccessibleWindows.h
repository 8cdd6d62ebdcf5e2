#pragma once

namespace velto {

// Screen readers meet the main window and the calculator as windows (named
// by their titles, the calculator by its accessible name), not as the
// plain panels Qt takes any QWidget subclass for; text boxes are read
// through AccessibleTextBox. Later calls do nothing.
void InstallWindowAccessibility();

}  // namespace velto
