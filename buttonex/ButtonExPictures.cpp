#include "buttonex/ButtonEx.h"

// Placeholder: the picture-compositing developer fills this file.

void ButtonEx::DrawHighlight() {}

void ButtonEx::DrawPicture(std::int32_t) {}

void ButtonEx::BlitTransparentToDC(OLE_HANDLE, PictureBox&, QPoint, QPoint, std::int32_t,
                                   std::int32_t, OLE_COLOR) {}

void ButtonEx::PaintSilhouette(PictureBox&, DrawingSurface&, PictureBox&, PictureBox&, OLE_COLOR,
                               std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               std::int32_t, std::int32_t) {}

void ButtonEx::BlitMaskToSurface(DrawingSurface&, DrawingSurface&, OLE_COLOR, std::int32_t,
                                 std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t) {}

void ButtonEx::BlitSurface(DrawingSurface&, DrawingSurface&, std::int32_t, std::int32_t,
                           std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void ButtonEx::BlitTransparentToSurface(DrawingSurface&, DrawingSurface&, OLE_COLOR, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t) {}
