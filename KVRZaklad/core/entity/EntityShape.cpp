/*
 * Finds a column by a linear, case-blind walk; the first match wins, and the pointer holds only
 * while Columns is unchanged.
 */
#include "KVRZaklad/core/entity/EntityShape.h"

const EntityColumn* EntityShape::Column(const QString& name) const
{
    for (const EntityColumn& column : Columns) {
        if (column.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}
