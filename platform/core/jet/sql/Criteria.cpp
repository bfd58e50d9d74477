/*
 * Turns a criteria text into a tree of CriteriaNode objects and passes questions about rows,
 * columns and SQL on to that tree. Criteria::parse has the text cut into tokens, then a Reader
 * goes through them by recursive descent, one level of precedence below the other: Or, And, Not,
 * predicate, operand. The reading methods share one position in the token list, and each leaves it
 * just behind what it has read. The first thing outside the language throws a Refusal, which parse
 * turns into the error of the returned Criteria.
 */
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/jet/sql/CriteriaNode.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/vb/VbDate.h"

#include <cmath>

namespace jet::sql {

namespace {

using Node = CriteriaNode;
using Kind = CriteriaNode::Kind;

// Carries a finished message for the user from the depth of the Reader up to parse, which catches
// it.
struct Refusal {
    QString text;
};

// Reads the criteria language from the tokens; throws Refusal on anything outside it.
class Reader {
public:
    Reader(const QList<Token>& tokens, Dialect dialect, const QStringList& known)
        : tokens_(tokens), dialect_(dialect), known_(known) {}

    Node::Ptr readAll()
    {
        // A text may start well and leave something unread, as in ID = 5 6, where 6 is left over.
        // A lone column such as ID reads as a value and is stopped by requirePredicate.
        Node::Ptr root = readOr();
        if (peek().kind != TokenKind::End)
            refuse(QStringLiteral("nečekaný text"));
        requirePredicate(root);
        return root;
    }

private:
    // The list ends with the End token, and looking past it gives End again, so lookahead needs no
    // bounds check. The list must not be empty.
    const Token& peek(int ahead = 0) const { return tokens_[qMin(pos_ + ahead, int(tokens_.size()) - 1)]; }
    // Returns the current token and steps on, but not past End. The reference points into the
    // token list, so it stays good after the step.
    const Token& next() { const Token& t = peek(); pos_ = qMin(pos_ + 1, int(tokens_.size()) - 1); return t; }
    // Takes the word only if it is there, so callers can try one keyword after another.
    bool accept(QStringView word)
    {
        if (!peek().isWord(word))
            return false;
        next();
        return true;
    }

    // The message names the current token, so this must be called before stepping over the one to
    // be reported.
    [[noreturn]] void refuse(const QString& what) const
    {
        const Token& t = peek();
        const QString at = t.kind == TokenKind::End ? QStringLiteral("na konci") : QStringLiteral("u „%1“").arg(t.text);
        throw Refusal{QStringLiteral("Filtr nelze použít: %1 (%2).").arg(what, at)};
    }

    // Values and conditions share one node type; this check and requireValue keep each from
    // standing in the other's place.
    void requirePredicate(const Node::Ptr& n) const
    {
        if (n->isValue())
            throw Refusal{QStringLiteral("Filtr nelze použít: výraz %1 není podmínka.").arg(n->jetSql())};
    }
    void requireValue(const Node::Ptr& n) const
    {
        if (!n->isValue())
            throw Refusal{QStringLiteral("Filtr nelze použít: podmínka %1 stojí na místě hodnoty.").arg(n->jetSql())};
    }

    // The order of the children carries meaning: Compare has left and right, Between the value,
    // the low and the high bound, In the value and then its items. For a Compare the name holds
    // the operator.
    static Node::Ptr make(Kind kind, QList<Node::Ptr> children, const QString& name = {}, bool negated = false)
    {
        auto n = std::make_shared<Node>();
        n->kind = kind;
        n->children = std::move(children);
        n->name = name;
        n->negated = negated;
        return n;
    }

    // A chain of Ors (or Ands) is one node with all its conditions, however many there are.
    Node::Ptr readLogic(bool isOr)
    {
        // And binds tighter because an Or takes whole And chains as its terms: A = 1 Or B = 2 And
        // C = 3 becomes Or(A = 1, And(B = 2, C = 3)).
        Node::Ptr first = isOr ? readLogic(false) : readNot();
        QList<Node::Ptr> terms{first};
        while (accept(isOr ? u"or" : u"and")) {
            terms << (isOr ? readLogic(false) : readNot());
            // Only a real chain demands conditions. A single term goes back unwrapped and may be a
            // value, which is how the (ID) of (ID) = 5 gets through here.
            requirePredicate(terms.first());
            requirePredicate(terms.last());
        }
        return terms.size() == 1 ? first : make(isOr ? Kind::Or : Kind::And, std::move(terms));
    }

    // One level of parentheses or Not, refused beyond what any filter needs.
    class Nesting {
    public:
        explicit Nesting(Reader& reader) : depth_(reader.depth_)
        {
            // Counts the levels open at the moment, not all parentheses: (A = 1) And (B = 2)
            // reaches 1, Not (A = 1) reaches 2. The 33rd level is refused, which bounds the
            // recursion and the stack it takes, however long the text.
            if (++depth_ > MaxNesting)
                reader.refuse(QStringLiteral("příliš mnoho vnořených závorek (nejvýše %1)").arg(MaxNesting));
        }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };
    Node::Ptr readOr() { return readLogic(true); }

    Node::Ptr readNot()
    {
        if (!accept(u"not"))
            return readPredicate();
        // Not covers just the next predicate: Not A = 1 And B = 2 reads as And(Not(A = 1), B = 2).
        const Nesting nesting(*this);
        Node::Ptr inner = readNot();
        requirePredicate(inner);
        return make(Kind::Not, {inner});
    }

    Node::Ptr readPredicate()
    {
        Node::Ptr left = readOperand();
        if (!left->isValue())
            return left; // a parenthesised condition
        const Token& t = peek();
        if (t.kind == TokenKind::Operator && QStringList{"=", "<>", "<", ">", "<=", ">="}.contains(t.text)) {
            const QString op = next().text;
            Node::Ptr right = readValue();
            // ADO's "= Null" asks for Null.
            const bool nullTest = right->kind == Kind::Literal && !right->literal.isValid() && (op == u"=" || op == u"<>");
            // GroupID <> Null becomes a negated IsNull. The other operators keep a Null operand in
            // a plain Compare, and so does a Null on the left side.
            return nullTest ? make(Kind::IsNull, {left}, {}, op == u"<>") : make(Kind::Compare, {left, right}, op);
        }
        const bool negated = accept(u"not");
        if (accept(u"like")) {
            auto n = make(Kind::Like, {left, readValue()}, {}, negated);
            // The wildcards of Like depend on the dialect, so its node carries it. Casting const
            // away is allowed because make created the node as non-const, and nobody else holds it
            // yet.
            std::const_pointer_cast<Node>(n)->dialect = dialect_;
            return n;
        }
        if (accept(u"between")) {
            // readValue stops before And, so the first And belongs to Between and a further one
            // continues the chain, as in A Between 1 And 5 And B = 2.
            Node::Ptr low = readValue();
            if (!accept(u"and"))
                refuse(QStringLiteral("chybí And u Between"));
            return make(Kind::Between, {left, low, readValue()}, {}, negated);
        }
        if (accept(u"in"))
            return readInList(left, negated);
        if (!negated && accept(u"is")) {
            const bool isNot = accept(u"not");
            if (!accept(u"null"))
                refuse(QStringLiteral("za Is smí stát jen Null"));
            return make(Kind::IsNull, {left}, {}, isNot);
        }
        if (negated)
            refuse(QStringLiteral("za Not chybí Like, Between nebo In"));
        return left; // a value: "(ID)" of "(ID) = 5", or an error for the caller to report

    }

    Node::Ptr readInList(const Node::Ptr& left, bool negated)
    {
        if (!peek().isPunct(u"("))
            refuse(QStringLiteral("za In musí stát seznam v závorkách"));
        next();
        QList<Node::Ptr> items{left};
        // Reads at least one literal, so In () is refused, and goes on as long as a comma follows.
        // A column is not taken as an item.
        do
            items << readLiteral();
        while (peek().isPunct(u",") && (next(), true));
        if (!peek().isPunct(u")"))
            refuse(QStringLiteral("chybí závorka"));
        next();
        return make(Kind::In, items, {}, negated);
    }

    Node::Ptr readValue()
    {
        Node::Ptr v = readOperand();
        requireValue(v);
        return v;
    }

    // A column, a literal, or anything in parentheses ("(ID)" as well as "(A = 1 Or B = 2)").
    Node::Ptr readOperand()
    {
        // A whole Or chain is read inside the parentheses; whether it came out as a value or a
        // condition is for the caller to judge.
        if (peek().isPunct(u"(")) {
            next();
            const Nesting nesting(*this);
            Node::Ptr inner = readOr();
            if (!peek().isPunct(u")"))
                refuse(QStringLiteral("chybí závorka"));
            next();
            return inner;
        }
        // Null, True and False are words as well and would otherwise be taken for columns.
        if (peek().isName() && !peek().isWord(u"null") && !peek().isWord(u"true") && !peek().isWord(u"false"))
            return readColumn();
        return readLiteral();
    }

    Node::Ptr readColumn()
    {
        if (peek(1).isPunct(u"("))
            refuse(QStringLiteral("funkce nejsou ve filtru povoleny"));
        static const QStringList words = {"and", "or", "not", "like", "is", "in", "between", "select", "from", "where"};
        // A keyword here means that a value is missing, as in ID = And. Only Identifier tokens are
        // checked, so a name of another token kind stays a column even with such a text.
        if (peek().kind == TokenKind::Identifier && words.contains(peek().text.toLower()))
            refuse(QStringLiteral("chybí hodnota"));
        auto n = std::make_shared<Node>();
        n->kind = Kind::Column;
        n->name = next().text;
        if ((peek().isPunct(u".") || peek().isPunct(u"!")) && peek(1).isName()) {
            next();
            n->qualifier = n->name;
            n->name = next().text;
        }
        // Of T.ID or T!ID only ID is checked, not the qualifier. The Refusal is thrown directly
        // because the name has been stepped over and refuse would report the token after it.
        if (!known_.isEmpty() && !known_.contains(n->name, Qt::CaseInsensitive))
            throw Refusal{QStringLiteral("Filtr nelze použít: neznámý sloupec [%1].").arg(n->name)};
        return n;
    }

    Node::Ptr readLiteral()
    {
        const Token& t = peek();
        // Stays invalid for Null, and readPredicate recognises a Null literal by that.
        QVariant v;
        bool negative = false;
        if (t.isOperator(u"-") && peek(1).kind == TokenKind::Number) {
            negative = true;
            next();
        }
        const Token& lit = peek();
        if (lit.kind == TokenKind::Number) {
            bool isInt = false;
            // Whole numbers are tried first; 9223372036854775808 does not fit into 64 bits and
            // becomes a double. A number beyond the range of double comes out infinite and is
            // refused.
            const qlonglong i = lit.text.toLongLong(&isInt);
            const double d = isInt ? 0 : lit.text.toDouble();
            if (!std::isfinite(d))
                refuse(QStringLiteral("číslo je mimo rozsah"));
            v = isInt ? QVariant(negative ? -i : i) : QVariant((negative ? -1 : 1) * d);
        } else if (negative)
            refuse(QStringLiteral("za minusem musí stát číslo"));
        else if (lit.kind == TokenKind::String)
            v = lit.text;
        else if (lit.kind == TokenKind::Date)
            v = vb::FromOADate(lit.oleDate);
        else if (lit.isWord(u"true") || lit.isWord(u"false"))
            v = lit.isWord(u"true");
        else if (!lit.isWord(u"null"))
            refuse(QStringLiteral("očekávána hodnota"));
        // Stepped over only now, so that the refusals above name this token.
        next();
        auto n = std::make_shared<Node>();
        n->kind = Kind::Literal;
        n->literal = v;
        return n;
    }

    static constexpr int MaxNesting = 32; // its text nests a little deeper again in a statement

    // Held by reference: the list must outlive the Reader, as the local one in parse does.
    const QList<Token>& tokens_;
    int pos_ = 0;
    int depth_ = 0;
    Dialect dialect_;
    QStringList known_;
};

} // namespace

// Copies share one node tree, which is constant once parsed, so copying a Criteria does not copy
// its nodes.
Criteria::Criteria() = default;
Criteria::~Criteria() = default;
Criteria::Criteria(const Criteria&) = default;
Criteria& Criteria::operator=(const Criteria&) = default;
Criteria::Criteria(Criteria&&) noexcept = default;
Criteria& Criteria::operator=(Criteria&&) noexcept = default;

Criteria Criteria::parse(const QString& text, Dialect dialect, const QStringList& knownColumns)
{
    Criteria c;
    Error lexError;
    const QList<Token> tokens = Lexer::tokenize(text, &lexError);
    if (lexError) {
        c.error_ = Error{err::SyntaxError, QStringLiteral("Filtr nelze použít: %1").arg(lexError.description)};
        return c;
    }
    // Only the End token is there: an empty text is an error, not a criteria that all rows meet.
    if (tokens.size() == 1) {
        c.error_ = Error{err::SyntaxError, QStringLiteral("Filtr je prázdný.")};
        return c;
    }
    try {
        // A thrown Refusal leaves root_ empty, so the result has either a tree or an error.
        c.root_ = Reader(tokens, dialect, knownColumns).readAll();
    } catch (const Refusal& r) {
        c.error_ = Error{err::SyntaxError, r.text};
    }
    return c;
}

QStringList Criteria::columns() const
{
    QStringList out;
    if (root_)
        root_->collectColumns(out);
    return out;
}

bool Criteria::matches(const RowAccessor& row) const
{
    // An unknown result counts as no match, just like false, and so does a Criteria that failed to
    // parse.
    return root_ && root_->test(row) == true;
}

QString Criteria::jetSql() const
{
    return root_ ? root_->jetSql() : QString();
}

} // namespace jet::sql
