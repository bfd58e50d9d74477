/*
 * Decides from a SELECT's tokens whether single rows of its first table can be read again, and
 * collects the key columns and sort order that this needs. analyse() runs the stages in a fixed
 * order: parse() finds the clauses, tables and join equalities, joinsAreDetermined() follows those
 * equalities from table to table, and orderColumns() maps ORDER BY to result columns. The later
 * stages rely on the tables and token positions that parse() recorded. A stage that refuses leaves
 * the plan invalid.
 */
#include "platform/core/jet/recordset/RefreshPlan.h"

#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SchemaTypes.h"
#include "platform/core/jet/sql/Lexer.h"

#include <QSet>

namespace jet {
namespace {

using sql::Token;
using sql::TokenKind;

// Words that group, merge, limit or look beyond the row: any of them, and the plan is off.
bool isRefusedWord(const Token& t)
{
    static const QSet<QString> words = {
        QStringLiteral("distinct"), QStringLiteral("distinctrow"), QStringLiteral("top"),
        QStringLiteral("group"), QStringLiteral("having"), QStringLiteral("union"), QStringLiteral("transform"),
        QStringLiteral("pivot"), QStringLiteral("into"), QStringLiteral("parameters"), QStringLiteral("exists"),
        QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("avg"), QStringLiteral("min"),
        QStringLiteral("max"), QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("stdev"),
        QStringLiteral("stdevp"), QStringLiteral("var"), QStringLiteral("varp"), QStringLiteral("dlookup"),
        QStringLiteral("dcount"), QStringLiteral("dsum"), QStringLiteral("davg"), QStringLiteral("dmin"),
        QStringLiteral("dmax"), QStringLiteral("dfirst"), QStringLiteral("dlast"),
        // values that change with the clock or by chance: a load would give others
        QStringLiteral("now"), QStringLiteral("date"), QStringLiteral("time"), QStringLiteral("timer"),
        QStringLiteral("rnd")};
    // Only plain identifiers are refused, so a bracketed [Date] can still be a column. An
    // unbracketed column named Date loses the plan even though it calls no function.
    return t.kind == TokenKind::Parameter || (t.kind == TokenKind::Identifier && words.contains(t.text.toLower()));
}

bool isText(DataType t)
{
    return t == DataType::Text || t == DataType::Memo;
}

// Types that SQLite compares as numbers, as the values here do.
bool isNumeric(DataType t)
{
    return !isText(t) && t != DataType::Guid && t != DataType::Binary && t != DataType::LongBinary;
}

// Words that may follow a table name without being its alias: in FROM A INNER JOIN B, INNER must
// not be read as the alias of A.
bool isJoinWord(const Token& t)
{
    for (const auto* w : {u"inner", u"left", u"right", u"outer", u"full", u"cross", u"join", u"on", u"in"}) {
        if (t.isWord(w))
            return true;
    }
    return false;
}

// One table of FROM: table has the schema's spelling, alias the name the statement uses for it,
// which is the name as written when no alias is given.
struct TableRef {
    QString table;
    QString alias;
};

// A column of the table at index ref in refs_; -1 means it could not be tied to one table.
struct ColumnRef {
    int ref = -1;
    QString column;
};

struct Equality {
    ColumnRef a, b;
};

// The parts of a SELECT the plan looks at, found by their tokens.
class SelectShape {
public:
    SelectShape(QList<Token> tokens, Schema& schema) : t_(std::move(tokens)), schema_(schema) {}

    bool parse();
    bool joinsAreDetermined() const;
    bool orderColumns(const std::vector<FieldInfo>& fields, std::vector<LoadOrder::Key>& keys) const;
    const QString& table() const { return refs_.front().table; }

private:
    bool findClauses();
    bool readTables();
    bool readEqualities();
    ColumnRef columnBefore(int i, int& start) const;
    ColumnRef columnAfter(int i, int& end) const;
    ColumnRef resolve(const QString& qualifier, const QString& column) const;
    int refNamed(const QString& name) const;
    bool isUniqueKey(const ColumnRef& c) const;
    int fieldOf(const Token* q, const Token& column, const std::vector<FieldInfo>& fields) const;
    // Clamped so that looking a few tokens ahead or back needs no bounds check; past the end it
    // returns the last token. The list must not be empty, which parse() checks first.
    const Token& at(int i) const { return t_[std::clamp(i, 0, int(t_.size()) - 1)]; }

    QList<Token> t_;
    Schema& schema_;
    int from_ = -1, fromEnd_ = -1, order_ = -1, end_ = -1;
    std::vector<TableRef> refs_;
    std::vector<Equality> equalities_;
};

bool SelectShape::parse()
{
    if (t_.isEmpty() || !t_.front().isWord(u"select"))
        return false;
    // Counted at every bracket depth, so a subquery anywhere makes a second SELECT and ends the
    // plan.
    int selects = 0;
    for (const Token& t : t_) {
        if (isRefusedWord(t))
            return false;
        selects += t.isWord(u"select");
    }
    return selects == 1 && findClauses() && readTables() && readEqualities();
}

bool SelectShape::findClauses()
{
    // Only words outside brackets mark a clause. For SELECT Id FROM T WHERE x = 1 ORDER BY Id; the
    // tokens give from_ 2, fromEnd_ 4, order_ 8 and end_ 11. Unbalanced brackets keep the depth
    // off zero at the end, so end_ stays -1 and the statement is refused.
    int depth = 0, where = -1;
    for (int i = 0; i < int(t_.size()); ++i) {
        const Token& t = t_[i];
        depth += t.isPunct(u"(") ? 1 : (t.isPunct(u")") ? -1 : 0);
        if (depth != 0)
            continue;
        if (t.kind == TokenKind::End || t.isPunct(u";")) {
            end_ = i;
            break;
        }
        if (t.isWord(u"from") && from_ < 0)
            from_ = i;
        else if (t.isWord(u"where") && where < 0)
            where = i;
        else if (t.isWord(u"order") && at(i + 1).isWord(u"by"))
            order_ = i;
    }
    if (from_ < 0 || end_ < 0 || (where >= 0 && where < from_) || (order_ >= 0 && order_ < from_))
        return false;
    fromEnd_ = where >= 0 ? where : (order_ >= 0 ? order_ : end_);
    return true;
}

// Every table of FROM with its alias; each must be a table of this file, the first one once only.
bool SelectShape::readTables()
{
    for (int i = from_ + 1; i < fromEnd_; ++i) {
        const Token& t = t_[i];
        // RIGHT and FULL joins can give rows that have no row of the first table. OR and NOT would
        // mean that an equality found in FROM need not hold.
        if (t.isWord(u"in") || t.isWord(u"or") || t.isWord(u"not") || t.isWord(u"right") || t.isWord(u"full"))
            return false;
        const Token& before = t_[i - 1];
        // A table name can stand only at the start of FROM or after JOIN, a comma or an opening
        // bracket. In ON (A.x = B.y) the A also follows a bracket, but the dot after it shows that
        // it is a qualifier.
        const bool startsTable = i == from_ + 1 || before.isWord(u"join") || before.isPunct(u",") || before.isPunct(u"(");
        if (!t.isName() || isJoinWord(t) || !startsTable || at(i + 1).isPunct(u".") || at(i + 1).isPunct(u"!")
            || at(i + 1).isPunct(u"("))
            continue;
        const TableInfo* info = schema_.table(t.text);
        if (!info || info->isAttached())
            return false;
        TableRef ref{info->name, t.text};
        if (at(i + 1).isWord(u"as"))
            ref.alias = at(i + 2).text;
        else if (at(i + 1).isName() && !isJoinWord(at(i + 1)) && i + 1 < fromEnd_)
            ref.alias = at(i + 1).text;
        refs_.push_back(ref);
    }
    if (refs_.empty())
        return false;
    // A self-join would let one written row appear in several rows of the result, so the first
    // table may be listed just once.
    int written = 0;
    for (const TableRef& r : refs_)
        written += sameName(r.table, refs_.front().table);
    return written == 1;
}

int SelectShape::refNamed(const QString& name) const
{
    for (int r = 0; r < int(refs_.size()); ++r) {
        if (sameName(refs_[r].alias, name))
            return r;
    }
    return -1;
}

ColumnRef SelectShape::resolve(const QString& qualifier, const QString& column) const
{
    // A qualified column is not checked against the table here; isUniqueKey() finds no such column
    // later and says no.
    if (!qualifier.isEmpty())
        return {refNamed(qualifier), column};
    ColumnRef found;
    for (int r = 0; r < int(refs_.size()); ++r) {
        const TableInfo* info = schema_.table(refs_[r].table);
        if (info && info->column(column)) {
            if (found.ref >= 0)
                return {};   // ambiguous
            found = {r, column};
        }
    }
    return found;
}

// The column reference that ends just before token `i`, and where it starts.
ColumnRef SelectShape::columnBefore(int i, int& start) const
{
    if (!at(i - 1).isName())
        return {};
    if (at(i - 2).isPunct(u".") && at(i - 3).isName()) {
        start = i - 3;
        return resolve(at(i - 3).text, at(i - 1).text);
    }
    // For a name qualified in any other way, start lands on its last part, and readEqualities()
    // then drops the equality because of the token in front.
    start = i - 1;
    return resolve({}, at(i - 1).text);
}

ColumnRef SelectShape::columnAfter(int i, int& end) const
{
    if (!at(i + 1).isName())
        return {};
    if (at(i + 2).isPunct(u".") && at(i + 3).isName()) {
        end = i + 3;
        return resolve(at(i + 1).text, at(i + 3).text);
    }
    end = i + 1;
    return resolve({}, at(i + 1).text);
}

// Join conditions of the form column = column standing alone between AND, ON and brackets.
bool SelectShape::readEqualities()
{
    for (int i = from_ + 1; i < fromEnd_; ++i) {
        if (!t_[i].isOperator(u"="))
            continue;
        int start = -1, end = -1;
        const ColumnRef a = columnBefore(i, start);
        const ColumnRef b = columnAfter(i, end);
        const Token& before = at(start - 1);
        const Token& after = at(end + 1);
        // Both sides must be whole operands. In ON A.n + B.n = C.id the token before B is a plus
        // sign, so the equality says nothing about B.n alone and is not kept.
        const bool alone = (before.isPunct(u"(") || before.isWord(u"on") || before.isWord(u"and"))
            && (end + 1 == fromEnd_ || after.isPunct(u")") || after.isWord(u"and") || isJoinWord(after));
        if (a.ref >= 0 && b.ref >= 0 && alone)
            equalities_.push_back({a, b});
    }
    // A skipped equality is no failure in itself: if nothing else reaches its table,
    // joinsAreDetermined() refuses the plan.
    return true;
}

// A column that holds a different value in every row of its table, compared as a number (so
// no collation can make two rows equal to one value).
bool SelectShape::isUniqueKey(const ColumnRef& c) const
{
    const TableInfo* info = schema_.table(refs_[c.ref].table);
    const ColumnInfo* column = info ? info->column(c.column) : nullptr;
    if (!column || !isNumeric(column->type))
        return false;
    for (const IndexInfo& index : info->indexes) {
        // An index over two fields does not count, since many rows may share the value of one of
        // them.
        if ((index.primary || index.unique) && index.fields.size() == 1 && sameName(index.fields.front().name, c.column))
            return true;
    }
    return false;
}

// Each table after the first is reached by an equality on its unique key from a table that
// is itself determined by the row of the first.
bool SelectShape::joinsAreDetermined() const
{
    std::vector<bool> known(refs_.size(), false);
    known[0] = true;
    // Repeated until a pass adds no table, because brackets can put equalities in any order. In A
    // INNER JOIN (B INNER JOIN C ON B.cId = C.id) ON A.bId = B.id, with unique ids, the first pass
    // reaches only B, the second reaches C and the third ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Equality& e : equalities_) {
            for (const auto& [x, y] : {std::pair(e.a, e.b), std::pair(e.b, e.a)}) {
                if (!known[x.ref] && known[y.ref] && x.ref != y.ref && isUniqueKey(x))
                    grew = known[x.ref] = true;
            }
        }
    }
    return std::all_of(known.begin(), known.end(), [](bool k) { return k; });
}

// The result column an ORDER BY term names; -1 when it is no plain column of the result.
int SelectShape::fieldOf(const Token* q, const Token& column, const std::vector<FieldInfo>& fields) const
{
    int found = -1;
    // Records a match and returns false on a second one, which makes the term ambiguous.
    auto take = [&](int c) {
        if (found >= 0)
            return false;
        found = c;
        return true;
    };
    if (q) {
        const int r = refNamed(q->text);
        if (r < 0)
            return -1;
        // Result fields carry the base table but not the alias, so with a table listed twice a
        // qualified term cannot be told apart and is refused.
        int sameTable = 0;
        for (const TableRef& ref : refs_)
            sameTable += sameName(ref.table, refs_[r].table);
        for (int c = 0; c < int(fields.size()); ++c) {
            if (sameName(fields[c].baseTable, refs_[r].table) && sameName(fields[c].baseColumn, column.text)
                && (sameTable > 1 || !take(c)))
                return -1;
        }
    } else {
        for (int c = 0; c < int(fields.size()); ++c) {
            if (sameName(fields[c].name, column.text) && !take(c))
                return -1;
        }
    }
    if (found < 0)
        return -1;
    const FieldInfo& f = fields[found];
    // A computed column has no base column, and Guid and binary columns are neither text nor
    // number; ordering by them gives no plan.
    const bool plain = f.typeKnown && !f.baseColumn.isEmpty() && (isText(f.type) || isNumeric(f.type));
    return plain ? found : -1;
}

bool SelectShape::orderColumns(const std::vector<FieldInfo>& fields, std::vector<LoadOrder::Key>& keys) const
{
    // Without ORDER BY there is no defined place to put a row that was read again.
    if (order_ < 0)
        return false;
    int i = order_ + 2;
    while (i < end_) {
        const Token* q = nullptr;
        if (at(i + 1).isPunct(u".")) {
            q = &t_[i];
            i += 2;
        }
        if (!at(i).isName())
            return false;
        // For ORDER BY t.Name DESC, Id the first turn takes t as qualifier, Name as column and
        // DESC as direction, then steps over the comma. A position such as ORDER BY 2 has already
        // failed the name test, and an expression fails here or at the missing comma.
        LoadOrder::Key key{fieldOf(q, t_[i], fields), false};
        ++i;
        if (at(i).isWord(u"desc") || at(i).isWord(u"asc"))
            key.descending = t_[i++].isWord(u"desc");
        if (key.column < 0 || (i < end_ && !t_[i++].isPunct(u",")))
            return false;
        keys.push_back(key);
    }
    return !keys.empty();
}

} // namespace

RefreshPlan RefreshPlan::analyse(const QString& jetSql, const std::vector<FieldInfo>& fields, Schema& schema)
{
    Error error;
    SelectShape shape(sql::Lexer::tokenize(jetSql, &error), schema);
    std::vector<LoadOrder::Key> keys;
    RefreshPlan plan;
    // parse() must come first: the other two index the tables it found and count on at least one.
    if (error || !shape.parse() || !shape.joinsAreDetermined() || !shape.orderColumns(fields, keys))
        return plan;
    for (int c = 0; c < int(fields.size()); ++c) {
        // Key columns of joined tables are passed over, as only rows of the first table are read
        // again.
        if (fields[c].key && sameName(fields[c].baseTable, shape.table()))
            plan.keyColumns_.push_back(c);
    }
    if (plan.keyColumns_.empty())
        return plan;
    // Set only once the key columns are known, because isValid() goes by the table name alone.
    plan.table_ = shape.table();
    plan.order_ = LoadOrder(std::move(keys));
    return plan;
}

} // namespace jet
