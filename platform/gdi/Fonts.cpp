/*
 * Builds font objects. QFontForPoints turns point sizes and attributes into a crisp, unshaped Qt
 * font. Font's constructor derives line ascent and descent from the face's own tables when it has
 * them. ToFontText maps Symbol-charset text before drawing.
 */
#include "platform/gdi/Fonts.h"

#include <QFontMetrics>
#include <QRawFont>
#include <algorithm>
#include <cmath>

#include "common/IntegerRules.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/SymbolEncoding.h"

namespace velto {

namespace {

int ReadUint16(const QByteArray& table, int offset) {
  // Big-endian, as font tables store their numbers.
  return static_cast<unsigned char>(table[offset]) << 8 | static_cast<unsigned char>(table[offset + 1]);
}

}  // namespace

Font::Font(const QFont& face, int charSet) : GdiObject(Kind::Font), face(face), charSet(charSet) {
  const QRawFont raw = QRawFont::fromFont(face);
  const QByteArray head = raw.fontTable("head");
  const QByteArray os2 = raw.fontTable("OS/2");
  // The size checks make sure both bytes at each offset exist; without usable tables Qt's metrics
  // are used. With 1000 units per em at 11 pixels, a winAscent of 1000 gives an ascent of 11.
  const int unitsPerEm = head.size() >= 20 ? ReadUint16(head, 18) : 0;
  if (os2.size() >= 78 && unitsPerEm > 0) {
    const double scale = static_cast<double>(face.pixelSize()) / unitsPerEm;
    ascent = static_cast<int>(std::lround(ReadUint16(os2, 74) * scale));
    descent = static_cast<int>(std::lround(ReadUint16(os2, 76) * scale));
  } else {
    const QFontMetrics metrics(face);
    ascent = metrics.ascent();
    descent = metrics.descent();
  }
}

int FontPixelSize(double points) {
  // Beyond the classic limit the glyphs would outgrow any control, and the
  // conversion to int could overflow (1e10 points).
  constexpr double kLargestPoints = 1638;
  // The negated test also catches NaN, which compares false with everything.
  if (!(points > 0)) return 1;  // zero, negative or not a number
  // 8.25 points gives 11 pixels; the cap keeps the result at most 2184.
  return std::max(1, velto::nearest(std::min(points, kLargestPoints) * 96.0 / 72.0));
}

QFont QFontForPoints(const QString& faceName, double points, int weight, bool italic, bool underline,
                     bool strikeOut, int charSet) {
  QFont face(charSet == SYMBOL_CHARSET ? QStringLiteral("DejaVu Sans") : faceName);
  face.setPixelSize(FontPixelSize(points));
  // 0 or below means FW_NORMAL; heavier weights are capped at 1000.
  face.setWeight(static_cast<QFont::Weight>(weight <= 0 ? FW_NORMAL : std::min(weight, 1000)));
  face.setItalic(italic);
  face.setUnderline(underline);
  face.setStrikeOut(strikeOut);
  // Crisp pixels, and no ligatures: "fi" stays two letters as on a classic desktop.
  face.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  face.setHintingPreference(QFont::PreferFullHinting);
  face.setKerning(false);
  return face;
}

HFONT CreateFontForPoints(const QString& faceName, double points, int weight, bool italic,
                          bool underline, bool strikeOut, int charSet) {
  return new Font(QFontForPoints(faceName, points, weight, italic, underline, strikeOut, charSet),
                  charSet);
}

QFont ToQFont(HFONT font) {
  if (!IsLiveHandle(font)) return QFont();
  return font->face;
}

QString ToFontText(HFONT font, const QString& text) {
  if (IsLiveHandle(font) && font->charSet == SYMBOL_CHARSET) return SymbolTextToUnicode(text);
  return text;
}

}  // namespace velto
