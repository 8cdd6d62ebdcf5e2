#pragma once

namespace velto {

// Loads the program's texts and Qt's own (its dialogs' buttons and the like)
// in the user's language, taken as Qt takes it from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG. Under an English or C locale nothing is loaded and
// every text stays as written. Call once, after the application object is
// made and before any window or message.
void InstallTranslations();

// Whether InstallTranslations found the program's texts in the user's
// language. Texts taken from elsewhere (the C library's reasons) follow it,
// so that a message never mixes two languages.
bool ProgramTextsTranslated();

}  // namespace velto
