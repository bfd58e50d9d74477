#pragma once
// The rows a report query gave: column names and values in the engine's value conventions.
#include "platform/core/jet/sql/RowAccessor.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace reports {

class ReportRows {
public:
    QStringList Columns;
    QList<QVariantList> Rows;

    int columnIndex(const QString& name) const;
    QVariant value(int row, const QString& name) const;

    // One row seen by the filter language.
    class Accessor : public jet::sql::RowAccessor {
    public:
        Accessor(const ReportRows& rows, int row) : m_Rows(rows), m_Row(row) { }
        bool hasColumn(const QString& name) const override { return m_Rows.columnIndex(name) >= 0; }
        QVariant value(const QString& name) const override { return m_Rows.value(m_Row, name); }

    private:
        const ReportRows& m_Rows;
        int m_Row;
    };
};

} // namespace reports
