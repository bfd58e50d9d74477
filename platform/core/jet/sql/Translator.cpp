/*
 * Turns Jet SQL into SQLite SQL in two stages: the text is split into tokens, then a parser fills
 * one Translation through a context that refers to it. A lexical error ends the work before
 * parsing and a parser fault is caught here, so both come back in the error field. The helpers
 * write names and texts as SQLite reads them.
 */
#include "platform/core/jet/sql/Translator.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/jet/sql/SqlParser.h"

namespace jet::sql {

Translation translate(const QString& jetSql, Dialect dialect, const SchemaLookup& schema)
{
    Error lexError;
    const QList<Token> tokens = Lexer::tokenize(jetSql, &lexError);
    if (lexError) {
        Translation out;
        out.error = lexError;
        return out;
    }
    return translate(tokens, jetSql, dialect, schema, false);
}

Translation translate(const QList<Token>& tokens, const QString& jetSql, Dialect dialect, const SchemaLookup& schema,
                      bool bindLiterals)
{
    Translation out;
    TranslationContext ctx{dialect, schema, out, {}, bindLiterals, {}, 0};
    try {
        SqlParser(tokens, ctx).parseStatement();
    } catch (const SqlFault& fault) {
        out.error = Error{fault.number, fault.text};
        out.sql.clear();
    }
    if (out.kind == StatementKind::Ddl && out.ok())
        out.sql = jetSql;
    // The second pass binds nothing, so literalTokens stays empty and the call cannot recurse
    // again.
    if (!out.literalTokens.isEmpty() && !out.parameters.isEmpty())
        return translate(tokens, jetSql, dialect, schema, false); // its own ?N come first: write the literals
    return out;
}

bool isLiteral(const Token& token)
{
    return token.kind == TokenKind::Number || token.kind == TokenKind::String || token.kind == TokenKind::Date;
}

// An inner quote is doubled, so a"b becomes "a""b" and cannot end the name early.
QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString quoteString(const QString& text)
{
    QString q = text;
    q.replace(u'\'', QStringLiteral("''"));
    return u'\'' + q + u'\'';
}

} // namespace jet::sql
