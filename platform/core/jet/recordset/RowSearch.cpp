/*
 * Turns a criteria text into a parsed test, walks the view's positions for the next row that
 * passes it, and takes a shortcut through the store's value lookup where the text allows. A
 * prepare call must succeed before a search, since it sets both the parsed criteria and the
 * optional shortcut. The shortcut merely narrows the rows: each candidate still goes through the
 * parsed criteria. Rows are tested by store id but reported by view position.
 */
#include "platform/core/jet/recordset/RowSearch.h"

#include "platform/core/jet/recordset/RecordsetCriteria.h"
#include "platform/core/jet/recordset/StoreRowAccessor.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbVariant.h"

#include <QRegularExpression>
#include <algorithm>
#include <exception>

namespace jet {
namespace {

bool isTextType(DataType t)
{
    return t == DataType::Text || t == DataType::Memo;
}

// The pattern characters depend on the dialect: Like 'A_1' holds a wildcard for Ado and is plain
// text for the other dialect.
bool hasWildcard(const QString& text, Dialect dialect)
{
    static const QRegularExpression ado(QStringLiteral("[%_*]"));
    static const QRegularExpression dao(QStringLiteral("[*?#\\[]"));
    return text.contains(dialect == Dialect::Ado ? ado : dao);
}

} // namespace

bool RowSearch::prepare(const QString& criteria, Error& error)
{
    criteria_ = parseRecordsetCriteria(criteria, dialect_, store_);
    if (!criteria_.isValid()) {
        error = criteria_.error();
        return false;
    }
    equality_ = equality(criteria);
    return true;
}

bool RowSearch::prepareKey(const QString& column, const QVariant& value, Error& error)
{
    if (store_.fieldIndex(column) < 0) {
        error = {err::FieldNotFound, QStringLiteral("Item not found in this collection: %1").arg(column)};
        return false;
    }
    const auto literal = jet::literal(value);
    if (!literal) {
        error = {err::TypeMismatch, QStringLiteral("Data type mismatch in criteria expression.")};
        return false;
    }
    // The key goes through the same text parser as a typed criterion. Null becomes "Is Null",
    // which the equality form does not recognise, so that search walks the rows.
    const QString name = u'[' + column + u']';
    return prepare(vb::isNull(value) ? name + QStringLiteral(" Is Null") : name + QStringLiteral(" = ") + *literal, error);
}

// Recognises "[(]Column[)] = 'text'", "Column = 12" and "Column LIKE 'text'" (no wildcard).
// The parsed criteria still decide; this only picks the candidates.
std::optional<RowSearch::Equality> RowSearch::equality(const QString& criteria) const
{
    static const QRegularExpression form(
        QStringLiteral("^[\\s(]*\\[?([\\p{L}_][\\p{L}\\p{N}_ ]*?)\\]?[\\s)]*(=|like)\\s*"
                       "('(?:[^']|'')*'|-?\\d+(?:\\.\\d+)?)[\\s)]*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(criteria);
    if (!m.hasMatch())
        return std::nullopt;
    Equality eq;
    eq.column = store_.fieldIndex(m.captured(1));
    if (eq.column < 0)
        return std::nullopt;
    const DataType type = store_.fields()[eq.column].type;
    const QString literal = m.captured(3);
    const bool like = m.captured(2).compare(QStringLiteral("like"), Qt::CaseInsensitive) == 0;
    if (literal.startsWith(u'\'')) {
        // The outer quotes go first, then doubled quotes inside become single: 'O''Brien' gives
        // O'Brien.
        const QString text = literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!isTextType(type) || (like && hasWildcard(text, dialect_)))
            return std::nullopt;
        eq.value = text;
    } else {
        // Index keys of numbers and texts never meet, so a literal of the other kind than its
        // column is left to the row-by-row test.
        if (!isNumericType(type) || like)
            return std::nullopt;
        eq.value = literal.toDouble();
    }
    return eq;
}

bool RowSearch::matches(int id, Error& error) const
{
    // An exception from the evaluation becomes an error with a false result, so callers must look
    // at the error after each false.
    try {
        return criteria_.matches(StoreRowAccessor(store_, store_.row(id).values));
    } catch (const std::exception& e) {
        error = {err::SyntaxError, QString::fromUtf8(e.what())};
        return false;
    }
}

int RowSearch::next(int from, int step, Error& error)
{
    if (equality_)
        return nextIndexed(from, step, error);
    for (int i = from; i >= 0 && i < view_.count(); i += step) {
        if (matches(view_.idAt(i), error))
            return i;
        if (error)
            return -2;
    }
    return -1;
}

// The store answers with ids in no view order; they become view positions, and those outside the
// view or behind the start are dropped. From 5 with step -1, positions 9, 2 and 5 leave 5, then 2.
int RowSearch::nextIndexed(int from, int step, Error& error)
{
    std::vector<int> indexes;
    for (int id : store_.candidates(equality_->column, equality_->value)) {
        const int index = view_.indexOf(id);
        if (index >= 0 && (step > 0 ? index >= from : index <= from))
            indexes.push_back(index);
    }
    std::sort(indexes.begin(), indexes.end());
    if (step < 0)
        std::reverse(indexes.begin(), indexes.end());
    for (int index : indexes) {
        if (matches(view_.idAt(index), error))
            return index;
        if (error)
            return -2;
    }
    return -1;
}

} // namespace jet
