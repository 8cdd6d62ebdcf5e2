#pragma once

namespace velto {

// Loads the program's texts and Qt's own (its dialogs' buttons and the like)
// in the user's language, taken as Qt takes it from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG. Under an English or C locale nothing is loaded and
// every text stays as written. Call once, after the application object is
// made and before any window or message.
void InstallTranslations();

}  // namespace velto
