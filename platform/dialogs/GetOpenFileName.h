#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/WindowHandle.h"

namespace velto {

// The common file-open dialog (comdlg32) in its ANSI form. The request keeps
// the fields the program fills; texts are 8-bit (UTF-8).
struct OPENFILENAME {
  std::uint32_t lStructSize = 0;
  HWND hwndOwner = nullptr;
  // Pairs of a description and a pattern ("All Files", "*.*"), each ended by
  // a NUL, the list ended by one more NUL. Several patterns in one pair are
  // separated by ";".
  const char* lpstrFilter = nullptr;
  std::uint32_t nFilterIndex = 0;  // 1 selects the first pair
  // In: the initial file name, NUL-terminated. Out: the chosen path.
  char* lpstrFile = nullptr;
  std::uint32_t nMaxFile = 0;  // size of lpstrFile, its NUL included
  const char* lpstrInitialDir = nullptr;  // null: the dialog picks a folder
  const char* lpstrTitle = nullptr;       // null or empty: "Open"
  std::uint32_t Flags = 0;
  const char* lpstrDefExt = nullptr;
};

constexpr std::uint32_t OFN_HIDEREADONLY = 0x4;
constexpr std::uint32_t OFN_PATHMUSTEXIST = 0x800;
constexpr std::uint32_t OFN_FILEMUSTEXIST = 0x1000;

// Why the last GetOpenFileNameA on this thread gave zero: 0 when the user
// cancelled, FNERR_BUFFERTOOSMALL when the chosen path did not fit.
constexpr std::uint32_t FNERR_BUFFERTOOSMALL = 0x3003;
std::uint32_t CommDlgExtendedError();

// Shows the dialog, modal to the owner, and blocks until it closes. Non-zero
// with the chosen path copied, NUL-terminated, into lpstrFile; zero when the
// user cancels or the path and its NUL do not fit in nMaxFile bytes (the
// buffer is then left as it was).
int GetOpenFileNameA(OPENFILENAME* request);

// What the dialog gives for a request: a path, or nothing on cancel. The real
// one is Qt's own file dialog; tests install a scripted one.
using OpenFileDialogHandler = std::function<std::optional<QString>(const OPENFILENAME& request)>;

// Installs a handler (an empty one restores the real dialog) and returns the
// one it replaces.
OpenFileDialogHandler SetOpenFileDialogHandler(OpenFileDialogHandler handler);

}  // namespace velto
