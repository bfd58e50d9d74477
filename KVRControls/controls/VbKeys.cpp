/*
 * Turns Qt key events into the numbers VB key handlers expect. KeyCode gives the virtual-key code
 * of the key, ShiftState the mask of held modifiers and KeyAscii the character typed; a key
 * without a code or character gives 0.
 */
#include "KVRControls/controls/VbKeys.h"

#include <QHash>
#include <QKeyEvent>

namespace vbkeys {
namespace {

qint16 keypadCode(int key)
{
    // Keypad digits have codes of their own: keypad 5 gives 96 + 5 = 101, while the 5 of the main
    // block stays 53.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return qint16(96 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return vbKeyAdd;
    case Qt::Key_Minus: return vbKeySubtract;
    // The keypad's decimal key may arrive as a period or a comma, and both give the same code.
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return vbKeyReturn;
    default: return 0;
    }
}

const QHash<int, qint16>& namedKeys()
{
    // Tab and Backtab share one code; the Shift that tells them apart shows in ShiftState.
    static const QHash<int, qint16> keys = {
        {Qt::Key_Backspace, vbKeyBack}, {Qt::Key_Tab, vbKeyTab}, {Qt::Key_Backtab, vbKeyTab},
        {Qt::Key_Return, vbKeyReturn}, {Qt::Key_Enter, vbKeyReturn}, {Qt::Key_Shift, 16},
        {Qt::Key_Control, 17}, {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
        {Qt::Key_Escape, 27}, {Qt::Key_Space, vbKeySpace}, {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37},
        {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, vbKeyDown}, {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46}, {Qt::Key_Plus, 187}, {Qt::Key_Equal, 187}, {Qt::Key_Comma, 188},
        {Qt::Key_Minus, 189}, {Qt::Key_Period, 190}, {Qt::Key_Slash, 191},
        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    };
    return keys;
}

} // namespace

qint16 KeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // The keypad is asked first because Qt uses the same key value for both blocks: Key_Minus is
    // vbKeySubtract here but 189 in namedKeys. A 0 falls through, so keypad arrows and Home still
    // get their codes below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (const qint16 code = keypadCode(key))
            return code;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return qint16(key);   // Qt's codes of digits and letters are the virtual-key codes
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(112 + key - Qt::Key_F1);
    return namedKeys().value(key, 0);
}

qint16 ShiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    return qint16(((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0)
                  | ((m & Qt::AltModifier) ? vbAltMask : 0));
}

qint16 KeyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    // Ctrl with a letter gives its control character, Ctrl+C being 3, worked out from the key so
    // that it does not depend on the event's text.
    if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return qint16(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    // Keys that type nothing, such as arrows, have no text and give 0, as do texts of several
    // UTF-16 units and anything typed with Alt.
    if (text.size() != 1 || (event.modifiers() & Qt::AltModifier))
        return 0;
    return qint16(text.at(0).unicode());
}

} // namespace vbkeys
