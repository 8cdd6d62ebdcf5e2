#include "platform/gdi/DrawState.h"

#include <QFontMetrics>
#include <QPainter>
#include <vector>

#include "platform/gdi/DrawnText.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/SysColors.h"

namespace velto {

namespace {

struct PrefixedText {
  QString shown;
  std::vector<int> underlined;  // indexes into shown
};

PrefixedText ApplyPrefixes(const QString& text) {
  PrefixedText result;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      result.shown += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      result.shown += u'&';
      ++i;
    } else if (i + 1 < text.size()) {
      result.underlined.push_back(static_cast<int>(result.shown.size()));
    }
  }
  return result;
}

// The text's pixels as a two-level mask (opaque where ink goes) for the part
// `window` of the box the text is drawn in (box coordinates): only what can
// land on the pixels is rendered, so a caption in a huge font on a small
// button costs no more than the button's own size.
QImage RenderMask(HFONT font, const PrefixedText& text, QSize box, QRect window, bool alignRight) {
  QImage mask(window.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  const QFontMetrics metrics(font->face);
  const int left = alignRight ? box.width() - metrics.horizontalAdvance(text.shown) : 0;
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(-window.topLeft());
  painter.setFont(font->face);
  painter.setPen(Qt::white);
  painter.drawText(QPoint(left, font->ascent), text.shown);
  // Below the baseline by the face's underline offset, at least one pixel
  // clear of it, and as wide as the character's advance.
  const int underline = font->ascent + std::max(1, metrics.underlinePos());
  for (int index : text.underlined) {
    const int start = left + metrics.horizontalAdvance(text.shown.left(index));
    const int width = metrics.horizontalAdvance(text.shown.at(index));
    painter.fillRect(QRect(start, underline, width, 1), Qt::white);
  }
  return mask;
}

// The part of a box drawn at (x, y) that can reach pixels of an image of the
// given size, in box coordinates; `spread` more pixels to the right and
// below for the embossed copy. Computed in 64 bits: x may be anything.
QRect VisibleWindow(QSize box, int x, int y, QSize pixels, int spread) {
  const auto range = [](qint64 origin, int length, int limit, int spread) {
    const qint64 first = std::max<qint64>(0, -origin - spread);
    const qint64 end = std::min<qint64>(length, limit - origin);
    return std::pair<qint64, qint64>{first, std::max(first, end)};
  };
  const auto [left, right] = range(x, box.width(), pixels.width(), spread);
  const auto [top, bottom] = range(y, box.height(), pixels.height(), spread);
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

void Stamp(HDC hdc, const QImage& mask, int x, int y, COLORREF colour) {
  const quint32 native = hdc->NativeOf(colour);
  for (int row = 0; row < mask.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    for (int column = 0; column < mask.width(); ++column) {
      if (qAlpha(line[column]) >= 128 && hdc->Contains(x + column, y + row)) {
        hdc->Write(x + column, y + row, native);
      }
    }
  }
}

}  // namespace

BOOL DrawStateA(HDC hdc, HBRUSH, DRAWSTATEPROC, const char* text, WPARAM length, int x, int y,
                int width, int height, UINT flags) {
  if (!IsLiveHandle(hdc) || text == nullptr) return 0;
  const UINT kind = flags & 0x000F;
  if (kind != DST_TEXT && kind != DST_PREFIXTEXT) return 0;

  const QString decoded = DecodeDrawnText(text, length == 0 ? -1 : static_cast<int>(length));
  PrefixedText prefixed =
      kind == DST_PREFIXTEXT ? ApplyPrefixes(decoded) : PrefixedText{decoded, {}};
  prefixed.shown = ToFontText(hdc->font, prefixed.shown);
  if (prefixed.shown.isEmpty()) return 1;

  const QFontMetrics metrics(hdc->font->face);
  const QSize box(width != 0 ? width : metrics.horizontalAdvance(prefixed.shown),
                  height != 0 ? height : hdc->font->ascent + hdc->font->descent);
  if (box.isEmpty()) return 1;
  const bool disabled = (flags & DSS_DISABLED) != 0;
  const QRect window = VisibleWindow(box, x, y, hdc->Pixels().size(), disabled ? 1 : 0);
  if (window.isEmpty()) return 1;
  const QImage mask = RenderMask(hdc->font, prefixed, box, window, (flags & DSS_RIGHT) != 0);
  // Where the window's corner lands: at least -1, so no sum can overflow.
  const int left = static_cast<int>(qint64{x} + window.left());
  const int top = static_cast<int>(qint64{y} + window.top());

  if (disabled) {
    Stamp(hdc, mask, left + 1, top + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    Stamp(hdc, mask, left, top, GetSysColor(COLOR_BTNSHADOW));
  } else {
    Stamp(hdc, mask, left, top, hdc->textColor);
  }
  return 1;
}

}  // namespace velto
