/*
 * Builds the About box's text from a list of lines. Translatable blocks are looked up in the
 * velto::AboutText context, and their line breaks become CR LF. The support address is added
 * untranslated, and empty entries act as separators. The list is then joined with CR LF, so the
 * whole text uses one line ending.
 */
#include "app/AboutText.h"

#include <QCoreApplication>
#include <QStringList>

namespace velto {

namespace {

// A block of lines as the box shows them; a translation may break its lines
// elsewhere.
QString Block(const char* lines) {
  // The lookup key is the untranslated text. Replacing LF after the lookup means a translation's
  // own breaks also become CR LF: "a\nb" gives "a\r\nb".
  return QCoreApplication::translate("velto::AboutText", lines).replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

QString AboutText() {
  // Each empty QString becomes a blank line once joined, so the two in a row near the end leave
  // two blank lines.
  const QStringList lines = {
      Block(QT_TRANSLATE_NOOP("velto::AboutText", "Velto File Splitter r1.0 beta release")),
      Block(QT_TRANSLATE_NOOP("velto::AboutText", "Copyright (C) 2001 The Velto Team. All rights reserved.")),
      QString(),
      Block(QT_TRANSLATE_NOOP("velto::AboutText",
                              "Programming: the Velto core developer\n"
                              "Design and splitting module: the Velto engine team\n"
                              "Calculator module: based on the Velto tools team's calculator sample\n"
                              "Button control: the Velto interface team\n"
                              "Ideas: the Velto product lead and the Velto support lead\n"
                              "Crew: the Velto testers, the Velto translators and\n"
                              "the Velto documentation writer")),
      Block(QT_TRANSLATE_NOOP("velto::AboutText",
                              "Dedicated to everyone who ever carried a file home on floppy disks.")),
      QString(),
      Block(QT_TRANSLATE_NOOP("velto::AboutText", "For technical supports & bugs report\nplease mail to:")),
      QStringLiteral("<support@velto.example>"),
      QString(),
      Block(QT_TRANSLATE_NOOP("velto::AboutText",
                              "NOTE: If you like this program, please send a\n"
                              "mail to me, and please, try to distribute this\n"
                              "program anywhere (CD-ROM, Web-Site, etc.), but\n"
                              "please keep the file original for redistribution.")),
      QString(),
      QString(),
      Block(QT_TRANSLATE_NOOP("velto::AboutText",
                              "functioned program with module support for fastest\n"
                              "splitting. So, please distribute freely...")),
  };
  // Joining puts CR LF only between entries, so the text ends without one. A three-line block adds
  // two breaks inside itself, and the join adds one before the next entry.
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace velto
