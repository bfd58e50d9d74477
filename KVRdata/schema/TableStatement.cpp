/*
 * Reduces a CREATE statement to a form in which the same table written in two ways compares equal.
 * The text is cut into tokens, Definitions splits what stands in the outer parentheses at its
 * commas, and Clauses cuts each definition into clauses, either of a column or of the table. What
 * surrounds the parentheses becomes the tail. Clause lists are sorted by text, so the order in
 * which they were written has no effect. IndexDefinition uses the same tokens but keeps them as
 * one text.
 */
#include "KVRdata/schema/TableStatement.h"

#include <QRegularExpression>

#include <algorithm>

namespace kvrdata {

namespace {

// Comparisons use `text`, which is in lower case except for literals. `word` is false for anything
// quoted, so a column named "check" is not mistaken for the keyword.
struct Token {
    QString text;
    bool word = false;   // a bare name or keyword
    QString name;        // a name as written, without its quotes
};

bool IsWordChar(QChar c)
{
    // The dot keeps a number such as 1.5 in one token, and also a bare main.t. Characters above
    // 0x7f belong to names, as they do in SQLite.
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'.' || c.unicode() > 0x7f;
}

// Reads a quoted piece from `at` (on the opening quote) to its closing one, doubled quotes kept.
qsizetype QuotedEnd(const QString& sql, qsizetype at, QChar close)
{
    qsizetype i = at + 1;
    while (i < sql.size()) {
        if (sql[i] == close) {
            // A doubled quote is content: in 'it''s' the pair at 3 and 4 is stepped over, the
            // quote at 6 closes, and 7, one past it, is returned. A bracketed name has no such
            // doubling and ends at its first ].
            if (close != u']' && i + 1 < sql.size() && sql[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // An unclosed quote runs to the end of the text, so the caller's loop still finishes.
    return sql.size();
}

QList<Token> Tokens(const QString& sql)
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end + 1;
        } else if (c == u'/' && sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (c == u'\'') {
            const qsizetype end = QuotedEnd(sql, i, u'\'');
            tokens.append({sql.mid(i, end - i), false, {}});
            i = end;
        } else if (c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = QuotedEnd(sql, i, close);
            QString name = sql.mid(i + 1, std::max<qsizetype>(0, end - i - 2));
            if (close != u']')
                name.replace(QString(2, close), QString(close));
            // A name of letters and digits reads as the same bare; any other keeps its quotes.
            static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
            // [Jmeno], "Jmeno" and a bare Jmeno all get the text jmeno, while [My Col] becomes "my
            // col" in double quotes, whichever quotes it had. `name` keeps the letter case for
            // display and for the prefix test in Clauses.
            tokens.append({plain.match(name).hasMatch() ? name.toLower()
                                                        : u'"' + name.toLower().replace(u'"', QLatin1String("\"\"")) + u'"',
                           false, name});
            i = end;
        } else if (IsWordChar(c)) {
            qsizetype end = i;
            while (end < sql.size() && IsWordChar(sql[end]))
                ++end;
            tokens.append({sql.mid(i, end - i).toLower(), true, sql.mid(i, end - i)});
            i = end;
        } else {
            static const QStringList pairs{QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"), QStringLiteral("!="),
                                           QStringLiteral("=="), QStringLiteral("||"), QStringLiteral("<<"), QStringLiteral(">>")};
            const qsizetype length = pairs.contains(sql.mid(i, 2)) ? 2 : 1;
            tokens.append({sql.mid(i, length), false, {}});
            i += length;
        }
    }
    return tokens;
}

QString Joined(const QList<Token>& tokens, qsizetype from = 0, qsizetype to = -1)
{
    // Exactly one space between tokens, so CHECK(x>0) and check ( x > 0 ) give the same text. `to`
    // is exclusive, and a negative one means the end.
    QStringList texts;
    for (qsizetype i = from; i < (to < 0 ? tokens.size() : to); ++i)
        texts << tokens[i].text;
    return texts.join(u' ');
}

bool IsWord(const QList<Token>& tokens, qsizetype at, QStringView word)
{
    // A position past the end is simply no match, so callers may look one token ahead unchecked.
    // `word` has to be given in lower case.
    return at < tokens.size() && tokens[at].word && tokens[at].text == word;
}

// The kind of clause the word at `at` begins, empty for none. `current`: the kind of the clause
// it stands in (AS goes on GENERATED ALWAYS).
QString ClauseStart(const QList<Token>& tokens, qsizetype at, const QString& current)
{
    static const QStringList starts{QStringLiteral("primary"), QStringLiteral("null"),       QStringLiteral("unique"),
                                    QStringLiteral("check"),   QStringLiteral("default"),    QStringLiteral("collate"),
                                    QStringLiteral("references"), QStringLiteral("generated"), QStringLiteral("foreign")};
    if (!tokens[at].word)
        return {};
    const QString& word = tokens[at].text;
    if (word == QLatin1String("not"))
        return IsWord(tokens, at + 1, u"null") ? QStringLiteral("notnull") : QString();
    if (word == QLatin1String("as"))
        return current == QLatin1String("generated") ? QString() : QStringLiteral("generated");
    // NOT NULL, DEFAULT NULL, ON DELETE SET NULL go on their clause.
    if (word == QLatin1String("null") && at > 0 && tokens[at - 1].word
        && QStringList{QStringLiteral("not"), QStringLiteral("default"), QStringLiteral("set")}.contains(tokens[at - 1].text))
        return {};
    // A table's FOREIGN KEY and a column's REFERENCES get the same kind.
    if (word == QLatin1String("foreign"))
        return QStringLiteral("references");
    // FOREIGN KEY (...) REFERENCES goes on as one clause.
    if (word == QLatin1String("references") && current == QLatin1String("references"))
        return {};
    // Words outside the list, such as KEY, ON or CASCADE, begin nothing and stay in the text of
    // the clause before them.
    return starts.contains(word) ? word : QString();
}

// The clauses of a definition from `from` on; the tokens before the first clause are the column's
// name and type.
QList<TableStatement::Clause> Clauses(const QList<Token>& tokens, qsizetype from)
{
    QList<TableStatement::Clause> clauses;
    QString name;   // of a CONSTRAINT waiting for its clause
    qsizetype start = -1;
    QString kind;
    int depth = 0;
    const auto close = [&](qsizetype end) {
        if (start >= 0)
            clauses.append({kind, Joined(tokens, start, end)});
        start = -1;
    };
    for (qsizetype i = from; i < tokens.size(); ++i) {
        const QString& text = tokens[i].text;
        // The clause's text starts at CONSTRAINT itself, its kind still unknown. The name is
        // jumped over so that one spelled like a keyword does not begin a clause.
        if (depth == 0 && IsWord(tokens, i, u"constraint") && i + 1 < tokens.size()) {
            close(i);
            name = tokens[i + 1].name;
            start = i;
            kind.clear();
            ++i;
            continue;
        }
        // Only words outside parentheses begin clauses; the NOT NULL in CHECK (x IS NOT NULL) is
        // part of the check.
        if (depth == 0) {
            if (const QString begun = ClauseStart(tokens, i, kind); !begun.isEmpty()) {
                // An empty kind means a CONSTRAINT still waits for its clause, which is then
                // joined to it. In x LONG CONSTRAINT c NOT NULL DEFAULT 0, NOT only sets the kind,
                // and DEFAULT closes "constraint c not null" as notnull and opens "default 0".
                if (start >= 0 && !kind.isEmpty())
                    close(i);
                if (start < 0)
                    start = i;
                kind = begun;
                // Both prefixes have six letters before the colon, so a check named "kvrlen:Jmeno"
                // gets the kind kvrlen.
                if (kind == QLatin1String("check") && (name.startsWith(QLatin1String("kvrlen:"))
                                                       || name.startsWith(QLatin1String("kvrzls:"))))
                    kind = name.left(6);
                name.clear();
            }
        }
        if (text == QLatin1String("("))
            ++depth;
        else if (text == QLatin1String(")"))
            depth = std::max(0, depth - 1);
    }
    close(tokens.size());
    std::sort(clauses.begin(), clauses.end(),
              [](const TableStatement::Clause& a, const TableStatement::Clause& b) { return a.text < b.text; });
    return clauses;
}

// The definitions between the statement's outer parentheses, split at their commas.
QList<QList<Token>> Definitions(const QList<Token>& tokens, qsizetype* end)
{
    QList<QList<Token>> definitions;
    qsizetype i = 0;
    while (i < tokens.size() && tokens[i].text != QLatin1String("("))
        ++i;
    int depth = 0;
    QList<Token> current;
    for (++i; i < tokens.size(); ++i) {
        const QString& text = tokens[i].text;
        // Only commas at the outer level separate definitions; the one in DECIMAL(10, 2) is at
        // depth 1 and stays. The closing parenthesis stops the loop with `i` on it, so `*end` is
        // the token after it, or the token count when there were no parentheses.
        if (depth == 0 && (text == QLatin1String(",") || text == QLatin1String(")"))) {
            definitions << current;
            current.clear();
            if (text == QLatin1String(")"))
                break;
            continue;
        }
        if (text == QLatin1String("("))
            ++depth;
        else if (text == QLatin1String(")"))
            --depth;
        current << tokens[i];
    }
    *end = std::min(i + 1, tokens.size());
    return definitions;
}

// What the words before the columns make of the table besides its name: a virtual table and its
// module, a temporary one.
QString Kind(const QList<Token>& tokens)
{
    QStringList kind;
    bool module = false;
    for (const Token& token : tokens) {
        if (token.text == QLatin1String("("))
            break;
        // From USING on, every token up to the parenthesis counts: CREATE VIRTUAL TABLE t USING
        // fts5(a) gives "virtual using fts5".
        module = module || (token.word && token.text == QLatin1String("using"));
        if (module
            || (token.word && (token.text == QLatin1String("virtual") || token.text == QLatin1String("temp")
                               || token.text == QLatin1String("temporary"))))
            kind << token.text;
    }
    return kind.join(u' ');
}

bool IsTableConstraint(const QList<Token>& definition)
{
    static const QStringList words{QStringLiteral("constraint"), QStringLiteral("primary"), QStringLiteral("unique"),
                                   QStringLiteral("check"), QStringLiteral("foreign")};
    // The definition must not be empty; the constructor skips empty ones first.
    return definition.first().word && words.contains(definition.first().text);
}

} // namespace

TableStatement::TableStatement(const QString& sql)
{
    const QList<Token> tokens = Tokens(sql);
    qsizetype end = 0;
    for (const QList<Token>& definition : Definitions(tokens, &end)) {
        if (definition.isEmpty())
            continue;
        if (IsTableConstraint(definition)) {
            constraints_ << Clauses(definition, 0);
            continue;
        }
        const QString& name = definition.first().name;
        // Reading starts after the name, and the type falls away as it precedes the first clause:
        // Jmeno TEXT(50) NOT NULL leaves just a notnull clause.
        columns_.insert(name.toLower(), Column{name, Clauses(definition, 1)});
    }
    // Clauses sorted each definition by itself; the joined list needs sorting again.
    std::sort(constraints_.begin(), constraints_.end(), [](const Clause& a, const Clause& b) { return a.text < b.text; });
    tail_ = (Kind(tokens) + u' ' + Joined(tokens, end)).trimmed();
}

QString TableStatement::IndexDefinition(const QString& sql)
{
    const QList<Token> tokens = Tokens(sql);
    qsizetype on = 0;
    while (on < tokens.size() && !IsWord(tokens, on, u"on"))
        ++on;
    // Steps over ON and the table's name; each separate dot, as in "main"."t", adds itself and the
    // name after it. CREATE INDEX i ON T (A, B) gives "( a , b )", so neither the index's nor the
    // table's name takes part in a comparison.
    qsizetype from = on + 2;
    while (from < tokens.size() && tokens[from].text == QLatin1String("."))
        from += 2;
    // Without an ON, `from` lies past the end, and the limit turns that into an empty text.
    return Joined(tokens, std::min(from, tokens.size()));
}

} // namespace kvrdata
