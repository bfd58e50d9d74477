#pragma once
// Small helpers that the windows call from their control events, so that every window
// behaves alike: Enter as Tab, numeric keys, select-all on entry, date
// shortcuts, list-view column sort and combo-box completion. Key and character codes are
// VB's (see KeyCodes.h); setting one to 0 drops the key.
#include <QString>

class QComboBox;
class QLineEdit;
class QTreeView;
class QWidget;

namespace DoCmd {

// Enter moves the focus on and is dropped; with NumericOnly only 0-9 . , - and Backspace pass.
void KeyPressFilter(int& KeyAscii, bool NumericOnly);
// Selects the whole text of a field (a line edit, or a control holding one); an empty field
// keeps its caret.
void SelectAllText(QWidget* Control);
// Ctrl with the keypad plus or minus: the date in the box one day later or earlier.
void DateKeyHandler(QWidget* DateBox, int& KeyCode, int& Shift);
// Ctrl+D: today's date in the box; the key is dropped.
void DateKeyToday(QWidget* DateBox, int& KeyCode, int& Shift);
// Sorts by the clicked column (counted from 1), flipping the order on every click.
void ListViewSort(QTreeView* ListView, int ColumnIndex);
// Selects the first item beginning with the text (case ignored); with SelectRest the part
// after the text stays selected. False when no item begins so.
bool ComboFindString(QComboBox* Combo, const QString& Text, bool SelectRest);
// Completes the combo's text with the first matching item while typing.
void ComboAutoComplete(QComboBox* Combo, int& KeyAscii);

// The line edit that shows a control's text, or null.
QLineEdit* TextField(QWidget* Control);

} // namespace DoCmd
