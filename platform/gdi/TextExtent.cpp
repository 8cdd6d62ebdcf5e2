/*
 * The bytes are decoded, passed through ToFontText for the selected font, and measured with Qt's
 * metrics for the advance width. The height comes from the font's stored ascent and descent, not
 * from the string.
 */
#include "platform/gdi/TextExtent.h"

#include <QFontMetrics>

#include "platform/gdi/DrawnText.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/HandleTable.h"

namespace velto {

BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size) {
  if (!IsLiveHandle(hdc) || size == nullptr || count < 0) return 0;
  const QFontMetrics metrics(hdc->font->face);
  const QString shown = ToFontText(hdc->font, DecodeDrawnText(text, count));
  size->cx = metrics.horizontalAdvance(shown);
  size->cy = hdc->font->ascent + hdc->font->descent;
  return 1;
}

}  // namespace velto
