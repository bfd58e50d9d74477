/*
 * Builds a five-column table in memory and opens a recordset on it, for tests to walk and change.
 * The field list and the row builder must keep the same column order, since values are matched to
 * fields by position.
 */
#pragma once
// A small in-memory table for the recordset tests: ID (autonumber), Name, GroupID, Castka, Datum.
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QDateTime>
#include <memory>

namespace rstest {

inline jet::FieldInfo field(const QString& name, jet::DataType type, int size = 0, bool autoIncrement = false)
{
    jet::FieldInfo f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.typeKnown = true;
    f.autoIncrement = autoIncrement;
    // Each field names a base table and column, so it counts as a table's own column and not as a
    // computed one.
    f.baseTable = QStringLiteral("T");
    f.baseColumn = name;
    // The autonumber column is also the key.
    f.key = autoIncrement;
    return f;
}

inline std::vector<jet::FieldInfo> fields()
{
    return {field(QStringLiteral("ID"), jet::DataType::Long, 0, true),
            field(QStringLiteral("Name"), jet::DataType::Text, 50),
            field(QStringLiteral("GroupID"), jet::DataType::Long),
            field(QStringLiteral("Castka"), jet::DataType::Currency),
            field(QStringLiteral("Datum"), jet::DataType::Date)};
}

inline QVariantList row(int id, const QString& name, const QVariant& group, double castka, QDate datum)
{
    // The amount is stored as Currency and the date as midnight, the types their columns declare.
    return {id, name, group, QVariant::fromValue(vb::Currency::fromDouble(castka)),
            QDateTime(datum, QTime(0, 0))};
}

// Rows 1..5 with Czech names, a Null group and dates in 2024.
inline std::vector<QVariantList> sampleRows()
{
    // Rows 1 and 4 share an amount and rows 2 and 5 a Null group, which gives ties. By Name the
    // Czech order is 4, 2, 5, 1, 3: case is ignored, Č follows C, and Ch follows H.
    return {row(1, QStringLiteral("Hrad"), 10, 100.5, QDate(2024, 1, 15)),
            row(2, QStringLiteral("Čáp"), QVariant(), 20, QDate(2024, 2, 1)),
            row(3, QStringLiteral("Chata"), 10, 3.25, QDate(2024, 3, 10)),
            row(4, QStringLiteral("cukr"), 20, 100.5, QDate(2024, 4, 5)),
            row(5, QStringLiteral("Dům"), QVariant(), 0, QDate(2024, 5, 20))};
}

struct Table {
    // Kept beside the recordset so that a test can reach the source under it.
    std::shared_ptr<jet::MemoryRowSource> source;
    std::shared_ptr<jet::Recordset> rs;
};

inline Table open(std::vector<QVariantList> rows = sampleRows(), jet::RecordsetOptions options = {})
{
    Table t;
    t.source = std::make_shared<jet::MemoryRowSource>(fields(), std::move(rows));
    t.rs = jet::Recordset::open(t.source, options);
    return t;
}

// The IDs of the rows in the recordset's order, read by walking it from the first row.
inline QList<int> ids(jet::Recordset& rs)
{
    // Moves the recordset's own cursor and leaves it at the end.
    QList<int> out;
    for (rs.MoveFirst(); !rs.isEOF(); rs.MoveNext())
        out << rs.value(QStringLiteral("ID")).toInt();
    return out;
}

} // namespace rstest
