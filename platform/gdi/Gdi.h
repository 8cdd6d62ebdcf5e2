#pragma once

// The drawing calls in one include: device contexts, bitmaps, raster
// transfers, edges, the focus rectangle, state text, fonts and the system
// colours.
#include "platform/gdi/BitBlt.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawEdge.h"
#include "platform/gdi/DrawState.h"
#include "platform/gdi/FocusRect.h"
#include "platform/gdi/Fonts.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/TextExtent.h"

namespace velto {

}  // namespace velto
