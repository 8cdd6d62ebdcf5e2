/*
 * One mutable system-colour table is seeded from a copy of the classic scheme on first use.
 * GetSysColor and TranslateColor read that table. ReplaceSysColorScheme swaps the whole table and
 * hands back the old one, so a caller can restore it.
 */
#include "platform/gdi/SysColors.h"

namespace velto {

namespace {

SysColorScheme& CurrentScheme() {
  static SysColorScheme scheme = ClassicSysColorScheme();
  return scheme;
}

}  // namespace

const SysColorScheme& ClassicSysColorScheme() {
  static const SysColorScheme classic = [] {
    SysColorScheme table{};
    table[COLOR_SCROLLBAR] = RGB(192, 192, 192);
    table[COLOR_BACKGROUND] = RGB(0, 128, 128);
    table[COLOR_ACTIVECAPTION] = RGB(0, 0, 128);
    table[COLOR_INACTIVECAPTION] = RGB(128, 128, 128);
    table[COLOR_MENU] = RGB(192, 192, 192);
    table[COLOR_WINDOW] = RGB(255, 255, 255);
    table[COLOR_WINDOWFRAME] = RGB(0, 0, 0);
    table[COLOR_MENUTEXT] = RGB(0, 0, 0);
    table[COLOR_WINDOWTEXT] = RGB(0, 0, 0);
    table[COLOR_CAPTIONTEXT] = RGB(255, 255, 255);
    table[COLOR_ACTIVEBORDER] = RGB(192, 192, 192);
    table[COLOR_INACTIVEBORDER] = RGB(192, 192, 192);
    table[COLOR_APPWORKSPACE] = RGB(128, 128, 128);
    table[COLOR_HIGHLIGHT] = RGB(0, 0, 128);
    table[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
    table[COLOR_BTNFACE] = RGB(192, 192, 192);
    table[COLOR_BTNSHADOW] = RGB(128, 128, 128);
    table[COLOR_GRAYTEXT] = RGB(128, 128, 128);
    table[COLOR_BTNTEXT] = RGB(0, 0, 0);
    table[COLOR_INACTIVECAPTIONTEXT] = RGB(192, 192, 192);
    table[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
    table[COLOR_3DDKSHADOW] = RGB(0, 0, 0);
    table[COLOR_3DLIGHT] = RGB(192, 192, 192);
    table[COLOR_INFOTEXT] = RGB(0, 0, 0);
    table[COLOR_INFOBK] = RGB(255, 255, 225);
    // No COLOR_ constant names index 25; setting it here still leaves none of the 31 slots
    // unassigned.
    table[25] = RGB(0, 0, 0);  // unused index
    table[COLOR_HOTLIGHT] = RGB(0, 0, 128);
    table[COLOR_GRADIENTACTIVECAPTION] = RGB(16, 132, 208);
    table[COLOR_GRADIENTINACTIVECAPTION] = RGB(181, 181, 181);
    table[COLOR_MENUHILIGHT] = RGB(0, 0, 128);
    table[COLOR_MENUBAR] = RGB(192, 192, 192);
    return table;
  }();
  return classic;
}

SysColorScheme ReplaceSysColorScheme(const SysColorScheme& scheme) {
  // The old table is copied first, because CurrentScheme returns a reference that the next line
  // overwrites.
  const SysColorScheme previous = CurrentScheme();
  CurrentScheme() = scheme;
  return previous;
}

DWORD GetSysColor(int index) {
  // A negative index, or one of 31 or more, yields 0 instead of reading outside the array.
  if (index < 0 || index >= static_cast<int>(CurrentScheme().size())) return 0;
  return CurrentScheme()[static_cast<std::size_t>(index)];
}

COLORREF TranslateColor(std::uint32_t oleColor) {
  // Example: 0x00FF0000 lacks the 0x80 top byte, so it returns as an explicit colour with blue at
  // 255.
  if ((oleColor & 0xFF000000u) != 0x80000000u) return oleColor & 0x00FFFFFFu;
  // Only the low byte may carry the index: 0x80000105 yields black here.
  if ((oleColor & 0x00FFFF00u) != 0) return 0;
  // Example: 0x8000000F looks up index 15, COLOR_BTNFACE, which is RGB(192, 192, 192) in the
  // classic table.
  return GetSysColor(static_cast<int>(oleColor & 0xFFu));
}

}  // namespace velto
