#pragma once
// The rows a DOUBLE reader hands back: a two-dimensional array of variants indexed by column,
// then row, within the bounds 1..Columns() and FirstRow()..LastRow(). Without rows it is
// unallocated (IsAllocated() false).
#include <QList>
#include <QVariant>

class DoubleRows {
public:
    DoubleRows() = default;
    DoubleRows(int columns, int firstRow) : m_Columns(columns), m_FirstRow(firstRow) {}

    int Columns() const { return m_Columns; }
    int FirstRow() const { return m_FirstRow; }
    int LastRow() const { return m_FirstRow + int(m_Rows.size()) - 1; }
    bool IsAllocated() const { return !m_Rows.isEmpty(); }
    // Null outside the bounds.
    QVariant at(int column, int row) const;

    // Grows the array by one row (and the empty rows before the first when it starts below 1).
    void addRow(const QVariantList& values);

private:
    int m_Columns = 0;
    int m_FirstRow = 1;
    QList<QVariantList> m_Rows;
};
