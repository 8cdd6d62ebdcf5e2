/*
 * Implements a self-drawn Qt widget whose face is a persistent QImage. Cls and Line write into the
 * image and schedule an update; paintEvent only copies the requested rectangle to the screen. Each
 * surface setter stores its value and then reapplies what depends on it (cursor, mask or
 * background), so the widget keeps matching its fields. ResizeImage runs before each use of the
 * image, so the image follows the widget's size even when no resize event has arrived. Exceptions
 * from event handling and from access-key shortcuts are caught and passed to ReportUncaughtError.
 */
#include "platform/toolkit/UserControl.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QShortcut>
#include <cstdlib>
#include <exception>

#include "common/IntegerRules.h"
#include "platform/toolkit/ToolkitError.h"

namespace velto {

UserControl::UserControl(QWidget* parent) : QWidget(parent) {
  // Opaque, the image is the whole face and Qt need not paint behind it.
  setAttribute(Qt::WA_OpaquePaintEvent, backStyle_ != 0);
  // Creating the image at construction gives drawing done while the control loads a surface to
  // draw on.
  ResizeImage();
}

UserControl::~UserControl() = default;

void UserControl::SetAmbient(AmbientProperties* ambient) {
  // Drops every connection from the old ambient object to this control, so its changes stop
  // reaching AmbientChanged.
  if (ambient_) disconnect(ambient_, nullptr, this, nullptr);
  ambient_ = ambient;
  if (ambient_) {
    connect(ambient_, &AmbientProperties::AmbientChanged, this,
            [this](const QString& name) { AmbientChanged(name); });
    // Clearing the pointer when the host's object is destroyed keeps Ambient() from returning a
    // dangling pointer.
    connect(ambient_, &QObject::destroyed, this, [this] { ambient_ = nullptr; });
  }
}

void UserControl::SetSurfaceBackColor(OLE_COLOR color) {
  backColor_ = color;
  Cls();
}

void UserControl::SetSurfaceFont(const StdFontRef& font) { font_ = font; }

void UserControl::SetSurfaceMousePointer(std::int16_t pointer) {
  mousePointer_ = pointer;
  ApplyCursor();
}

void UserControl::SetSurfaceMouseIcon(const StdPictureRef& icon) {
  mouseIcon_ = icon;
  ApplyCursor();
}

void UserControl::SetSurfaceRightToLeft(bool rightToLeft) {
  rightToLeft_ = rightToLeft;
  setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

void UserControl::SetAccessKeys(const QString& keys) {
  accessKeys_ = keys;
  // Deleting the old shortcuts first means repeated calls leave no stale Alt bindings; an empty
  // string leaves none at all.
  for (QShortcut* shortcut : shortcuts_) delete shortcut;
  shortcuts_.clear();
  for (const QChar key : keys) {
    const QChar upper = key.toUpper();
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | static_cast<int>(upper.unicode())), this);
    shortcut->setContext(Qt::WindowShortcut);
    // The shortcut binds the upper-case key, but the handler receives the low byte of the
    // character as given: "a" binds Alt+A and passes 97.
    const auto ascii = static_cast<std::int16_t>(key.unicode() & 0xFF);
    connect(shortcut, &QShortcut::activated, this, [this, ascii] {
      // Shortcut activation does not pass through event(), so this handler needs its own catch.
      try {
        AccessKeyPress(ascii);
      } catch (const std::exception& error) {
        ReportUncaughtError(QStringLiteral("access key"), QString::fromUtf8(error.what()));
      }
    });
    shortcuts_.push_back(shortcut);
  }
}

void UserControl::SetMaskColor(OLE_COLOR color) {
  maskColor_ = color;
  ApplyMask();
}

void UserControl::SetMaskPicture(const StdPictureRef& picture) {
  maskPicture_ = picture;
  ApplyMask();
}

void UserControl::SetBackStyle(std::int16_t style) {
  backStyle_ = style;
  // Transparent, the host's pixels must show where the control paints nothing.
  setAttribute(Qt::WA_OpaquePaintEvent, backStyle_ != 0);
  ApplyMask();
  update();
}

void UserControl::SetSurfacePicture(const StdPictureRef& picture) {
  picture_ = picture;
  Cls();
}

double UserControl::Width() const { return PixelsToTwips(width()); }

void UserControl::SetWidth(double twips) {
  // At 15 twips per pixel, 1500 twips sets 100 pixels; a negative value clamps to 0.
  resize(std::max(0, velto::nearest(TwipsToPixels(twips))), height());
}

double UserControl::Height() const { return PixelsToTwips(height()); }

void UserControl::SetHeight(double twips) {
  resize(width(), std::max(0, velto::nearest(TwipsToPixels(twips))));
}

double UserControl::ScaleWidth() const { return width(); }

double UserControl::ScaleHeight() const { return height(); }

void UserControl::Cls() {
  ResizeImage();
  PaintBackground(image_, backColor_, picture_);
  update();
}

void UserControl::Line(int x1, int y1, int x2, int y2) {
  ResizeImage();
  // Bresenham without the end point, as the platform draws lines.
  const QRgb color = OleColorToRgb(foreColor_);
  // dy is kept negative, so error starts at dx + dy. A step moves x when doubled >= dy, moves y
  // when doubled <= dx, and moves both on a diagonal. For (0,0) to (3,1), error is 2 and the
  // plotted points are (0,0), (1,0) and (2,1). The loop exits on reaching (3,1) before plotting
  // it, so equal end points draw nothing.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  while (x != x2 || y != y2) {
    // Points outside the image are skipped, so a line may start or end off the surface.
    if (image_.rect().contains(x, y)) image_.setPixel(x, y, color);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
  update();
}

void UserControl::Refresh() { repaint(); }

QImage& UserControl::Image() {
  ResizeImage();
  return image_;
}

const QImage& UserControl::Image() const {
  ResizeImage();
  return image_;
}

OLE_HANDLE UserControl::hDC() const {
  // Casting to DrawingSurface first gives that base's address, which under multiple inheritance
  // can differ from the QWidget address.
  return reinterpret_cast<OLE_HANDLE>(static_cast<const DrawingSurface*>(this));
}

void UserControl::PropertyChanged(const QString& PropertyName) {
  emit PropertyChangeAnnounced(PropertyName);
}

void UserControl::AccessKeyPress(std::int16_t) {}

void UserControl::AmbientChanged(const QString&) {}

bool UserControl::event(QEvent* event) {
  try {
    return QWidget::event(event);
  } catch (const std::exception& error) {
    ReportUncaughtError(QStringLiteral("%1 event %2")
                            .arg(objectName().isEmpty() ? ClassId() : objectName())
                            .arg(static_cast<int>(event->type())),
                        QString::fromUtf8(error.what()));
    // Returning true treats the event as handled once the error has been reported.
    return true;
  }
}

void UserControl::paintEvent(QPaintEvent* event) {
  // A transparent control without a loaded mask picture paints nothing and leaves the host's
  // pixels visible. With a mask, setMask has already cut the holes and the image fills the rest.
  if (backStyle_ == 0 && !(maskPicture_ && maskPicture_->Handle() != 0)) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), Image(), event->rect());
}

void UserControl::resizeEvent(QResizeEvent* event) {
  ResizeImage();
  ApplyMask();
  QWidget::resizeEvent(event);
}

void UserControl::ApplyCursor() {
  // Code 0, unknown codes, and 99 without an icon handle all reach unsetCursor, which in Qt shows
  // the parent's cursor.
  switch (mousePointer_) {
    case 1: setCursor(Qt::ArrowCursor); return;
    case 2: setCursor(Qt::CrossCursor); return;
    case 3: setCursor(Qt::IBeamCursor); return;
    case 4: setCursor(Qt::ArrowCursor); return;
    case 5: setCursor(Qt::SizeAllCursor); return;
    case 6: setCursor(Qt::SizeBDiagCursor); return;
    case 7: setCursor(Qt::SizeVerCursor); return;
    case 8: setCursor(Qt::SizeFDiagCursor); return;
    case 9: setCursor(Qt::SizeHorCursor); return;
    case 10: setCursor(Qt::UpArrowCursor); return;
    case 11: setCursor(Qt::WaitCursor); return;
    case 12: setCursor(Qt::ForbiddenCursor); return;
    case 13: setCursor(Qt::BusyCursor); return;
    case 14: setCursor(Qt::WhatsThisCursor); return;
    case 15: setCursor(Qt::SizeAllCursor); return;
    case 99:
      if (mouseIcon_ && mouseIcon_->Handle() != 0) {
        setCursor(QCursor(QPixmap::fromImage(mouseIcon_->Image())));
        return;
      }
      break;
  }
  unsetCursor();
}

void UserControl::ApplyMask() {
  // Only a transparent back style together with a loaded mask picture masks the widget; any other
  // state removes the mask.
  if (backStyle_ != 0 || !maskPicture_ || maskPicture_->Handle() == 0) {
    clearMask();
    return;
  }
  const QImage& picture = maskPicture_->Image();
  // Alpha is stripped from both sides, so only the RGB value decides whether a pixel is a hole.
  const QRgb hole = OleColorToRgb(maskColor_) & RGB_MASK;
  QRegion visible;
  // Scans the overlap of picture and widget and adds each run of non-hole pixels as a one-row
  // rectangle. A row of hole, hole, three others, hole yields QRect(2, y, 3, 1). Widget pixels
  // beyond the picture are outside the region and stay hidden.
  for (int y = 0; y < std::min(picture.height(), height()); ++y) {
    const int right = std::min(picture.width(), width());
    int x = 0;
    while (x < right) {
      if ((picture.pixel(x, y) & RGB_MASK) == hole) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < right && (picture.pixel(x, y) & RGB_MASK) != hole) ++x;
      visible += QRect(start, y, x - start, 1);
    }
  }
  // An empty region would lift the mask; all holes means nothing shows.
  setMask(visible.isEmpty() ? QRegion(-1, -1, 1, 1) : visible);
}

void UserControl::ResizeImage() const {
  // Asks for at least 1x1, so a zero-size widget still gets a non-empty size.
  ResizeSurfaceImage(image_, QSize(std::max(1, width()), std::max(1, height())), backColor_);
}

}  // namespace velto
