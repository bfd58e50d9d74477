#pragma once
// Jet SQL (as DAO and ADO take it) to SQLite SQL that runs with the Jet functions
// and the JETCZ collation registered (see JetFunctions.h).
#include "platform/core/jet/sql/SchemaLookup.h"
#include "platform/core/jet/sql/Token.h"
#include "platform/core/jet/sql/Translation.h"

namespace jet::sql {

// What differs from plain SQLite:
// - TOP n gives the rows tied with the n-th too (when there is an ORDER BY and no DISTINCT
//   or UNION; else exactly n); TOP n PERCENT rounds up.
// - DISTINCTROW over a join keeps one row per combination of the rows of the tables the
//   select list reads (GROUP BY their rowids); over one table it changes nothing.
// - UPDATE over joins becomes UPDATE ... FROM; over an outer join the values are worked out
//   over the whole join and applied by rowid, so unmatched rows get Null as in Jet.
// - DELETE t.* FROM t with joins deletes the target rows that the join reaches (by rowid).
// - Saved queries used as tables are expanded as subqueries, queries over queries too.
// Translates one statement. Never throws; a syntax error gives err::SyntaxError (3075,
// in an expression) or err::SyntaxErrorInStatement (3134) in Translation::error.
Translation translate(const QString& jetSql, Dialect dialect, const SchemaLookup& schema);
// The same from the statement's tokens. With `bindLiterals` the literals of its expressions
// (numbers, texts, dates) become ?1, ?2 ... slots listed in Translation::literalTokens, so that
// statements of one shape (see StatementShape) share one translation; literals whose value shapes the SQL (ORDER BY 2,
// TOP n, IN 'file', AS 'name', a saved query's) stay written. A statement with parameters of its
// own keeps all its literals written.
Translation translate(const QList<Token>& tokens, const QString& jetSql, Dialect dialect, const SchemaLookup& schema,
                      bool bindLiterals);

// Whether a token is a literal that translate() may bind.
bool isLiteral(const Token& token);

// The SQLite text of an identifier (always quoted, so reserved words such as Group,
// Level, Key, Order, Value or Date are safe).
QString quoteIdentifier(const QString& name);
// An SQLite string literal.
QString quoteString(const QString& text);

} // namespace jet::sql
