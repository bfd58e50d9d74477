#include "jet/sql/Translator.h"
#include "jet/sql/Lexer.h"
#include "jet/sql/SqlParser.h"

namespace jet::sql {

Translation translate(const QString& jetSql, Dialect dialect, const SchemaLookup& schema)
{
    Translation out;
    Error lexError;
    const QList<Token> tokens = Lexer::tokenize(jetSql, &lexError);
    if (lexError) {
        out.error = lexError;
        return out;
    }
    TranslationContext ctx{dialect, schema, out, {}};
    try {
        SqlParser(tokens, ctx).parseStatement();
    } catch (const SqlFault& fault) {
        out.error = Error{fault.number, fault.text};
        out.sql.clear();
    }
    if (out.kind == StatementKind::Ddl && out.ok())
        out.sql = jetSql;
    return out;
}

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
