/*
 * Handles key presses, text selection, date stepping, column sorting and completion for the
 * windows' controls. The key handlers take the code by reference and set it to 0 once they have
 * done the key's work themselves, so the caller must pass the changed value on. The text helpers
 * reach the editable part of a control through TextField(), and both date handlers write through
 * writeDate(), which respects the box's input mask.
 */
#include "KVR/helpers/DoCmd.h"

#include "platform/core/vb/DateFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/keys/KeyCodes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>

#include <optional>

namespace DoCmd {

namespace {


bool isNumericKey(int KeyAscii)
{
    // Backspace arrives as a character too, so it must be let through or a typed digit could not
    // be taken back.
    return (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == ',' || KeyAscii == '-'
        || KeyAscii == kvrkeys::Back;
}

// The box's text when it holds a whole date; a masked box with blanks left is partly typed.
std::optional<QDateTime> dateIn(const QLineEdit* box)
{
    if (!box->inputMask().isEmpty() && !box->hasAcceptableInput())
        return std::nullopt;
    return vb::TryCDate(box->text());
}

// The text stands in the box as written, and fills its input mask.
bool holds(const QLineEdit* box, const QString& text)
{
    return box->text() == text && (box->inputMask().isEmpty() || box->hasAcceptableInput());
}

// Writes the date in the short-date form, or in the two-digit form when the box's input
// mask refuses that; a date that fits neither leaves the box as it was.
void writeDate(QLineEdit* box, const QDate& date)
{
    const QString before = box->text();
    // A mask with two-digit places cannot hold 1.5.2026 as written but takes 01.05.2026. Each form
    // is tried in the box itself, because only reading it back shows what the mask made of it.
    for (const QString& text : {vb::DateFormat::shortDate(date), date.toString(QStringLiteral("dd.MM.yyyy"))}) {
        box->setText(text);
        if (holds(box, text)) {
            SelectAllText(box);
            return;
        }
    }
    box->setText(before);
}

bool ctrlHeld(int Shift)
{
    return (Shift & kvrkeys::CtrlMask) != 0;
}

} // namespace

QLineEdit* TextField(QWidget* Control)
{
    if (!Control)
        return nullptr;
    // The control may be the line edit itself or hold one inside, as an editable combo box does.
    // Callers must expect null when there is neither.
    if (auto* edit = qobject_cast<QLineEdit*>(Control))
        return edit;
    return Control->findChild<QLineEdit*>();
}

void KeyPressFilter(int& KeyAscii, bool NumericOnly)
{
    if (KeyAscii == kvrkeys::Return) {
        kvrkeys::SendTab();
        KeyAscii = 0;
        return;
    }
    if (NumericOnly && !isNumericKey(KeyAscii))
        KeyAscii = 0;
}

void SelectAllText(QWidget* Control)
{
    // A multi-line note has no line edit for TextField() to find, so it is handled first.
    if (auto* note = qobject_cast<QPlainTextEdit*>(Control)) {
        note->selectAll();
        return;
    }
    QLineEdit* field = TextField(Control);
    if (field && !field->text().isEmpty())
        field->setSelection(0, int(field->text().size()));
}

void DateKeyHandler(QWidget* DateBox, int& KeyCode, int& Shift)
{
    QLineEdit* box = TextField(DateBox);
    if (!box || !ctrlHeld(Shift) || (KeyCode != kvrkeys::Add && KeyCode != kvrkeys::Subtract))
        return;
    // An empty, partly typed or unreadable date stops here, and the box keeps its text.
    const auto date = dateIn(box);
    if (!date)
        return;
    writeDate(box, date->date().addDays(KeyCode == kvrkeys::Add ? 1 : -1));
}

void DateKeyToday(QWidget* DateBox, int& KeyCode, int& Shift)
{
    QLineEdit* box = TextField(DateBox);
    if (!box || !ctrlHeld(Shift) || KeyCode != kvrkeys::KeyD)
        return;
    KeyCode = 0;
    writeDate(box, QDate::currentDate());
}

void ListViewSort(QTreeView* ListView, int ColumnIndex)
{
    if (!ListView || ColumnIndex < 1)
        return;
    // The order comes from the header's single indicator, not from the column: after an ascending
    // sort by column 1, a click on column 3 sorts descending.
    const Qt::SortOrder last = ListView->header()->sortIndicatorOrder();
    const Qt::SortOrder next = last == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Set before sorting is enabled, because enabling it sorts at once by the indicator; otherwise
    // the view would first sort by the old column.
    ListView->header()->setSortIndicator(ColumnIndex - 1, next);
    ListView->setSortingEnabled(true);
    ListView->sortByColumn(ColumnIndex - 1, next);
}

bool ComboFindString(QComboBox* Combo, const QString& Text, bool SelectRest)
{
    const int found = Combo->findText(Text, Qt::MatchStartsWith);
    if (found < 0)
        return false;
    const QString item = Combo->itemText(found);
    Combo->setCurrentIndex(found);
    if (QLineEdit* edit = Combo->lineEdit()) {
        // The item's own spelling replaces what was typed. With the text "pr" and the item "Praha"
        // the box shows "Praha" with "aha" selected.
        edit->setText(item);
        if (SelectRest)
            edit->setSelection(int(Text.size()), int(item.size() - Text.size()));
    }
    return true;
}

void ComboAutoComplete(QComboBox* Combo, int& KeyAscii)
{
    if (KeyAscii == kvrkeys::Return) {
        kvrkeys::SendTab();
        KeyAscii = 0;
        return;
    }
    if (KeyAscii < ' ')
        return;   // Backspace and control keys do their own work
    const QLineEdit* edit = Combo->lineEdit();
    // A selection is taken as the rest added by the last completion, so only the text before it
    // counts. With "aha" selected in "Praha", typing "o" searches for "Pro". A combo without a
    // line edit searches for the typed character alone.
    const int start = edit ? (edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition()) : 0;
    const QString search = Combo->currentText().left(start) + QChar(KeyAscii);
    // When nothing matches, the key stays and the box enters the character in its usual way.
    if (ComboFindString(Combo, search, true))
        KeyAscii = 0;
}

} // namespace DoCmd
