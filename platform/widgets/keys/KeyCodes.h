#pragma once
// Qt key events in the terms the windows' key handlers use: VB key codes (vbKeyReturn 13,
// vbKeyAdd 107 …), the shift state (1 Shift, 2 Ctrl, 4 Alt) and KeyPress character codes.
#include <Qt>

class QKeyEvent;

namespace kvrkeys {

constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Space = 32;
constexpr int Down = 40;
constexpr int KeyD = 68;
constexpr int Add = 107;        // the plus key of the numeric keypad
constexpr int Subtract = 109;   // its minus key
constexpr int F4 = 115;

constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

// The VB key code of a key event (0 for a key without one).
int KeyCode(const QKeyEvent* event);
int ShiftState(Qt::KeyboardModifiers modifiers);
// The character code KeyPress would carry: Enter 13, Backspace 8, Ctrl with a letter its
// control character (Ctrl+C 3), the typed character; 0 when the key types nothing.
int KeyAscii(const QKeyEvent* event);
// Moves the focus on from the focused widget as a Tab keystroke would.
void SendTab();

} // namespace kvrkeys
