#pragma once
// Keys as the windows' key handlers know them: Windows virtual-key codes, the Shift bits
// (1 Shift, 2 Ctrl, 4 Alt) and the character code of a typed key.
#include <QtGlobal>

class QKeyEvent;

namespace vbkeys {

inline constexpr qint16 vbKeyBack = 8;
inline constexpr qint16 vbKeyTab = 9;
inline constexpr qint16 vbKeyReturn = 13;
inline constexpr qint16 vbKeySpace = 32;
inline constexpr qint16 vbKeyDown = 40;
inline constexpr qint16 vbKeyD = 68;
inline constexpr qint16 vbKeyAdd = 107;
inline constexpr qint16 vbKeySubtract = 109;
inline constexpr qint16 vbKeyF4 = 115;

inline constexpr qint16 vbShiftMask = 1;
inline constexpr qint16 vbCtrlMask = 2;
inline constexpr qint16 vbAltMask = 4;

// The virtual-key code of the key; 0 for a key without one.
qint16 KeyCode(const QKeyEvent& event);
qint16 ShiftState(const QKeyEvent& event);
// The character the key types (Enter 13, Backspace 8, Ctrl+letter its control code); 0 for none.
qint16 KeyAscii(const QKeyEvent& event);

} // namespace vbkeys
