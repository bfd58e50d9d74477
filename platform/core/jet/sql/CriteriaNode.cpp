/*
 * Evaluates a node of a criteria tree against a row and writes it back as Jet SQL, in both cases
 * by calling itself on the children. Conditions are worked out in three values, true, false and
 * unknown (an empty optional), which compare, both and negate carry up through the tree. Operands
 * are read with value, conditions with test, and what unknown means in the end is left to the
 * caller of the topmost test.
 */
#include "platform/core/jet/sql/CriteriaNode.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/sql/JetLike.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"
#include <QLocale>

namespace jet::sql {

namespace {

std::optional<bool> compare(const QString& op, const QVariant& a, const QVariant& b)
{
    const auto c = vb::Compare(a, b, true);
    if (!c)
        return std::nullopt;
    if (op == u"=")
        return *c == 0;
    if (op == u"<>")
        return *c != 0;
    if (op == u"<")
        return *c < 0;
    if (op == u">")
        return *c > 0;
    if (op == u"<=")
        return *c <= 0;
    // Whatever is not one of the five above counts as >=; the parser lets only the six operators
    // through.
    return *c >= 0;
}

// A value for which literal gives nothing is written as Null. Within the methods of CriteriaNode
// the name literal means the field, so the function is called from here.
QString literalSql(const QVariant& v)
{
    return literal(v).value_or(nullLiteral());
}

// A malformed pattern matches nothing.
bool like(const QString& text, const QString& pattern, Dialect dialect)
{
    try {
        return JetLike::matches(text, pattern, dialect);
    } catch (const vb::VbError&) {
        // False, not unknown, so Not Like turns it into true.
        return false;
    }
}

std::optional<bool> both(std::optional<bool> a, std::optional<bool> b, bool isAnd)
{
    // Three-valued And / Or.
    if (isAnd) {
        // One false settles an And, and one true an Or, even beside an unknown; otherwise an
        // unknown side makes the whole unknown. An empty optional equals neither true nor false.
        if (a == false || b == false)
            return false;
        return (a && b) ? std::optional(true) : std::nullopt;
    }
    if (a == true || b == true)
        return true;
    return (a && b) ? std::optional(false) : std::nullopt;
}

std::optional<bool> negate(std::optional<bool> r, bool negated)
{
    // Unknown stays unknown when negated, so a row whose Name is Null meets neither Name Like 'x%'
    // nor Name Not Like 'x%'.
    return (r && negated) ? std::optional(!*r) : r;
}

} // namespace

QVariant CriteriaNode::value(const RowAccessor& row) const
{
    // The qualifier plays no part: T.ID and ID read the same field.
    return kind == Kind::Column ? row.value(name) : literal;
}

std::optional<bool> CriteriaNode::test(const RowAccessor& row) const
{
    switch (kind) {
    case Kind::Compare: {
        const QVariant a = children[0]->value(row), b = children[1]->value(row);
        return compare(name, a, b);
    }
    case Kind::Like: {
        const QVariant a = children[0]->value(row), p = children[1]->value(row);
        if (vb::isNull(a) || vb::isNull(p))
            return std::nullopt;
        return negate(like(vb::CStr(a), vb::CStr(p), dialect), negated);
    }
    case Kind::IsNull:
        // Gives true or false, not unknown: for a Null value Is Not Null is true != true, so
        // false.
        return vb::isNull(children[0]->value(row)) != negated;
    case Kind::In: {
        const QVariant a = children[0]->value(row);
        // An Or over the items, starting from false and ending at the first hit. If none is equal
        // and a comparison gave no result, In and Not In are both unknown.
        std::optional<bool> any = false;
        for (qsizetype i = 1; i < children.size() && any != true; ++i)
            any = both(any, compare(QStringLiteral("="), a, children[i]->value(row)), false);
        return negate(any, negated);
    }
    case Kind::Between: {
        const QVariant a = children[0]->value(row);
        // For 7 Between 1 And 5 the two bounds give true and false, so the result is false.
        return negate(both(compare(QStringLiteral(">="), a, children[1]->value(row)),
                           compare(QStringLiteral("<="), a, children[2]->value(row)), true),
                      negated);
    }
    case Kind::And:
    case Kind::Or: {
        const bool isAnd = kind == Kind::And;
        // Starts from the value that changes nothing, true for And and false for Or, and stops
        // once the opposite turns up. Unknown does not stop the loop, as a later term may still
        // decide.
        std::optional<bool> all = isAnd;
        for (qsizetype i = 0; i < children.size() && all != !isAnd; ++i)
            all = both(all, children[i]->test(row), isAnd);
        return all;
    }
    case Kind::Not:
        return negate(children[0]->test(row), true);
    case Kind::Column:
    case Kind::Literal:
        break;
    }
    return std::nullopt;
}

QString CriteriaNode::jetSql() const
{
    auto child = [this](int i) { return children[i]->jetSql(); };
    const QString notText = negated ? QStringLiteral("Not ") : QString();
    // Each condition brings its own parentheses, so the grouping of the tree survives: A = B Or C
    // = D And E = F gives (([A] = [B]) Or (([C] = [D]) And ([E] = [F]))).
    switch (kind) {
    case Kind::Column:
        return qualifier.isEmpty() ? u'[' + name + u']' : QStringLiteral("[%1].[%2]").arg(qualifier, name);
    case Kind::Literal:
        return literalSql(literal);
    case Kind::Compare:
        // One arg call with all the parts fills the places in a single pass; chained calls would
        // also replace a %1 that stands in the user's own text.
        return QStringLiteral("(%1 %2 %3)").arg(child(0), name, child(1));
    case Kind::Like:
        return QStringLiteral("(%1 %2Like %3)").arg(child(0), notText, child(1));
    case Kind::IsNull:
        return QStringLiteral("(%1 Is %2Null)").arg(child(0), notText);
    case Kind::In: {
        QStringList items;
        for (qsizetype i = 1; i < children.size(); ++i)
            items << children[i]->jetSql();
        return QStringLiteral("(%1 %2In (%3))").arg(child(0), notText, items.join(QStringLiteral(", ")));
    }
    case Kind::Between:
        return QStringLiteral("(%1 %2Between %3 And %4)").arg(child(0), notText, child(1), child(2));
    case Kind::And:
    case Kind::Or: {
        QStringList terms;
        for (const Ptr& c : children)
            terms << c->jetSql();
        return u'(' + terms.join(kind == Kind::And ? QStringLiteral(" And ") : QStringLiteral(" Or ")) + u')';
    }
    case Kind::Not:
        return QStringLiteral("(Not %1)").arg(child(0));
    }
    return {};
}

void CriteriaNode::collectColumns(QStringList& out) const
{
    // The first spelling is kept: ID = 1 Or id = 2 gives ID once, without its qualifier.
    if (kind == Kind::Column && !out.contains(name, Qt::CaseInsensitive))
        out << name;
    for (const Ptr& c : children)
        c->collectColumns(out);
}

} // namespace jet::sql
