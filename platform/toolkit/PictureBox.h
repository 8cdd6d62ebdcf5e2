#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "platform/toolkit/DrawingSurface.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/StdFont.h"
#include "platform/toolkit/StdPicture.h"

namespace velto {

// A hidden picture box inside a control: it holds a picture and its own
// persistent image, so its device context can be read and written although it
// never shows on screen. Position and size are in pixels of the owning
// control's surface. It takes no input, so its pointer, tooltip and help id
// are only kept.
class PictureBox : public DrawingSurface {
 public:
  // Placement in twips, as designed (1215 x 495 twips are 81 x 33 pixels).
  PictureBox(double leftTwips, double topTwips, double widthTwips, double heightTwips);

  // The picture is the box's background: setting it repaints the image with
  // the back colour and the picture at (0, 0). With AutoSize the box takes the
  // picture's pixel size.
  const StdPictureRef& Picture() const { return picture_; }
  void SetPicture(const StdPictureRef& picture);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  OLE_COLOR BackColor() const { return backColor_; }
  // Fills the whole box with the colour (then redraws the picture over it).
  void SetBackColor(OLE_COLOR color);
  OLE_COLOR ForeColor() const { return foreColor_; }
  void SetForeColor(OLE_COLOR color) { foreColor_ = color; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const StdFontRef& Font() const { return font_; }
  void SetFont(const StdFontRef& font) { font_ = font; }
  std::int16_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(std::int16_t pointer) { mousePointer_ = pointer; }
  const StdPictureRef& MouseIcon() const { return mouseIcon_; }
  void SetMouseIcon(const StdPictureRef& icon) { mouseIcon_ = icon; }
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool rightToLeft) { rightToLeft_ = rightToLeft; }
  const QString& ToolTipText() const { return toolTipText_; }
  void SetToolTipText(const QString& text) { toolTipText_ = text; }
  std::int32_t WhatsThisHelpID() const { return whatsThisHelpId_; }
  void SetWhatsThisHelpID(std::int32_t id) { whatsThisHelpId_ = id; }
  bool Visible() const { return false; }

  double Left() const { return left_; }
  void SetLeft(double pixels) { left_ = pixels; }
  double Top() const { return top_; }
  void SetTop(double pixels) { top_ = pixels; }
  double Width() const { return width_; }
  // Resizing keeps what the image shows where old and new overlap and fills
  // the rest with the back colour.
  void SetWidth(double pixels);
  double Height() const { return height_; }
  void SetHeight(double pixels);

  // Fills the image with the back colour and draws the picture at (0, 0).
  void Cls();

  QImage& Image() override { return image_; }
  const QImage& Image() const { return image_; }
  // Opaque; the drawing layer maps it to a device context over Image().
  OLE_HANDLE hDC() const override;
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }

 private:
  void ResizeImage();

  StdPictureRef picture_;
  bool autoSize_ = false;
  OLE_COLOR backColor_ = 0x8000000F;
  OLE_COLOR foreColor_ = 0x80000012;
  bool enabled_ = true;
  StdFontRef font_;
  std::int16_t mousePointer_ = 0;
  StdPictureRef mouseIcon_;
  bool rightToLeft_ = false;
  QString toolTipText_;
  std::int32_t whatsThisHelpId_ = 0;
  double left_ = 0;
  double top_ = 0;
  double width_ = 0;
  double height_ = 0;
  QImage image_;
};

}  // namespace velto
