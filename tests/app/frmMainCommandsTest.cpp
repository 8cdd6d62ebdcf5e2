/*
 * Drives the main window's commands by clicking them, with message boxes recorded instead of
 * shown. A split cuts a file into numbered Disk pieces beside an empty placeholder, and a join
 * puts the pieces back together. An unusable size is refused before any folder exists, and About
 * shows the credits. Split and join run on a worker, so those tests wait for it to finish before
 * reading any files.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/AboutText.h"
#include "app/JobWorker.h"
#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

QByteArray Bytes(int count) {
  QByteArray data(count, '\0');
  // Each byte depends on its position, so a piece taken from the wrong place or in the wrong order
  // fails the comparison.
  for (int i = 0; i < count; ++i) data[i] = static_cast<char>(i * 7 + 3);
  return data;
}

void WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Splits and joins run on a worker: the window's events go on meanwhile.
void WaitForTheJob(frmMain& window) {
  // Waits up to 20 seconds while still pumping events; if the job is still busy after that, the
  // assertion fails.
  QDeadlineTimer deadline(20000);
  while (window.jobs->Busy() && !deadline.hasExpired()) QTest::qWait(5);
  ASSERT_FALSE(window.jobs->Busy());
}

TEST(frmMainCommands, SplitCutsTheNamedFileWithTheBoxesSize) {
  QTemporaryDir dir;
  const QByteArray data = Bytes(25);
  WriteFile(dir.filePath("report.doc"), data);
  frmMain window;
  RecordedMessages boxes;
  window.txtFileName->setText(dir.filePath("report.doc"));
  window.txtFileLength->setText("10");
  QTest::mouseClick(window.cmdSplit, Qt::LeftButton);
  WaitForTheJob(window);

  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt, "The File have been successfully splitted.");
  // 25 bytes at size 10 make three pieces: bytes 0 to 9, bytes 10 to 19, and the last 5. The
  // placeholder itself stays empty.
  const QString placeholder = dir.filePath("report Splitted Files/report.doc");
  EXPECT_EQ(ReadFile(placeholder), QByteArray());
  EXPECT_EQ(ReadFile(placeholder + " Disk 1"), data.left(10));
  EXPECT_EQ(ReadFile(placeholder + " Disk 2"), data.mid(10, 10));
  EXPECT_EQ(ReadFile(placeholder + " Disk 3"), data.mid(20));
}

TEST(frmMainCommands, SplitRefusesASizeTheBoxCannotHoldExactlyAndWritesNothing) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("a.bin"), Bytes(10));
  // The sizes are an empty box, a bare minus, 10^15 and its negative (16 digits, past the 15
  // allowed), and an exponent form.
  for (const char* size : {"", "-", "1000000000000000", "-1000000000000000", "1E+20"}) {
    SCOPED_TRACE(size);
    // A fresh window is used for each size, so nothing carries over from the previous refusal.
    frmMain window;
    window.txtFileName->setText(dir.filePath("a.bin"));
    RecordedMessages boxes;
    window.txtFileLength->setText(QString::fromUtf8(size));
    // Clearing here means the one expected box can come only from the click.
    boxes.messages.clear();
    QTest::mouseClick(window.cmdSplit, Qt::LeftButton);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].prompt,
              "The split size must be a whole number of bytes, from -999999999999999 to 999999999999999.");
    EXPECT_EQ(boxes.messages[0].style, vbExclamation);
    EXPECT_EQ(boxes.messages[0].title, "Velto File Splitter r1.0");
    // Refusing happens before splitting, so no pieces folder may exist.
    EXPECT_FALSE(QDir(dir.filePath("a Splitted Files")).exists());
  }
}

TEST(frmMainCommands, JoinRebuildsThePlaceholderFromItsPieces) {
  QTemporaryDir dir;
  const QString target = dir.filePath("notes.txt");
  // The empty placeholder names the target, and the join appends Disk 1 and then Disk 2: "hello "
  // followed by "world".
  WriteFile(target, QByteArray());
  WriteFile(target + " Disk 1", "hello ");
  WriteFile(target + " Disk 2", "world");
  frmMain window;
  RecordedMessages boxes;
  window.txtFileName->setText(target);
  QTest::mouseClick(window.cmdUnsplit, Qt::LeftButton);
  WaitForTheJob(window);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].prompt, "The Files have been successfully joined.");
  EXPECT_EQ(ReadFile(target), "hello world");
}

TEST(frmMainCommands, AboutShowsTheCreditsUnderItsOwnTitle) {
  frmMain window;
  RecordedMessages boxes;
  QTest::mouseClick(window.ButtonEx1, Qt::LeftButton);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].title, "About");
  EXPECT_EQ(boxes.messages[0].style, vbInformation);
  // The text has 24 lines; because it does not end in CR LF, splitting adds no empty last line.
  const QStringList lines = boxes.messages[0].prompt.split("\r\n");
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[0], "Velto File Splitter r1.0 beta release");
  EXPECT_TRUE(lines[1].contains("2001"));
  EXPECT_TRUE(lines[8].endsWith("and"));
  EXPECT_EQ(lines[12], "For technical supports & bugs report");
  EXPECT_TRUE(lines[14].startsWith("<") && lines[14].endsWith(">"));
  EXPECT_EQ(lines[19], "please keep the file original for redistribution.");
  EXPECT_EQ(lines[23], "splitting. So, please distribute freely...");
  for (int empty : {2, 11, 15, 20, 21}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
  EXPECT_FALSE(boxes.messages[0].prompt.endsWith("\r\n"));
}

}  // namespace
