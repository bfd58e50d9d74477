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
        Accessor(const ReportRows& rows, int row) : Rows_(rows), Row_(row) { }
        bool hasColumn(const QString& name) const override { return Rows_.columnIndex(name) >= 0; }
        QVariant value(const QString& name) const override { return Rows_.value(Row_, name); }

    private:
        const ReportRows& Rows_;
        int Row_;
    };
};

} // namespace reports
