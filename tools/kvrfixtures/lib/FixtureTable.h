#pragma once
// A table of a fixture database: its Jet columns and its rows, written through the engine so
// that the file carries Jet types.
#include "platform/core/jet/JetTypes.h"

#include <QStringList>
#include <QVariantList>

namespace jet {
class Database;
}

namespace kvrfixtures {

// "Name TYPE" for each of the names.
QStringList Columns(const QStringList& names, const QString& type);
// The autonumber key column ID.
QString IdColumn();

class FixtureTable {
public:
    // Columns as "Name TYPE [options]"; the names are bracketed in the DDL.
    FixtureTable(QString name, QStringList columns);

    // A unique index over the columns.
    FixtureTable& index(QString name, QStringList columns);
    // An index that allows duplicates.
    FixtureTable& plainIndex(QString name, QStringList columns);
    // Rows for the named columns, in their order.
    FixtureTable& rows(QStringList columns, QList<QVariantList> values);

    // Creates the table and inserts its rows; false with the engine's error.
    bool write(jet::Database& db, jet::Error* error) const;

private:
    QString createSql() const;
    QString insertSql() const;
    bool allowEmptyTexts(jet::Database& db) const;

    QString name_;
    QStringList columns_;
    QStringList indexes_;   // CREATE INDEX statements
    QStringList rowColumns_;
    QList<QVariantList> rows_;
};

} // namespace kvrfixtures
