#pragma once
// Read access to the current row, for evaluating criteria (Filter / Find) in memory.
#include <QString>
#include <QVariant>

namespace jet::sql {

class RowAccessor {
public:
    virtual ~RowAccessor() = default;
    // Whether the row has the column (any letter case).
    virtual bool hasColumn(const QString& name) const = 0;
    // The column's value in the value conventions of JetTypes.h (Null = QVariant()).
    virtual QVariant value(const QString& name) const = 0;
};

} // namespace jet::sql
