// A split from the window on a disk too small for the new set beside the
// earlier one (a real tmpfs; root only): the window asks first, keeping the
// earlier set unless told otherwise.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/JobWorker.h"
#include "app/frmMain.h"
#include "engine/split/SplitFile.h"
#include "tests/support/RecordedMessages.h"

using namespace velto;

namespace {

// Fixture for a 10 MiB tmpfs. movie.mkv is first 4 MiB of 'a', split into four 1 MiB pieces, then
// rewritten as 4 MiB of 'b'. That leaves about 2 MiB free, while a new set needs 4 MiB more, so
// the split has to ask before writing.
class EarlierSetQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skipped test never mounts, so mounted_ stays false and TearDown does nothing.
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(dir_.isValid());
    QProcess mount;
    mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=10m", "tmpfs", dir_.path()});
    ASSERT_TRUE(mount.waitForFinished() && mount.exitCode() == 0);
    mounted_ = true;
    Write(QByteArray(4 * 1024 * 1024, 'a'));
    ASSERT_EQ(SplitFile(Path("movie.mkv"), 1024 * 1024).result, "True");
    Write(QByteArray(4 * 1024 * 1024, 'b'));
    window_.txtFileName->setText(Path("movie.mkv"));
    window_.txtFileLength->setText("1048576");
    // Boxes from setup are dropped, so each test sees only what its click produces.
    boxes_.messages.clear();
  }
  void TearDown() override {
    if (!mounted_) return;
    QProcess unmount;
    // The lazy unmount detaches the tmpfs even while something still holds a file there, so
    // QTemporaryDir can then remove its folder.
    unmount.start(QStringLiteral("umount"), {QStringLiteral("-l"), dir_.path()});
    unmount.waitForFinished();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }
  void Write(const QByteArray& bytes) const {
    QFile file(Path("movie.mkv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  QByteArray FirstPiece() const {
    // The first byte of Disk 1 tells which set is on disk: 'a' for the earlier one, 'b' for the
    // new one, "<missing>" for none.
    QFile file(Path("movie Splitted Files/movie.mkv Disk 1"));
    return file.open(QIODevice::ReadOnly) ? file.read(1) : QByteArray("<missing>");
  }
  // Clicks Split and answers the question with `answer` once it shows;
  // what it asked.
  QString SplitAnswering(const std::function<void(QMessageBox&)>& answer) {
    QString asked;
    QTimer timer;
    // The box is modal, so cmdSplit_Click may sit in its event loop; a 10 ms timer finds the box
    // by object name once it is visible, and stops so it answers only once.
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->objectName() != "EarlierSetQuestion" || !box->isVisible()) return;
      timer.stop();
      asked = box->text();
      answer(*box);
    });
    timer.start(10);
    window_.show();
    window_.cmdSplit_Click();
    QDeadlineTimer deadline(20000);
    while (window_.jobs->Busy() && !deadline.hasExpired()) QTest::qWait(5);
    return asked;
  }

  QTemporaryDir dir_;
  bool mounted_ = false;
  frmMain window_;
  RecordedMessages boxes_;
};

// Return presses the box's default button, which must keep the earlier set: no success box, and
// Disk 1 still holds 'a'.
TEST_F(EarlierSetQuestionTest, EnterKeepsTheEarlierSetAndWritesNothing) {
  const QString asked = SplitAnswering([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
  EXPECT_TRUE(asked.startsWith("There is not enough room for the new pieces of movie.mkv beside the earlier ones"))
      << asked.toStdString();
  EXPECT_TRUE(asked.endsWith(" is free. Delete the earlier pieces first?")) << asked.toStdString();
  EXPECT_TRUE(boxes_.messages.empty());
  EXPECT_EQ(FirstPiece(), "a");
}

TEST_F(EarlierSetQuestionTest, DeleteAndSplitMakesTheNewSet) {
  // The named button deletes the earlier pieces first, so exactly one success box follows and Disk
  // 1 now holds 'b'.
  SplitAnswering([](QMessageBox& box) { box.findChild<QPushButton*>("cmdDeleteAndSplit")->click(); });
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].prompt, "The File have been successfully splitted.");
  EXPECT_EQ(FirstPiece(), "b");
}

}  // namespace
