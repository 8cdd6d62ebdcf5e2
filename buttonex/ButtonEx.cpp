#include "buttonex/ButtonEx.h"

#include <QEvent>
#include <type_traits>
#include <utility>

#include "buttonex/ButtonExAccessible.h"
#include "common/Verify.h"
#include "platform/toolkit/ToolkitError.h"

namespace velto {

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

bool HoldsKind(const PropertyValue& value, PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Boolean: return std::holds_alternative<bool>(value);
    case PropertyKind::Long:
    case PropertyKind::Colour: return std::holds_alternative<std::int32_t>(value);
    case PropertyKind::Text: return std::holds_alternative<QString>(value);
    case PropertyKind::Font: return std::holds_alternative<StdFontRef>(value);
    case PropertyKind::Picture: return std::holds_alternative<StdPictureRef>(value);
  }
  return false;
}

// Every setter runs the same steps in the same order: store, pass on to the
// surface and imgPicture, the Enabled rule, the redraw the property calls
// for, and the announcement under the property's name last.
void ButtonEx::SetProperty(ButtonExProperty property, PropertyValue value) {
  const ButtonExPropertyRow& row = RowOf(property);
  // A value of another kind would fail every later read of the property.
  VELTO_VERIFY(HoldsKind(value, row.Kind));
  values_[IndexOf(property)] = std::move(value);
  PassOn(property);
  RedrawAfter(property);
  PropertyChanged(QString::fromLatin1(row.Name));
}

// The surface first, then the picture holder, with the same value.
template <class V>
void ButtonEx::PassOnTwice(void (UserControl::*toSurface)(V), void (PictureBox::*toHolder)(V),
                           std::type_identity_t<V> value) {
  (this->*toSurface)(value);
  (imgPicture.*toHolder)(value);
}

void ButtonEx::PassOn(ButtonExProperty property) {
  using P = ButtonExProperty;
  switch (property) {
    case P::BackColor:
      return PassOnTwice(&ButtonEx::SetSurfaceBackColor, &PictureBox::SetBackColor, BackColor());
    case P::Caption:
      UpdateAccessKey(Caption());
      AnnounceNameChange(*this);
      return;
    case P::Enabled: {
      const bool enabled = Enabled();
      passingOnEnabled = true;
      setEnabled(enabled);
      passingOnEnabled = false;
      imgPicture.SetEnabled(enabled);
      if (enabled) DrawnState = 1;
      return;
    }
    case P::ForeColor:
      return PassOnTwice(&ButtonEx::SetSurfaceForeColor, &PictureBox::SetForeColor, ForeColor());
    case P::Font:
      return PassOnTwice(&ButtonEx::SetSurfaceFont, &PictureBox::SetFont, Font());
    case P::MouseIcon:
      return PassOnTwice(&ButtonEx::SetSurfaceMouseIcon, &PictureBox::SetMouseIcon, MouseIcon());
    case P::MousePointer:
      // The narrowing refuses exactly what the property's range leaves out.
      static_assert(RowOf(P::MousePointer).Range.Min == INT16_MIN && RowOf(P::MousePointer).Range.Max == INT16_MAX);
      return PassOnTwice(&ButtonEx::SetSurfaceMousePointer, &PictureBox::SetMousePointer,
                         NarrowToInt16(MousePointer()));
    case P::Picture:
      imgPicture.SetPicture(Picture());
      return;
    case P::RightToLeft:
      return PassOnTwice(&ButtonEx::SetSurfaceRightToLeft, &PictureBox::SetRightToLeft,
                         RightToLeft());
    case P::ToolTipText:
      imgPicture.SetToolTipText(ToolTipText());
      return;
    case P::TransparentColor:
      SetMaskColor(TransparentColor());
      return;
    case P::WhatsThisHelpID:
      imgPicture.SetWhatsThisHelpID(WhatsThisHelpID());
      return;
    case P::AllowDefault:
    case P::AllowFocus:
    case P::Appearance:
    case P::BorderStyle:
    case P::CaptionOffsetX:
    case P::CaptionOffsetY:
    case P::HighlightColor:
    case P::HighlightPicture:
    case P::OLEDropMode:
    case P::PictureDisabled:
    case P::PictureDown:
    case P::PictureFocus:
    case P::PictureOffsetX:
    case P::PictureOffsetY:
    case P::PictureOver:
    case P::SkinDisabled:
    case P::SkinDown:
    case P::SkinFocus:
    case P::SkinOver:
    case P::SkinUp:
    case P::Style:
      return;
    case P::Value: {
      // A toggle's Value is its checked state.
      QAccessible::State changed;
      changed.checked = true;
      AnnounceStateChange(*this, changed);
      return;
    }
  }
}

bool ButtonEx::FaceEnabled() const { return Enabled() && isEnabled(); }

void ButtonEx::changeEvent(QEvent* event) {
  UserControl::changeEvent(event);
  switch (event->type()) {
    case QEvent::EnabledChange: {
      if (passingOnEnabled) return;
      // The widget's own flag, whatever its parents say.
      const bool own = !testAttribute(Qt::WA_ForceDisabled);
      if (own != Enabled()) {
        // Qt's setEnabled on the button itself: the property follows.
        SetEnabled(own);
      } else {
        // A parent was switched: only the face changes, as SetEnabled draws it.
        if (FaceEnabled()) DrawnState = 1;
        DrawButton(DrawnState);
      }
      return;
    }
    case QEvent::FontChange:
      // Only a font set on the button itself: the host's font reaches the
      // button through its ambient properties, not through Qt's inheritance.
      if (testAttribute(Qt::WA_SetFont)) SetFont(StdFont::FromQFont(font()));
      return;
    default:
      return;
  }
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

}  // namespace velto
