#include "calculator/CalculatorButtons.h"

#include <QColor>
#include <QPalette>

namespace {

constexpr std::int16_t SymbolCharset = 2;
const char* const CaptionProperty = "Caption";

// The one Symbol-charset code the calculator's captions use: 172 is the left
// arrow there, while a plain face would draw "¬".
QString DisplayText(const QString& caption, const StdFont& font) {
  if (font.Charset() != SymbolCharset) return caption;
  QString shown = caption;
  shown.replace(QChar(0xAC), QChar(0x2190));
  return shown;
}

}  // namespace

CalculatorButton* CreateCalculatorButton(QWidget* parent, const QString& caption, const StdFont& font,
                                         OLE_COLOR foreColor) {
  auto* button = new CalculatorButton(DisplayText(caption, font), parent);
  button->setProperty(CaptionProperty, caption);
  button->setFont(font.ToQFont());
  if (foreColor != DefaultButtonColor) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText,
                     QColor(foreColor & 0xFF, (foreColor >> 8) & 0xFF, (foreColor >> 16) & 0xFF));
    button->setPalette(palette);
  }
  // Keys belong to the window's key map; a focused push button would also
  // click itself on Space.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QString ButtonCaption(const CalculatorButton* button) { return button->property(CaptionProperty).toString(); }
