#include "app/AboutText.h"

#include <QStringList>

namespace velto {

QString AboutText() {
  const QStringList lines = {
      QStringLiteral("Velto File Splitter r1.0 beta release"),
      QStringLiteral("Copyright (C) 2001 The Velto Team. All rights reserved."),
      QString(),
      QStringLiteral("Programming: the Velto core developer"),
      QStringLiteral("Design and splitting module: the Velto engine team"),
      QStringLiteral("Calculator module: based on the Velto tools team's calculator sample"),
      QStringLiteral("Button control: the Velto interface team"),
      QStringLiteral("Ideas: the Velto product lead and the Velto support lead"),
      QStringLiteral("Crew: the Velto testers, the Velto translators and"),
      QStringLiteral("the Velto documentation writer"),
      QStringLiteral("Dedicated to everyone who ever carried a file home on floppy disks."),
      QString(),
      QStringLiteral("For technical supports & bugs report"),
      QStringLiteral("please mail to:"),
      QStringLiteral("<support@velto.example>"),
      QString(),
      QStringLiteral("NOTE: If you like this program, please send a"),
      QStringLiteral("mail to me, and please, try to distribute this"),
      QStringLiteral("program anywhere (CD-ROM, Web-Site, etc.), but"),
      QStringLiteral("please keep the file original for redistribution."),
      QString(),
      QString(),
      QStringLiteral("functioned program with module support for fastest"),
      QStringLiteral("splitting. So, please distribute freely..."),
  };
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace velto
