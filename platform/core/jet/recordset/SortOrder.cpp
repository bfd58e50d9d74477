/*
 * Parses a sort text into column keys and orders row ids by them, with the value comparison also
 * open to other callers. Sorting first gathers the values of each key column and a collation key
 * for each text, so that the many comparisons of the sort need not collate the same strings again.
 * Pairs that are not both text fall back to the general comparison, which tries Null, text, money
 * and number in that order.
 */
#include "platform/core/jet/recordset/SortOrder.h"

#include "platform/core/currency/Currency.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace jet {
namespace {

QCollator& czechCollator()
{
    // One collator per thread, built on first use, so threads do not share its state.
    thread_local QCollator collator = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString;
}

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// One column's values of the rows to sort, with Czech sort keys made once for text.
struct ColumnKeys {
    // Indexed by row id, like values; empty where the value is not text.
    std::vector<std::optional<QCollatorSortKey>> text;
    std::vector<QVariant> values;
};

QString unbracket(QString name)
{
    // Trimmed first, so the brackets are found even when spaces are left after a direction word is
    // cut off.
    name = name.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

std::optional<double> sortNumber(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<vb::Currency>())
        return v.value<vb::Currency>().toDouble();
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return double(v.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QDate:
        // A plain date counts as its local midnight, which lets it compare with a date and time.
        return double(v.toDate().startOfDay().toMSecsSinceEpoch());
    case QMetaType::Bool:
        // Yes is -1, so it sorts before No.
        return v.toBool() ? -1.0 : 0.0;
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

int compareValues(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    // Two Nulls are equal; a single one comes first.
    if (aNull || bNull)
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    if (isText(a) && isText(b))
        return sign(czechCollator().compare(a.toString(), b.toString()));
    // Two amounts are compared as money, without going through double and its rounding.
    if (a.metaType() == QMetaType::fromType<vb::Currency>() && b.metaType() == a.metaType()) {
        const auto x = a.value<vb::Currency>(), y = b.value<vb::Currency>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // A text against a number is compared by value when it reads as one: "10" comes after 9, while
    // the texts "10" and "9" are ordered as text.
    const auto x = sortNumber(a), y = sortNumber(b);
    if (x && y)
        return *x < *y ? -1 : (*y < *x ? 1 : 0);
    return sign(czechCollator().compare(a.toString(), b.toString()));
}

bool SortOrder::parse(const QString& text, const RowStore& store, SortOrder& out, Error& error)
{
    // Old keys go at once; after a failure out holds the keys parsed before the unknown field.
    out.keys_.clear();
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        QString item = part.trimmed();
        Key key;
        const QString upper = item.toUpper();
        if (upper.endsWith(QStringLiteral(" DESC"))) {
            key.descending = true;
            // Cuts the direction with its space: "[Date] DESC" becomes "[Date]", then Date.
            item.chop(5);
        } else if (upper.endsWith(QStringLiteral(" ASC"))) {
            item.chop(4);
        }
        key.column = store.fieldIndex(unbracket(item));
        if (key.column < 0) {
            error = {err::FieldNotFound, QStringLiteral("Item cannot be found in the collection "
                                                        "corresponding to the requested name or ordinal.")};
            return false;
        }
        out.keys_.push_back(key);
    }
    return true;
}

void SortOrder::apply(const RowStore& store, std::vector<int>& ids) const
{
    if (keys_.empty() || ids.size() < 2)
        return;
    const int maxId = store.rowCount();
    std::vector<ColumnKeys> columns(keys_.size());
    for (size_t k = 0; k < keys_.size(); ++k) {
        auto& c = columns[k];
        // Sized by the store's row count, not by ids, because the slots are row ids; each id must
        // be below that count.
        c.text.resize(maxId);
        c.values.resize(maxId);
        for (int id : ids) {
            c.values[id] = store.row(id).values.value(keys_[k].column);
            if (isText(c.values[id]))
                c.text[id] = czechCollator().sortKey(c.values[id].toString());
        }
    }
    auto compareKey = [&](size_t k, int a, int b) {
        const auto& c = columns[k];
        if (c.text[a] && c.text[b])
            return sign(c.text[a]->compare(*c.text[b]));
        return compareValues(c.values[a], c.values[b]);
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        for (size_t k = 0; k < keys_.size(); ++k) {
            const int r = compareKey(k, a, b);
            // Descending only turns the sign round, so Null comes last there, and rows equal in
            // every key still keep their order.
            if (r != 0)
                return keys_[k].descending ? r > 0 : r < 0;
        }
        return false;
    });
}

} // namespace jet
