/*
 * Keeps the array as a list of rows and translates its column and row numbers into list indexes.
 */
#include "KVRdata/access/DoubleRows.h"

QVariant DoubleRows::at(int column, int row) const
{
    // With m_FirstRow 0, row 2 is index 2; with 1, index 1.
    const int r = row - m_FirstRow;
    if (column < 1 || column > m_Columns || r < 0 || r >= m_Rows.size())
        return {};
    return m_Rows.at(r).value(column - 1);
}

void DoubleRows::addRow(const QVariantList& values)
{
    // Rows below 1 (FirmyRok's row 0) stay empty.
    if (m_Rows.isEmpty())
        for (int r = m_FirstRow; r < 1; ++r)
            m_Rows.append(QVariantList(m_Columns));
    m_Rows.append(values);
}
