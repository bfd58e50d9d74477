#pragma once
// An editable combo over the rows of a recordset: it shows one column (the list field) and
// yields another (the bound column). A bound value set while no row carries it is kept, so a
// picker without a list hands back what it was given.
#include <QComboBox>

class cADODBRecordset;

class cDataPicker : public QComboBox {
    Q_OBJECT
public:
    explicit cDataPicker(QWidget* parent = nullptr);

    // Reads the rows of the open recordset: each shows ListField and carries BoundColumn.
    void setRowSource(cADODBRecordset& Source, const QString& ListField, const QString& BoundColumn);
    // The bound value of the selected row; without one the value set last ("" once the text
    // is cleared).
    QString BoundText() const;
    void setBoundText(const QString& Value);
    // A row is selected: the text is the list text of the current row.
    bool RowSelected() const;
    // Selects the first row whose list text begins with the text typed (taken literally, case
    // ignored); false when none does.
    bool FindTyped();

private:
    QString m_Bound;
};
