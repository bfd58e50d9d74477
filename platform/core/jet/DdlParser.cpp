/*
 * Turns one Jet CREATE, DROP or ALTER statement into a DdlCommand by recursive descent over its
 * token list; nothing is run or checked against the data file here. parse() tokenizes the text,
 * lets statement() choose a branch by the leading words, and then requires the input to end. The
 * branch methods fill one shared command and consume tokens through pos_. A failure returns false
 * or nullopt up the whole chain, while error_ keeps the reason, so a half-filled command never
 * reaches the caller.
 */
#include "platform/core/jet/DdlParser.h"

#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/sql/Lexer.h"

namespace jet {

using sql::TokenKind;

namespace {

// Works on the raw text, before any tokenizing. Leading spaces and opening parentheses are
// skipped, so " (create table" gives "CREATE"; text with no letter at that point gives an empty
// string.
QString firstWord(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i).isSpace() || text.at(i) == u'('))
        ++i;
    int j = i;
    while (j < text.size() && text.at(j).isLetter())
        ++j;
    return text.mid(i, j - i).toUpper();
}

// Jet names an unnamed key after its kind.
QString generatedIndexName(const IndexInfo& index, const TableInfo& table)
{
    if (index.primary)
        return QStringLiteral("PrimaryKey");
    // A taken name gets a counter: a second unnamed UNIQUE on Kod becomes Kod1, then Kod2. Names
    // are compared only with the indexes this command has gathered so far.
    QString base = index.fields.isEmpty() ? QStringLiteral("Index") : index.fields.first().name;
    QString candidate = base;
    for (int n = 1; table.index(candidate); ++n)
        candidate = base + QString::number(n);
    return candidate;
}

} // namespace

// Looks at the first word alone, so true does not mean that parse() will accept the statement.
bool DdlParser::isDdl(const QString& jetSql)
{
    const QString w = firstWord(jetSql);
    return w == u"CREATE" || w == u"DROP" || w == u"ALTER";
}

// Writes `error` only on failure and leaves it untouched on success; it may be null.
std::optional<DdlCommand> DdlParser::parse(const QString& jetSql, Error* error)
{
    Error lexError;
    QList<sql::Token> tokens = sql::Lexer::tokenize(jetSql, &lexError);
    // Only the lexer's description is passed on; the number becomes the general syntax error.
    if (lexError) {
        if (error)
            *error = {err::SyntaxErrorInStatement, lexError.description};
        return std::nullopt;
    }
    DdlParser parser(std::move(tokens));
    auto cmd = parser.statement();
    // One closing semicolon is allowed. Any token after it fails, so "DROP TABLE A; DROP TABLE B"
    // is refused as a whole.
    if (cmd && parser.peek().isPunct(u";"))
        parser.pos_++;
    if (cmd && parser.peek().kind != TokenKind::End)
        parser.fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error in %1 statement.").arg(firstWord(jetSql)));
    // Tests error_ rather than cmd, because the check for leftover tokens can fail after a
    // complete command was built.
    if (parser.error_) {
        if (error)
            *error = parser.error_;
        return std::nullopt;
    }
    return cmd;
}

DdlParser::DdlParser(QList<sql::Token> tokens) : tokens_(std::move(tokens)) {}

// Clamped to the last token, so looking past the end is harmless. Direct tokens_.at(pos_) reads
// have no such clamp and belong after a peek() that has confirmed the token's kind.
const sql::Token& DdlParser::peek(int ahead) const
{
    return tokens_.at(std::min<qsizetype>(pos_ + ahead, tokens_.size() - 1));
}

// Consumes the word only when it matches, so a call serves both as a test and as a way to skip an
// optional word.
bool DdlParser::word(QStringView w)
{
    if (!peek().isWord(w))
        return false;
    ++pos_;
    return true;
}

bool DdlParser::punct(QStringView p)
{
    if (!peek().isPunct(p))
        return false;
    ++pos_;
    return true;
}

bool DdlParser::expectWord(QStringView w)
{
    return word(w) || fail(err::SyntaxErrorInStatement,
                           QStringLiteral("Syntax error: %1 expected.").arg(w.toString()));
}

bool DdlParser::expectPunct(QStringView p)
{
    return punct(p) || fail(err::SyntaxErrorInStatement,
                            QStringLiteral("Syntax error: '%1' expected.").arg(p.toString()));
}

std::optional<QString> DdlParser::name()
{
    if (!peek().isName()) {
        fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error: a name expected."));
        return std::nullopt;
    }
    return tokens_.at(pos_++).text;
}

// The first failure wins: it lies closest to the cause, and later ones raised while unwinding do
// not replace it. The constant false lets callers write `return fail(...)`.
bool DdlParser::fail(int number, const QString& text)
{
    if (!error_)
        error_ = {number, text};
    return false;
}

std::optional<DdlCommand> DdlParser::statement()
{
    DdlCommand cmd;
    bool ok = false;
    if (word(u"CREATE")) {
        const bool unique = word(u"UNIQUE");
        // TABLE is not tried after UNIQUE, so "CREATE UNIQUE TABLE" fails with INDEX expected.
        if (!unique && word(u"TABLE"))
            ok = createTable(cmd);
        else if (expectWord(u"INDEX"))
            ok = createIndex(cmd, unique);
    } else if (word(u"DROP")) {
        if (word(u"TABLE")) {
            cmd.kind = DdlCommand::Kind::DropTable;
            auto n = name();
            ok = bool(n);
            cmd.table.name = n.value_or(QString());
        } else if (expectWord(u"INDEX")) {
            cmd.kind = DdlCommand::Kind::DropIndex;
            auto n = name();
            // Each step runs only if the one before succeeded, which keeps the first missing piece
            // as the reported error.
            ok = n && expectWord(u"ON");
            auto t = ok ? name() : std::nullopt;
            ok = ok && t;
            cmd.name = n.value_or(QString());
            cmd.table.name = t.value_or(QString());
        }
    } else if (expectWord(u"ALTER") && expectWord(u"TABLE")) {
        ok = alterTable(cmd);
    }
    if (!ok)
        return std::nullopt;
    return cmd;
}

// The table name must be stored before the list is read, because REFERENCES and FOREIGN KEY
// clauses copy it into their relations.
bool DdlParser::createTable(DdlCommand& cmd)
{
    cmd.kind = DdlCommand::Kind::CreateTable;
    auto n = name();
    if (!n || !expectPunct(u"("))
        return false;
    cmd.table.name = *n;
    do {
        if (peek().isWord(u"CONSTRAINT") || peek().isWord(u"PRIMARY") || peek().isWord(u"UNIQUE")
            || peek().isWord(u"FOREIGN")) {
            if (!tableConstraint(cmd))
                return false;
            // In a do-while, continue jumps to the condition, so the comma after a constraint is
            // still consumed there.
            continue;
        }
        ColumnInfo column;
        if (!columnDefinition(cmd, column, false))
            return false;
        if (cmd.table.column(column.name))
            return fail(err::FieldExists,
                        QStringLiteral("Field '%1' is defined more than once.").arg(column.name));
        // Zero-based: the size is taken before the append, so the first column gets 0. Constraints
        // between columns do not count.
        column.ordinal = int(cmd.table.columns.size());
        cmd.table.columns.append(column);
    } while (punct(u","));
    return expectPunct(u")");
}

// Reads name, type and then clauses in any order. The first token that starts no clause ends the
// loop unconsumed, and the caller decides whether it may stand there. Of repeated NULL and NOT
// NULL the last one holds.
bool DdlParser::columnDefinition(DdlCommand& cmd, ColumnInfo& column, bool forAlter)
{
    auto n = name();
    if (!n)
        return false;
    column.name = *n;
    if (!columnType(column))
        return false;
    for (;;) {
        if (word(u"NOT")) {
            if (!expectWord(u"NULL"))
                return false;
            column.required = true;
        } else if (word(u"NULL")) {
            column.required = false;
        } else if (word(u"DEFAULT")) {
            column.defaultValue = defaultValue();
        } else if (word(u"CONSTRAINT")) {
            auto c = name();
            if (!c || !columnConstraint(cmd, column, *c))
                return false;
        } else if (peek().isWord(u"PRIMARY") || peek().isWord(u"UNIQUE") || peek().isWord(u"REFERENCES")) {
            if (forAlter && peek().isWord(u"PRIMARY"))
                return fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error in ALTER TABLE statement."));
            if (!columnConstraint(cmd, column, QString()))
                return false;
        } else {
            return true;
        }
    }
}

bool DdlParser::columnType(ColumnInfo& column)
{
    if (peek().kind != TokenKind::Identifier)
        return fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error: a field type expected."));
    QString typeText = tokens_.at(pos_++).text;
    // Two-word types ("LONG INTEGER", "DOUBLE PRECISION", "CHARACTER VARYING").
    if (peek().isWord(u"INTEGER") || peek().isWord(u"PRECISION") || peek().isWord(u"VARYING")) {
        const QString second = tokens_.at(pos_++).text;
        // The second word is always consumed but only INTEGER is kept: "LONG INTEGER" stays whole,
        // "DOUBLE PRECISION" becomes "DOUBLE" and "CHARACTER VARYING(20)" becomes "CHARACTER(20)".
        if (!second.compare(u"INTEGER", Qt::CaseInsensitive))
            typeText += u' ' + second;
    }
    // Takes a single number, so a pair such as (10,2) fails at the comma.
    if (punct(u"(")) {
        if (peek().kind != TokenKind::Number)
            return fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error in field size."));
        typeText += u'(' + tokens_.at(pos_++).text + u')';
        if (!expectPunct(u")"))
            return false;
    }
    const auto type = columnTypeFromDecl(typeText);
    if (!type)
        return fail(err::InvalidFieldType, QStringLiteral("Invalid field data type '%1'.").arg(typeText));
    // Both bounds are inclusive: 1 and 255 pass, 0 and 256 are refused.
    if (type->type == DataType::Text && (type->size < 1 || type->size > 255))
        return fail(err::InvalidFieldType, QStringLiteral("Size of field '%1' is too long.").arg(column.name));
    column.type = type->type;
    column.size = type->size;
    // Text, memo and the two binary types stay variable; every other type is fixed, and an
    // auto-increment one also carries its own flag.
    column.attributes = attr::VariableField;
    if (type->type != DataType::Text && type->type != DataType::Memo && type->type != DataType::Binary
        && type->type != DataType::LongBinary)
        column.attributes = attr::FixedField;
    if (type->autoIncrement)
        column.attributes = attr::FixedField | attr::AutoIncrField;
    column.allowZeroLength = false;
    return true;
}

// Takes one token, or two for a negative number, and returns it as expression text. A longer
// expression such as 1 + 2 is not gathered: the clause ends before the plus and the statement
// fails there.
QString DdlParser::defaultValue()
{
    const sql::Token& t = peek();
    ++pos_;
    // Strings are quoted again with double quotes, inner ones doubled: the text a"b becomes
    // "a""b".
    if (t.kind == TokenKind::String)
        return u'"' + QString(t.text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    if (t.isOperator(u"-") && peek().kind == TokenKind::Number)
        return u'-' + tokens_.at(pos_++).text;
    return t.text;
}

// A key on one column becomes an ordinary index with one field, while REFERENCES becomes a
// relation and adds no index. An unnamed index gets a generated name; an unnamed relation keeps
// its empty one.
bool DdlParser::columnConstraint(DdlCommand& cmd, ColumnInfo& column, const QString& constraintName)
{
    IndexInfo index;
    index.name = constraintName;
    index.fields = {IndexField{column.name, false}};
    if (word(u"PRIMARY")) {
        if (!expectWord(u"KEY"))
            return false;
        index.primary = index.unique = index.required = true;
    } else if (word(u"UNIQUE")) {
        index.unique = true;
    } else if (word(u"REFERENCES")) {
        RelationInfo relation;
        relation.name = constraintName;
        // The table being defined is the foreign side, and the one after REFERENCES is
        // relation.table.
        relation.foreignTable = cmd.table.name;
        auto t = name();
        if (!t)
            return false;
        relation.table = *t;
        QList<IndexField> referenced;
        if (peek().isPunct(u"(") && !nameList(referenced, false))
            return false;
        // "Zak LONG REFERENCES T (Id)" gives the pair Id, Zak. Without the parentheses the first
        // name stays empty, meaning that none was given.
        relation.fields = {RelationField{referenced.isEmpty() ? QString() : referenced.first().name, column.name}};
        cmd.relations.append(relation);
        return true;
    } else {
        return fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error in CONSTRAINT clause."));
    }
    if (index.name.isEmpty())
        index.name = generatedIndexName(index, cmd.table);
    cmd.table.indexes.append(index);
    return true;
}

bool DdlParser::tableConstraint(DdlCommand& cmd)
{
    QString constraintName;
    if (word(u"CONSTRAINT")) {
        auto c = name();
        if (!c)
            return false;
        constraintName = *c;
    }
    if (word(u"FOREIGN")) {
        RelationInfo relation;
        relation.name = constraintName;
        relation.foreignTable = cmd.table.name;
        QList<IndexField> own;
        QList<IndexField> referenced;
        if (!expectWord(u"KEY") || !nameList(own, false) || !expectWord(u"REFERENCES"))
            return false;
        auto t = name();
        if (!t)
            return false;
        relation.table = *t;
        if (peek().isPunct(u"(") && !nameList(referenced, false))
            return false;
        // Columns pair by position: FOREIGN KEY (A, B) REFERENCES T (X, Y) gives X with A and Y
        // with B. Where the referenced list is absent, its names are left empty.
        for (int i = 0; i < own.size(); ++i)
            relation.fields.append({i < referenced.size() ? referenced.at(i).name : QString(), own.at(i).name});
        cmd.relations.append(relation);
        return true;
    }
    IndexInfo index;
    index.name = constraintName;
    if (word(u"PRIMARY")) {
        if (!expectWord(u"KEY"))
            return false;
        index.primary = index.unique = index.required = true;
    } else if (!expectWord(u"UNIQUE")) {
        // The condition has already consumed UNIQUE when the last branch is reached; when it is
        // missing, expectWord has recorded the error.
        return false;
    } else {
        index.unique = true;
    }
    if (!nameList(index.fields, true))
        return false;
    if (index.name.isEmpty())
        index.name = generatedIndexName(index, cmd.table);
    cmd.table.indexes.append(index);
    return true;
}

// Needs at least one name, so "()" fails. Without withOrder, a DESC after a name fails as a
// missing closing parenthesis.
bool DdlParser::nameList(QList<IndexField>& fields, bool withOrder)
{
    if (!expectPunct(u"("))
        return false;
    do {
        auto n = name();
        if (!n)
            return false;
        IndexField field{*n, false};
        if (withOrder && word(u"DESC"))
            field.descending = true;
        else if (withOrder)
            word(u"ASC");
        fields.append(field);
    } while (punct(u","));
    return expectPunct(u")");
}

bool DdlParser::createIndex(DdlCommand& cmd, bool unique)
{
    cmd.kind = DdlCommand::Kind::CreateIndex;
    auto n = name();
    if (!n || !expectWord(u"ON"))
        return false;
    auto t = name();
    if (!t)
        return false;
    cmd.table.name = *t;
    IndexInfo index;
    index.name = *n;
    index.unique = unique;
    if (!nameList(index.fields, true) || !indexOptions(index))
        return false;
    // The index name is stored twice, in the command and in its single IndexInfo.
    cmd.name = index.name;
    cmd.table.indexes.append(index);
    return true;
}

bool DdlParser::indexOptions(IndexInfo& index)
{
    if (!word(u"WITH"))
        return true;
    // Options follow one another without commas, as in "WITH PRIMARY DISALLOW NULL". The body runs
    // before the end test, so a bare WITH is an error.
    do {
        if (word(u"PRIMARY")) {
            index.primary = index.unique = index.required = true;
        } else if (word(u"DISALLOW")) {
            if (!expectWord(u"NULL"))
                return false;
            index.required = true;
        } else if (word(u"IGNORE")) {
            if (!expectWord(u"NULL"))
                return false;
            index.ignoreNulls = true;
        } else {
            return fail(err::SyntaxErrorInStatement, QStringLiteral("Syntax error in CREATE INDEX statement."));
        }
    } while (!peek().isPunct(u";") && peek().kind != TokenKind::End);
    return true;
}

// The word after the table name selects the kind, and COLUMN is optional in each column form.
bool DdlParser::alterTable(DdlCommand& cmd)
{
    auto t = name();
    if (!t)
        return false;
    cmd.table.name = *t;
    if (word(u"ADD")) {
        if (peek().isWord(u"CONSTRAINT") || peek().isWord(u"PRIMARY") || peek().isWord(u"UNIQUE")
            || peek().isWord(u"FOREIGN")) {
            cmd.kind = DdlCommand::Kind::AddConstraint;
            return tableConstraint(cmd);
        }
        cmd.kind = DdlCommand::Kind::AddColumns;
        word(u"COLUMN");
        // COLUMN is skipped once, before the list: "ADD COLUMN A LONG, B LONG" adds two columns.
        // Ordinals are not assigned, as the parser sees none of the table's existing columns.
        do {
            ColumnInfo column;
            if (!columnDefinition(cmd, column, true))
                return false;
            cmd.table.columns.append(column);
        } while (punct(u","));
        return true;
    }
    if (word(u"DROP")) {
        // The test itself consumes CONSTRAINT, so the name follows directly; "DROP X" and "DROP
        // COLUMN X" give the same command.
        cmd.kind = word(u"CONSTRAINT") ? DdlCommand::Kind::DropConstraint : DdlCommand::Kind::DropColumn;
        if (cmd.kind == DdlCommand::Kind::DropColumn)
            word(u"COLUMN");
        auto n = name();
        cmd.name = n.value_or(QString());
        return bool(n);
    }
    if (!expectWord(u"ALTER"))
        return false;
    cmd.kind = DdlCommand::Kind::AlterColumn;
    word(u"COLUMN");
    ColumnInfo column;
    if (!columnDefinition(cmd, column, true))
        return false;
    // The name tells which column to change and the appended entry holds its new definition; both
    // carry the same name, so this form cannot rename.
    cmd.name = column.name;
    cmd.table.columns.append(column);
    return true;
}

} // namespace jet
