#pragma once
// Jet SQL (as DAO and ADO take it) to SQLite SQL that runs with the Jet functions
// and the JETCZ collation registered (see JetFunctions.h).
#include "jet/sql/SchemaLookup.h"
#include "jet/sql/Translation.h"

namespace jet::sql {

// Translates one statement. Never throws; a syntax error gives err::SyntaxError (3075,
// in an expression) or err::SyntaxErrorInStatement (3134) in Translation::error.
Translation translate(const QString& jetSql, Dialect dialect, const SchemaLookup& schema);

// The SQLite text of an identifier (always quoted, so reserved words such as Group,
// Level, Key, Order, Value or Date are safe).
QString quoteIdentifier(const QString& name);
// An SQLite string literal.
QString quoteString(const QString& text);

} // namespace jet::sql
