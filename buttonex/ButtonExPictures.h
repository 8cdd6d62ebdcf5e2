#pragma once

#include <QPoint>
#include <cstdint>

#include "platform/gdi/Gdi.h"
#include "platform/toolkit/OleTypes.h"
#include "platform/toolkit/PictureBox.h"

namespace velto {

// The picture copies of the button's face, over any device contexts: they
// read nothing of the control. A transparent colour of -1 takes the colour
// from a pixel of the source. Every context and bitmap a routine makes is
// released before it returns; what it changes on a context it was given (the
// background colour for a colour-to-mask transfer) it sets back.

// Copies w x h of `picture` to `target`, leaving out the transparent colour
// (-1: the colour of the picture's pixel (1, 1)). Every step runs whatever
// the one before returned.
void BlitTransparentToDC(HDC target, HDC picture, QPoint destination, QPoint sourcePoint,
                         std::int32_t w, std::int32_t h, OLE_COLOR transparentColor);

// The shape of `source` (all but its top-left colour) in one flat colour on
// `destination`, built in the two work surfaces, which grow to hold it.
void PaintSilhouette(HDC source, HDC destination, PictureBox& maskSurface,
                     PictureBox& colourSurface, OLE_COLOR colour, std::int32_t dx, std::int32_t dy,
                     std::int32_t sx, std::int32_t sy, std::int32_t w, std::int32_t h);

// Two colours on `destination`: its background colour where `source` has the
// transparent colour (-1: the source's top-left pixel), its text colour
// elsewhere.
void BlitMaskToSurface(HDC source, HDC destination, OLE_COLOR transparentColor, std::int32_t dx,
                       std::int32_t dy, std::int32_t sx, std::int32_t sy, std::int32_t w,
                       std::int32_t h);

// One raster transfer.
void BlitSurface(HDC source, HDC destination, std::int32_t rasterOp, std::int32_t dx,
                 std::int32_t dy, std::int32_t sx, std::int32_t sy, std::int32_t w,
                 std::int32_t h);

// As BlitTransparentToDC (-1: the source's top-left pixel), each transfer only
// after the one before it succeeded.
void BlitTransparentToSurface(HDC source, HDC destination, OLE_COLOR transparentColor,
                              std::int32_t dx, std::int32_t dy, std::int32_t sx, std::int32_t sy,
                              std::int32_t w, std::int32_t h);

}  // namespace velto
