#pragma once
// A table's CREATE statement as the engine keeps it, read into what it decides of the table: each
// column's clauses (checks, default, collation, key, link to another table, computed value...)
// and the table's own constraints, in a form that leaves out how the text was written (quotes
// of plain names, letter case of names and words, spaces, comments, the order of columns, the
// columns a later step added). Literals stay as written.
// Only read, never run: a crafted statement's functions are not called.
#include <QMap>
#include <QString>
#include <QStringList>

namespace kvrdata {

class TableStatement {
public:
    // One clause of a column or of the table: its kind ("check", "default", "collate", "references",
    // "generated", "notnull", "null", "primary", "unique", "kvrlen" and "kvrzls" for the program's
    // length and empty-text checks) and its text, normalised.
    struct Clause {
        QString kind;
        QString text;
        bool operator==(const Clause&) const = default;
    };
    struct Column {
        QString name;
        QList<Clause> clauses;   // sorted
    };

    explicit TableStatement(const QString& sql);

    // By the name in lower case.
    const QMap<QString, Column>& columns() const { return columns_; }
    const QList<Clause>& constraints() const { return constraints_; }
    // What follows the columns (WITHOUT ROWID, STRICT) and what the words before them make of the
    // table (VIRTUAL ... USING a module), normalised.
    const QString& tail() const { return tail_; }

    // An index's statement from its column list on, normalised: what it orders and which rows.
    static QString IndexDefinition(const QString& sql);

private:
    QMap<QString, Column> columns_;
    QList<Clause> constraints_;
    QString tail_;
};

} // namespace kvrdata
