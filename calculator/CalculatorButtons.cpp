#include "calculator/CalculatorButtons.h"

#include <QColor>
#include <QPalette>

#include "platform/gdi/SymbolEncoding.h"

namespace {

constexpr std::int16_t SymbolCharset = 2;
const char* const CaptionProperty = "Caption";

// A Symbol-charset caption names its glyphs by their 8-bit codes: 172 is the
// left arrow there, while the face's own character 172 is something else.
QString DisplayText(const QString& caption, const StdFont& font) {
  return font.Charset() == SymbolCharset ? SymbolTextToUnicode(caption) : caption;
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
