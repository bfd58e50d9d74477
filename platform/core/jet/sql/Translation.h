#pragma once
// The result of translating one Jet statement into SQLite SQL.
#include "platform/core/jet/JetTypes.h"
#include <QList>
#include <QStringList>
#include <optional>

namespace jet::sql {

enum class StatementKind {
    Select,     // SELECT / UNION / a saved query's text
    SelectInto, // SELECT ... INTO newtable: see Translation::intoTable
    Insert,
    Update,
    Delete,
    Ddl,        // CREATE / DROP / ALTER: left to the engine; sql holds the Jet text unchanged
};

// A file the statement reaches by `IN 'file'` (or through an attached table):
// attach it under `schema` before running `sql`.
struct Attachment {
    QString schema;
    QString file;
};

// A result column of a SELECT: its name as Jet gives it and its Jet type where it can be told.
struct ResultColumn {
    QString name;
    std::optional<DataType> type;
};

struct Translation {
    QString sql;
    StatementKind kind = StatementKind::Select;
    Error error;
    QList<Attachment> attachments;

    // SELECT and SELECT INTO: the result columns. `columnsComplete` is false where a `*`
    // could not be expanded from the schema; then only the listed ones are known.
    QList<ResultColumn> columns;
    bool columnsComplete = true;

    // SELECT ... INTO: the new table (and the file it goes to, empty for the open file).
    // `sql` is then the plain SELECT; the engine creates the table from `columns`
    // (unknown types as DOUBLE or TEXT by value) and inserts the rows of `sql`.
    QString intoTable;
    QString intoFile;

    // The parameters in binding order: ?1, ?2 ... in `sql`. A name is a declared
    // PARAMETERS name; positional `?` marks have an empty name.
    QStringList parameters;
    // The declared type of each parameter (nullopt for `?`).
    QList<std::optional<DataType>> parameterTypes;

    // When literals are bound (see translate() with tokens): the literal bound as ?1, ?2 ...,
    // each by its index in the statement's tokens. Empty when the statement has none.
    QList<int> literalTokens;

    bool ok() const { return !error; }
};

} // namespace jet::sql
