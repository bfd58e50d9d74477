/*
 * Turns the tokens of one Jet statement into SQLite SQL by recursive descent, writing the output
 * text while it reads and building no syntax tree. A FROM clause first fills a SqlScope with its
 * sources; expressions then look up column types there, and those types decide collations, date
 * marks and whether + adds or joins. The statement parsers put the pieces together and leave the
 * result in the shared context, where parameters, literal slots, attachments and the nesting count
 * also gather. Saved queries are read by an inner parser on that same context. Syntax errors leave
 * as a thrown SqlFault.
 */
#include "platform/core/jet/sql/SqlParser.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/jet/sql/Translator.h"
#include <QScopedValueRollback>
#include <cmath>
#include <utility>

namespace jet::sql {

namespace {

// Bounds how many saved queries may be open inside one another.
constexpr int kMaxQueryDepth = 32;

// How a Jet function is written for SQLite and what it returns.
struct FunctionInfo {
    QString sql;                  // SQLite name
    int minArgs = 0;
    int maxArgs = 0;
    std::optional<DataType> type; // fixed result type
    bool sameAsArg = false;       // result has the first argument's type
    bool aggregate = false;
};

// Keys are lower case and carry no $, so a caller lowers the name and drops a trailing $ before
// the lookup. IIf is not listed, because parseFunction writes it as a CASE.
const QHash<QString, FunctionInfo>& functionTable()
{
    static const QHash<QString, FunctionInfo> table = [] {
        using D = DataType;
        QHash<QString, FunctionInfo> t;
        // Enters a scalar function under its jet_ name; the aggregates are marked or inserted
        // separately below. With same set, no type is given and parseFunction takes that of the
        // first argument.
        auto add = [&t](const char* name, int minA, int maxA, std::optional<D> type, bool same = false) {
            t.insert(QString::fromLatin1(name), FunctionInfo{QStringLiteral("jet_") + QString::fromLatin1(name), minA, maxA, type, same, false});
        };
        for (const char* n : {"year", "month", "day", "hour", "minute", "second"})
            add(n, 1, 1, D::Integer);
        add("weekday", 1, 2, D::Integer);
        add("dateadd", 3, 3, D::Date);
        add("datediff", 3, 5, D::Long);
        add("datepart", 2, 4, D::Integer);
        add("dateserial", 3, 3, D::Date);
        add("datevalue", 1, 1, D::Date);
        add("timeserial", 3, 3, D::Date);
        add("timevalue", 1, 1, D::Date);
        add("format", 1, 2, D::Text);
        add("left", 2, 2, D::Text);
        add("right", 2, 2, D::Text);
        add("mid", 2, 3, D::Text);
        add("len", 1, 1, D::Long);
        for (const char* n : {"trim", "ltrim", "rtrim", "ucase", "lcase", "space", "str", "cstr", "chr"})
            add(n, 1, 1, D::Text);
        add("instr", 2, 4, D::Long);
        add("replace", 3, 6, D::Text);
        add("string", 2, 2, D::Text);
        add("val", 1, 1, D::Double);
        add("clng", 1, 1, D::Long);
        add("cint", 1, 1, D::Integer);
        add("cbyte", 1, 1, D::Byte);
        add("cdbl", 1, 1, D::Double);
        add("csng", 1, 1, D::Single);
        add("ccur", 1, 1, D::Currency);
        add("cdate", 1, 1, D::Date);
        add("cbool", 1, 1, D::Boolean);
        for (const char* n : {"abs", "int", "fix"})
            add(n, 1, 1, std::nullopt, true);
        add("round", 1, 2, std::nullopt, true);
        add("sgn", 1, 1, D::Integer);
        add("now", 0, 0, D::Date);
        add("date", 0, 0, D::Date);
        add("time", 0, 0, D::Date);
        add("isnull", 1, 1, D::Boolean);
        add("isnumeric", 1, 1, D::Boolean);
        add("isdate", 1, 1, D::Boolean);
        add("asc", 1, 1, D::Integer);
        add("strcomp", 2, 3, D::Integer);
        add("nz", 1, 2, std::nullopt, true);
        add("first", 1, 1, std::nullopt, true);
        add("last", 1, 1, std::nullopt, true);
        t[QStringLiteral("first")].aggregate = true;
        t[QStringLiteral("last")].aggregate = true;
        // These map straight to SQLite's own aggregates. Sum, Min and Max keep the type of what
        // they read, so the Max of a Date column is still a Date.
        t.insert(QStringLiteral("sum"), FunctionInfo{QStringLiteral("SUM"), 1, 1, std::nullopt, true, true});
        t.insert(QStringLiteral("min"), FunctionInfo{QStringLiteral("MIN"), 1, 1, std::nullopt, true, true});
        t.insert(QStringLiteral("max"), FunctionInfo{QStringLiteral("MAX"), 1, 1, std::nullopt, true, true});
        t.insert(QStringLiteral("avg"), FunctionInfo{QStringLiteral("AVG"), 1, 1, D::Double, false, true});
        t.insert(QStringLiteral("count"), FunctionInfo{QStringLiteral("COUNT"), 1, 1, D::Long, false, true});
        return t;
    }();
    return table;
}

// Tells a call such as Left( from the clause word of the same spelling; parsePrimary asks it
// before it turns clause words away.
bool isFunctionName(QString name)
{
    if (name.endsWith(u'$'))
        name.chop(1);
    name = name.toLower();
    return name == u"iif" || functionTable().contains(name);
}

// Words that end an expression or a FROM item and so never serve as an alias.
const QSet<QString>& clauseWords()
{
    static const QSet<QString> words = {
        QStringLiteral("select"), QStringLiteral("from"), QStringLiteral("where"), QStringLiteral("group"),
        QStringLiteral("having"), QStringLiteral("order"), QStringLiteral("union"), QStringLiteral("inner"),
        QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("outer"), QStringLiteral("join"),
        QStringLiteral("on"), QStringLiteral("set"), QStringLiteral("into"), QStringLiteral("values"),
        QStringLiteral("in"), QStringLiteral("as"), QStringLiteral("with"), QStringLiteral("and"),
        QStringLiteral("or"), QStringLiteral("not"), QStringLiteral("by"), QStringLiteral("asc"),
        QStringLiteral("desc"), QStringLiteral("is"), QStringLiteral("like"), QStringLiteral("between"),
        QStringLiteral("mod"), QStringLiteral("xor"), QStringLiteral("eqv"), QStringLiteral("imp")};
    return words;
}

// Makes Forms!Main!ID and forms.main.id the same key, so a parameter is found again however its
// separators and letters are written.
QString normaliseName(QString name)
{
    name.replace(u'!', u'.');
    return name.toLower();
}

bool isComparison(QStringView op)
{
    return op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

bool isFloating(std::optional<DataType> t) { return t == DataType::Single || t == DataType::Double; }
bool isTextType(std::optional<DataType> t) { return t == DataType::Text || t == DataType::Memo; }
// Text or not known: compared and sorted with the Czech collation.
bool mayBeText(const SqlExpr& e) { return !e.type || isTextType(e.type); }

// The first rule that fits decides, so their order matters: text or an unknown type gives no type,
// / and ^ give Double before dates are looked at, and integer division and Mod give Long. Date
// minus Date is a Double (a span of days), Date plus a number stays a Date, Long plus Currency is
// Currency, and Byte plus Boolean is Long.
std::optional<DataType> arithmeticType(QStringView op, const SqlExpr& a, const SqlExpr& b)
{
    const auto ta = a.type, tb = b.type;
    if (!ta || !tb || isTextType(ta) || isTextType(tb))
        return std::nullopt;
    if (op == u"/" || op == u"^")
        return DataType::Double;
    if (op == u"\\" || op == u"mod")
        return DataType::Long;
    if (ta == DataType::Date || tb == DataType::Date) {
        if (op == u"*")
            return DataType::Double;
        return (op == u"-" && ta == tb) ? DataType::Double : DataType::Date;
    }
    if (isFloating(ta) || isFloating(tb))
        return DataType::Double;
    if (ta == DataType::Currency || tb == DataType::Currency)
        return DataType::Currency;
    return DataType::Long;
}

// The terms of an associative operator (" AND ", " OR "): flat, in groups of a few, so that
// neither SQLite's parser nor its expression tree grows with the number of terms.
QString associativeChain(QStringList terms, const QString& op)
{
    // With 100 terms the first pass makes 7 groups (six of 16 and one of 4); 7 is no more than 16,
    // so the loop ends and joins them. 300 terms give 19 groups, then 2. And and Or allow this
    // because their result does not depend on how the terms are bracketed.
    constexpr qsizetype group = 16;
    while (terms.size() > group) {
        QStringList grouped;
        for (qsizetype i = 0; i < terms.size(); i += group) {
            const QStringList part = terms.mid(i, group);
            // A group of one, such as the last of 17 terms, needs no brackets.
            grouped << (part.size() == 1 ? part.first() : u'(' + part.join(op) + u')');
        }
        terms = grouped;
    }
    return u'(' + terms.join(op) + u')';
}

// The literal mark matters later: withCollation adds no COLLATE to it, parseUnary may negate a
// number with a plain minus, and the typing of IIf looks for a literal NULL.
SqlExpr literal(const QString& sql, std::optional<DataType> type)
{
    SqlExpr e;
    e.sql = sql;
    e.type = type;
    e.isLiteral = true;
    return e;
}

SqlExpr computed(const QString& sql, std::optional<DataType> type)
{
    SqlExpr e;
    e.sql = sql;
    e.type = type;
    return e;
}

// An argument handed to a Jet function: dates and money carry a mark so that Format, CStr and &
// show them as dates and not as their day numbers.
QString functionArgument(const SqlExpr& e)
{
    if (e.type == DataType::Date)
        return QStringLiteral("jet_d(%1)").arg(e.sql);
    return e.type == DataType::Currency ? QStringLiteral("jet_c(%1)").arg(e.sql) : e.sql;
}

// An unknown type counts as text here, so a column the schema does not know is still sorted with
// JETCZ.
QString withCollation(const SqlExpr& e)
{
    return mayBeText(e) && !e.isLiteral ? e.sql + QStringLiteral(" COLLATE JETCZ") : e.sql;
}

std::optional<DataType> parameterType(const QString& name)
{
    // Jet SQL's INTEGER is the 32-bit type and maps to Long; SHORT and SMALLINT are the ones that
    // become DataType::Integer. A word not listed gives nullopt, and the parameter is then
    // untyped.
    static const QHash<QString, DataType> types = {
        {QStringLiteral("text"), DataType::Text}, {QStringLiteral("char"), DataType::Text},
        {QStringLiteral("varchar"), DataType::Text}, {QStringLiteral("string"), DataType::Text},
        {QStringLiteral("memo"), DataType::Memo}, {QStringLiteral("long"), DataType::Long},
        {QStringLiteral("integer"), DataType::Long}, {QStringLiteral("int"), DataType::Long},
        {QStringLiteral("short"), DataType::Integer}, {QStringLiteral("smallint"), DataType::Integer},
        {QStringLiteral("byte"), DataType::Byte}, {QStringLiteral("single"), DataType::Single},
        {QStringLiteral("real"), DataType::Single}, {QStringLiteral("double"), DataType::Double},
        {QStringLiteral("float"), DataType::Double}, {QStringLiteral("ieeedouble"), DataType::Double},
        {QStringLiteral("currency"), DataType::Currency}, {QStringLiteral("money"), DataType::Currency},
        {QStringLiteral("datetime"), DataType::Date}, {QStringLiteral("date"), DataType::Date},
        {QStringLiteral("time"), DataType::Date}, {QStringLiteral("bit"), DataType::Boolean},
        {QStringLiteral("yesno"), DataType::Boolean}, {QStringLiteral("logical"), DataType::Boolean},
        {QStringLiteral("binary"), DataType::Binary}, {QStringLiteral("longbinary"), DataType::LongBinary}};
    const auto it = types.constFind(name.toLower());
    return it == types.constEnd() ? std::nullopt : std::optional(*it);
}

} // namespace

// bindLiterals_ is this parser's own copy of the setting, so that ORDER BY, GROUP BY and saved
// queries can switch it off without touching the context.
SqlParser::SqlParser(QList<Token> tokens, TranslationContext& ctx)
    : tokens_(std::move(tokens)), ctx_(ctx), bindLiterals_(ctx.bindLiterals)
{
}

// The count lives in the context and not in the parser, so levels inside an expanded saved query
// add to those of the query around it. It keeps deeply nested input from using up the call stack.
SqlParser::Nesting::Nesting(SqlParser& parser) : depth_(parser.ctx_.nesting)
{
    if (++depth_ > MaxNesting) {
        // A constructor that throws gets no destructor call, so the increment has to be undone
        // here; otherwise the shared count would stay one too high.
        --depth_;
        throw SqlFault{err::QueryTooComplex,
                       QStringLiteral("Query is too complex: it nests deeper than %1 levels.").arg(MaxNesting)};
    }
}

SqlParser::Nesting::~Nesting()
{
    --depth_;
}

// ---- cursor ---------------------------------------------------------------------------

const Token& SqlParser::peek(int ahead) const
{
    // Looking past the end gives the last token, so callers can peek two ahead without a bounds
    // check. This needs a list that ends with an End token, as Lexer::tokenize returns it; an
    // empty list has no valid index.
    return tokens_[qMin(pos_ + ahead, int(tokens_.size()) - 1)];
}

const Token& SqlParser::next()
{
    const Token& t = peek();
    // The cursor stays on the last token, so calling next() at the end returns End again. The
    // reference points into tokens_, which does not change during parsing, and so stays usable
    // after later calls.
    if (pos_ < tokens_.size() - 1)
        ++pos_;
    return t;
}

bool SqlParser::acceptWord(QStringView word)
{
    if (!peek().isWord(word))
        return false;
    next();
    return true;
}

bool SqlParser::acceptPunct(QStringView p)
{
    if (!peek().isPunct(p))
        return false;
    next();
    return true;
}

void SqlParser::expectWord(QStringView word)
{
    if (!acceptWord(word))
        fail(QStringLiteral("expected %1").arg(word.toString().toUpper()));
}

void SqlParser::expectPunct(QStringView p)
{
    if (!acceptPunct(p))
        fail(QStringLiteral("expected '%1'").arg(p.toString()));
}

// Throws and so never returns, which is why parsePrimary can end with it. The message shows the
// token at the cursor, that is, where reading stopped. A number of 0 selects err::SyntaxError.
void SqlParser::fail(const QString& what, int number) const
{
    const Token& t = peek();
    const QString near = t.kind == TokenKind::End ? QStringLiteral("end of statement") : QStringLiteral("'%1'").arg(t.text);
    throw SqlFault{number ? number : err::SyntaxError,
                   QStringLiteral("Syntax error (%1) near %2 at %3.").arg(what, near, QString::number(t.position + 1))};
}

// The first token from `from` at the same parenthesis depth that is one of `words`, a
// closing parenthesis of the enclosing level, or the end of the statement.
int SqlParser::findClause(int from, const QStringList& words) const
{
    // Depth hides clause words inside parentheses: in SELECT a, (SELECT b FROM t) FROM u the
    // search finds the second FROM. Only plain identifiers count, so [from] in brackets or 'from'
    // in quotes is passed over.
    int depth = 0;
    for (int i = from; i < tokens_.size(); ++i) {
        const Token& t = tokens_[i];
        if (t.kind == TokenKind::End || (depth == 0 && t.isPunct(u";")))
            return i;
        if (t.isPunct(u"("))
            ++depth;
        else if (t.isPunct(u")") && --depth < 0)
            return i;
        else if (depth == 0 && t.kind == TokenKind::Identifier && words.contains(t.text.toLower()))
            return i;
    }
    return int(tokens_.size()) - 1;
}

bool SqlParser::atStatementEnd() const
{
    return peek().kind == TokenKind::End || peek().isPunct(u";");
}

void SqlParser::finishStatement()
{
    // One semicolon is allowed, and after it nothing but the end.
    acceptPunct(u";");
    if (peek().kind != TokenKind::End)
        fail(QStringLiteral("characters after the end of the statement"), err::SyntaxErrorInStatement);
}

bool SqlParser::isClauseWord(const Token& t)
{
    return t.kind == TokenKind::Identifier && clauseWords().contains(t.text.toLower());
}

// ---- statements -----------------------------------------------------------------------

void SqlParser::parseStatement()
{
    Translation& out = ctx_.out;
    // PARAMETERS has to be read first, because parseName takes a name for a parameter only if it
    // is already declared.
    parseParameters();
    const Token& first = peek();
    if (first.isWord(u"select") || first.isPunct(u"(")) {
        SqlSelect select = parseSelectStatement(nullptr);
        finishStatement();
        // out.sql holds just the SELECT, even with an INTO; the kind, intoTable and intoFile say
        // where its rows go.
        out.kind = select.intoTable.isEmpty() ? StatementKind::Select : StatementKind::SelectInto;
        out.sql = select.sql;
        out.columns = select.columns;
        out.columnsComplete = select.complete;
        out.intoTable = select.intoTable;
        out.intoFile = select.intoFile;
    } else if (first.isWord(u"insert")) {
        parseInsert();
    } else if (first.isWord(u"update")) {
        parseUpdate();
    } else if (first.isWord(u"delete")) {
        parseDelete();
    } else if (first.isWord(u"create") || first.isWord(u"drop") || first.isWord(u"alter")) {
        // DDL is only recognised here: the kind is set, and the rest of the text is neither read
        // nor translated.
        out.kind = StatementKind::Ddl;
    } else {
        fail(QStringLiteral("expected SELECT, INSERT, UPDATE, DELETE or a DDL statement"), err::SyntaxErrorInStatement);
    }
}

// Reads the text of a saved query. The result is returned for use as a subquery, and out.sql and
// out.kind stay untouched.
SqlSelect SqlParser::parseQueryText()
{
    parseParameters();
    SqlSelect select = parseSelectStatement(nullptr);
    finishStatement();
    return select;
}

// PARAMETERS name type [, ...];
void SqlParser::parseParameters()
{
    if (!acceptWord(u"parameters"))
        return;
    do {
        // Gathers a qualified name such as [Forms]![Main]![ID] into one string; the token texts no
        // longer hold the brackets.
        QString name;
        while (peek().isName()) {
            name += next().text;
            if (peek().isPunct(u".") || peek().isPunct(u"!"))
                name += next().text;
            else
                break;
        }
        if (name.isEmpty())
            fail(QStringLiteral("expected a parameter name"), err::SyntaxErrorInStatement);
        std::optional<DataType> type;
        if (peek().kind == TokenKind::Identifier && !peek().isPunct(u","))
            type = parameterType(next().text);
        if (acceptPunct(u"(")) { // Text(255)
            // The length is skipped, since only the type is used.
            next();
            expectPunct(u")");
        }
        const QString key = normaliseName(name);
        // parameter() answers with a mark such as ?3, and mid(1) cuts out the 3. Declaring a
        // parameter reserves its slot at once, so the slots follow the order of the declarations
        // and not that of first use. A name declared twice keeps its first slot.
        if (!declared_.contains(key))
            declared_.insert(key, int(parameter(name, type).sql.mid(1).toInt()));
    } while (acceptPunct(u","));
    expectPunct(u";");
}

// A parameter by name (declared) or positional (empty name): its ?N mark.
SqlExpr SqlParser::parameter(const QString& name, std::optional<DataType> type)
{
    Translation& out = ctx_.out;
    int index = -1;
    // A named parameter is searched for first, so all its mentions share one slot, also those in
    // saved queries that use the same context. An empty name skips the search: two ? marks become
    // ?1 and ?2.
    if (!name.isEmpty()) {
        const QString key = normaliseName(name);
        for (int i = 0; i < out.parameters.size(); ++i)
            if (normaliseName(out.parameters[i]) == key)
                index = i;
    }
    if (index < 0) {
        out.parameters.append(name);
        out.parameterTypes.append(type);
        index = int(out.parameters.size()) - 1;
    }
    // The type is read from the slot, so a later mention without a type gets the declared one.
    SqlExpr e = computed(QStringLiteral("?%1").arg(index + 1), out.parameterTypes[index]);
    return e;
}

// The literal token at the cursor: written as it stands, or as a ?N slot when literals are bound
// (the same token read twice keeps its slot).
SqlExpr SqlParser::literalAt(const QString& sql, std::optional<DataType> type)
{
    const int token = pos_;
    next();
    if (!bindLiterals_)
        return literal(sql, type);
    // literalTokens lists the token index of each slot, and literalSlots is the way back from
    // token to slot. Whoever binds the values has to follow the order of literalTokens.
    QList<int>& boundTokens = ctx_.out.literalTokens;
    const auto known = ctx_.literalSlots.constFind(token);
    int slot = known == ctx_.literalSlots.constEnd() ? -1 : *known;
    if (slot < 0) {
        slot = int(boundTokens.size());
        boundTokens.append(token);
        ctx_.literalSlots.insert(token, slot);
    }
    // Still marked as a literal although the text is now a ?N mark, so type, collation and sign
    // are handled as for the written value.
    return literal(QStringLiteral("?%1").arg(slot + 1), type);
}

SqlSelect SqlParser::parseSelectStatement(const SqlScope* outer)
{
    const Nesting nesting(*this);
    // Counts the unnamed columns. Later members of a UNION get a counter of their own, since the
    // first member alone names the columns of the result.
    int exprCounter = 0;
    SqlSelect first = parseSelectCore(outer, exprCounter);
    QString sql = first.sql;
    bool isUnion = false;
    while (acceptWord(u"union")) {
        isUnion = true;
        const bool all = acceptWord(u"all");
        int unionCounter = 0;
        SqlSelect more = parseSelectCore(outer, unionCounter);
        sql += (all ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ")) + more.sql;
    }
    QString orderBy;
    if (acceptWord(u"order")) {
        expectWord(u"by");
        orderBy = parseOrderBy(first.scope, isUnion);
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    }
    if (acceptWord(u"with")) { // WITH OWNERACCESS OPTION
        expectWord(u"owneraccess");
        expectWord(u"option");
    }
    // For TOP 2 over the scores 9, 8, 8, 7 the ranks are 1, 2, 2, 4; three rows rank within 2, so
    // the LIMIT works out as 3. The count repeats the FROM, WHERE and GROUP BY text (first.tail)
    // under the same ORDER BY. Without an ORDER BY nothing can tie, and the plain number stands.
    if (first.topTies && !isUnion && !orderBy.isEmpty()) {
        // Jet's TOP n also gives the rows tied with the n-th: as many rows as rank within n.
        first.limit = QStringLiteral("(SELECT COUNT(*) FROM (SELECT RANK() OVER (ORDER BY %1) AS kvr_rank%2) WHERE kvr_rank <= %3)")
                          .arg(orderBy, first.tail, first.limit);
    }
    // LIMIT has to follow ORDER BY, which is why parseSelectCore hands it back separately instead
    // of appending it.
    if (!first.limit.isEmpty())
        sql += QStringLiteral(" LIMIT ") + first.limit;
    first.sql = sql;
    return first;
}

SqlSelect SqlParser::parseSelectCore(const SqlScope* outer, int& exprCounter)
{
    if (acceptPunct(u"(")) { // (SELECT ...) as a member of a UNION
        const Nesting nesting(*this);
        SqlSelect inner = parseSelectCore(outer, exprCounter);
        expectPunct(u")");
        return inner;
    }
    expectWord(u"select");
    SqlSelect result;
    bool distinct = false, distinctRow = false;
    QString topCount;
    bool topPercent = false;
    for (;;) {
        if (acceptWord(u"all"))
            continue;
        if (acceptWord(u"distinct"))
            distinct = true;
        else if (acceptWord(u"distinctrow"))
            distinctRow = true;
        else if (acceptWord(u"top")) {
            if (peek().kind != TokenKind::Number)
                fail(QStringLiteral("TOP needs a number"));
            topCount = next().text;
            topPercent = acceptWord(u"percent");
        } else
            break;
    }
    // The FROM is read before the select list, because the list needs the sources for its column
    // types. So the cursor jumps to the end of the list, reads INTO and FROM, returns to listStart
    // for the list and then moves on to afterFrom. When literals are bound, their slots follow
    // this reading order and not the order in the text.
    const int listStart = pos_;
    const QStringList clauseEnd = {QStringLiteral("into"), QStringLiteral("from"), QStringLiteral("where"),
                                   QStringLiteral("group"), QStringLiteral("having"), QStringLiteral("union"),
                                   QStringLiteral("order"), QStringLiteral("with")};
    const int listEnd = findClause(pos_, clauseEnd);
    pos_ = listEnd;
    if (acceptWord(u"into")) {
        if (!peek().isName())
            fail(QStringLiteral("expected a table name after INTO"));
        result.intoTable = next().text;
        result.intoFile = parseInFile();
    }
    result.scope.outer = outer;
    SqlFrom from;
    if (acceptWord(u"from"))
        from = parseFromList(result.scope);
    const int afterFrom = pos_;

    pos_ = listStart;
    QStringList items;
    QSet<QString> used;
    // While this is set, the sources the list reads are noted by alias. A ? entry stands for a
    // bare * or a column that no source could be found for.
    usedSources_ = &used;
    parseSelectList(result.scope, listEnd, items, result, exprCounter);
    usedSources_ = nullptr;
    pos_ = afterFrom;

    QString tail;
    if (!from.sql.isEmpty())
        tail += QStringLiteral(" FROM ") + from.sql;
    if (acceptWord(u"where"))
        tail += QStringLiteral(" WHERE ") + parseExpr(result.scope).sql;
    QString groupBy;
    if (acceptWord(u"group")) {
        expectWord(u"by");
        groupBy = parseGroupBy(result.scope);
    } else if (distinctRow && from.leaves.size() > 1) {
        // DISTINCTROW: one row per combination of the rows of the tables the list reads.
        QStringList keys;
        // If the list reads all the sources, or it cannot be told which, no grouping is added.
        // When it reads only a from a join of a and b, the key is a.rowid, which folds the rows
        // that b multiplies back into one.
        const bool all = used.contains(QStringLiteral("?")) || used.size() >= from.leaves.size();
        for (int leaf : from.leaves) {
            const SqlSource& s = result.scope.sources[leaf];
            if (!all && used.contains(s.alias.toLower()) && !s.table.isEmpty())
                keys << quoteIdentifier(s.alias) + QStringLiteral(".rowid");
        }
        groupBy = keys.join(QStringLiteral(", "));
    }
    if (!groupBy.isEmpty())
        tail += QStringLiteral(" GROUP BY ") + groupBy;
    if (acceptWord(u"having"))
        tail += QStringLiteral(" HAVING ") + parseExpr(result.scope).sql;
    result.sql = (distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ")) + items.join(QStringLiteral(", ")) + tail;
    result.tail = tail;
    // Ties are counted over the rows of the tail before DISTINCT removes any, so a DISTINCT query
    // keeps its plain number; PERCENT has its own formula below.
    result.topTies = !topCount.isEmpty() && !topPercent && !distinct;
    // PERCENT rounds up: 25 percent of 10 rows is (10 * 25 + 99) / 100 = 3 in whole-number
    // division. The count runs over the finished SELECT, so DISTINCT and GROUP BY have already
    // done their work.
    if (!topCount.isEmpty())
        result.limit = topPercent
            ? QStringLiteral("(SELECT (COUNT(*) * %1 + 99) / 100 FROM (%2))").arg(topCount, result.sql)
            : topCount;
    return result;
}

void SqlParser::parseSelectList(SqlScope& scope, int end, QStringList& items, SqlSelect& result, int& exprCounter)
{
    // A continue in a do-while goes to the condition, so the two star branches below still read
    // the comma before the next item.
    do {
        if (peek().isOperator(u"*")) {
            next();
            // Once a RIGHT JOIN has been turned round, a bare * would bring the columns in the
            // swapped order, so the sources are named one by one as they were written.
            items << (scope.swappedJoin ? sourceStars(scope) : QStringLiteral("*"));
            result.columns += starColumns(scope, {}, result.complete);
            if (usedSources_)
                usedSources_->insert(QStringLiteral("?"));
            continue;
        }
        // The third token tells q.* from q.col, so nothing is consumed until it has been seen.
        if (peek().isName() && (peek(1).isPunct(u".") || peek(1).isPunct(u"!")) && peek(2).isOperator(u"*")) {
            const QString qualifier = next().text;
            next();
            next();
            items << quoteIdentifier(qualifier) + QStringLiteral(".*");
            result.columns += starColumns(scope, qualifier, result.complete);
            if (usedSources_)
                usedSources_->insert(qualifier.toLower());
            continue;
        }
        const SqlExpr e = parseExpr(scope);
        // The name comes from AS, else from the column, else from an aggregate (SumOfPrice), else
        // it is Expr1000, Expr1001 and so on. The counter moves only for items that reach the last
        // case.
        QString name;
        if (acceptWord(u"as")) {
            if (!peek().isName() && peek().kind != TokenKind::String)
                fail(QStringLiteral("expected a name after AS"));
            name = next().text;
        } else if (e.isColumn)
            name = e.column;
        else if (!e.aggregate.isEmpty())
            name = e.aggregate;
        else
            name = QStringLiteral("Expr%1").arg(1000 + exprCounter++);
        // A qualified column is named outright: inside a nested join SQLite would number a name
        // that two joined tables share ("ID:1").
        const bool plainColumn = e.isColumn && name == e.column && !e.sql.contains(u'.');
        // t.ID goes out as t.ID AS ID, a bare ID as it stands, and ID AS Nr with its alias.
        items << (plainColumn ? e.sql : e.sql + QStringLiteral(" AS ") + quoteIdentifier(name));
        result.columns << ResultColumn{name, e.type};
    } while (acceptPunct(u","));
    // The list has to stop exactly where findClause saw its end. SELECT a b FROM t stops at b;
    // without this check b would be lost in silence when the cursor moves on.
    if (pos_ != end)
        fail(QStringLiteral("in the list of the SELECT"));
}

QString SqlParser::parseOrderBy(const SqlScope& scope, bool unionOrder)
{
    // Bound, the 2 would reach SQLite as a ?N mark, which is a constant for the whole query and
    // sorts nothing.
    const QScopedValueRollback keepLiterals(bindLiterals_, false); // ORDER BY 2 names a column
    QStringList items;
    do {
        SqlExpr e = parseExpr(scope);
        if (unionOrder && e.isColumn)
            e.sql = quoteIdentifier(e.column); // a UNION is ordered by its result names
        QString item = withCollation(e);
        // ASC is SQLite's default, so it is read but not written.
        if (acceptWord(u"desc"))
            item += QStringLiteral(" DESC");
        else
            acceptWord(u"asc");
        items << item;
    } while (acceptPunct(u","));
    return items.join(QStringLiteral(", "));
}

QString SqlParser::parseGroupBy(const SqlScope& scope)
{
    // Literals stay as written here too: SQLite takes a whole number in GROUP BY for the position
    // of a result column, which a ?N mark cannot be.
    const QScopedValueRollback keepLiterals(bindLiterals_, false);
    QStringList items;
    // Text keys group under JETCZ, so values this collation holds equal fall into one group.
    do
        items << withCollation(parseExpr(scope));
    while (acceptPunct(u","));
    return items.join(QStringLiteral(", "));
}

// INSERT INTO t [IN 'file'] [(columns)] VALUES (...) | SELECT ...
void SqlParser::parseInsert()
{
    expectWord(u"insert");
    expectWord(u"into");
    if (!peek().isName())
        fail(QStringLiteral("expected a table name"), err::SyntaxErrorInStatement);
    const QString name = next().text;
    // Going through tableSource gives a table in another file its attached schema, whether IN or
    // the file's own schema says where it lives.
    const SqlSource target = tableSource(name, parseInFile());
    QString sql = QStringLiteral("INSERT INTO ") + target.sql;
    if (acceptPunct(u"(")) {
        QStringList columns;
        do {
            if (!peek().isName())
                fail(QStringLiteral("expected a column name"));
            QString column = next().text;
            if (acceptPunct(u".") || acceptPunct(u"!"))
                column = next().text; // t.col: the qualifier names the target
            columns << quoteIdentifier(column);
        } while (acceptPunct(u","));
        expectPunct(u")");
        sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
    }
    if (acceptWord(u"values")) {
        expectPunct(u"(");
        QStringList values;
        // VALUES has no sources to read from, so a name in it finds no type.
        const SqlScope empty;
        do
            values << parseExpr(empty).sql;
        while (acceptPunct(u","));
        expectPunct(u")");
        sql += QStringLiteral(" VALUES (") + values.join(QStringLiteral(", ")) + u')';
    } else {
        sql += u' ' + parseSelectStatement(nullptr).sql;
    }
    finishStatement();
    ctx_.out.kind = StatementKind::Insert;
    ctx_.out.sql = sql;
}

// UPDATE t SET ... / UPDATE a INNER JOIN b ON ... SET b.x = ... (SQLite's UPDATE ... FROM).
void SqlParser::parseUpdate()
{
    expectWord(u"update");
    acceptWord(u"distinctrow");
    SqlScope scope;
    // The sources are read before SET, so that the new values can use the columns of all joined
    // tables with their types.
    const SqlFrom from = parseFromList(scope);
    expectWord(u"set");
    QStringList columns, values;
    QString targetAlias;
    do {
        if (!peek().isName())
            fail(QStringLiteral("expected a column to set"));
        QString column = next().text;
        if (acceptPunct(u".") || acceptPunct(u"!")) {
            // The first qualifier in the SET list picks the target. Qualifiers are then left out,
            // since SQLite takes only bare column names on the left of the =.
            if (targetAlias.isEmpty())
                targetAlias = column;
            column = next().text;
        }
        // The = is read here and not by parseExpr, which would take Price = 5 for a comparison.
        if (!peek().isOperator(u"="))
            fail(QStringLiteral("expected '='"));
        next();
        columns << quoteIdentifier(column);
        values << parseExpr(scope).sql;
    } while (acceptPunct(u","));
    QString where;
    if (acceptWord(u"where"))
        where = parseExpr(scope).sql;
    finishStatement();

    const SqlSource& t = scope.sources[targetLeaf(scope, from, targetAlias, u"UPDATE")];
    ctx_.out.kind = StatementKind::Update;
    // One join that is not inner is enough to need the subquery form, where a row without a
    // partner still gets its new value.
    ctx_.out.sql = from.outer ? updateThroughOuterJoin(t, from, columns, values, where)
                               : updateThroughInnerJoins(t, scope, from, columns, values, where);
}

// The source an UPDATE or DELETE changes: the one named by its qualifier, else the first.
int SqlParser::targetLeaf(const SqlScope& scope, const SqlFrom& from, const QString& alias, QStringView statement) const
{
    // With an empty alias, or one that fits no source, the first source stays the target.
    int target = from.leaves.first();
    for (int leaf : from.leaves)
        if (scope.sources[leaf].alias.compare(alias, Qt::CaseInsensitive) == 0)
            target = leaf;
    // A source without a table name is a saved query or a subquery, and has no rowid through which
    // rows could be changed.
    if (scope.sources[target].table.isEmpty())
        fail(QStringLiteral("a saved query cannot be the target of %1").arg(statement), err::SyntaxErrorInStatement);
    return target;
}

// Inner joins: SQLite's UPDATE ... FROM the other tables, the join conditions in WHERE.
QString SqlParser::updateThroughInnerJoins(const SqlSource& t, const SqlScope& scope, const SqlFrom& from,
                                           const QStringList& columns, const QStringList& values, const QString& where)
{
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i)
        sets << columns[i] + QStringLiteral(" = ") + values[i];
    QString sql = QStringLiteral("UPDATE ") + t.sql + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
    // UPDATE a INNER JOIN b ON a.ID = b.ID SET a.X = b.X becomes UPDATE a SET X = b.X FROM b with
    // the join condition in WHERE. The target is left out of FROM, since SQLite would otherwise
    // join the table to itself.
    QStringList others, conditions = from.conditions;
    for (int leaf : from.leaves)
        if (scope.sources[leaf].alias != t.alias)
            others << scope.sources[leaf].sql;
    if (!others.isEmpty())
        sql += QStringLiteral(" FROM ") + others.join(QStringLiteral(", "));
    if (!where.isEmpty())
        conditions << where;
    // The parts can be joined with a plain AND because comparisons and And/Or chains arrive
    // already in brackets, so an Or inside one cannot reach its neighbour.
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return sql;
}

// Outer joins: the new values are worked out over the whole join (unmatched rows see Null)
// and applied to the target's rows by rowid.
QString SqlParser::updateThroughOuterJoin(const SqlSource& t, const SqlFrom& from, const QStringList& columns,
                                          const QStringList& values, const QString& where)
{
    QStringList computedValues, sets;
    for (int i = 0; i < columns.size(); ++i) {
        // The names kvr_v0, kvr_v1 and so on tie each value to its SET entry by position, whatever
        // the columns are called.
        computedValues << QStringLiteral("%1 AS kvr_v%2").arg(values[i]).arg(i);
        sets << QStringLiteral("%1 = kvr_u.kvr_v%2").arg(columns[i]).arg(i);
    }
    // The outer UPDATE names the target by t.base, without an alias, while the subquery uses the
    // alias it has in the join. A joined row in which the target itself is missing has a Null
    // kvr_rid, equals no rowid and changes nothing.
    return QStringLiteral("UPDATE %1 SET %2 FROM (SELECT %3.rowid AS kvr_rid, %4 FROM %5%6) AS kvr_u WHERE %1.rowid = kvr_u.kvr_rid")
        .arg(t.base, sets.join(QStringLiteral(", ")), quoteIdentifier(t.alias), computedValues.join(QStringLiteral(", ")),
             from.sql, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
}

// DELETE [*|t.*|list] FROM t [joins] [WHERE ...]
void SqlParser::parseDelete()
{
    expectWord(u"delete");
    acceptWord(u"distinctrow");
    QString targetAlias;
    // The list of a DELETE serves only to name the target: in DELETE b.* FROM a INNER JOIN b ...
    // the qualifier b wins. Names without a qualifier leave the choice to targetLeaf.
    const int fromAt = findClause(pos_, {QStringLiteral("from")});
    // fromAt is at most the index of the last token, so tokens_[i + 1] stays within the list.
    for (int i = pos_; i < fromAt && targetAlias.isEmpty(); ++i)
        if (tokens_[i].isName() && (tokens_[i + 1].isPunct(u".") || tokens_[i + 1].isPunct(u"!")))
            targetAlias = tokens_[i].text;
    pos_ = fromAt;
    expectWord(u"from");
    SqlScope scope;
    const SqlFrom from = parseFromList(scope);
    QString where;
    if (acceptWord(u"where"))
        where = parseExpr(scope).sql;
    finishStatement();

    const SqlSource& t = scope.sources[targetLeaf(scope, from, targetAlias, u"DELETE")];
    QString sql;
    // A single table takes its WHERE directly. With a join the rowids are collected in a subquery,
    // and IN deletes a row once however many joined rows reach it.
    if (from.leaves.size() == 1) {
        sql = QStringLiteral("DELETE FROM ") + t.sql;
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
    } else {
        // The rows of the target that the joined rows reach.
        sql = QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT %2.rowid FROM %3%4)")
                  .arg(t.base, quoteIdentifier(t.alias), from.sql,
                       where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    }
    ctx_.out.kind = StatementKind::Delete;
    ctx_.out.sql = sql;
}

// ---- FROM -----------------------------------------------------------------------------

SqlFrom SqlParser::parseFromList(SqlScope& scope)
{
    // Leaves and conditions of the comma-separated items are added up, so UPDATE and DELETE see
    // one flat list of sources whatever joins they came from.
    SqlFrom all = parseJoin(scope);
    while (acceptPunct(u",")) {
        const SqlFrom more = parseJoin(scope);
        all.sql += QStringLiteral(", ") + more.sql;
        all.leaves += more.leaves;
        all.conditions += more.conditions;
        all.outer = all.outer || more.outer;
    }
    return all;
}

SqlFrom SqlParser::parseJoin(SqlScope& scope)
{
    SqlFrom left = parseFromItem(scope);
    // Each turn takes all that was read so far as the left side, so in a JOIN b JOIN c the c joins
    // the result of a and b. A bare JOIN counts as an inner one.
    for (;;) {
        QString kind;
        if (acceptWord(u"inner"))
            kind = QStringLiteral("INNER JOIN");
        else if (acceptWord(u"left"))
            kind = QStringLiteral("LEFT JOIN");
        else if (acceptWord(u"right"))
            kind = QStringLiteral("RIGHT JOIN");
        else if (peek().isWord(u"join"))
            kind = QStringLiteral("INNER JOIN");
        else
            break;
        acceptWord(u"outer");
        expectWord(u"join");
        const SqlFrom right = parseFromItem(scope);
        expectWord(u"on");
        // Both sides are in the scope by now, so the condition finds the types of either side's
        // columns.
        const QString on = parseExpr(scope).sql;
        // a RIGHT JOIN b goes out as b LEFT JOIN a, which keeps the same rows. A left side that is
        // itself a join needs brackets to stay one operand, and swappedJoin tells the select list
        // to spell out a bare *.
        if (kind == u"RIGHT JOIN") {
            // SQLite scans the whole joined side of a RIGHT JOIN for every row of the other, so
            // an indexed condition never narrows it; as a LEFT JOIN with the sides swapped it does.
            const QString outerSide = left.leaves.size() > 1 ? u'(' + left.sql + u')' : left.sql;
            left.sql = QStringLiteral("%1 LEFT JOIN %2 ON %3").arg(right.sql, outerSide, on);
            scope.swappedJoin = true;
        } else {
            left.sql = QStringLiteral("%1 %2 %3 ON %4").arg(left.sql, kind, right.sql, on);
        }
        // The leaves keep the written order even after a swap. The conditions are gathered beside
        // the SQL because updateThroughInnerJoins has no JOIN to put them in, and outer steers an
        // UPDATE away from that form.
        left.leaves += right.leaves;
        left.conditions += right.conditions;
        left.conditions << on;
        left.outer = left.outer || right.outer || kind != u"INNER JOIN";
    }
    return left;
}

SqlFrom SqlParser::parseFromItem(SqlScope& scope)
{
    SqlFrom item;
    if (acceptPunct(u"(")) {
        // An opening bracket starts either a subquery or a group of joins, and the word SELECT
        // tells them apart.
        if (peek().isWord(u"select")) {
            const SqlSelect sub = parseSelectStatement(&scope);
            expectPunct(u")");
            // s.table stays empty, which marks a source without a table of its own: column types
            // come from s.columns instead of the schema, and an UPDATE or DELETE refuses it as
            // target.
            SqlSource s;
            s.alias = parseAlias();
            s.columns = sub.columns;
            s.complete = sub.complete;
            s.base = QStringLiteral("(%1)").arg(sub.sql);
            s.sql = s.base;
            if (!s.alias.isEmpty())
                s.sql += QStringLiteral(" AS ") + quoteIdentifier(s.alias);
            item.sql = s.sql;
            // Leaves are indexes into scope.sources and not pointers, so they stay right while the
            // list grows.
            item.leaves << int(scope.sources.size());
            scope.sources << s;
            return item;
        }
        // Brackets such as ((a)) recurse without passing through parseExpr or a SELECT, so they
        // need a level of their own.
        const Nesting nesting(*this);
        item = parseJoin(scope);
        expectPunct(u")");
        item.sql = u'(' + item.sql + u')';
        return item;
    }
    // A clause word here means that the table name is missing, as in FROM WHERE x = 1. A table
    // really called Order has to be written [Order].
    if (!peek().isName() || isClauseWord(peek()))
        fail(QStringLiteral("expected a table name"), err::SyntaxErrorInStatement);
    const QString name = next().text;
    const QString file = parseInFile();
    SqlSource s = tableSource(name, file);
    const QString alias = parseAlias();
    if (!alias.isEmpty()) {
        // Built again from s.base, because s.sql may already end in AS and the table's own name.
        s.sql = s.base + QStringLiteral(" AS ") + quoteIdentifier(alias);
        s.alias = alias;
    }
    item.sql = s.sql;
    item.leaves << int(scope.sources.size());
    scope.sources << s;
    return item;
}

// A named FROM item: a table, an attached table or a saved query (expanded as a subquery).
SqlSource SqlParser::tableSource(const QString& name, const QString& file)
{
    SqlSource s;
    s.alias = name;
    s.table = name;
    // A table given with IN 'file' lives elsewhere, so this file's schema is not asked about the
    // name.
    const ObjectKind kind = file.isEmpty() ? ctx_.schema.objectKind(name) : ObjectKind::Table;
    if (kind == ObjectKind::Query) {
        s.table.clear();
        const SqlSelect sub = expandQuery(name);
        s.columns = sub.columns;
        s.complete = sub.complete;
        s.base = u'(' + sub.sql + u')';
    } else if (!file.isEmpty()) {
        s.base = attach(file) + u'.' + quoteIdentifier(name);
    } else if (const auto source = kind == ObjectKind::AttachedTable ? ctx_.schema.attachedSource(name) : std::nullopt) {
        s.base = attach(source->file) + u'.' + quoteIdentifier(source->table);
    } else {
        // Also reached by an attached table for which the schema gives no source.
        s.base = quoteIdentifier(name);
        s.sql = s.base;
        return s;
    }
    // The alias is needed because qualified columns are written with the name used in the query,
    // which neither a subquery nor a table under another schema would answer to by itself.
    s.sql = s.base + QStringLiteral(" AS ") + quoteIdentifier(name);
    return s;
}

// A saved query's SELECT, its own saved queries expanded in turn.
SqlSelect SqlParser::expandQuery(const QString& name)
{
    // The names being expanded form a stack: when A reads B and B reads A, the second A is caught,
    // while a query used twice side by side passes. The depth bound also stops long chains in
    // which no name repeats.
    if (ctx_.expanding.contains(name.toLower()) || ctx_.expanding.size() >= kMaxQueryDepth)
        throw SqlFault{err::SyntaxErrorInStatement, QStringLiteral("The saved query '%1' refers to itself.").arg(name)};
    Error lexError;
    const QList<Token> tokens = Lexer::tokenize(ctx_.schema.queryText(name), &lexError);
    if (lexError)
        throw SqlFault{lexError.number, QStringLiteral("In the saved query '%1': %2").arg(name, lexError.description)};
    ctx_.expanding << name.toLower();
    // The inner parser has its own tokens, cursor and declared names but writes to the same
    // context, so its parameters and attachments join those of the outer statement.
    SqlParser inner(tokens, ctx_);
    // Literal slots are keyed by token index, and an index into this query's tokens would be taken
    // for one into the outer statement's. So literals are written out here.
    inner.bindLiterals_ = false;
    const SqlSelect sub = inner.parseQueryText();
    ctx_.expanding.removeLast();
    return sub;
}

QString SqlParser::parseInFile()
{
    // IN names a file only when a string follows directly; an IN with a bracket is left alone.
    if (!peek().isWord(u"in") || peek(1).kind != TokenKind::String)
        return {};
    next();
    return next().text;
}

// The schema under which a file is attached (one per file within a statement).
QString SqlParser::attach(const QString& file)
{
    QList<Attachment>& list = ctx_.out.attachments;
    for (const Attachment& a : list)
        if (a.file == file)
            return a.schema;
    // The first file gets kvr_in1, the second kvr_in2. The SQL uses these names, so the listed
    // files have to be attached under them before the statement runs.
    const QString schema = QStringLiteral("kvr_in%1").arg(list.size() + 1);
    list << Attachment{schema, file};
    return schema;
}

QString SqlParser::parseAlias()
{
    if (acceptWord(u"as")) {
        if (!peek().isName())
            fail(QStringLiteral("expected a name after AS"));
        return next().text;
    }
    // Without AS a clause word is not taken for an alias, so in FROM a LEFT JOIN b the LEFT begins
    // the join.
    if (peek().isName() && !isClauseWord(peek()))
        return next().text;
    return {};
}

// ---- expressions ----------------------------------------------------------------------

SqlExpr SqlParser::parseExpr(const SqlScope& scope)
{
    // Bracketed values, function arguments and list items all come back through here, so one level
    // is counted for each expression.
    const Nesting nesting(*this);
    return parseBinaryLogic(scope, 0);
}

// Imp, Eqv, Xor, Or, And from the loosest binding.
SqlExpr SqlParser::parseBinaryLogic(const SqlScope& scope, int level)
{
    static const QStringList ops = {QStringLiteral("imp"), QStringLiteral("eqv"), QStringLiteral("xor"),
                                    QStringLiteral("or"), QStringLiteral("and")};
    if (level == ops.size())
        return parseNot(scope);
    // Operands are read one level tighter, so a Or b And c groups as a Or (b And c). Past And,
    // parseNot takes over.
    SqlExpr left = parseBinaryLogic(scope, level + 1);
    if (level >= 3) { // Or, And: associative, written as one chain however many conditions
        QStringList terms{left.sql};
        while (acceptWord(ops[level]))
            terms << parseBinaryLogic(scope, level + 1).sql;
        // A single term passes through untouched and keeps its type and column mark, which callers
        // need for names and collations.
        if (terms.size() == 1)
            return left;
        return computed(associativeChain(terms, level == 3 ? QStringLiteral(" OR ") : QStringLiteral(" AND ")),
                        DataType::Boolean);
    }
    while (acceptWord(ops[level])) {
        const SqlExpr right = parseBinaryLogic(scope, level + 1);
        QString sql;
        // a Imp b is written as Not a Or b. For Eqv and Xor, <> 0 first turns each side into plain
        // true or false, so that -1 and 5 count as the same truth; a Null on either side makes the
        // result Null.
        switch (level) {
        case 0: sql = QStringLiteral("((NOT %1) OR %2)"); break;
        case 1: sql = QStringLiteral("((%1 <> 0) = (%2 <> 0))"); break;
        default: sql = QStringLiteral("((%1 <> 0) <> (%2 <> 0))"); break;
        }
        left = computed(sql.arg(left.sql, right.sql), DataType::Boolean);
    }
    return left;
}

SqlExpr SqlParser::parseNot(const SqlScope& scope)
{
    // Not binds looser than a comparison, so Not a = b means Not (a = b).
    if (acceptWord(u"not")) {
        const Nesting nesting(*this);
        return computed(QStringLiteral("(NOT %1)").arg(parseNot(scope).sql), DataType::Boolean);
    }
    return parseComparison(scope);
}

SqlExpr SqlParser::parseComparison(const SqlScope& scope)
{
    SqlExpr left = parseConcat(scope);
    // Comparisons are taken from left to right: a = b = c compares the result of a = b with c.
    for (;;) {
        const Token& t = peek();
        if (t.kind == TokenKind::Operator && isComparison(t.text)) {
            const QString op = next().text;
            const SqlExpr right = parseConcat(scope);
            // With a column on either side no COLLATE is written, because an explicit one would
            // override the column's own collation. Between two other values, JETCZ is asked for if
            // either may be text.
            const QString l = (!left.isColumn && !right.isColumn && (mayBeText(left) || mayBeText(right)))
                ? left.sql + QStringLiteral(" COLLATE JETCZ") : left.sql;
            left = computed(QStringLiteral("(%1 %2 %3)").arg(l, op, right.sql), DataType::Boolean);
            continue;
        }
        // The word after Not is checked before anything is consumed, so Not is taken here only as
        // part of Not Like, Not Between or Not In.
        const bool negated = t.isWord(u"not") && (peek(1).isWord(u"like") || peek(1).isWord(u"between") || peek(1).isWord(u"in"));
        if (negated)
            next();
        const QString notSql = negated ? QStringLiteral("NOT ") : QString();
        const QString subject = left.isColumn ? left.sql : withCollation(left);
        if (acceptWord(u"like")) {
            const SqlExpr pattern = parseConcat(scope);
            left = computed(QStringLiteral("(%1jet_like(%2, %3, %4))")
                                .arg(notSql, functionArgument(left), pattern.sql)
                                .arg(ctx_.dialect == Dialect::Ado ? 1 : 0),
                            DataType::Boolean);
        } else if (acceptWord(u"between")) {
            // The bounds are read below the level of And, which leaves the And between them for
            // BETWEEN; parseExpr would swallow it as a logical operator.
            const SqlExpr low = parseConcat(scope);
            expectWord(u"and");
            const SqlExpr high = parseConcat(scope);
            left = computed(QStringLiteral("(%1 %2BETWEEN %3 AND %4)").arg(subject, notSql, low.sql, high.sql), DataType::Boolean);
        } else if (acceptWord(u"in")) {
            left = computed(QStringLiteral("(%1 %2IN %3)").arg(subject, notSql, parseInList(scope)), DataType::Boolean);
        } else if (!negated && acceptWord(u"is")) {
            // Is tests for Null only; another word after it is a syntax error.
            const bool isNot = acceptWord(u"not");
            expectWord(u"null");
            left = computed(QStringLiteral("(%1 IS %2NULL)").arg(left.sql, isNot ? QStringLiteral("NOT ") : QString()), DataType::Boolean);
        } else {
            if (negated)
                fail(QStringLiteral("NOT"));
            return left;
        }
    }
}

QString SqlParser::parseInList(const SqlScope& scope)
{
    expectPunct(u"(");
    if (peek().isWord(u"select")) {
        // This query's scope is passed as the outer one, so names inside the subquery can also
        // find the types of this query's columns.
        const SqlSelect sub = parseSelectStatement(&scope);
        expectPunct(u")");
        return u'(' + sub.sql + u')';
    }
    QStringList values;
    do
        values << parseExpr(scope).sql;
    while (acceptPunct(u","));
    expectPunct(u")");
    return u'(' + values.join(QStringLiteral(", ")) + u')';
}

// a & b & c: one call, so that Null and numbers become text as Jet makes them.
SqlExpr SqlParser::parseConcat(const SqlScope& scope)
{
    // The operands come from parseAdditive, so + binds tighter than &: a & 1 + 2 joins a with 3.
    SqlExpr first = parseAdditive(scope);
    if (!peek().isOperator(u"&"))
        return first;
    QStringList parts{functionArgument(first)};
    while (peek().isOperator(u"&")) {
        next();
        parts << functionArgument(parseAdditive(scope));
    }
    return computed(QStringLiteral("jet_concat(%1)").arg(parts.join(QStringLiteral(", "))), DataType::Text);
}

// a + b - c: one flat chain (SQLite adds left to right as Jet does), so that long sums do not nest.
SqlExpr SqlParser::parseAdditive(const SqlScope& scope)
{
    SqlExpr left = parseMod(scope);
    QString chain; // the terms since the last text +, while there are two or more
    // 1 + 2 - 3 grows the chain to 1 + 2, then to 1 + 2 - 3, and is bracketed once after the loop.
    // Until then left carries only the running type and its sql is empty.
    while (peek().isOperator(u"+") || peek().isOperator(u"-")) {
        const QString op = next().text;
        const SqlExpr right = parseMod(scope);
        // For numbers a and b, a + b + 'x' closes the chain first, so that (a + b) becomes the
        // left argument of jet_add. The exchange empties the chain, or its terms would be written
        // a second time at the end. The type of the result is left open.
        if (op == u"+" && (isTextType(left.type) || isTextType(right.type))) {
            // + joins texts in Jet (and gives Null when either is Null)
            if (!chain.isEmpty())
                left.sql = u'(' + std::exchange(chain, QString()) + u')';
            left = computed(QStringLiteral("jet_add(%1, %2)").arg(functionArgument(left), functionArgument(right)), std::nullopt);
            continue;
        }
        if (chain.isEmpty())
            chain = left.sql;
        chain += u' ' + op + u' ' + right.sql;
        left = computed(QString(), arithmeticType(op, left, right));
    }
    if (!chain.isEmpty())
        left.sql = u'(' + chain + u')';
    return left;
}

// a op b op c ... for the operators Jet works out by a function of its own.
SqlExpr SqlParser::parseFunctionOperator(const SqlScope& scope, bool (*isOperator)(const Token&), Operand leftOperand,
                                         Operand rightOperand, const char* function, DataType type)
{
    // leftOperand and rightOperand say which level reads each side. Each turn wraps the result so
    // far: a Mod b Mod c becomes jet_mod(jet_mod(a, b), c).
    SqlExpr left = (this->*leftOperand)(scope);
    while (isOperator(peek())) {
        next();
        const SqlExpr right = (this->*rightOperand)(scope);
        left = computed(QStringLiteral("%1(%2, %3)").arg(QLatin1String(function), left.sql, right.sql), type);
    }
    return left;
}

SqlExpr SqlParser::parseMod(const SqlScope& scope)
{
    // Mod binds looser than integer division, which in turn binds looser than * and /, so 10 Mod 2
    // * 3 is 10 Mod 6.
    return parseFunctionOperator(scope, [](const Token& t) { return t.isWord(u"mod"); }, &SqlParser::parseIntDiv,
                                 &SqlParser::parseIntDiv, "jet_mod", DataType::Long);
}

// \ rounds both operands to whole numbers first.
SqlExpr SqlParser::parseIntDiv(const SqlScope& scope)
{
    return parseFunctionOperator(scope, [](const Token& t) { return t.isOperator(u"\\"); }, &SqlParser::parseMultiplicative,
                                 &SqlParser::parseMultiplicative, "jet_intdiv", DataType::Long);
}

// a * b / c: one flat chain, the left side made real before the first / (so that / never
// divides whole numbers as SQLite would).
SqlExpr SqlParser::parseMultiplicative(const SqlScope& scope)
{
    SqlExpr left = parseUnary(scope);
    QString chain;
    int terms = 1;
    bool real = false;
    while (peek().isOperator(u"*") || peek().isOperator(u"/")) {
        const QString op = next().text;
        const SqlExpr right = parseUnary(scope);
        if (chain.isEmpty())
            chain = left.sql;
        // a * b / c becomes (CAST((a * b) AS REAL) / c), and a / b * c becomes (CAST(a AS REAL) /
        // b * c). One cast is enough, since the running value stays real from there on. The
        // brackets are needed so that the cast covers the whole product and not its last factor.
        if (op == u"/" && !real) {
            chain = QStringLiteral("CAST(%1 AS REAL)").arg(terms > 1 ? u'(' + chain + u')' : chain);
            real = true;
        }
        chain += u' ' + op + u' ' + right.sql;
        ++terms;
        left = computed(QString(), arithmeticType(op, left, right));
    }
    if (!chain.isEmpty())
        left.sql = u'(' + chain + u')';
    return left;
}

SqlExpr SqlParser::parseUnary(const SqlScope& scope)
{
    if (peek().isOperator(u"-")) {
        next();
        const Nesting nesting(*this);
        // A sign on a number as written or on a negation never leaves the range of whole
        // numbers; any other may (of -2^63), which is VB's overflow.
        const bool number = peek().kind == TokenKind::Number;
        SqlExpr e = parseUnary(scope);
        // -5 gives (-5), while -Price gives jet_neg(Price), and so does -2 ^ 2, whose operand is
        // no longer a literal. The brackets matter as well: - -5 becomes (-(-5)), where two signs
        // side by side would begin an SQLite comment.
        const bool safe = (number && e.isLiteral) || e.isNegation;
        e.sql = (safe ? QStringLiteral("(-%1)") : QStringLiteral("jet_neg(%1)")).arg(e.sql);
        // Otherwise -Price would be named Price in the result and be treated as a column in
        // comparisons.
        e.isColumn = false;
        e.isNegation = true;
        return e;
    }
    if (peek().isOperator(u"+")) {
        // A plus sign changes nothing and is not written, but a row of them recurses and so is
        // counted.
        next();
        const Nesting nesting(*this);
        return parseUnary(scope);
    }
    return parsePower(scope);
}

// The right operand of ^: a signed value, itself maybe a power.
SqlExpr SqlParser::parseExponent(const SqlScope& scope)
{
    // This goes back up from ^ to the sign level, so a chain such as 2 ^ -2 ^ -2 recurses outside
    // parseExpr and needs its own count.
    const Nesting nesting(*this);
    return parseUnary(scope);
}

// ^ binds tighter than a sign on its left, looser than one on its right (-2 ^ -1).
SqlExpr SqlParser::parsePower(const SqlScope& scope)
{
    // The sign is read by parseUnary before this level is reached, so -2 ^ 2 is -(2 ^ 2), that is
    // -4.
    return parseFunctionOperator(scope, [](const Token& t) { return t.isOperator(u"^"); }, &SqlParser::parsePrimary,
                                 &SqlParser::parseExponent, "jet_pow", DataType::Double);
}

SqlExpr SqlParser::parsePrimary(const SqlScope& scope)
{
    const Token& t = peek();
    switch (t.kind) {
    case TokenKind::Number: {
        bool isInt = false;
        // A whole number that fits in 32 bits is a Long. 3000000000 does not fit and is typed
        // Double, as 1.5 is, though its digits go out as written. 1E400 has no finite value and
        // raises the overflow.
        t.text.toInt(&isInt);
        if (!isInt && !std::isfinite(t.text.toDouble()))
            throw SqlFault{err::NumericOverflow, QStringLiteral("The number %1 is out of range.").arg(t.text)};
        return literalAt(t.text, isInt ? DataType::Long : DataType::Double);
    }
    case TokenKind::String:
        // The token holds the plain value, with doubled quotes already undone, so it has to be
        // quoted anew.
        return literalAt(quoteString(t.text), DataType::Text);
    case TokenKind::Date:
        // 17 significant digits are enough to read back the same double, so the time of day is not
        // shifted by the trip through text.
        return literalAt(QString::number(t.oleDate, 'g', 17), DataType::Date);
    case TokenKind::Parameter:
        next();
        return parameter({});
    case TokenKind::Punct:
        if (t.isPunct(u"(")) {
            if (peek(1).isWord(u"select"))
                return parseSubquery(scope);
            next();
            SqlExpr inner = parseExpr(scope);
            expectPunct(u")");
            // Only the text changes: a column in brackets keeps its name and type, and a literal
            // stays one.
            inner.sql = u'(' + inner.sql + u')';
            return inner;
        }
        break;
    case TokenKind::Identifier:
        if (t.isWord(u"true") || t.isWord(u"yes") || t.isWord(u"on")) {
            if (!t.isWord(u"on") || !peek(1).isName()) { // ON of a join is no constant
                next();
                // True is -1 in Jet, not 1 as in SQLite.
                return literal(QStringLiteral("-1"), DataType::Boolean);
            }
        }
        if (t.isWord(u"false") || t.isWord(u"no")) {
            next();
            return literal(QStringLiteral("0"), DataType::Boolean);
        }
        if (t.isWord(u"null")) {
            next();
            // parseFunction looks for exactly this text to give IIf(x, Null, 5) the type of its
            // other branch.
            return literal(QStringLiteral("NULL"), std::nullopt);
        }
        if (t.isWord(u"exists") && peek(1).isPunct(u"(")) {
            next();
            return computed(QStringLiteral("EXISTS ") + parseSubquery(scope).sql, DataType::Boolean);
        }
        // Left and Right are also join words and Asc a sort word, so with a bracket behind it a
        // known function name wins. Other clause words are no calls. An unknown name passes here
        // and is reported by parseFunction.
        if (peek(1).isPunct(u"(") && (isFunctionName(t.text) || !isClauseWord(t)))
            return parseFunction(scope, next().text);
        if (isClauseWord(t))
            break;
        return parseName(scope);
    case TokenKind::BracketName:
        return parseName(scope);
    default:
        break;
    }
    fail(QStringLiteral("expected a value"));
}

SqlExpr SqlParser::parseSubquery(const SqlScope& scope)
{
    expectPunct(u"(");
    const SqlSelect sub = parseSelectStatement(&scope);
    expectPunct(u")");
    // A subquery with one column has the type of that column; with more, the type stays open.
    return computed(u'(' + sub.sql + u')', sub.columns.size() == 1 ? sub.columns.first().type : std::nullopt);
}

SqlExpr SqlParser::parseFunction(const SqlScope& scope, const QString& written)
{
    QString name = written.toLower();
    if (name.endsWith(u'$'))
        name.chop(1); // Left$, Format$ ...
    expectPunct(u"(");
    // Taken out before the arguments are read, because a lone * is no expression.
    if (name == u"count" && peek().isOperator(u"*")) {
        next();
        expectPunct(u")");
        return computed(QStringLiteral("COUNT(*)"), DataType::Long);
    }
    QList<SqlExpr> args;
    if (!acceptPunct(u")")) {
        do
            args << parseExpr(scope);
        while (acceptPunct(u","));
        expectPunct(u")");
    }
    if (name == u"iif") {
        if (args.size() != 3)
            fail(QStringLiteral("IIf takes three arguments"));
        // Two branches of one type give that type, and a Null branch takes the type of the other.
        // IIf(x, 1, 'a') has no type and so counts as possible text later on.
        const auto type = args[1].type == args[2].type ? args[1].type
            : args[2].isLiteral && args[2].sql == u"NULL" ? args[1].type
            : args[1].isLiteral && args[1].sql == u"NULL" ? args[2].type : std::nullopt;
        // SQLite works out only the branch that a CASE picks.
        return computed(QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(args[0].sql, args[1].sql, args[2].sql), type);
    }
    const auto it = functionTable().constFind(name);
    if (it == functionTable().constEnd())
        throw SqlFault{3085, QStringLiteral("Undefined function '%1' in expression.").arg(written)};
    const FunctionInfo& f = *it;
    if (args.size() < f.minArgs || args.size() > f.maxArgs)
        fail(QStringLiteral("wrong number of arguments to %1").arg(written));
    QStringList sqlArgs;
    // Scalar functions get dates and money with their marks; aggregates get the bare values.
    for (const SqlExpr& a : args)
        sqlArgs << (f.aggregate ? a.sql : functionArgument(a));
    // Functions marked sameAsArg pass the type on, so Abs of a Currency is a Currency.
    SqlExpr e = computed(QStringLiteral("%1(%2)").arg(f.sql, sqlArgs.join(QStringLiteral(", "))),
                         f.sameAsArg && !args.isEmpty() ? args.first().type : f.type);
    // The table lists Avg as Double, but an average of money stays money.
    if (name == u"avg" && args.first().type == DataType::Currency)
        e.type = DataType::Currency;
    // Sum(Price) yields SumOfPrice and MAX(ID) yields MaxOfID, the name the select list uses when
    // there is no AS.
    if (f.aggregate && args.first().isColumn)
        e.aggregate = written.left(1).toUpper() + name.mid(1) + QStringLiteral("Of") + args.first().column;
    return e;
}

// name, [name], t.name, [t].[name], t!name, or a declared parameter.
SqlExpr SqlParser::parseName(const SqlScope& scope)
{
    const bool bracketed = peek().kind == TokenKind::BracketName;
    QStringList parts{next().text};
    QString written = parts.first();
    // A dot is consumed only when a name follows it, so a dot before anything else is left for the
    // caller.
    while ((peek().isPunct(u".") || peek().isPunct(u"!")) && peek(1).isName()) {
        written += next().text;
        parts << next().text;
        written += parts.last();
    }
    // A declared parameter wins over a column of the same name. Names that were not declared go
    // out as columns, even if the schema does not know them.
    const auto declared = declared_.constFind(normaliseName(written));
    if (declared != declared_.constEnd() || (parts.size() == 1 && declared_.contains(normaliseName(parts.first()))))
        return parameter(written);
    // A Jet name holds no dot: [Table.Column] names the column of that table.
    if (bracketed && parts.size() == 1) {
        const QStringList split = parts.first().split(u'.');
        // Just a split into two parts that are not blank counts; [a.b.c] stays one name.
        if (split.size() == 2 && !split.first().trimmed().isEmpty() && !split.last().trimmed().isEmpty())
            parts = split;
    }
    if (parts.size() > 2)
        fail(QStringLiteral("too many qualifiers in %1").arg(written));
    SqlExpr e;
    e.isColumn = true;
    e.column = parts.last();
    const QString qualifier = parts.size() == 2 ? parts.first() : QString();
    e.sql = qualifier.isEmpty() ? quoteIdentifier(e.column) : quoteIdentifier(qualifier) + u'.' + quoteIdentifier(e.column);
    // An unknown type is no error: the column goes out by its name and counts as possible text.
    e.type = columnType(scope, qualifier, e.column);
    return e;
}

// The type of a column from the sources in scope (recording which source the select list reads).
std::optional<DataType> SqlParser::columnType(const SqlScope& scope, const QString& qualifier, const QString& column)
{
    // Goes from the innermost query outwards, so a local column hides one of the same name in an
    // outer query.
    for (const SqlScope* s = &scope; s; s = s->outer) {
        for (const SqlSource& source : s->sources) {
            if (!qualifier.isEmpty() && source.alias.compare(qualifier, Qt::CaseInsensitive) != 0)
                continue;
            std::optional<DataType> type;
            bool found = false;
            if (!source.table.isEmpty()) {
                type = ctx_.schema.columnType(source.table, column);
                found = type.has_value();
            } else {
                for (const ResultColumn& c : source.columns)
                    if (c.name.compare(column, Qt::CaseInsensitive) == 0) {
                        type = c.type;
                        // A column can be there with an open type, which is why found is kept
                        // apart from type.
                        found = true;
                        break;
                    }
            }
            // A qualified name ends the search at the first source with that alias, even if the
            // type is unknown; an unqualified one goes on until a source knows the column. Sources
            // of an outer query are not noted, since they take no part in this query's joins.
            if (found || !qualifier.isEmpty()) {
                if (usedSources_ && s == &scope)
                    usedSources_->insert(found || !qualifier.isEmpty() ? source.alias.toLower() : QStringLiteral("?"));
                return type;
            }
        }
    }
    // No source knows the column, so DISTINCTROW has to assume that the list may read any of the
    // tables.
    if (usedSources_)
        usedSources_->insert(QStringLiteral("?"));
    return std::nullopt;
}

// The columns `*` or `q.*` brings, as far as the schema tells them.
// "*" source by source in the written order, for a FROM whose joins went out reordered.
QString SqlParser::sourceStars(const SqlScope& scope)
{
    QStringList stars;
    for (const SqlSource& source : scope.sources)
        stars << quoteIdentifier(source.alias) + QStringLiteral(".*");
    return stars.join(QStringLiteral(", "));
}

QList<ResultColumn> SqlParser::starColumns(const SqlScope& scope, const QString& qualifier, bool& complete) const
{
    QList<ResultColumn> out;
    for (const SqlSource& source : scope.sources) {
        if (!qualifier.isEmpty() && source.alias.compare(qualifier, Qt::CaseInsensitive) != 0)
            continue;
        if (source.table.isEmpty()) {
            out += source.columns;
            // complete is only cleared in this method, never set, so one source with unknown
            // columns marks the whole list as partial.
            complete = complete && source.complete;
            continue;
        }
        const QStringList names = ctx_.schema.columns(source.table);
        // The SQL still holds the *, so the query brings these columns although they cannot be
        // listed here.
        if (names.isEmpty())
            complete = false;
        for (const QString& n : names)
            out << ResultColumn{n, ctx_.schema.columnType(source.table, n)};
    }
    return out;
}

} // namespace jet::sql
