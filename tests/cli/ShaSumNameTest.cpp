// Names as the real sha256sum prints them, for real files of those names.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>

#include "cli/ShaSumName.h"
#include "platform/files/AnsiText.h"

using namespace velto;

namespace {

// sha256sum's line for the file, its hash taken out: "[\]NAME".
QByteArray ShaSumPrints(const QTemporaryDir& dir, const QByteArray& name) {
  const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name.toStdString();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  EXPECT_GE(fd, 0);
  ::close(fd);
  // The name's bytes reach sha256sum unchanged through the shell's glob.
  QProcess shell;
  shell.setWorkingDirectory(dir.path());
  shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sha256sum -- * && rm -- *")});
  EXPECT_TRUE(shell.waitForFinished(30000));
  QByteArray line = shell.readAllStandardOutput();
  EXPECT_TRUE(line.endsWith('\n'));
  line.chop(1);
  const qsizetype mark = line.startsWith('\\') ? 1 : 0;
  return line.left(mark) + line.mid(mark + 64 + 2);
}

TEST(ShaSumNameTest, NamesAreWrittenAsSha256sumWritesThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray names[] = {
      "report.doc Disk 1",   "back\\slash Disk 2", "new\nline Disk 3", "carriage\rreturn Disk 4",
      "\xAC\xFF Disk 5",     "all\\\n\r\xAC Disk 6", "\xC3\xA9t\xC3\xA9 Disk 7",
  };
  for (const QByteArray& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray expected = ShaSumPrints(dir, name) + ": OK\n";
    EXPECT_EQ(LineStartingWithName(FromAnsi(name.constData()), ": OK\n"), expected);
  }
}

}  // namespace
