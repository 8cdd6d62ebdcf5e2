#pragma once

#include <QString>

namespace velto {

// Loads the program's texts and Qt's own (its dialogs' buttons and the like)
// in the user's language, taken as Qt takes it from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG. Under an English or C locale nothing is loaded and
// every text stays as written. Call once, after the application object is
// made and before any window or message.
void InstallTranslations();

// The language InstallTranslations found the program's texts in ("de",
// "pt"), or empty when they stay English. Texts taken from elsewhere (the C
// library's reasons) follow it, so that a message keeps one language.
QString ProgramTextsLanguage();

}  // namespace velto
