// Where a real box opens: as the transient child of the program's main
// window, centred on it, wherever that window is. The same test runs on a
// Wayland compositor, where the compositor places the box by that parent.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "platform/dialogs/MsgBox.h"

using namespace velto;

namespace {

struct SeenBox {
  bool shown = false;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
  QRect geometry;
  Qt::WindowFlags flags;
  QSize minimum;
  QSize maximum;
};

// Shows a real box and looks at it from inside its own event loop, then
// closes it as its OK would.
SeenBox ShowAndLook(const QString& prompt) {
  SeenBox seen;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
    look.stop();
    seen.shown = true;
    seen.parent = box->parentWidget();
    seen.transientParent = box->windowHandle()->transientParent();
    seen.geometry = box->geometry();
    seen.flags = box->windowFlags();
    seen.minimum = box->minimumSize();
    seen.maximum = box->maximumSize();
    box->accept();
  });
  look.start(20);
  // Not expected to block for long: the look closes it.
  QTimer::singleShot(20000, [] {
    if (QWidget* stuck = QApplication::activeModalWidget()) stuck->close();
  });
  MsgBox(prompt, vbInformation);
  return seen;
}

bool PositionsAreKnown() {
  // A Wayland client never learns where its windows are.
  return QGuiApplication::platformName() != QStringLiteral("wayland");
}

class MsgBoxPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    // Away from the screen's centre, so that a box centred on the screen
    // does not pass for one centred on the owner.
    owner_ = std::make_unique<QWidget>();
    owner_->setWindowTitle(QStringLiteral("Owner"));
    owner_->setFixedSize(377, 120);
    owner_->move(40, 50);
    owner_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    other_ = std::make_unique<QWidget>();
    other_->setWindowTitle(QStringLiteral("Other"));
    other_->resize(200, 150);
    other_->move(600, 400);
    other_->show();
    other_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other_.get()));
  }
  void TearDown() override { SetMsgBoxOwner(nullptr); }

  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<QWidget> other_;
};

TEST_F(MsgBoxPlacement, BoxOpensCentredOnTheOwnerAsItsTransientChild) {
  SetMsgBoxOwner(owner_.get());
  const SeenBox seen = ShowAndLook(QStringLiteral("The File have been successfully splitted."));
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.parent, owner_.get());
  EXPECT_EQ(seen.transientParent, owner_->windowHandle());
  EXPECT_FALSE(seen.flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(seen.minimum, seen.maximum) << "a box of fixed size";
  if (PositionsAreKnown()) {
    const QPoint offset = seen.geometry.center() - owner_->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << "box at " << seen.geometry.x() << "," << seen.geometry.y();
  }
}

TEST_F(MsgBoxPlacement, WithoutAShowingOwnerTheActiveWindowTakesTheBox) {
  SetMsgBoxOwner(owner_.get());
  owner_->hide();
  other_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other_.get()));
  EXPECT_EQ(ShowAndLook(QStringLiteral("hidden owner")).parent, other_.get());

  // An owner that is gone is forgotten, not followed.
  owner_.reset();
  other_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other_.get()));
  EXPECT_EQ(ShowAndLook(QStringLiteral("owner gone")).parent, other_.get());
}

}  // namespace
