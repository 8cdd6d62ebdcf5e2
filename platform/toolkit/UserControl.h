#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "platform/WindowHandle.h"
#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/DrawingSurface.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/PropertyBag.h"
#include "platform/toolkit/StdFont.h"
#include "platform/toolkit/StdPicture.h"

class QShortcut;

namespace velto {

// The base of a self-drawn control: a child window whose face is a persistent
// image that the control draws into whenever it likes; a paint request only
// shows that image. It carries the surface settings a control passes its
// properties on to, the access keys, the host's ambient properties, the
// property-changed notification and the three persistence hooks.
//
// Sizes: ScaleWidth/ScaleHeight are pixels; Width/Height are the outer size
// in twips (15 per pixel). Qt scales the whole surface for high-density
// screens, so the pixel arithmetic never sees the device pixel ratio.
//
// An exception thrown while the control handles an event (its own code or a
// host's handler connected to it) stops in event() and goes to
// ReportUncaughtError; it never crosses the Qt event loop.
class UserControl : public QWidget, public DrawingSurface {
  Q_OBJECT

 public:
  explicit UserControl(QWidget* parent = nullptr);
  ~UserControl() override;

  // The type's stored class id ("Morwenstadel.ButtonEx").
  virtual QString ClassId() const = 0;

  // Persistence hooks, called by the framework: a new instance gets
  // InitProperties, a stored one ReadProperties; saving calls WriteProperties.
  virtual void InitProperties() = 0;
  virtual void ReadProperties(PropertyBag& PropBag) = 0;
  virtual void WriteProperties(PropertyBag& PropBag) = 0;

  // The host window's ambient properties; nullptr when the host has none,
  // which a control reads as design mode.
  AmbientProperties* Ambient() const { return ambient_; }
  void SetAmbient(AmbientProperties* ambient);

  // The control's Enabled property: by default Qt's own state. Off also
  // keeps mouse and keyboard input away from the control. A control with a
  // property of its own overrides both and follows Qt's setEnabled in
  // changeEvent, so every way of switching it gives the same result.
  virtual bool Enabled() const { return isEnabled(); }
  virtual void SetEnabled(bool enabled) { setEnabled(enabled); }

  // The surface's settings, which drawing uses: a control passes its
  // properties on to them, and may change them for a moment while it draws.
  OLE_COLOR SurfaceBackColor() const { return backColor_; }
  OLE_COLOR SurfaceForeColor() const { return foreColor_; }
  const StdFontRef& SurfaceFont() const { return font_; }
  // Pointer codes: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size,
  // 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 up arrow, 11 hourglass, 12 no drop,
  // 13 arrow and hourglass, 14 arrow and question, 15 size all, 99 custom
  // (SurfaceMouseIcon). Unknown codes show the default pointer.
  std::int16_t SurfaceMousePointer() const { return mousePointer_; }
  const StdPictureRef& SurfaceMouseIcon() const { return mouseIcon_; }
  bool SurfaceRightToLeft() const { return rightToLeft_; }
  // The background picture: Cls leaves it at (0, 0) over the back colour.
  const StdPictureRef& SurfacePicture() const { return picture_; }
  // Each character is a key that, with Alt, reaches AccessKeyPress. Empty: none.
  const QString& AccessKeys() const { return accessKeys_; }
  void SetAccessKeys(const QString& keys);
  // Pixels of the mask picture in the mask colour are holes in the control
  // while the back style is transparent.
  OLE_COLOR MaskColor() const { return maskColor_; }
  void SetMaskColor(OLE_COLOR color);
  const StdPictureRef& MaskPicture() const { return maskPicture_; }
  void SetMaskPicture(const StdPictureRef& picture);
  // 0 transparent, 1 opaque.
  std::int16_t BackStyle() const { return backStyle_; }
  void SetBackStyle(std::int16_t style);

  // Outer size in twips; the window takes the nearest whole pixels.
  double Width() const;
  void SetWidth(double twips);
  double Height() const;
  void SetHeight(double twips);
  double ScaleWidth() const override;
  double ScaleHeight() const override;

  // Drawing helpers on the persistent image.
  void Cls();
  // A one-pixel line in the fore colour, without its end point.
  void Line(int x1, int y1, int x2, int y2);
  // Shows the persistent image on screen now.
  void Refresh();

  // The image always has the widget's size, shown or hidden (a hidden
  // widget gets no resize events, yet a control draws while it loads).
  QImage& Image() override;
  const QImage& Image() const;
  // Opaque; the drawing layer maps it to a device context over Image().
  OLE_HANDLE hDC() const override;
  HWND hWnd() const { return const_cast<UserControl*>(this); }

 signals:
  // The control announced a changed property to its host.
  void PropertyChangeAnnounced(const QString& PropertyName);

 protected:
  // Clears the surface to the new colour, as a repaint of the background.
  void SetSurfaceBackColor(OLE_COLOR color);
  void SetSurfaceForeColor(OLE_COLOR color) { foreColor_ = color; }
  void SetSurfaceFont(const StdFontRef& font);
  void SetSurfaceMousePointer(std::int16_t pointer);
  void SetSurfaceMouseIcon(const StdPictureRef& icon);
  void SetSurfaceRightToLeft(bool rightToLeft);
  void SetSurfacePicture(const StdPictureRef& picture);

  // Tells the host that a stored setting changed.
  void PropertyChanged(const QString& PropertyName);
  // One of AccessKeys was pressed with Alt.
  virtual void AccessKeyPress(std::int16_t KeyAscii);
  // The host changed an ambient property.
  virtual void AmbientChanged(const QString& PropertyName);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Keeps the persistent image the widget's size; an override must call it
  // first.
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyCursor();
  void ApplyMask();
  void ResizeImage() const;

  AmbientProperties* ambient_ = nullptr;
  OLE_COLOR backColor_ = 0x8000000F;
  OLE_COLOR foreColor_ = 0x80000012;
  StdFontRef font_;
  std::int16_t mousePointer_ = 0;
  StdPictureRef mouseIcon_;
  bool rightToLeft_ = false;
  QString accessKeys_;
  std::vector<QShortcut*> shortcuts_;
  OLE_COLOR maskColor_ = 0x8000000F;
  StdPictureRef maskPicture_;
  std::int16_t backStyle_ = 1;
  StdPictureRef picture_;
  mutable QImage image_;
};

}  // namespace velto
