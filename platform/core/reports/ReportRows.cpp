/*
 * Finds values by column name without regard to case; an unknown column, or a row out of range,
 * gives an invalid QVariant rather than a failure.
 */
#include "platform/core/reports/ReportRows.h"

namespace reports {

int ReportRows::columnIndex(const QString& name) const
{
    for (int i = 0; i < Columns.size(); ++i)
        if (Columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ReportRows::value(int row, const QString& name) const
{
    const int column = columnIndex(name);
    if (column < 0 || row < 0 || row >= Rows.size())
        return QVariant();
    return Rows[row].value(column);
}

} // namespace reports
