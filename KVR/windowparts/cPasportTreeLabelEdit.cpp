/*
 * Routes the text of a line editor through two callbacks instead of the model, and leaves other
 * editor types to QStyledItemDelegate. Both callbacks are called unchecked, so they must not be
 * empty.
 */
#include "KVR/windowparts/cPasportTreeLabelEdit.h"

#include "KVRZaklad/passports/cPasportNazev.h"

#include <QLineEdit>

cPasportTreeLabelEdit::cPasportTreeLabelEdit(EditText editText, Commit commit, QObject* parent)
    : QStyledItemDelegate(parent), m_EditText(std::move(editText)), m_Commit(std::move(commit))
{
}

void cPasportTreeLabelEdit::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The editor holds what the caption's column holds.
        line->setMaxLength(cPasportNazev::kDelka);
        // QLineEdit cuts a longer text to the limit set above.
        line->setText(m_EditText(index));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void cPasportTreeLabelEdit::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The base class is not called, so the model keeps its old text unless the callback
        // changes it.
        m_Commit(index, line->text());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
