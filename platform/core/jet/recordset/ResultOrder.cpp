#include "platform/core/jet/recordset/ResultOrder.h"

#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/recordset/CzechCollator.h"
#include "platform/core/jet/sql/Lexer.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace jet {

using sql::TokenKind;
using sql::TokenSpan;

namespace {

// The statement's tokens read where they stand in its text, no string made for each (a
// recordset opened row by row asks this of every statement). Past the last token stands End.
class SpanTokens {
public:
    explicit SpanTokens(const QString& text, Error* error) : text_(text), spans_(sql::Lexer::spans(text, error)) {}

    int size() const { return int(spans_.size()) + 1; }
    TokenKind kind(int i) const { return i < spans_.size() ? spans_[i].kind : TokenKind::End; }
    int position(int i) const { return i < spans_.size() ? spans_[i].start : int(text_.size()); }
    bool isWord(int i, QStringView word) const
    {
        return kind(i) == TokenKind::Identifier && span(i).compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isPunct(int i, QStringView mark) const { return kind(i) == TokenKind::Punct && span(i) == mark; }
    bool isName(int i) const { return kind(i) == TokenKind::Identifier || kind(i) == TokenKind::BracketName; }
    // A name as it reads (a bracketed one without its brackets), in lower case.
    QString lowerName(int i) const
    {
        const QStringView s = span(i);
        return (kind(i) == TokenKind::BracketName ? s.mid(1, s.size() - 2) : s).toString().toLower();
    }

private:
    QStringView span(int i) const { return QStringView(text_).mid(spans_[i].start, spans_[i].end - spans_[i].start); }

    const QString& text_;
    sql::Lexer::Spans spans_;
};

// Words that make the order part of what the statement means, or the select list part of its shape.
bool refusedAtTop(const SpanTokens& t, int i)
{
    static const QStringView words[] = {u"top",   u"distinct", u"distinctrow", u"union",  u"group", u"having",
                                        u"into",  u"transform", u"pivot",      u"select", u"with",  u"parameters"};
    return std::any_of(std::begin(words), std::end(words), [&](QStringView w) { return t.isWord(i, w); });
}

// One term of ORDER BY: tokens [first, last) without its ASC/DESC.
struct OrderTerm {
    int first = 0;
    int last = 0;
    bool descending = false;
};

int depthChange(const SpanTokens& t, int i)
{
    return t.isPunct(i, u"(") ? 1 : (t.isPunct(i, u")") ? -1 : 0);
}

// The names the select list gives its columns with AS (SQLite would take a bare term for them).
QStringList selectAliases(const SpanTokens& t, int from)
{
    QStringList aliases;
    int depth = 0;
    for (int i = 1; i + 1 < from; ++i) {
        depth += depthChange(t, i);
        if (depth == 0 && t.isWord(i, u"as") && t.isName(i + 1))
            aliases << t.lowerName(i + 1);
    }
    return aliases;
}

// A bare name in the term that the select list also gives as a column name.
bool namesAlias(const SpanTokens& t, const OrderTerm& term, const QStringList& aliases)
{
    if (aliases.isEmpty())
        return false;
    const auto qualifier = [&](int i) { return t.isPunct(i, u".") || t.isPunct(i, u"!"); };
    for (int i = term.first; i < term.last; ++i) {
        const bool qualified = (i > term.first && qualifier(i - 1)) || (i + 1 < term.last && qualifier(i + 1));
        if (t.isName(i) && !qualified && aliases.contains(t.lowerName(i)))
            return true;
    }
    return false;
}

bool readTerms(const SpanTokens& t, int begin, int end, std::vector<OrderTerm>& terms)
{
    int depth = 0;
    OrderTerm term{begin, begin, false};
    for (int i = begin; i <= end; ++i) {
        if (i < end) {
            depth += depthChange(t, i);
            if (depth != 0 || !t.isPunct(i, u","))
                continue;
        }
        term.last = i;
        if (term.last > term.first && (t.isWord(term.last - 1, u"asc") || t.isWord(term.last - 1, u"desc"))) {
            term.descending = t.isWord(term.last - 1, u"desc");
            --term.last;
        }
        // ORDER BY 2 names a result column; as a column of its own it would be a constant.
        if (term.last == term.first || (term.last == term.first + 1 && t.kind(term.first) == TokenKind::Number))
            return false;
        terms.push_back(term);
        term = OrderTerm{i + 1, i + 1, false};
    }
    return true;
}

// A hidden column's value as SQLite compares it.
struct OrderCell {
    int rank = 0; // 0 Null, 1 number, 2 text, 3 binary data
    bool whole = false;
    qint64 integer = 0;
    double real = 0;
    const QByteArray* bytes = nullptr; // the collation key of a text, the data of a binary value
};

int compareBytes(const QByteArray& a, const QByteArray& b)
{
    const int common = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    return common != 0 ? (common < 0 ? -1 : 1) : (a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0));
}

template <typename T> int ordered(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

int compareCells(const OrderCell& a, const OrderCell& b)
{
    if (a.rank != b.rank)
        return a.rank < b.rank ? -1 : 1;
    switch (a.rank) {
    case 1:
        if (a.whole && b.whole)
            return ordered(a.integer, b.integer);
        return ordered(a.whole ? static_cast<long double>(a.integer) : a.real,
                       b.whole ? static_cast<long double>(b.integer) : b.real);
    case 2:
        return ordered(a.integer, b.integer);
    case 3:
        return compareBytes(*a.bytes, *b.bytes);
    default:
        return 0;
    }
}

// The cells of the hidden columns, each different text keyed once.
class OrderCells {
public:
    // Takes the cells of the `count` columns from `first` on, and leaves the rows without them:
    // a row is reached once.
    OrderCells(std::vector<QVariantList>& rows, int first, int count)
        : count_(count)
    {
        static const QVariant none;
        cells_.resize(rows.size() * size_t(count));
        for (size_t r = 0; r < rows.size(); ++r) {
            QVariantList& row = rows[r];
            // Read where it lies: a copy of each value costs more than the cell made of it.
            for (int c = 0; c < count; ++c)
                cells_[r * size_t(count) + size_t(c)] = cell(first + c < row.size() ? std::as_const(row).at(first + c) : none);
            row.resize(first);
        }
        rankTexts();
    }
    const OrderCell& at(size_t row, int term) const { return cells_[row * size_t(count_) + size_t(term)]; }
    size_t rows() const { return count_ > 0 ? cells_.size() / size_t(count_) : 0; }
    // The term's cells as integers in their order, when the term holds one kind: texts (their
    // places) or whole numbers, with Nulls before them; descending reversed. Empty otherwise.
    std::optional<std::vector<qint64>> keys(int term, bool descending) const
    {
        constexpr qint64 none = std::numeric_limits<qint64>::min();
        std::vector<qint64> out(rows());
        int kind = 0;
        for (size_t r = 0; r < out.size(); ++r) {
            const OrderCell& c = at(r, term);
            if (c.rank != 0 && ((kind != 0 && c.rank != kind) || c.rank == 3 || (c.rank == 1 && !c.whole)
                                || c.integer == none))
                return std::nullopt;
            kind = c.rank != 0 ? c.rank : kind;
            const qint64 key = c.rank == 0 ? none : c.integer;
            out[r] = descending ? ~key : key;
        }
        return out;
    }

private:
    OrderCell cell(const QVariant& v)
    {
        OrderCell c;
        switch (v.metaType().id()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::QString:
            c.rank = 2;
            c.bytes = &textKey(v.toString());
            break;
        case QMetaType::QByteArray:
            c.rank = 3;
            c.bytes = &blobs_.emplace_back(v.toByteArray());
            break;
        case QMetaType::Double:
            c.rank = 1;
            c.real = v.toDouble();
            break;
        default:
            c.rank = v.isNull() ? 0 : 1;
            c.whole = true;
            c.integer = v.toLongLong();
            break;
        }
        return c;
    }
    // Each text gets the place of its collation key among the different keys, so the sort
    // compares numbers; texts of equal keys share a place.
    void rankTexts()
    {
        std::vector<const QByteArray*> sorted;
        sorted.reserve(keys_.size());
        for (const auto& [text, key] : keys_)
            sorted.push_back(&key);
        std::sort(sorted.begin(), sorted.end(),
                  [](const QByteArray* a, const QByteArray* b) { return compareBytes(*a, *b) < 0; });
        std::unordered_map<const QByteArray*, qint64> place;
        qint64 at = 0;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i > 0 && compareBytes(*sorted[i - 1], *sorted[i]) != 0)
                ++at;
            place.emplace(sorted[i], at);
        }
        for (OrderCell& c : cells_)
            if (c.rank == 2)
                c.integer = place.at(c.bytes);
    }
    const QByteArray& textKey(const QString& text)
    {
        auto it = keys_.find(text);
        if (it == keys_.end())
            it = keys_.emplace(text, CzechCollator::forThread().sortKey(text)).first;
        return it->second;
    }

    int count_;
    std::vector<OrderCell> cells_;
    std::unordered_map<QString, QByteArray> keys_; // node-based: a key stays where it is as more come
    std::deque<QByteArray> blobs_;
};

// One or two terms of one kind each, as most lists are ordered: the rows sorted by their keys
// held beside their numbers, the number deciding between level rows as the stable order does.
// Empty when the terms are not of that kind.
std::optional<std::vector<size_t>> keyedSequence(const OrderCells& cells, int terms, const std::vector<bool>& descending)
{
    if (terms > 2)
        return std::nullopt;
    const auto major = cells.keys(0, descending[0]);
    const auto minor = terms == 2 ? cells.keys(1, descending[1]) : std::optional<std::vector<qint64>>(std::vector<qint64>());
    if (!major || !minor)
        return std::nullopt;
    struct Keyed {
        qint64 major, minor;
        size_t row;
    };
    std::vector<Keyed> keyed(major->size());
    for (size_t r = 0; r < keyed.size(); ++r)
        keyed[r] = {(*major)[r], minor->empty() ? 0 : (*minor)[r], r};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.major != b.major ? a.major < b.major : (a.minor != b.minor ? a.minor < b.minor : a.row < b.row);
    });
    std::vector<size_t> sequence(keyed.size());
    for (size_t i = 0; i < keyed.size(); ++i)
        sequence[i] = keyed[i].row;
    return sequence;
}

// Any terms: the cells compared one by one, level rows kept in the order they were read.
std::vector<size_t> comparedSequence(const OrderCells& cells, int terms, const std::vector<bool>& descending)
{
    std::vector<size_t> sequence(cells.rows());
    for (size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = i;
    std::stable_sort(sequence.begin(), sequence.end(), [&](size_t a, size_t b) {
        for (int k = 0; k < terms; ++k) {
            const int r = compareCells(cells.at(a, k), cells.at(b, k));
            if (r != 0)
                return descending[size_t(k)] ? r > 0 : r < 0;
        }
        return false;
    });
    return sequence;
}

} // namespace

ResultOrder ResultOrder::of(const QString& jetSql)
{
    Error error;
    const SpanTokens t(jetSql, &error);
    if (error || t.size() == 1 || !t.isWord(0, u"select"))
        return {};
    int depth = 0, from = -1, order = -1, end = -1;
    for (int i = 0; i < t.size() && end < 0; ++i) {
        // A positional parameter would move to another place among the others.
        if (t.kind(i) == TokenKind::Parameter)
            return {};
        depth += depthChange(t, i);
        if (depth != 0)
            continue;
        if (t.kind(i) == TokenKind::End || t.isPunct(i, u";"))
            end = i;
        else if (i > 0 && refusedAtTop(t, i))
            return {};
        else if (t.isWord(i, u"from") && from < 0)
            from = i;
        else if (t.isWord(i, u"order") && i + 1 < t.size() && t.isWord(i + 1, u"by"))
            order = order < 0 ? i : -2;
    }
    // Nothing but the closing ';' may follow the statement.
    if (from < 0 || order < from || end < 0 || (t.kind(end) != TokenKind::End && t.kind(end + 1) != TokenKind::End))
        return {};
    std::vector<OrderTerm> terms;
    if (!readTerms(t, order + 2, end, terms))
        return {};
    const QStringList aliases = selectAliases(t, from);
    QStringList columns;
    for (const OrderTerm& term : terms) {
        if (namesAlias(t, term, aliases))
            return {};
        columns << QStringLiteral("%1 AS [kvr_order%2]")
                       .arg(jetSql.mid(t.position(term.first), t.position(term.last) - t.position(term.first)).trimmed())
                       .arg(columns.size() + 1);
    }
    ResultOrder result;
    const int fromAt = t.position(from);
    result.sql_ = jetSql.left(fromAt).trimmed() + QStringLiteral(", ") + columns.join(QStringLiteral(", "))
        + u' ' + jetSql.mid(fromAt, t.position(order) - fromAt).trimmed() + jetSql.mid(t.position(end));
    result.terms_ = int(terms.size());
    for (const OrderTerm& term : terms)
        result.descending_.push_back(term.descending);
    return result;
}

void ResultOrder::apply(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows) const
{
    const int first = int(fields.size()) - terms_;
    if (first < 0)
        return;
    const OrderCells cells(rows, first, terms_);
    std::optional<std::vector<size_t>> keyed = keyedSequence(cells, terms_, descending_);
    const std::vector<size_t> sequence = keyed ? std::move(*keyed) : comparedSequence(cells, terms_, descending_);
    std::vector<QVariantList> sorted;
    sorted.reserve(rows.size());
    for (size_t i : sequence)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
    fields.resize(size_t(first));
}

} // namespace jet
