#pragma once

#include <QKeyEvent>
#include <QString>
#include <cstdint>
#include <optional>

namespace velto {

// Qt key events in the terms the button's key events use: Windows
// virtual-key codes, the shift mask (1 Shift, 2 Ctrl, 4 Alt) and the 8-bit
// character code of a typed key. Keys are read as on a US keyboard, so the
// shifted digit row gives the digit's code ("!" is VK 0x31 with Shift 1).

namespace buttonex_keys {

inline constexpr std::int16_t ShiftMask = 1;
inline constexpr std::int16_t CtrlMask = 2;
inline constexpr std::int16_t AltMask = 4;

// The shift mask of the modifiers held, for key, mouse and drag events alike.
inline std::int16_t ShiftMaskOf(Qt::KeyboardModifiers modifiers) {
  std::int16_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= CtrlMask;
  if (modifiers & Qt::AltModifier) shift |= AltMask;
  return shift;
}

// The shift mask of the event. A modifier key counts itself while it goes
// down and no longer once it is up, as Windows reports it.
inline std::int16_t ShiftState(const QKeyEvent& event) {
  const std::int16_t shift = ShiftMaskOf(event.modifiers());
  std::int16_t own = 0;
  switch (event.key()) {
    case Qt::Key_Shift: own = ShiftMask; break;
    case Qt::Key_Control: own = CtrlMask; break;
    case Qt::Key_Alt: own = AltMask; break;
    default: break;
  }
  if (event.type() == QEvent::KeyPress) return static_cast<std::int16_t>(shift | own);
  return static_cast<std::int16_t>(shift & ~own);
}

// The virtual-key code of the key, or nothing for a key Windows has no code
// for.
inline std::optional<std::int16_t> VirtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key);  // 'A'..'Z'
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const int digit = key - Qt::Key_0;
    return static_cast<std::int16_t>(keypad ? 0x60 + digit : 0x30 + digit);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<std::int16_t>(0x70 + key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Clear: return 0x0C;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Print: return 0x2C;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Help: return 0x2F;
    case Qt::Key_Meta: return 0x5B;  // left Windows key
    case Qt::Key_Menu: return 0x5D;
    case Qt::Key_NumLock: return 0x90;
    case Qt::Key_ScrollLock: return 0x91;
    // The shifted digit row of a US keyboard.
    case Qt::Key_ParenRight: return 0x30;
    case Qt::Key_Exclam: return 0x31;
    case Qt::Key_At: return 0x32;
    case Qt::Key_NumberSign: return 0x33;
    case Qt::Key_Dollar: return 0x34;
    case Qt::Key_Percent: return 0x35;
    case Qt::Key_AsciiCircum: return 0x36;
    case Qt::Key_Ampersand: return 0x37;
    case Qt::Key_Asterisk: return static_cast<std::int16_t>(keypad ? 0x6A : 0x38);
    case Qt::Key_ParenLeft: return 0x39;
    case Qt::Key_Plus: return static_cast<std::int16_t>(keypad ? 0x6B : 0xBB);
    case Qt::Key_Minus: return static_cast<std::int16_t>(keypad ? 0x6D : 0xBD);
    case Qt::Key_Period: return static_cast<std::int16_t>(keypad ? 0x6E : 0xBE);
    case Qt::Key_Slash: return static_cast<std::int16_t>(keypad ? 0x6F : 0xBF);
    // The other punctuation keys, unshifted and shifted.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    default: return std::nullopt;
  }
}

// The character code a typed key gives, or nothing for a key that types
// nothing. Alt combinations type nothing (they are menu and access keys);
// Ctrl with a letter gives the control codes 1 to 26. A character outside
// the 8-bit range arrives as "?", as in an 8-bit window.
inline std::optional<std::int16_t> KeyAscii(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers & Qt::AltModifier) return std::nullopt;
  const int key = event.key();
  if (modifiers & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::int16_t>(key - Qt::Key_A + 1);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return 10;
    if (key == Qt::Key_Backspace) return 127;
  }
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char16_t code = text.at(0).unicode();
  if (code == 0x7F) return std::nullopt;  // Delete types nothing
  if (code < 0x20 && !(modifiers & Qt::ControlModifier)) return std::nullopt;
  return static_cast<std::int16_t>(code <= 0xFF ? code : u'?');
}

}  // namespace buttonex_keys

}  // namespace velto
