/*
 * An event filter on a field turns key presses and focus changes into calls to DoCmd. Install
 * hooks it up, eventFilter sorts the events, and KeyPressed lets the helper for the mode judge the
 * key. A helper rejects a key by setting its character code to 0, which makes the filter swallow
 * the event.
 */
#include "KVR/session/cFieldKeys.h"

#include "KVR/helpers/DoCmd.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

cFieldKeys::cFieldKeys(QWidget* field, Mode mode)
    : QObject(field), m_Field(field), m_Mode(mode)
{
}

cFieldKeys* cFieldKeys::Install(QWidget* field, Mode mode)
{
    auto* keys = new cFieldKeys(field, mode);
    field->installEventFilter(keys);
    // Only an editable combo box has a line edit; for others lineEdit() is null.
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(keys);
    return keys;
}

bool cFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return KeyPressed(event);
    if (event->type() == QEvent::FocusIn && watched == m_Field) {
        DoCmd::SelectAllText(m_Field);
        // The mouse press that gave the focus is handled after this event and would clear the
        // selection, so selecting is repeated once the event loop runs again. With m_Field as
        // context, the call lapses if the field is destroyed first.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, m_Field, [field = m_Field]() { DoCmd::SelectAllText(field); });
    }
    return QObject::eventFilter(watched, event);
}

// True when the key is dropped.
bool cFieldKeys::KeyPressed(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (m_Mode == Mode::Date) {
        // Kept apart from code, so the shortcut test below does not depend on what the helpers
        // leave in code.
        const int pressed = kvrkeys::KeyCode(key);
        int code = pressed;
        int shift = kvrkeys::ShiftState(key->modifiers());
        DoCmd::DateKeyHandler(m_Field, code, shift);
        DoCmd::DateKeyToday(m_Field, code, shift);
        const bool shortcut = pressed == kvrkeys::KeyD || pressed == kvrkeys::Add || pressed == kvrkeys::Subtract;
        if ((shift & kvrkeys::CtrlMask) && shortcut)
            return true;   // the shortcut has done its work
    }
    int ascii = kvrkeys::KeyAscii(key);
    if (ascii == 0 || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
        return false;
    if (ascii < ' ' && ascii != kvrkeys::Return && ascii != kvrkeys::Back)
        return false;   // clipboard and editing keys do their own work
    // A field in Combo mode that is no combo box gets the plain key filter.
    if (auto* combo = qobject_cast<QComboBox*>(m_Field); combo && m_Mode == Mode::Combo)
        DoCmd::ComboAutoComplete(combo, ascii);
    else
        DoCmd::KeyPressFilter(ascii, m_Mode == Mode::Numeric);
    return ascii == 0;
}
