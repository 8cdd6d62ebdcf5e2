/*
 * Drives a shown button through drag and drop, as a target and as a source, and checks the
 * container events it raises, the states it asks DrawButton for and the answer Qt's drag events
 * carry back. Each DragOver row replays Qt drag events against a button in drop mode 1. A row may
 * connect a handler after the host's logger that overwrites Effect. The host's event log and
 * request log are then compared with the row. Separate tests cover drop mode 0, OLEDrag as a
 * source, and DragData, whose declared formats are filled in by a callback only when a reader asks
 * for them.
 */
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <functional>
#include <vector>

#include "ButtonExInputHost.h"
#include "buttonex/ButtonExDragData.h"

using namespace velto;

// Drag and drop: Qt's drag notifications over the button become OLEDragOver
// and OLEDragDrop with what the handler leaves in Effect going back to the
// drag; OLEDrag starts a Qt drag with OLEStartDrag, OLESetData and
// OLECompleteDrag around it.

namespace {

// Which Qt drag event a step sends; Leave carries no position, so its x and y go unused.
enum class Drag { Enter, Move, Leave, Drop };

// One step of a drag. Positions are the button's client pixels and are reported unscaled, so a
// drop at (5, 6) logs 5 6.
struct DragStep {
  Drag kind;
  int x = 10;
  int y = 10;
};

struct DragRow {
  const char* name;
  std::vector<DragStep> steps;
  // What the handlers set Effect to; -1 leaves it as it came.
  std::int32_t handlerEffect;
  // The host's event log expected after all steps, compared in full and in order.
  QStringList events;
  // States asked of DrawButton: 2 when a visit starts and 1 when it ends; a visit refused on its
  // enter still asks 2, then 1.
  std::vector<std::int32_t> requests;
  // Acceptance of the last enter, move or drop. A Leave step never changes it, so a row ending in
  // Leave checks the step before it.
  bool lastAccepted;
  // Checked only when lastAccepted is true.
  Qt::DropAction lastAction;
};

// Lets gtest name a failing row by its name rather than dumping the struct.
void PrintTo(const DragRow& row, std::ostream* os) { *os << row.name; }

// The drag offers copy and move (effects 3) and proposes copy; it is made
// with the left button (1) and Ctrl (2) held.
QString Over(int state, int effect = 3, int x = 10, int y = 10) {
  // The logger prints text, effect, button, shift, x, y and state in that order, so Over(2, 3, 30,
  // 12) gives "OLEDragOver payload 3 1 2 30 12 2".
  return QStringLiteral("OLEDragOver payload %1 1 2 %2 %3 %4").arg(effect).arg(x).arg(y).arg(state);
}

const std::vector<DragRow>& DragRows() {
  // In the rows with handlerEffect 0 or 4, the Effect falls outside the offered copy-and-move mask
  // 3, so the drag is refused. The next notification is raised with state 1 at the last accepted
  // position, which is the enter's 10, 10 rather than the move's 11, 12. After that, no later
  // move, leave or drop reaches the container. Effect 2 lies inside the mask, so it turns the
  // proposed copy into a move.
  static const std::vector<DragRow> rows = {
      {"EnterRaisesStateZeroAndDrawsHot",
       {{Drag::Enter}},
       -1,
       {Over(0)},
       {2},
       true,
       Qt::CopyAction},
      {"MoveRaisesStateTwoAndDrawsNothing",
       {{Drag::Enter}, {Drag::Move, 30, 12}},
       -1,
       {Over(0), Over(2, 3, 30, 12)},
       {2},
       true,
       Qt::CopyAction},
      {"LeaveRaisesStateOneWithTheLastDragAndDrawsNormal",
       {{Drag::Enter}, {Drag::Move, 30, 12}, {Drag::Leave}},
       -1,
       {Over(0), Over(2, 3, 30, 12), Over(1, 3, 30, 12)},
       {2, 1},
       true,
       Qt::CopyAction},
      {"DropRaisesOLEDragDropInPixels",
       {{Drag::Enter}, {Drag::Drop, 5, 6}},
       -1,
       {Over(0), QStringLiteral("OLEDragDrop payload 3 1 2 5 6")},
       {2},
       true,
       Qt::CopyAction},
      {"EffectNoneRefusesTheDragAndEndsTheVisit",
       {{Drag::Enter}, {Drag::Move}},
       0,
       {Over(0), Over(1)},
       {2, 1},
       false,
       Qt::IgnoreAction},
      {"ARefusedEnterGetsNoMovesNorASecondLeave",
       {{Drag::Enter}, {Drag::Move, 11, 12}, {Drag::Leave}},
       0,
       {Over(0), Over(1)},
       {2, 1},
       false,
       Qt::IgnoreAction},
      {"DropAfterARefusalReachesNothing",
       {{Drag::Enter}, {Drag::Move, 11, 12}, {Drag::Drop, 11, 12}},
       0,
       {Over(0), Over(1)},
       {2, 1},
       false,
       Qt::IgnoreAction},
      {"EffectMoveChoosesMoveOverTheProposedCopy",
       {{Drag::Enter}},
       2,
       {Over(0)},
       {2},
       true,
       Qt::MoveAction},
      {"EffectMoveOnDropMovesTheData",
       {{Drag::Enter}, {Drag::Drop}},
       2,
       {Over(0), QStringLiteral("OLEDragDrop payload 3 1 2 10 10")},
       {2},
       true,
       Qt::MoveAction},
      {"EffectLinkNotOfferedIsRefused",
       {{Drag::Enter}, {Drag::Move}},
       4,
       {Over(0), Over(1)},
       {2, 1},
       false,
       Qt::IgnoreAction},
  };
  return rows;
}

class ButtonExDragOver : public ::testing::TestWithParam<DragRow> {};

}  // namespace

TEST_P(ButtonExDragOver, DragNotificationsBecomeEventsAndAnswers) {
  const DragRow& row = GetParam();
  InputHost host;
  ButtonEx* b = host.button;
  // Drop mode 1 makes the button take part in drags; with the default 0, the drop-mode test below
  // shows every drag refused without events.
  b->SetOLEDropMode(1);
  // A negative handlerEffect connects no handler, so Effect keeps the 3 the button passed in and
  // the proposed copy stands.
  if (row.handlerEffect >= 0) {
    const std::int32_t effect = row.handlerEffect;
    // Connected after the host's logger, so the log shows what came in.
    QObject::connect(b, &ButtonEx::OLEDragOver, b,
                     [effect](DataObject&, std::int32_t& Effect, std::int16_t&, std::int16_t&,
                              float&, float&, std::int16_t&) { Effect = effect; });
    QObject::connect(b, &ButtonEx::OLEDragDrop, b,
                     [effect](DataObject&, std::int32_t& Effect, std::int16_t&, std::int16_t&,
                              float&, float&) { Effect = effect; });
  }
  // The text is read by the logger through vbCFText, which puts the word payload in every expected
  // line.
  QMimeData data;
  data.setText(QStringLiteral("payload"));
  // Copy and move are offered, which matches the effect 3 in the expected events; the left button
  // and Ctrl are held on every event, logged as 1 and 2.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  bool accepted = false;
  Qt::DropAction action = Qt::IgnoreAction;
  for (const DragStep& step : row.steps) {
    const QPointF at(step.x, step.y);
    switch (step.kind) {
      case Drag::Enter: {
        QDragEnterEvent e(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(b, &e);
        // Read after sendEvent returns, so these hold the button's answer to this notification.
        accepted = e.isAccepted();
        action = e.dropAction();
        break;
      }
      case Drag::Move: {
        QDragMoveEvent e(at.toPoint(), offered, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(b, &e);
        accepted = e.isAccepted();
        action = e.dropAction();
        break;
      }
      case Drag::Leave: {
        QDragLeaveEvent e;
        QApplication::sendEvent(b, &e);
        break;
      }
      case Drag::Drop: {
        // QDropEvent takes a QPointF, whereas the enter and move events take a QPoint.
        QDropEvent e(at, offered, &data, Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(b, &e);
        accepted = e.isAccepted();
        action = e.dropAction();
        break;
      }
    }
  }
  EXPECT_EQ(host.events, row.events);
  EXPECT_EQ(host.requests, row.requests);
  EXPECT_EQ(accepted, row.lastAccepted);
  // A refusal is the event ignored; its action then means nothing.
  if (row.lastAccepted) {
    EXPECT_EQ(action, row.lastAction);
  }
}

// Names each instance after its row, so a failure points at the sequence.
INSTANTIATE_TEST_SUITE_P(Sequences, ButtonExDragOver, ::testing::ValuesIn(DragRows()),
                         [](const ::testing::TestParamInfo<DragRow>& info) {
                           return std::string(info.param.name);
                         });

// An entering drag asks for hot 2 and leaving asks for normal 1; here the data is empty and only
// copy is offered, so the look does not depend on the data.
TEST(ButtonExDragOverLook, EnteringAndLeavingShowHotThenNormal) {
  InputHost host;
  ButtonEx* b = host.button;
  b->SetOLEDropMode(1);
  QMimeData data;
  QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &enter);
  EXPECT_EQ(host.DrawnState(), 2);
  QDragLeaveEvent leave;
  QApplication::sendEvent(b, &leave);
  EXPECT_EQ(host.DrawnState(), 1);
}

// Drop mode 0, the default: every drag is refused with the no-drop answer
// and the container hears nothing.
TEST(ButtonExDropModeNone, RefusesEveryDragSilently) {
  InputHost host;
  ButtonEx* b = host.button;
  // The rest of the test depends on drop mode 0 being the default after InitProperties.
  ASSERT_EQ(b->OLEDropMode(), 0);
  QMimeData data;
  data.setText(QStringLiteral("payload"));
  QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &enter);
  EXPECT_FALSE(enter.isAccepted());
  QDragMoveEvent move(QPoint(4, 4), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &move);
  EXPECT_FALSE(move.isAccepted());
  QDropEvent drop(QPointF(4, 4), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b, &drop);
  EXPECT_FALSE(drop.isAccepted());
  // A leave after refused notifications raises nothing either, so both logs stay empty.
  QDragLeaveEvent leave;
  QApplication::sendEvent(b, &leave);
  EXPECT_EQ(host.events, QStringList());
  EXPECT_EQ(host.requests, std::vector<std::int32_t>());
}

// ---- The button as the source of a drag ----

TEST(ButtonExOLEDrag, WithoutAllowedEffectsNoDragStarts) {
  InputHost host;
  // With no handler, Allowed stays 0, so the only event is OLEStartDrag logged with 0 and no
  // OLECompleteDrag follows.
  host.button->OLEDrag();
  EXPECT_EQ(host.events, QStringList({"OLEStartDrag 0"}));
}

TEST(ButtonExOLEDrag, StartDragFillsTheDataAndCompleteDragReportsTheOutcome) {
  InputHost host;
  ButtonEx* b = host.button;
  // Connected after the logger, so the log shows 0 even though this handler allows effect 1 and
  // fills in text.
  QObject::connect(b, &ButtonEx::OLEStartDrag, b, [](DataObject& Data, std::int32_t& Allowed) {
    Data.SetData(QStringLiteral("dragged"), DataObject::vbCFText);
    Allowed = 1;
  });
  b->OLEDrag();
  // Nothing takes the drop here, so the outcome is no effect.
  ASSERT_EQ(host.events.size(), 2);
  // A count of exactly two shows that nothing, such as OLESetData or OLEGiveFeedback, was raised
  // between start and completion.
  EXPECT_EQ(host.events.first(), QStringLiteral("OLEStartDrag 0"));
  EXPECT_EQ(host.events.last(), QStringLiteral("OLECompleteDrag 0"));
}

namespace {

// One declared format: its DataObject code, the MIME type it appears as, whether the callback
// supplies data, the codes the callback should see across two reads, and whether the first read
// returns bytes.
struct DelayedRow {
  const char* name;
  std::int16_t declared;
  QString mimeType;
  bool handlerFills;
  QStringList asked;
  bool hasData;
};

void PrintTo(const DelayedRow& row, std::ostream* os) { *os << row.name; }

}  // namespace

class ButtonExDragDataLate : public ::testing::TestWithParam<DelayedRow> {};

TEST_P(ButtonExDragDataLate, DeclaredFormatIsAskedForWhenATargetReadsIt) {
  const DelayedRow& row = GetParam();
  QStringList asked;
  // DragData calls this when a reader asks for a declared format that holds no data; asked records
  // the format of each call.
  buttonex_drag::DragData mime([&](DataObject& Data, std::int16_t& DataFormat) {
    asked << QString::number(DataFormat);
    // A nested read while filling in asks nothing again.
    static_cast<void>(Data.GetData(DataFormat));
    // When the callback does not fill the format, the format stays empty and the next read asks
    // again, which gives {"1", "1"} for two reads.
    if (!row.handlerFills) return;
    if (DataFormat == DataObject::vbCFText) Data.SetData(QStringLiteral("late"), DataFormat);
    if (DataFormat == DataObject::vbCFFiles) Data.SetData(QStringList{"/tmp/late.txt"}, DataFormat);
  });
  // Formats set on this DataObject show up on mime, which is what hasFormat and data() below read.
  DataObject data(static_cast<QMimeData*>(&mime));
  // A null QVariant declares the format without data, which is what makes the later reads go to
  // the callback.
  data.SetData(QVariant(), row.declared);
  ASSERT_TRUE(mime.hasFormat(row.mimeType));
  // Two reads: a format filled by the callback is asked for once, while an unfilled one is asked
  // for on each read.
  const QByteArray first = mime.data(row.mimeType);
  const QByteArray second = mime.data(row.mimeType);
  EXPECT_EQ(asked, row.asked);
  EXPECT_EQ(!first.isEmpty(), row.hasData);
  // Both reads return the same bytes, whether filled or empty.
  EXPECT_EQ(second, first);
}

// vbCFText appears as text/plain and vbCFFiles as text/uri-list, and they are asked for with their
// codes 1 and 15.
INSTANTIATE_TEST_SUITE_P(
    Formats, ButtonExDragDataLate,
    ::testing::Values(
        DelayedRow{"TextFilledLate", DataObject::vbCFText, "text/plain", true, {"1"}, true},
        DelayedRow{"FilesFilledLate", DataObject::vbCFFiles, "text/uri-list", true, {"15"}, true},
        DelayedRow{"UnfilledTextIsAskedForOnEveryRead",
                   DataObject::vbCFText,
                   "text/plain",
                   false,
                   {"1", "1"},
                   false}),
    [](const ::testing::TestParamInfo<DelayedRow>& info) { return std::string(info.param.name); });

TEST(ButtonExDragDataLateMore, DataGivenAtTheStartIsNeverAskedFor) {
  int asked = 0;
  buttonex_drag::DragData mime([&](DataObject&, std::int16_t&) { ++asked; });
  DataObject data(static_cast<QMimeData*>(&mime));
  // Data given here is stored at once, so text() finds it and the callback count stays 0.
  data.SetData(QStringLiteral("early"), DataObject::vbCFText);
  EXPECT_EQ(mime.text(), QStringLiteral("early"));
  EXPECT_EQ(asked, 0);
}
