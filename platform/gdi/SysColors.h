#pragma once

#include <array>
#include <cstdint>

#include "platform/gdi/GdiTypes.h"

namespace velto {

// The system colours: one table of explicit colours indexed by COLOR_*,
// through which every 0x800000NN colour value resolves. It starts as the
// classic "Windows Standard" scheme; tests pin it so pixels are
// deterministic.

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;
constexpr int COLOR_3DLIGHT = 22;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
constexpr int COLOR_HOTLIGHT = 26;
constexpr int COLOR_GRADIENTACTIVECAPTION = 27;
constexpr int COLOR_GRADIENTINACTIVECAPTION = 28;
constexpr int COLOR_MENUHILIGHT = 29;
constexpr int COLOR_MENUBAR = 30;

constexpr int COLOR_3DFACE = COLOR_BTNFACE;
constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;

using SysColorScheme = std::array<COLORREF, 31>;

const SysColorScheme& ClassicSysColorScheme();

// Installs a scheme and returns the one it replaces.
SysColorScheme ReplaceSysColorScheme(const SysColorScheme& scheme);

// The colour of a COLOR_* index; 0 (black) for an index outside the table.
DWORD GetSysColor(int index);

// 0x800000NN becomes the table's colour NN (black when NN is outside the
// table or other bits are set); any other value is an explicit colour and
// keeps its low 24 bits, 0x00BBGGRR.
COLORREF TranslateColor(std::uint32_t oleColor);

}  // namespace velto
