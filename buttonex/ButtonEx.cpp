#include "buttonex/ButtonEx.h"

#include "platform/toolkit/ToolkitError.h"

// Properties. Every setter runs the same steps in the same order: store,
// pass on to the surface, pass on to imgPicture, the Enabled rule, the
// redraw the property calls for, and the announcement last. None compares
// with the old value or checks a range.

// One name serves the redraw rule and the announcement (the stored key too).
void ButtonEx::RedrawAndAnnounce(const char* PropertyName) {
  RedrawAfter(PropertyName);
  PropertyChanged(QString::fromLatin1(PropertyName));
}

ButtonEx::ButtonEx(QWidget* parent) : UserControl(parent) {
  Timer1.SetInterval(1);
  Timer1.SetEnabled(false);
  connect(&Timer1, &Timer::Tick, this, &ButtonEx::Timer1_Timer);
  // The holder takes the size of each picture it is given, so the picture
  // region is the picture itself.
  imgPicture.SetAutoSize(true);
  Initialize();
}

ButtonEx::~ButtonEx() = default;

QString ButtonEx::ClassId() const { return QStringLiteral("Morwenstadel.ButtonEx"); }

bool ButtonEx::AllowDefault() const { return m_AllowDefault; }

void ButtonEx::SetAllowDefault(bool NewValue) {
  m_AllowDefault = NewValue;
  RedrawAndAnnounce("AllowDefault");
}

bool ButtonEx::AllowFocus() const { return m_AllowFocus; }

void ButtonEx::SetAllowFocus(bool NewValue) {
  m_AllowFocus = NewValue;
  RedrawAndAnnounce("AllowFocus");
}

std::int32_t ButtonEx::Appearance() const { return m_Appearance; }

void ButtonEx::SetAppearance(std::int32_t NewValue) {
  m_Appearance = NewValue;
  RedrawAndAnnounce("Appearance");
}

OLE_COLOR ButtonEx::BackColor() const { return m_BackColor; }

void ButtonEx::SetBackColor(OLE_COLOR NewValue) {
  m_BackColor = NewValue;
  UserControl::SetBackColor(NewValue);
  imgPicture.SetBackColor(NewValue);
  RedrawAndAnnounce("BackColor");
}

std::int32_t ButtonEx::BorderStyle() const { return m_BorderStyle; }

void ButtonEx::SetBorderStyle(std::int32_t NewValue) {
  m_BorderStyle = NewValue;
  RedrawAndAnnounce("BorderStyle");
}

QString ButtonEx::Caption() const { return m_Caption; }

void ButtonEx::SetCaption(const QString& NewValue) {
  m_Caption = NewValue;
  UpdateAccessKey(NewValue);
  RedrawAndAnnounce("Caption");
}

std::int32_t ButtonEx::CaptionOffsetX() const { return m_CaptionOffsetX; }

void ButtonEx::SetCaptionOffsetX(std::int32_t NewValue) {
  m_CaptionOffsetX = NewValue;
  RedrawAndAnnounce("CaptionOffsetX");
}

std::int32_t ButtonEx::CaptionOffsetY() const { return m_CaptionOffsetY; }

void ButtonEx::SetCaptionOffsetY(std::int32_t NewValue) {
  m_CaptionOffsetY = NewValue;
  RedrawAndAnnounce("CaptionOffsetY");
}

bool ButtonEx::Enabled() const { return m_Enabled; }

void ButtonEx::SetEnabled(bool NewValue) {
  m_Enabled = NewValue;
  UserControl::SetEnabled(NewValue);
  imgPicture.SetEnabled(NewValue);
  if (NewValue) DrawnState = 1;
  RedrawAndAnnounce("Enabled");
}

OLE_COLOR ButtonEx::ForeColor() const { return m_ForeColor; }

void ButtonEx::SetForeColor(OLE_COLOR NewValue) {
  m_ForeColor = NewValue;
  UserControl::SetForeColor(NewValue);
  imgPicture.SetForeColor(NewValue);
  RedrawAndAnnounce("ForeColor");
}

StdFontRef ButtonEx::Font() const { return m_Font; }

void ButtonEx::SetFont(const StdFontRef& NewValue) {
  m_Font = NewValue;
  UserControl::SetFont(NewValue);
  imgPicture.SetFont(NewValue);
  RedrawAndAnnounce("Font");
}

OLE_COLOR ButtonEx::HighlightColor() const { return m_HighlightColor; }

void ButtonEx::SetHighlightColor(OLE_COLOR NewValue) {
  m_HighlightColor = NewValue;
  RedrawAndAnnounce("HighlightColor");
}

bool ButtonEx::HighlightPicture() const { return m_HighlightPicture; }

void ButtonEx::SetHighlightPicture(bool NewValue) {
  m_HighlightPicture = NewValue;
  RedrawAndAnnounce("HighlightPicture");
}

OLE_HANDLE ButtonEx::hDC() const { return UserControl::hDC(); }

HWND ButtonEx::hWnd() const { return UserControl::hWnd(); }

StdPictureRef ButtonEx::MouseIcon() const { return m_MouseIcon; }

void ButtonEx::SetMouseIcon(const StdPictureRef& NewValue) {
  m_MouseIcon = NewValue;
  UserControl::SetMouseIcon(NewValue);
  imgPicture.SetMouseIcon(NewValue);
  RedrawAndAnnounce("MouseIcon");
}

std::int32_t ButtonEx::MousePointer() const { return m_MousePointer; }

void ButtonEx::SetMousePointer(std::int32_t NewValue) {
  m_MousePointer = NewValue;
  UserControl::SetMousePointer(NarrowToInt16(NewValue));
  imgPicture.SetMousePointer(NarrowToInt16(NewValue));
  RedrawAndAnnounce("MousePointer");
}

std::int32_t ButtonEx::OLEDropMode() const { return m_OLEDropMode; }

void ButtonEx::SetOLEDropMode(std::int32_t NewValue) {
  m_OLEDropMode = NewValue;
  RedrawAndAnnounce("OLEDropMode");
}

StdPictureRef ButtonEx::Picture() const { return m_Picture; }

void ButtonEx::SetPicture(const StdPictureRef& NewValue) {
  m_Picture = NewValue;
  imgPicture.SetPicture(NewValue);
  RedrawAndAnnounce("Picture");
}

StdPictureRef ButtonEx::PictureDisabled() const { return m_PictureDisabled; }

void ButtonEx::SetPictureDisabled(const StdPictureRef& NewValue) {
  m_PictureDisabled = NewValue;
  RedrawAndAnnounce("PictureDisabled");
}

StdPictureRef ButtonEx::PictureDown() const { return m_PictureDown; }

void ButtonEx::SetPictureDown(const StdPictureRef& NewValue) {
  m_PictureDown = NewValue;
  RedrawAndAnnounce("PictureDown");
}

StdPictureRef ButtonEx::PictureFocus() const { return m_PictureFocus; }

void ButtonEx::SetPictureFocus(const StdPictureRef& New_PictureFocus) {
  m_PictureFocus = New_PictureFocus;
  RedrawAndAnnounce("PictureFocus");
}

std::int32_t ButtonEx::PictureOffsetX() const { return m_PictureOffsetX; }

void ButtonEx::SetPictureOffsetX(std::int32_t NewValue) {
  m_PictureOffsetX = NewValue;
  RedrawAndAnnounce("PictureOffsetX");
}

std::int32_t ButtonEx::PictureOffsetY() const { return m_PictureOffsetY; }

void ButtonEx::SetPictureOffsetY(std::int32_t NewValue) {
  m_PictureOffsetY = NewValue;
  RedrawAndAnnounce("PictureOffsetY");
}

StdPictureRef ButtonEx::PictureOver() const { return m_PictureOver; }

void ButtonEx::SetPictureOver(const StdPictureRef& New_PictureOver) {
  m_PictureOver = New_PictureOver;
  RedrawAndAnnounce("PictureOver");
}

bool ButtonEx::RightToLeft() const { return m_RightToLeft; }

void ButtonEx::SetRightToLeft(bool NewValue) {
  m_RightToLeft = NewValue;
  UserControl::SetRightToLeft(NewValue);
  imgPicture.SetRightToLeft(NewValue);
  RedrawAndAnnounce("RightToLeft");
}

StdPictureRef ButtonEx::SkinDisabled() const { return m_SkinDisabled; }

void ButtonEx::SetSkinDisabled(const StdPictureRef& NewValue) {
  m_SkinDisabled = NewValue;
  RedrawAndAnnounce("SkinDisabled");
}

StdPictureRef ButtonEx::SkinDown() const { return m_SkinDown; }

void ButtonEx::SetSkinDown(const StdPictureRef& NewValue) {
  m_SkinDown = NewValue;
  RedrawAndAnnounce("SkinDown");
}

StdPictureRef ButtonEx::SkinFocus() const { return m_SkinFocus; }

void ButtonEx::SetSkinFocus(const StdPictureRef& NewValue) {
  m_SkinFocus = NewValue;
  RedrawAndAnnounce("SkinFocus");
}

StdPictureRef ButtonEx::SkinOver() const { return m_SkinOver; }

void ButtonEx::SetSkinOver(const StdPictureRef& NewValue) {
  m_SkinOver = NewValue;
  RedrawAndAnnounce("SkinOver");
}

StdPictureRef ButtonEx::SkinUp() const { return m_SkinUp; }

void ButtonEx::SetSkinUp(const StdPictureRef& NewValue) {
  m_SkinUp = NewValue;
  RedrawAndAnnounce("SkinUp");
}

std::int32_t ButtonEx::Style() const { return m_Style; }

void ButtonEx::SetStyle(std::int32_t NewValue) {
  m_Style = NewValue;
  RedrawAndAnnounce("Style");
}

QString ButtonEx::ToolTipText() const { return m_ToolTipText; }

void ButtonEx::SetToolTipText(const QString& NewValue) {
  m_ToolTipText = NewValue;
  imgPicture.SetToolTipText(NewValue);
  RedrawAndAnnounce("ToolTipText");
}

OLE_COLOR ButtonEx::TransparentColor() const { return m_TransparentColor; }

void ButtonEx::SetTransparentColor(OLE_COLOR NewValue) {
  m_TransparentColor = NewValue;
  UserControl::SetMaskColor(NewValue);
  RedrawAndAnnounce("TransparentColor");
}

std::int32_t ButtonEx::Value() const { return m_Value; }

void ButtonEx::SetValue(std::int32_t NewValue) {
  m_Value = NewValue;
  RedrawAndAnnounce("Value");
}

std::int32_t ButtonEx::WhatsThisHelpID() const { return m_WhatsThisHelpID; }

void ButtonEx::SetWhatsThisHelpID(std::int32_t NewValue) {
  m_WhatsThisHelpID = NewValue;
  imgPicture.SetWhatsThisHelpID(NewValue);
  RedrawAndAnnounce("WhatsThisHelpID");
}

void ButtonEx::UpdateAccessKey(const QString& caption) {
  // "&&" is a literal ampersand; the first single "&" marks the key, and a
  // marker at the very end makes the key empty ("Total&").
  qsizetype p = caption.indexOf(QLatin1Char('&'), 0, Qt::CaseInsensitive);
  while (p >= 0) {
    const QString key = caption.mid(p + 1, 1);
    if (key != QLatin1String("&")) {
      UserControl::SetAccessKeys(key);
      return;
    }
    p = caption.indexOf(QLatin1Char('&'), p + 2, Qt::CaseInsensitive);
  }
}
