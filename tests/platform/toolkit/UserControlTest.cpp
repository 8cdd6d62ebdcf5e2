/*
 * Checks UserControl as a drawable, hosted control. It keeps a persistent surface image sized to
 * the widget and filled with its back colour, paints only from that image, and converts twip sizes
 * to pixels. It maps pointer codes to cursors and passes access keys and ambient changes to
 * overridable handlers. When transparent it cuts holes from a mask picture, and it reports
 * exceptions from its event handlers to the uncaught-error handler instead of letting them escape.
 * RecordingControl makes the protected setters public and records the calls the framework makes to
 * it.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/toolkit/ToolkitError.h"
#include "platform/toolkit/UserControl.h"

using namespace velto;

namespace {

// A real control that records what the framework reports to it.
class RecordingControl : public UserControl {
 public:
  using UserControl::PropertyChanged;
  using UserControl::SetSurfaceBackColor;
  using UserControl::SetSurfaceForeColor;
  using UserControl::SetSurfaceMouseIcon;
  using UserControl::SetSurfaceMousePointer;
  using UserControl::SetSurfacePicture;
  using UserControl::SetSurfaceRightToLeft;
  using UserControl::UserControl;

  QString ClassId() const override { return QStringLiteral("Test.Recording"); }
  void InitProperties() override {}
  void ReadProperties(PropertyBag&) override {}
  void WriteProperties(PropertyBag&) override {}

  // AccessKeyPress appends keys here in the order they arrive.
  std::vector<std::int16_t> accessKeys;
  QStringList ambientChanges;
  // When set, mousePressEvent throws, which exercises the error boundary around event handlers.
  bool throwOnPress = false;

 protected:
  void AccessKeyPress(std::int16_t KeyAscii) override { accessKeys.push_back(KeyAscii); }
  void AmbientChanged(const QString& PropertyName) override { ambientChanges << PropertyName; }
  void mousePressEvent(QMouseEvent*) override {
    if (throwOnPress) throw OverflowError(QStringLiteral("thrown in a press"));
  }
};

StdPictureRef Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return std::make_shared<StdPicture>(image, StdPicture::Bitmap);
}

// The back colour a new control starts in.
constexpr QRgb kButtonFace = qRgb(192, 192, 192);

}  // namespace

TEST(UserControl, SurfaceImageFollowsTheSizeAndStartsInTheBackColour) {
  RecordingControl control;
  control.resize(80, 24);
  EXPECT_EQ(control.Image().size(), QSize(80, 24));
  // Scale sizes are in pixels here and equal the widget size.
  EXPECT_DOUBLE_EQ(control.ScaleWidth(), 80);
  EXPECT_DOUBLE_EQ(control.ScaleHeight(), 24);
  EXPECT_EQ(control.Image().pixel(79, 23), kButtonFace);
}

TEST(UserControl, OuterSizeInTwipsGoesToTheNearestPixel) {
  RecordingControl control;
  // 1503.4 / 15 = 100.23, which rounds to 100 pixels. Width then reads back 100 × 15 = 1500, not
  // the value that was set.
  control.SetWidth(1503.4);
  control.SetHeight(360);
  EXPECT_EQ(control.width(), 100);
  EXPECT_EQ(control.height(), 24);
  EXPECT_DOUBLE_EQ(control.Width(), 1500);
  EXPECT_DOUBLE_EQ(control.Height(), 360);
}

TEST(UserControl, PaintShowsThePersistentImageOnly) {
  RecordingControl control;
  control.resize(10, 10);
  control.Image().setPixel(3, 4, qRgb(255, 0, 0));
  // grab renders through the paint event, so it shows what painting takes from the image.
  const QImage shown = control.grab().toImage();
  EXPECT_EQ(shown.pixel(3, 4), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(5, 5), kButtonFace);
}

TEST(UserControl, BackColourAndClsRepaintTheBackgroundUnderTheBackgroundPicture) {
  RecordingControl control;
  control.resize(10, 10);
  control.Image().setPixel(8, 8, qRgb(1, 1, 1));
  // Setting the back colour refills the whole image and wipes the drawn pixel.
  control.SetSurfaceBackColor(0x0000FF00);
  EXPECT_EQ(control.Image().pixel(8, 8), qRgb(0, 255, 0));
  control.SetSurfacePicture(Solid(3, 3, qRgb(0, 0, 255)));
  control.Image().setPixel(8, 8, qRgb(1, 1, 1));
  // Cls refills the back colour and then draws the 3 × 3 picture at the top-left, so (2,2) is blue
  // and (8,8) is green again.
  control.Cls();
  EXPECT_EQ(control.Image().pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_EQ(control.Image().pixel(8, 8), qRgb(0, 255, 0));
  // Removing the picture repaints the background without it.
  control.SetSurfacePicture(nullptr);
  EXPECT_EQ(control.Image().pixel(2, 2), qRgb(0, 255, 0));
}

TEST(UserControl, LineLeavesOutItsEndPoint) {
  RecordingControl control;
  control.resize(10, 10);
  control.SetSurfaceForeColor(0x00000000);
  // From (0,0) to (5,0): pixels 0 to 4 are drawn and pixel 5 is not.
  control.Line(0, 0, 5, 0);
  EXPECT_EQ(control.Image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(control.Image().pixel(4, 0), qRgb(0, 0, 0));
  EXPECT_EQ(control.Image().pixel(5, 0), kButtonFace);
  control.Line(9, 0, 9, 10);  // runs off the surface without harm
  EXPECT_EQ(control.Image().pixel(9, 9), qRgb(0, 0, 0));
}

// A MousePointer code and the cursor shape it should produce.
struct PointerCase {
  const char* name;
  std::int16_t code;
  Qt::CursorShape shape;
};

class UserControlPointer : public ::testing::TestWithParam<PointerCase> {};

TEST_P(UserControlPointer, CodeShowsItsCursor) {
  RecordingControl control;
  control.SetSurfaceMousePointer(GetParam().code);
  EXPECT_EQ(control.SurfaceMousePointer(), GetParam().code);
  EXPECT_EQ(control.cursor().shape(), GetParam().shape);
}

// Code 99 (custom) with no mouse icon, and the unknown code 42, both fall back to the arrow.
INSTANTIATE_TEST_SUITE_P(Codes, UserControlPointer,
                         ::testing::Values(PointerCase{"Default", 0, Qt::ArrowCursor},
                                           PointerCase{"Cross", 2, Qt::CrossCursor},
                                           PointerCase{"IBeam", 3, Qt::IBeamCursor},
                                           PointerCase{"SizeNorthSouth", 7, Qt::SizeVerCursor},
                                           PointerCase{"Hourglass", 11, Qt::WaitCursor},
                                           PointerCase{"NoDrop", 12, Qt::ForbiddenCursor},
                                           PointerCase{"CustomWithoutIcon", 99, Qt::ArrowCursor},
                                           PointerCase{"Unknown", 42, Qt::ArrowCursor}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UserControl, CustomPointerUsesTheMouseIcon) {
  QWidget window;
  // Parented to the window, which owns and deletes it.
  auto* control = new RecordingControl(&window);
  control->SetSurfaceMouseIcon(Solid(16, 16, qRgb(0, 0, 0)));
  // With an icon set, code 99 builds a bitmap cursor from it.
  control->SetSurfaceMousePointer(99);
  EXPECT_EQ(control->cursor().shape(), Qt::BitmapCursor);
  control->SetSurfaceMousePointer(0);  // back to the host's pointer
  // Code 0 unsets the widget's cursor instead of setting an arrow on it.
  EXPECT_FALSE(control->testAttribute(Qt::WA_SetCursor));
}

TEST(UserControl, RightToLeftSetsTheLayoutDirection) {
  RecordingControl control;
  control.SetSurfaceRightToLeft(true);
  EXPECT_EQ(control.layoutDirection(), Qt::RightToLeft);
  control.SetSurfaceRightToLeft(false);
  EXPECT_EQ(control.layoutDirection(), Qt::LeftToRight);
}

TEST(UserControl, AltAndTheAccessKeyReachTheControl) {
  QWidget window;
  auto* control = new RecordingControl(&window);
  // Registers "s" as the access key; the empty string later removes it.
  control->SetAccessKeys(QStringLiteral("s"));
  window.show();
  window.activateWindow();
  // The key click goes to the window, so the test waits until the window is active before sending
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  // The handler receives the key as 's', character code 115.
  EXPECT_EQ(control->accessKeys, std::vector<std::int16_t>{'s'});
  control->SetAccessKeys(QString());
  QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
  // After clearing, a second Alt+S adds nothing.
  EXPECT_EQ(control->accessKeys.size(), 1u);
}

TEST(UserControl, TransparentBackStyleCutsTheMaskColourOut) {
  RecordingControl control;
  control.resize(4, 1);
  QImage shape(4, 1, QImage::Format_RGB32);
  shape.fill(qRgb(0, 0, 255));
  shape.setPixel(1, 0, qRgb(255, 0, 0));
  control.SetMaskColor(0x00FF0000);  // blue
  control.SetMaskPicture(std::make_shared<StdPicture>(shape, StdPicture::Bitmap));
  EXPECT_TRUE(control.mask().isEmpty());  // opaque: no holes
  EXPECT_TRUE(control.testAttribute(Qt::WA_OpaquePaintEvent));
  control.SetBackStyle(0);
  // Transparent: only the red pixel at (1,0), the one not in the mask colour, stays in the mask
  // region. The blue pixels become holes, and the control stops claiming opaque painting.
  EXPECT_EQ(control.mask(), QRegion(1, 0, 1, 1));
  EXPECT_FALSE(control.testAttribute(Qt::WA_OpaquePaintEvent));
  control.SetBackStyle(1);
  EXPECT_TRUE(control.mask().isEmpty());
}

// With no mask picture, a transparent control lets the host's green show through, while an opaque
// one shows its button face.
TEST(UserControl, TransparentWithoutMaskPictureShowsTheHostThrough) {
  QWidget host;
  host.resize(10, 10);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0, 255, 0));
  host.setPalette(palette);
  // The host paints its palette's Window colour behind its children.
  host.setAutoFillBackground(true);
  auto* control = new RecordingControl(&host);
  control->resize(10, 10);
  control->SetBackStyle(0);
  EXPECT_EQ(host.grab().toImage().pixel(5, 5), qRgb(0, 255, 0));
  control->SetBackStyle(1);
  EXPECT_EQ(host.grab().toImage().pixel(5, 5), kButtonFace);
}

TEST(UserControl, AmbientChangesReachTheControlByName) {
  RecordingControl control;
  EXPECT_EQ(control.Ambient(), nullptr);
  {
    // Scoped so that the ambient object is destroyed before the final check.
    AmbientProperties ambient;
    control.SetAmbient(&ambient);
    ambient.SetDisplayAsDefault(true);
    ambient.SetUserMode(false);
    // Each setter reports its property name to AmbientChanged, in the order the setters were
    // called.
    EXPECT_EQ(control.ambientChanges,
              (QStringList{QStringLiteral("DisplayAsDefault"), QStringLiteral("UserMode")}));
    EXPECT_FALSE(control.Ambient()->UserMode());
  }
  // The control no longer returns the ambient object once that object has been destroyed.
  EXPECT_EQ(control.Ambient(), nullptr);
}

// Font builds a fresh StdFont on each call, with the default Tahoma 8.25 attributes.
TEST(UserControl, AmbientFontIsANewObjectEachTime) {
  AmbientProperties ambient;
  const StdFontRef a = ambient.Font();
  const StdFontRef b = ambient.Font();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->SameAs(*b));
  EXPECT_EQ(a->Name(), QStringLiteral("Tahoma"));
  EXPECT_DOUBLE_EQ(a->Size(), 8.25);
}

TEST(UserControl, PropertyChangedIsAnnouncedToTheHost) {
  RecordingControl control;
  // QSignalSpy records each emission together with its arguments.
  QSignalSpy spy(&control, &UserControl::PropertyChangeAnnounced);
  control.PropertyChanged(QStringLiteral("Caption"));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Caption"));
}

TEST(UserControl, ErrorInAnEventHandlerStopsAtTheControl) {
  QStringList reported;
  const UncaughtErrorHandler previous =
      SetUncaughtErrorHandler([&](const QString&, const QString& message) { reported << message; });
  RecordingControl control;
  control.resize(20, 20);
  control.throwOnPress = true;
  // The exception thrown in mousePressEvent must not leave QTest::mousePress; it reaches the
  // installed handler with its message.
  QTest::mousePress(&control, Qt::LeftButton);
  // Restored before the checks, because the handler captures a local by reference.
  SetUncaughtErrorHandler(previous);
  EXPECT_EQ(reported, QStringList{QStringLiteral("thrown in a press")});
}
