#include "buttonex/ButtonEx.h"

#include "platform/toolkit/ToolkitError.h"

// Properties. Every setter runs the same steps in the same order: store,
// pass on to the surface, pass on to imgPicture, the Enabled rule, the
// redraw the property calls for, and the announcement last. None compares
// with the old value or checks a range.

ButtonEx::ButtonEx(QWidget* parent) : UserControl(parent) {
  Timer1.SetInterval(1);
  Timer1.SetEnabled(false);
  connect(&Timer1, &Timer::Tick, this, &ButtonEx::Timer1_Timer);
  Initialize();
}

ButtonEx::~ButtonEx() = default;

QString ButtonEx::ClassId() const { return QStringLiteral("Morwenstadel.ButtonEx"); }

bool ButtonEx::AllowDefault() const { return m_AllowDefault; }

void ButtonEx::SetAllowDefault(bool NewValue) {
  m_AllowDefault = NewValue;
  RedrawAfter("AllowDefault");
  PropertyChanged(QStringLiteral("AllowDefault"));
}

bool ButtonEx::AllowFocus() const { return m_AllowFocus; }

void ButtonEx::SetAllowFocus(bool NewValue) {
  m_AllowFocus = NewValue;
  RedrawAfter("AllowFocus");
  PropertyChanged(QStringLiteral("AllowFocus"));
}

std::int32_t ButtonEx::Appearance() const { return m_Appearance; }

void ButtonEx::SetAppearance(std::int32_t NewValue) {
  m_Appearance = NewValue;
  RedrawAfter("Appearance");
  PropertyChanged(QStringLiteral("Appearance"));
}

OLE_COLOR ButtonEx::BackColor() const { return m_BackColor; }

void ButtonEx::SetBackColor(OLE_COLOR NewValue) {
  m_BackColor = NewValue;
  UserControl::SetBackColor(NewValue);
  imgPicture.SetBackColor(NewValue);
  RedrawAfter("BackColor");
  PropertyChanged(QStringLiteral("BackColor"));
}

std::int32_t ButtonEx::BorderStyle() const { return m_BorderStyle; }

void ButtonEx::SetBorderStyle(std::int32_t NewValue) {
  m_BorderStyle = NewValue;
  RedrawAfter("BorderStyle");
  PropertyChanged(QStringLiteral("BorderStyle"));
}

QString ButtonEx::Caption() const { return m_Caption; }

void ButtonEx::SetCaption(const QString& NewValue) {
  m_Caption = NewValue;
  UpdateAccessKey(NewValue);
  RedrawAfter("Caption");
  PropertyChanged(QStringLiteral("Caption"));
}

std::int32_t ButtonEx::CaptionOffsetX() const { return m_CaptionOffsetX; }

void ButtonEx::SetCaptionOffsetX(std::int32_t NewValue) {
  m_CaptionOffsetX = NewValue;
  RedrawAfter("CaptionOffsetX");
  PropertyChanged(QStringLiteral("CaptionOffsetX"));
}

std::int32_t ButtonEx::CaptionOffsetY() const { return m_CaptionOffsetY; }

void ButtonEx::SetCaptionOffsetY(std::int32_t NewValue) {
  m_CaptionOffsetY = NewValue;
  RedrawAfter("CaptionOffsetY");
  PropertyChanged(QStringLiteral("CaptionOffsetY"));
}

bool ButtonEx::Enabled() const { return m_Enabled; }

void ButtonEx::SetEnabled(bool NewValue) {
  m_Enabled = NewValue;
  UserControl::SetEnabled(NewValue);
  imgPicture.SetEnabled(NewValue);
  if (NewValue) DrawnState = 1;
  RedrawAfter("Enabled");
  PropertyChanged(QStringLiteral("Enabled"));
}

OLE_COLOR ButtonEx::ForeColor() const { return m_ForeColor; }

void ButtonEx::SetForeColor(OLE_COLOR NewValue) {
  m_ForeColor = NewValue;
  UserControl::SetForeColor(NewValue);
  imgPicture.SetForeColor(NewValue);
  RedrawAfter("ForeColor");
  PropertyChanged(QStringLiteral("ForeColor"));
}

StdFontRef ButtonEx::Font() const { return m_Font; }

void ButtonEx::SetFont(const StdFontRef& NewValue) {
  m_Font = NewValue;
  UserControl::SetFont(NewValue);
  imgPicture.SetFont(NewValue);
  RedrawAfter("Font");
  PropertyChanged(QStringLiteral("Font"));
}

OLE_COLOR ButtonEx::HighlightColor() const { return m_HighlightColor; }

void ButtonEx::SetHighlightColor(OLE_COLOR NewValue) {
  m_HighlightColor = NewValue;
  RedrawAfter("HighlightColor");
  PropertyChanged(QStringLiteral("HighlightColor"));
}

bool ButtonEx::HighlightPicture() const { return m_HighlightPicture; }

void ButtonEx::SetHighlightPicture(bool NewValue) {
  m_HighlightPicture = NewValue;
  RedrawAfter("HighlightPicture");
  PropertyChanged(QStringLiteral("HighlightPicture"));
}

OLE_HANDLE ButtonEx::hDC() const { return UserControl::hDC(); }

HWND ButtonEx::hWnd() const { return UserControl::hWnd(); }

StdPictureRef ButtonEx::MouseIcon() const { return m_MouseIcon; }

void ButtonEx::SetMouseIcon(const StdPictureRef& NewValue) {
  m_MouseIcon = NewValue;
  UserControl::SetMouseIcon(NewValue);
  imgPicture.SetMouseIcon(NewValue);
  RedrawAfter("MouseIcon");
  PropertyChanged(QStringLiteral("MouseIcon"));
}

std::int32_t ButtonEx::MousePointer() const { return m_MousePointer; }

void ButtonEx::SetMousePointer(std::int32_t NewValue) {
  m_MousePointer = NewValue;
  UserControl::SetMousePointer(NarrowToInt16(NewValue));
  imgPicture.SetMousePointer(NarrowToInt16(NewValue));
  RedrawAfter("MousePointer");
  PropertyChanged(QStringLiteral("MousePointer"));
}

std::int32_t ButtonEx::OLEDropMode() const { return m_OLEDropMode; }

void ButtonEx::SetOLEDropMode(std::int32_t NewValue) {
  m_OLEDropMode = NewValue;
  RedrawAfter("OLEDropMode");
  PropertyChanged(QStringLiteral("OLEDropMode"));
}

StdPictureRef ButtonEx::Picture() const { return m_Picture; }

void ButtonEx::SetPicture(const StdPictureRef& NewValue) {
  m_Picture = NewValue;
  imgPicture.SetPicture(NewValue);
  RedrawAfter("Picture");
  PropertyChanged(QStringLiteral("Picture"));
}

StdPictureRef ButtonEx::PictureDisabled() const { return m_PictureDisabled; }

void ButtonEx::SetPictureDisabled(const StdPictureRef& NewValue) {
  m_PictureDisabled = NewValue;
  RedrawAfter("PictureDisabled");
  PropertyChanged(QStringLiteral("PictureDisabled"));
}

StdPictureRef ButtonEx::PictureDown() const { return m_PictureDown; }

void ButtonEx::SetPictureDown(const StdPictureRef& NewValue) {
  m_PictureDown = NewValue;
  RedrawAfter("PictureDown");
  PropertyChanged(QStringLiteral("PictureDown"));
}

StdPictureRef ButtonEx::PictureFocus() const { return m_PictureFocus; }

void ButtonEx::SetPictureFocus(const StdPictureRef& New_PictureFocus) {
  m_PictureFocus = New_PictureFocus;
  RedrawAfter("PictureFocus");
  PropertyChanged(QStringLiteral("PictureFocus"));
}

std::int32_t ButtonEx::PictureOffsetX() const { return m_PictureOffsetX; }

void ButtonEx::SetPictureOffsetX(std::int32_t NewValue) {
  m_PictureOffsetX = NewValue;
  RedrawAfter("PictureOffsetX");
  PropertyChanged(QStringLiteral("PictureOffsetX"));
}

std::int32_t ButtonEx::PictureOffsetY() const { return m_PictureOffsetY; }

void ButtonEx::SetPictureOffsetY(std::int32_t NewValue) {
  m_PictureOffsetY = NewValue;
  RedrawAfter("PictureOffsetY");
  PropertyChanged(QStringLiteral("PictureOffsetY"));
}

StdPictureRef ButtonEx::PictureOver() const { return m_PictureOver; }

void ButtonEx::SetPictureOver(const StdPictureRef& New_PictureOver) {
  m_PictureOver = New_PictureOver;
  RedrawAfter("PictureOver");
  PropertyChanged(QStringLiteral("PictureOver"));
}

bool ButtonEx::RightToLeft() const { return m_RightToLeft; }

void ButtonEx::SetRightToLeft(bool NewValue) {
  m_RightToLeft = NewValue;
  UserControl::SetRightToLeft(NewValue);
  imgPicture.SetRightToLeft(NewValue);
  RedrawAfter("RightToLeft");
  PropertyChanged(QStringLiteral("RightToLeft"));
}

StdPictureRef ButtonEx::SkinDisabled() const { return m_SkinDisabled; }

void ButtonEx::SetSkinDisabled(const StdPictureRef& NewValue) {
  m_SkinDisabled = NewValue;
  RedrawAfter("SkinDisabled");
  PropertyChanged(QStringLiteral("SkinDisabled"));
}

StdPictureRef ButtonEx::SkinDown() const { return m_SkinDown; }

void ButtonEx::SetSkinDown(const StdPictureRef& NewValue) {
  m_SkinDown = NewValue;
  RedrawAfter("SkinDown");
  PropertyChanged(QStringLiteral("SkinDown"));
}

StdPictureRef ButtonEx::SkinFocus() const { return m_SkinFocus; }

void ButtonEx::SetSkinFocus(const StdPictureRef& NewValue) {
  m_SkinFocus = NewValue;
  RedrawAfter("SkinFocus");
  PropertyChanged(QStringLiteral("SkinFocus"));
}

StdPictureRef ButtonEx::SkinOver() const { return m_SkinOver; }

void ButtonEx::SetSkinOver(const StdPictureRef& NewValue) {
  m_SkinOver = NewValue;
  RedrawAfter("SkinOver");
  PropertyChanged(QStringLiteral("SkinOver"));
}

StdPictureRef ButtonEx::SkinUp() const { return m_SkinUp; }

void ButtonEx::SetSkinUp(const StdPictureRef& NewValue) {
  m_SkinUp = NewValue;
  RedrawAfter("SkinUp");
  PropertyChanged(QStringLiteral("SkinUp"));
}

std::int32_t ButtonEx::Style() const { return m_Style; }

void ButtonEx::SetStyle(std::int32_t NewValue) {
  m_Style = NewValue;
  RedrawAfter("Style");
  PropertyChanged(QStringLiteral("Style"));
}

QString ButtonEx::ToolTipText() const { return m_ToolTipText; }

void ButtonEx::SetToolTipText(const QString& NewValue) {
  m_ToolTipText = NewValue;
  imgPicture.SetToolTipText(NewValue);
  RedrawAfter("ToolTipText");
  PropertyChanged(QStringLiteral("ToolTipText"));
}

OLE_COLOR ButtonEx::TransparentColor() const { return m_TransparentColor; }

void ButtonEx::SetTransparentColor(OLE_COLOR NewValue) {
  m_TransparentColor = NewValue;
  UserControl::SetMaskColor(NewValue);
  RedrawAfter("TransparentColor");
  PropertyChanged(QStringLiteral("TransparentColor"));
}

std::int32_t ButtonEx::Value() const { return m_Value; }

void ButtonEx::SetValue(std::int32_t NewValue) {
  m_Value = NewValue;
  RedrawAfter("Value");
  PropertyChanged(QStringLiteral("Value"));
}

std::int32_t ButtonEx::WhatsThisHelpID() const { return m_WhatsThisHelpID; }

void ButtonEx::SetWhatsThisHelpID(std::int32_t NewValue) {
  m_WhatsThisHelpID = NewValue;
  imgPicture.SetWhatsThisHelpID(NewValue);
  RedrawAfter("WhatsThisHelpID");
  PropertyChanged(QStringLiteral("WhatsThisHelpID"));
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
