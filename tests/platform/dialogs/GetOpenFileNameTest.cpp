// GetOpenFileNameA: what it makes of the dialog's answer, and Qt's dialog
// itself, driven offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/dialogs/GetOpenFileName.h"

// Lets gtest print a QString in quotes when a comparison fails, instead of as raw bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using namespace velto;

namespace {

// Installs a scripted dialog for one test and restores the real one after.
class ScriptedDialog {
 public:
  // The handler counts its calls, records the lpstrFile pointer it was handed and returns the
  // fixed answer, where nullopt stands for a cancelled dialog. SetOpenFileDialogHandler returns
  // the handler it replaces, which is kept for the destructor.
  explicit ScriptedDialog(std::optional<QString> answer) {
    previous_ = SetOpenFileDialogHandler([this, answer](const OPENFILENAME& request) {
      ++calls;
      seenFile = request.lpstrFile;
      return answer;
    });
  }
  // Restores the earlier handler, so later tests, among them the real-dialog ones, do not meet
  // this script.
  ~ScriptedDialog() { SetOpenFileDialogHandler(std::move(previous_)); }

  int calls = 0;
  const char* seenFile = nullptr;

 private:
  OpenFileDialogHandler previous_;
};

// Filled with 'x', so any byte the call does not write is still visible afterwards.
struct Buffer {
  explicit Buffer(std::size_t size) : bytes(size, 'x') {}
  std::string bytes;
};

// "/a/b.txt" is 8 bytes, so the call writes 9 with its NUL and the other 11 stay 'x'. The handler
// sees the caller's own buffer, not a copy.
TEST(GetOpenFileNameTest, CopiesTheChosenPathWithItsNulAndLeavesTheRest) {
  ScriptedDialog dialog(QStringLiteral("/a/b.txt"));
  Buffer buffer(20);
  OPENFILENAME request;
  request.lpstrFile = buffer.bytes.data();
  request.nMaxFile = 20;
  EXPECT_NE(GetOpenFileNameA(&request), 0);
  EXPECT_EQ(dialog.calls, 1);
  EXPECT_EQ(dialog.seenFile, buffer.bytes.data());
  EXPECT_EQ(buffer.bytes, std::string("/a/b.txt\0xxxxxxxxxxx", 20));
}

// A cancel returns 0 and writes nothing, and CommDlgExtendedError gives 0, which tells a cancel
// apart from a failure.
TEST(GetOpenFileNameTest, CancelReturnsZeroAndLeavesTheBuffer) {
  ScriptedDialog dialog(std::nullopt);
  Buffer buffer(8);
  OPENFILENAME request;
  request.lpstrFile = buffer.bytes.data();
  request.nMaxFile = 8;
  EXPECT_EQ(GetOpenFileNameA(&request), 0);
  EXPECT_EQ(buffer.bytes, "xxxxxxxx");
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

struct FitCase {
  const char* name;
  QString path;
  bool fits;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const FitCase& row, std::ostream* out) { *out << row.name; }

class FitTest : public ::testing::TestWithParam<FitCase> {};

// The buffer holds 10 bytes: 9 of path and the NUL at most. Sizes count
// bytes of the 8-bit form, not characters.
TEST_P(FitTest, PathMustFitWithItsNul) {
  ScriptedDialog dialog(GetParam().path);
  Buffer buffer(10);
  OPENFILENAME request;
  request.lpstrFile = buffer.bytes.data();
  request.nMaxFile = 10;
  const int result = GetOpenFileNameA(&request);
  if (GetParam().fits) {
    EXPECT_NE(result, 0);
    EXPECT_EQ(QString::fromUtf8(buffer.bytes.c_str()), GetParam().path);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
  } else {
    // A path too long is refused whole: the result is 0, no byte is written, and the error is
    // FNERR_BUFFERTOOSMALL.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(buffer.bytes, "xxxxxxxxxx");
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
  }
}

// "/abcdefgh" is 9 bytes plus the NUL and fits. "/abcdefghi" needs 11 and does not fit. "/éééé" is
// 1 + 4×2 = 9 bytes in UTF-8 and fits, while "ééééé" has only five characters but is 10 bytes and
// does not fit.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FitTest,
    ::testing::Values(FitCase{"NineBytes", QStringLiteral("/abcdefgh"), true},
                      FitCase{"TenBytes", QStringLiteral("/abcdefghi"), false},
                      FitCase{"FourTwoByteCharacters", QStringLiteral("/\u00e9\u00e9\u00e9\u00e9"), true},
                      FitCase{"FiveTwoByteCharacters", QStringLiteral("\u00e9\u00e9\u00e9\u00e9\u00e9"), false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

// Runs `drive` on the file dialog once it is up; rejects any dialog still
// open after five seconds so that a failing test cannot hang.
void WhenDialogIsUp(std::function<void(QFileDialog*)> drive) {
  // The timers live on the heap and delete themselves later, because this function returns before
  // the dialog opens. They fire inside the modal loop that GetOpenFileNameA runs.
  auto* poll = new QTimer;
  auto* deadline = new QTimer;
  deadline->setSingleShot(true);
  QObject::connect(poll, &QTimer::timeout, [poll, deadline, drive] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Until the file dialog is shown, the active modal widget may be null or something else, so
    // polling goes on every 10 ms.
    if (!dialog || !dialog->isVisible()) return;
    // Both timers stop before drive runs, so drive runs once and the deadline cannot reject a
    // dialog that was already driven.
    poll->stop();
    deadline->stop();
    poll->deleteLater();
    deadline->deleteLater();
    drive(dialog);
  });
  QObject::connect(deadline, &QTimer::timeout, [poll, deadline] {
    poll->stop();
    poll->deleteLater();
    deadline->deleteLater();
    ADD_FAILURE() << "the file dialog did not come up in time";
    // Rejecting ends the modal loop, so GetOpenFileNameA returns and the test fails rather than
    // waiting.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  poll->start(10);
  deadline->start(5000);
}

class RealDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Canonical form, so the folder compares equal to the directory the dialog reports.
    folder_ = QDir(dir_.path()).canonicalPath();
    // README has no dot, so the default extension and the "*.*" filter are put to the test on it.
    for (const char* name : {"pick.txt", "README"}) {
      QFile file(folder_ + u'/' + QLatin1String(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The owner is shown so that the dialog can be window-modal to it, which is checked below.
    owner_.resize(200, 100);
    owner_.show();
  }

  QTemporaryDir dir_;
  QString folder_;
  QWidget owner_;
};

TEST_F(RealDialogTest, ShowsTheRequestAndReturnsTheChosenFile) {
  const QByteArray title = "Pick One";
  // Each description is followed by its pattern, each ended by a NUL, and the list ends with an
  // empty one. The explicit 38 counts every byte through the closing NULs, which a C-string
  // constructor would stop at.
  const QByteArray filter("All Files\0*.*\0Documents\0*.txt;*.doc\0\0", 38);
  // The initial folder is given with backslashes, and the dialog must still open at folder_.
  const QByteArray initialDir = QString(folder_).replace(u'/', u'\\').toUtf8();
  std::string file(255, '\0');
  OPENFILENAME request;
  request.lStructSize = 76;
  request.hwndOwner = &owner_;
  request.lpstrTitle = title.constData();
  request.lpstrFilter = filter.constData();
  request.nFilterIndex = 1;
  request.lpstrFile = file.data();
  request.nMaxFile = 255;
  request.lpstrInitialDir = initialDir.constData();
  request.lpstrDefExt = "*.*";
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

  // A name without a dot, which the default extension "*.*" must not spoil.
  const QString chosen = folder_ + QStringLiteral("/README");
  QString seenTitle;
  QStringList seenFilters;
  QString seenFilter;
  QString seenDirectory;
  bool existingFileOnly = false;
  bool qtOwnDialog = false;
  bool modalToOwner = false;
  // Records what the dialog was set up with before choosing README and accepting.
  WhenDialogIsUp([&](QFileDialog* dialog) {
    seenTitle = dialog->windowTitle();
    seenFilters = dialog->nameFilters();
    seenFilter = dialog->selectedNameFilter();
    seenDirectory = dialog->directory().absolutePath();
    existingFileOnly = dialog->fileMode() == QFileDialog::ExistingFile;
    qtOwnDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
    modalToOwner = dialog->parentWidget() == &owner_ && dialog->windowModality() == Qt::WindowModal;
    dialog->selectFile(chosen);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides its override
  });

  // Blocks in the dialog's modal loop, where the poll timer finds and drives the dialog.
  ASSERT_NE(GetOpenFileNameA(&request), 0);
  EXPECT_EQ(QString::fromUtf8(file.c_str()), chosen);
  EXPECT_EQ(seenTitle, QStringLiteral("Pick One"));
  // "*.*" would hide README on Linux: it is shown as "*".
  EXPECT_EQ(seenFilters, QStringList({"All Files (*)", "Documents (*.txt *.doc)"}));
  // The first pair is selected, shown by its description alone.
  EXPECT_EQ(seenFilter, QStringLiteral("All Files"));
  EXPECT_EQ(seenDirectory, folder_);
  EXPECT_TRUE(existingFileOnly);
  EXPECT_TRUE(qtOwnDialog);
  EXPECT_TRUE(modalToOwner);
}

// Rejecting the real dialog gives 0 and leaves the buffer all NULs, as it started.
TEST_F(RealDialogTest, CancelGivesZero) {
  std::string file(255, '\0');
  OPENFILENAME request;
  request.hwndOwner = &owner_;
  request.lpstrFile = file.data();
  request.nMaxFile = 255;
  request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  WhenDialogIsUp([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(GetOpenFileNameA(&request), 0);
  EXPECT_EQ(file, std::string(255, '\0'));
}

}  // namespace
