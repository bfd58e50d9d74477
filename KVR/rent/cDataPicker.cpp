/*
 * Keeps a bound value next to an editable combo's rows, so that BoundText can answer from the
 * selected row or, without one, from m_Bound. Emptying the text also empties m_Bound, and the
 * other methods order their steps around that.
 */
#include "KVR/rent/cDataPicker.h"

#include "KVRdata/access/cADODBRecordset.h"

#include <QLineEdit>

cDataPicker::cDataPicker(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            m_Bound.clear();
    });
}

void cDataPicker::setRowSource(cADODBRecordset& Source, const QString& ListField, const QString& BoundColumn)
{
    // Taken before clear(), which may empty the text and with it m_Bound.
    const QString held = BoundText();
    clear();
    const auto rs = Source.innerRecordset();
    if (rs && !(rs->isBOF() && rs->isEOF())) {
        rs->MoveFirst();
        for (; !rs->isEOF(); rs->MoveNext())
            addItem(rs->value(ListField).toString(), rs->value(BoundColumn).toString());
    }
    setBoundText(held);
}

QString cDataPicker::BoundText() const
{
    return RowSelected() ? currentData().toString() : m_Bound;
}

void cDataPicker::setBoundText(const QString& Value)
{
    m_Bound = Value;
    const int at = Value.isEmpty() ? -1 : findData(Value);
    setCurrentIndex(at);
    if (at < 0)
        setEditText(QString());
    // Set again because emptying the text above runs the constructor's handler, which clears
    // m_Bound.
    m_Bound = Value;
}

bool cDataPicker::RowSelected() const
{
    // Typing can change the text and leave the index where it was, so the two are compared.
    return currentIndex() >= 0 && currentText() == itemText(currentIndex());
}

bool cDataPicker::FindTyped()
{
    const QString typed = currentText();
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            setEditText(itemText(i));
            return true;
        }
    }
    return false;
}
