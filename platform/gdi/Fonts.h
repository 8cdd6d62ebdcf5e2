#pragma once

#include <QFont>
#include <QString>

#include "platform/gdi/GdiObject.h"

namespace velto {

// Fonts as the drawing calls use them: a face, a size, a style and a
// character set, measured at 96 pixels per inch (Tahoma 8.25 pt has an em
// of 11 pixels). Text is drawn without anti-aliasing and with the faces'
// own hinting, in the crisp look of classic screen text.
//
// A line of text is as high as the face's Windows ascent plus descent (the
// OS/2 table's winAscent and winDescent scaled to the em and rounded), with
// the baseline at the ascent: Tahoma at 11 pixels is 11 + 2 = 13 high.
// Qt's own metrics would follow the face's typographic values instead
// (9 + 2 for the same Tahoma) and set classic captions two pixels high.
//
// A Symbol-charset font takes its 8-bit codes through the Symbol encoding
// (code 172 draws U+2190, the left arrow) and draws the result in
// "DejaVu Sans": the fonts-wine "Symbol" face files its glyphs under Mac
// Roman positions, so it would draw U+2190 not at all and U+03C0 as a
// "not equal" sign.

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SYMBOL_CHARSET = 2;

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

class Font : public GdiObject {
 public:
  Font(const QFont& face, int charSet);

  QFont face;  // what the text is drawn and its widths measured with
  int charSet;
  int ascent;   // pixels from the top of a line to the baseline
  int descent;  // pixels from the baseline to the bottom of a line
};

// The em height in pixels of a size in points: nearest(points * 96 / 72),
// at least 1; sizes beyond 1638 points are taken as 1638.
int FontPixelSize(double points);

// The Qt font for the attributes a standard font object carries, set up as
// every text of the windows is drawn (96 dpi, no anti-aliasing, no
// ligatures, Symbol-charset faces drawn in a face that has their glyphs).
// weight 0 is FW_NORMAL; weights run up to 1000.
QFont QFontForPoints(const QString& faceName, double points, int weight, bool italic, bool underline,
                     bool strikeOut, int charSet);

// A font object with those attributes, to select into a device context.
HFONT CreateFontForPoints(const QString& faceName, double points, int weight, bool italic,
                          bool underline, bool strikeOut, int charSet);

// The Qt font that draws and measures the font's text, for code that shows
// text in the same font outside a device context (a text box, a label).
QFont ToQFont(HFONT font);

// The characters a text stands for in this font: Symbol-charset codes go
// through the Symbol encoding, other fonts' text is unchanged.
QString ToFontText(HFONT font, const QString& text);

}  // namespace velto
