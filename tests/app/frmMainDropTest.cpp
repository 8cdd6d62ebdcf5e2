/*
 * Sends Qt drag-enter, drag-move and drop events straight to frmMain's widgets and checks whether
 * the window takes a file. DragOnto delivers the three events in order to one widget and records
 * two things: the action the move event settled on, and whether the drop was accepted. Each
 * parameterized case pairs a target widget with a text/uri-list payload and the offered actions.
 * It then expects either the decoded local path in the name box or a refusal that leaves the name
 * box as it was. Two further tests cover a calculator key whose drop mode is 0 and plain text
 * dropped on the text box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <functional>

#include "app/frmMain.h"
#include "buttonex/ButtonEx.h"
#include "calculator/Calculator.h"
#include "calculator/CalculatorLink.h"
#include "platform/files/AnsiText.h"

using namespace velto;

// Files dropped on the main window: Qt's drag events sent to the real
// widgets, as the platform sends them for a drag from a file manager.

namespace {

// Copy, move and link together, as a file manager offers them; cases that pass fewer actions test
// what the window picks from them.
constexpr Qt::DropActions kFileManagerOffers = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

struct Outcome {
  // Stays IgnoreAction unless some widget accepted the move event.
  Qt::DropAction overAction = Qt::IgnoreAction;  // what the cursor shows
  bool dropAccepted = false;
};

// Enter, move and drop at the widget's centre.
Outcome DragOnto(QWidget* target, const QMimeData& data, Qt::DropActions offered = kFileManagerOffers) {
  // All three events land on the same point, so each one reaches the same child widget.
  const QPoint at = target->rect().center();
  Outcome outcome;
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  // A move event nobody accepted counts as the no-drop cursor, whatever action it still carries.
  outcome.overAction = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
  QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  // An accepted drop that set IgnoreAction is still a refusal.
  outcome.dropAccepted = drop.isAccepted() && drop.dropAction() != Qt::IgnoreAction;
  return outcome;
}

// Returns a heap object the caller owns; the parameterized test holds it in a unique_ptr.
QMimeData* UriList(const QByteArray& list) {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/uri-list"), list);
  return data;
}

struct DropCase {
  const char* name;
  std::function<QWidget*(frmMain&)> target;
  QByteArray uriList;
  Qt::DropActions offered;
  // The name box's bytes afterwards; empty when the drop is refused.
  QByteArray named;
};

// Lets gtest show the row's name instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class frmMainDrop : public ::testing::TestWithParam<DropCase> {};

// Each accessor picks a widget out of the window built inside the test, so every case gets a fresh
// frmMain.
QWidget* NameBox(frmMain& w) { return w.txtFileName; }
QWidget* SizeBox(frmMain& w) { return w.txtFileLength; }
QWidget* Window(frmMain& w) { return &w; }
QWidget* Split(frmMain& w) { return w.cmdSplit; }
QWidget* PictureButton(frmMain& w) { return w.Command4; }
QWidget* Browse(frmMain& w) { return w.Command1; }

}  // namespace

TEST_P(frmMainDrop, OneLocalFileNamesItAnythingElseIsRefused) {
  const DropCase& c = GetParam();
  frmMain window;
  // A marker value: a refused drop must leave exactly this text behind.
  window.txtFileName->setText(QStringLiteral("before"));
  const std::unique_ptr<QMimeData> data(UriList(c.uriList));
  const Outcome outcome = DragOnto(c.target(window), *data, c.offered);
  if (c.named.isEmpty()) {
    EXPECT_EQ(outcome.overAction, Qt::IgnoreAction);
    EXPECT_FALSE(outcome.dropAccepted);
    EXPECT_EQ(window.txtFileName->text(), QStringLiteral("before"));
  } else {
    // Never a move: the file manager would delete the file it dropped.
    EXPECT_EQ(outcome.overAction, c.offered & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
    EXPECT_TRUE(outcome.dropAccepted);
    EXPECT_EQ(ToAnsi(window.txtFileName->text()), c.named);
  }
  // The test never sets the size box, yet it must read 1457644 afterwards in every case, accepted
  // or refused, so no drop may write to it.
  EXPECT_EQ(window.txtFileLength->text(), QStringLiteral("1457644"));
}

// Percent escapes are decoded to bytes: "a%20b.iso" gives "a b.iso", and "%AC%FF" gives the raw
// bytes 0xAC 0xFF, compared through ToAnsi rather than as UTF-8. An empty expected name marks a
// refusal: only a move offered, a scheme other than file, a file URL with a host, or more than one
// URI.
INSTANTIATE_TEST_SUITE_P(
    Cases, frmMainDrop,
    ::testing::Values(
        DropCase{"OnTheNameBox", NameBox, "file:///tmp/report.doc\r\n", kFileManagerOffers, "/tmp/report.doc"},
        DropCase{"OnTheSizeBox", SizeBox, "file:///tmp/report.doc\r\n", kFileManagerOffers, "/tmp/report.doc"},
        DropCase{"OnTheWindow", Window, "file:///tmp/report.doc\r\n", kFileManagerOffers, "/tmp/report.doc"},
        DropCase{"OnSplit", Split, "file:///tmp/report.doc\r\n", kFileManagerOffers, "/tmp/report.doc"},
        DropCase{"OnBrowse", Browse, "file:///tmp/report.doc\r\n", kFileManagerOffers, "/tmp/report.doc"},
        DropCase{"OnThePictureButton", PictureButton, "file:///tmp/a%20b.iso\r\n", kFileManagerOffers,
                 "/tmp/a b.iso"},
        DropCase{"NameBytesThatAreNotUtf8", NameBox, "file:///tmp/%AC%FF.bin\r\n", kFileManagerOffers,
                 "/tmp/\xAC\xFF.bin"},
        DropCase{"NameBytesThatAreNotUtf8OnAButton", Split, "file:///tmp/%AC%FF.bin\r\n", kFileManagerOffers,
                 "/tmp/\xAC\xFF.bin"},
        DropCase{"LinkWhenCopyIsNotOffered", NameBox, "file:///tmp/a\r\n", Qt::MoveAction | Qt::LinkAction,
                 "/tmp/a"},
        DropCase{"OnlyAMoveIsRefused", NameBox, "file:///tmp/a\r\n", Qt::MoveAction, ""},
        DropCase{"OnlyAMoveIsRefusedOnAButton", Split, "file:///tmp/a\r\n", Qt::MoveAction, ""},
        DropCase{"ARemoteLocation", NameBox, "sftp://server/home/ann/a.iso\r\n", kFileManagerOffers, ""},
        DropCase{"ARemoteLocationOnTheWindow", Window, "https://example.org/a.iso\r\n", kFileManagerOffers, ""},
        DropCase{"AFileOnAnotherHost", Split, "file://server/share/a.iso\r\n", kFileManagerOffers, ""},
        DropCase{"TwoFiles", NameBox, "file:///tmp/a\r\nfile:///tmp/b\r\n", kFileManagerOffers, ""},
        DropCase{"TwoFilesOnAButton", Split, "file:///tmp/a\r\nfile:///tmp/b\r\n", kFileManagerOffers, ""},
        DropCase{"AFileAndARemoteLocation", Window, "file:///tmp/a\r\nsftp://server/b\r\n", kFileManagerOffers,
                 ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The calculator's keys keep the stored drop mode 0: a file over them gets
// the no-drop cursor, and the main window behind does not take it either.
TEST(frmMainDropOnAKeyThatTakesNoDrops, IsRefused) {
  frmMain window;
  Calculator& calculator = *window.calculatorLink->Window();
  // Guards the precondition the rest of the test rests on; if the key's drop mode changes, the
  // test stops here rather than passing for another reason.
  ASSERT_EQ(calculator.Number[7]->OLEDropMode(), 0);
  window.txtFileName->setText(QStringLiteral("before"));
  const std::unique_ptr<QMimeData> data(UriList("file:///tmp/report.doc\r\n"));
  const Outcome outcome = DragOnto(calculator.Number[7], *data);
  EXPECT_EQ(outcome.overAction, Qt::IgnoreAction);
  EXPECT_FALSE(outcome.dropAccepted);
  EXPECT_EQ(window.txtFileName->text(), QStringLiteral("before"));
}

// Text that names no file is still the text box's own drop.
TEST(frmMainDropOfPlainText, StaysTheTextBoxesOwn) {
  frmMain window;
  // Unlike the other tests, this one shows the window before dragging.
  window.show();
  QMimeData data;
  data.setText(QStringLiteral("report.doc"));
  const Outcome onBox = DragOnto(window.txtFileName, data, Qt::CopyAction);
  EXPECT_TRUE(onBox.dropAccepted);
  EXPECT_TRUE(window.txtFileName->text().contains(QStringLiteral("report.doc")));
  // The same text over a label must not be taken, so only the text box accepts non-file drops.
  const Outcome onWindow = DragOnto(window.Label1[0], data, Qt::CopyAction);
  EXPECT_FALSE(onWindow.dropAccepted);
}
