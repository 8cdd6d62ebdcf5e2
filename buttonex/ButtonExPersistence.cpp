#include "buttonex/ButtonEx.h"

#include "platform/toolkit/AmbientProperties.h"
#include "platform/toolkit/ToolkitError.h"

// The three persistence hooks. The stored key of each property is its name;
// the bag matches keys case-insensitively. A value equal to its default is
// not stored. Pictures default to no object when loading and saving, but a
// new instance gets an empty picture object of its own for each.

namespace {

constexpr bool kDefaultAllowDefault = true;
constexpr bool kDefaultAllowFocus = true;
constexpr std::int32_t kDefaultAppearance = 1;
constexpr OLE_COLOR kDefaultBackColor = vbButtonFace;
constexpr std::int32_t kDefaultBorderStyle = 1;
constexpr const char* kDefaultCaption = "ButtonEx1";
constexpr std::int32_t kDefaultCaptionOffsetX = 0;
constexpr std::int32_t kDefaultCaptionOffsetY = 0;
constexpr bool kDefaultEnabled = true;
constexpr OLE_COLOR kDefaultForeColor = vbButtonText;
constexpr OLE_COLOR kDefaultHighlightColor = vbButtonText;
constexpr bool kDefaultHighlightPicture = false;
constexpr std::int32_t kDefaultMousePointer = 0;
constexpr std::int32_t kDefaultOLEDropMode = 0;
constexpr std::int32_t kDefaultPictureOffsetX = 0;
constexpr std::int32_t kDefaultPictureOffsetY = 0;
constexpr bool kDefaultRightToLeft = false;
constexpr std::int32_t kDefaultStyle = 0;
constexpr const char* kDefaultToolTipText = "";
constexpr OLE_COLOR kDefaultTransparentColor = 0x00FF0000;
constexpr std::int32_t kDefaultValue = 1;
constexpr std::int32_t kDefaultWhatsThisHelpID = 0;

// A caption or picture offset moves within a control of at most 32767
// pixels a side; a larger one is a damaged store, not a layout.
constexpr std::int32_t kLargestOffset = 32767;

std::int32_t ReadOffset(PropertyBag& PropBag, const QString& name, std::int32_t defaultValue) {
  const std::int32_t offset = PropBag.ReadLong(name, defaultValue);
  if (offset < -kLargestOffset || offset > kLargestOffset) {
    throw RangeError(QStringLiteral("an offset must lie within -%1 to %1 pixels, not %2")
                         .arg(kLargestOffset)
                         .arg(offset));
  }
  return offset;
}

}  // namespace

StdFontRef ButtonEx::AmbientFont() const {
  return Ambient() ? Ambient()->Font() : AmbientProperties::DefaultFont();
}

void ButtonEx::InitProperties() {
  SetAllowDefault(kDefaultAllowDefault);
  SetAllowFocus(kDefaultAllowFocus);
  SetAppearance(kDefaultAppearance);
  SetBackColor(kDefaultBackColor);
  SetBorderStyle(kDefaultBorderStyle);
  SetCaption(QString::fromLatin1(kDefaultCaption));
  SetCaptionOffsetX(kDefaultCaptionOffsetX);
  SetCaptionOffsetY(kDefaultCaptionOffsetY);
  SetEnabled(kDefaultEnabled);
  SetForeColor(kDefaultForeColor);
  SetFont(AmbientFont());
  SetHighlightColor(kDefaultHighlightColor);
  SetHighlightPicture(kDefaultHighlightPicture);
  SetMouseIcon(NewEmptyPicture());
  SetMousePointer(kDefaultMousePointer);
  SetOLEDropMode(kDefaultOLEDropMode);
  SetPicture(NewEmptyPicture());
  SetPictureDisabled(NewEmptyPicture());
  SetPictureDown(NewEmptyPicture());
  SetPictureFocus(NewEmptyPicture());
  SetPictureOffsetX(kDefaultPictureOffsetX);
  SetPictureOffsetY(kDefaultPictureOffsetY);
  SetPictureOver(NewEmptyPicture());
  SetRightToLeft(kDefaultRightToLeft);
  SetSkinDisabled(NewEmptyPicture());
  SetSkinDown(NewEmptyPicture());
  SetSkinFocus(NewEmptyPicture());
  SetSkinOver(NewEmptyPicture());
  SetSkinUp(NewEmptyPicture());
  SetStyle(kDefaultStyle);
  SetToolTipText(QString::fromLatin1(kDefaultToolTipText));
  SetTransparentColor(kDefaultTransparentColor);
  SetValue(kDefaultValue);
  SetWhatsThisHelpID(kDefaultWhatsThisHelpID);
}

// A value that does not convert ends the load with TypeMismatchError, an
// offset out of range with RangeError; the properties read before it keep
// their loaded values.
void ButtonEx::ReadProperties(PropertyBag& PropBag) {
  SetAllowDefault(PropBag.ReadBoolean(QStringLiteral("AllowDefault"), kDefaultAllowDefault));
  SetAllowFocus(PropBag.ReadBoolean(QStringLiteral("AllowFocus"), kDefaultAllowFocus));
  SetAppearance(PropBag.ReadLong(QStringLiteral("Appearance"), kDefaultAppearance));
  SetBackColor(static_cast<OLE_COLOR>(PropBag.ReadLong(QStringLiteral("BackColor"), static_cast<std::int32_t>(kDefaultBackColor))));
  SetBorderStyle(PropBag.ReadLong(QStringLiteral("BorderStyle"), kDefaultBorderStyle));
  SetCaption(PropBag.ReadText(QStringLiteral("Caption"), QString::fromLatin1(kDefaultCaption)));
  SetCaptionOffsetX(ReadOffset(PropBag, QStringLiteral("CaptionOffsetX"), kDefaultCaptionOffsetX));
  SetCaptionOffsetY(ReadOffset(PropBag, QStringLiteral("CaptionOffsetY"), kDefaultCaptionOffsetY));
  SetEnabled(PropBag.ReadBoolean(QStringLiteral("Enabled"), kDefaultEnabled));
  SetForeColor(static_cast<OLE_COLOR>(PropBag.ReadLong(QStringLiteral("ForeColor"), static_cast<std::int32_t>(kDefaultForeColor))));
  SetFont(PropBag.ReadFont(QStringLiteral("Font"), AmbientFont()));
  SetHighlightColor(static_cast<OLE_COLOR>(PropBag.ReadLong(QStringLiteral("HighlightColor"), static_cast<std::int32_t>(kDefaultHighlightColor))));
  SetHighlightPicture(PropBag.ReadBoolean(QStringLiteral("HighlightPicture"), kDefaultHighlightPicture));
  SetMouseIcon(PropBag.ReadPicture(QStringLiteral("MouseIcon"), nullptr));
  SetMousePointer(PropBag.ReadLong(QStringLiteral("MousePointer"), kDefaultMousePointer));
  SetOLEDropMode(PropBag.ReadLong(QStringLiteral("OLEDropMode"), kDefaultOLEDropMode));
  SetPicture(PropBag.ReadPicture(QStringLiteral("Picture"), nullptr));
  SetPictureDisabled(PropBag.ReadPicture(QStringLiteral("PictureDisabled"), nullptr));
  SetPictureDown(PropBag.ReadPicture(QStringLiteral("PictureDown"), nullptr));
  SetPictureFocus(PropBag.ReadPicture(QStringLiteral("PictureFocus"), nullptr));
  SetPictureOffsetX(ReadOffset(PropBag, QStringLiteral("PictureOffsetX"), kDefaultPictureOffsetX));
  SetPictureOffsetY(ReadOffset(PropBag, QStringLiteral("PictureOffsetY"), kDefaultPictureOffsetY));
  SetPictureOver(PropBag.ReadPicture(QStringLiteral("PictureOver"), nullptr));
  SetRightToLeft(PropBag.ReadBoolean(QStringLiteral("RightToLeft"), kDefaultRightToLeft));
  SetSkinDisabled(PropBag.ReadPicture(QStringLiteral("SkinDisabled"), nullptr));
  SetSkinDown(PropBag.ReadPicture(QStringLiteral("SkinDown"), nullptr));
  SetSkinFocus(PropBag.ReadPicture(QStringLiteral("SkinFocus"), nullptr));
  SetSkinOver(PropBag.ReadPicture(QStringLiteral("SkinOver"), nullptr));
  SetSkinUp(PropBag.ReadPicture(QStringLiteral("SkinUp"), nullptr));
  SetStyle(PropBag.ReadLong(QStringLiteral("Style"), kDefaultStyle));
  SetToolTipText(PropBag.ReadText(QStringLiteral("ToolTipText"), QString::fromLatin1(kDefaultToolTipText)));
  SetTransparentColor(static_cast<OLE_COLOR>(PropBag.ReadLong(QStringLiteral("TransparentColor"), static_cast<std::int32_t>(kDefaultTransparentColor))));
  SetValue(PropBag.ReadLong(QStringLiteral("Value"), kDefaultValue));
  SetWhatsThisHelpID(PropBag.ReadLong(QStringLiteral("WhatsThisHelpID"), kDefaultWhatsThisHelpID));
}

// The saving order is not the loading order.
void ButtonEx::WriteProperties(PropertyBag& PropBag) {
  PropBag.WriteProperty(QStringLiteral("AllowDefault"), m_AllowDefault, kDefaultAllowDefault);
  PropBag.WriteProperty(QStringLiteral("AllowFocus"), m_AllowFocus, kDefaultAllowFocus);
  PropBag.WriteProperty(QStringLiteral("Appearance"), m_Appearance, kDefaultAppearance);
  PropBag.WriteProperty(QStringLiteral("Enabled"), m_Enabled, kDefaultEnabled);
  PropBag.WriteProperty(QStringLiteral("BackColor"), static_cast<std::int32_t>(m_BackColor), static_cast<std::int32_t>(kDefaultBackColor));
  PropBag.WriteProperty(QStringLiteral("BorderStyle"), m_BorderStyle, kDefaultBorderStyle);
  PropBag.WriteProperty(QStringLiteral("Caption"), m_Caption, QString::fromLatin1(kDefaultCaption));
  PropBag.WriteProperty(QStringLiteral("CaptionOffsetX"), m_CaptionOffsetX, kDefaultCaptionOffsetX);
  PropBag.WriteProperty(QStringLiteral("CaptionOffsetY"), m_CaptionOffsetY, kDefaultCaptionOffsetY);
  PropBag.WriteProperty(QStringLiteral("ForeColor"), static_cast<std::int32_t>(m_ForeColor), static_cast<std::int32_t>(kDefaultForeColor));
  PropBag.WriteProperty(QStringLiteral("Font"), m_Font, AmbientFont());
  PropBag.WriteProperty(QStringLiteral("HighlightColor"), static_cast<std::int32_t>(m_HighlightColor), static_cast<std::int32_t>(kDefaultHighlightColor));
  PropBag.WriteProperty(QStringLiteral("HighlightPicture"), m_HighlightPicture, kDefaultHighlightPicture);
  PropBag.WriteProperty(QStringLiteral("OLEDropMode"), m_OLEDropMode, kDefaultOLEDropMode);
  PropBag.WriteProperty(QStringLiteral("Picture"), m_Picture, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("PictureDisabled"), m_PictureDisabled, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("PictureDown"), m_PictureDown, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("PictureFocus"), m_PictureFocus, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("PictureOffsetX"), m_PictureOffsetX, kDefaultPictureOffsetX);
  PropBag.WriteProperty(QStringLiteral("PictureOffsetY"), m_PictureOffsetY, kDefaultPictureOffsetY);
  PropBag.WriteProperty(QStringLiteral("PictureOver"), m_PictureOver, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("RightToLeft"), m_RightToLeft, kDefaultRightToLeft);
  PropBag.WriteProperty(QStringLiteral("TransparentColor"), static_cast<std::int32_t>(m_TransparentColor), static_cast<std::int32_t>(kDefaultTransparentColor));
  PropBag.WriteProperty(QStringLiteral("MouseIcon"), m_MouseIcon, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("MousePointer"), m_MousePointer, kDefaultMousePointer);
  PropBag.WriteProperty(QStringLiteral("SkinDisabled"), m_SkinDisabled, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("SkinDown"), m_SkinDown, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("SkinFocus"), m_SkinFocus, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("SkinOver"), m_SkinOver, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("SkinUp"), m_SkinUp, StdPictureRef());
  PropBag.WriteProperty(QStringLiteral("Style"), m_Style, kDefaultStyle);
  PropBag.WriteProperty(QStringLiteral("ToolTipText"), m_ToolTipText, QString::fromLatin1(kDefaultToolTipText));
  PropBag.WriteProperty(QStringLiteral("Value"), m_Value, kDefaultValue);
  PropBag.WriteProperty(QStringLiteral("WhatsThisHelpID"), m_WhatsThisHelpID, kDefaultWhatsThisHelpID);
}
