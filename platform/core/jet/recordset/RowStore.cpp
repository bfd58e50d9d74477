#include "jet/recordset/RowStore.h"

#include "currency/Currency.h"

#include <QDateTime>
#include <algorithm>

namespace jet {

bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    if (a.metaType() == b.metaType())
        return a == b;
    return RowStore::indexKey(a) == RowStore::indexKey(b);
}

RowStore::RowStore(std::shared_ptr<RowSource> source)
    : source_(std::move(source))
{
}

bool RowStore::load(Error& error)
{
    std::vector<FieldInfo> fields;
    std::vector<QVariantList> rows;
    if (!source_ || !source_->load(fields, rows, error))
        return false;
    fields_ = std::move(fields);
    fieldByName_.clear();
    for (int i = int(fields_.size()) - 1; i >= 0; --i)
        fieldByName_.insert(fields_[i].name.toCaseFolded(), i);
    rows_.clear();
    rows_.reserve(rows.size());
    for (auto& values : rows) {
        StoredRow r;
        r.original = values;
        r.values = std::move(values);
        rows_.push_back(std::move(r));
    }
    indexes_.clear();
    scanned_.clear();
    generation_ = source_->generation();
    return true;
}

bool RowStore::isCurrent() const
{
    return generation_ && source_->generation() == generation_;
}

std::shared_ptr<RowStore> RowStore::reloadedWithoutQuery() const
{
    const bool pending = std::any_of(rows_.begin(), rows_.end(),
                                     [](const StoredRow& r) { return r.pending != RowStatus::Unchanged; });
    if (pending || !isCurrent())
        return nullptr;
    auto fresh = std::make_shared<RowStore>(source_);
    fresh->fields_ = fields_;
    fresh->fieldByName_ = fieldByName_;
    fresh->generation_ = generation_;
    fresh->rows_.reserve(rows_.size());
    for (const StoredRow& r : rows_) {
        if (r.deleted)
            continue;
        StoredRow copy;
        copy.values = r.values;
        copy.original = r.values;
        fresh->rows_.push_back(std::move(copy));
    }
    if (fresh->rows_.size() == rows_.size()) {   // ids unchanged: the column indexes still hold
        fresh->indexes_ = indexes_;
        fresh->scanned_ = scanned_;
    }
    return fresh;
}

int RowStore::fieldIndex(const QString& name) const
{
    QString key = name.trimmed();
    if (key.startsWith(u'[') && key.endsWith(u']'))
        key = key.mid(1, key.size() - 2);
    return fieldByName_.value(key.toCaseFolded(), -1);
}

int RowStore::append(const QVariantList& values, RowStatus pending)
{
    StoredRow r;
    r.values = values;
    r.original = pending == RowStatus::New ? QVariantList(values.size()) : values;
    r.pending = pending;
    r.affected = true;
    rows_.push_back(std::move(r));
    const int id = rowCount() - 1;
    indexRow(id);
    notify([id](RowStoreListener* l) { l->rowAppended(id); });
    return id;
}

void RowStore::setValues(int id, const QVariantList& values)
{
    unindexRow(id);
    rows_[id].values = values;
    rows_[id].affected = true;
    indexRow(id);
    notify([id](RowStoreListener* l) { l->rowUpdated(id); });
}

void RowStore::remove(int id)
{
    unindexRow(id);
    rows_[id].deleted = true;
    rows_[id].affected = true;
    notify([id](RowStoreListener* l) { l->rowRemoved(id); });
}

void RowStore::restore(int id)
{
    rows_[id].deleted = false;
    indexRow(id);
    notify([id](RowStoreListener* l) { l->rowAppended(id); });
}

template <typename Notice>
void RowStore::notify(Notice notice)
{
    // A listener may go away while told; work on a copy.
    for (auto* l : std::vector<RowStoreListener*>(listeners_))
        notice(l);
}

QString RowStore::indexKey(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QStringLiteral("t") + value.toString().toCaseFolded();
    case QMetaType::QDateTime:
        return QStringLiteral("d") + QString::number(value.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QDate:
        return QStringLiteral("d") + QString::number(value.toDate().startOfDay().toMSecsSinceEpoch());
    case QMetaType::QByteArray:
        return QStringLiteral("b") + QString::fromLatin1(value.toByteArray().toHex());
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<vb::Currency>())
        return QStringLiteral("n") + QString::number(value.value<vb::Currency>().toDouble(), 'g', 17);
    if (value.metaType().id() == QMetaType::Bool)
        return QStringLiteral("n") + QString::number(value.toBool() ? -1 : 0);
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? QStringLiteral("n") + QString::number(d, 'g', 17) : QStringLiteral("t") + value.toString();
}

const std::vector<int>& RowStore::candidates(int column, const QVariant& key)
{
    static const std::vector<int> none;
    // The first search of a column after a load scans it; a second one pays for an index.
    if (!indexes_.contains(column) && !scanned_.contains(column)) {
        scanned_.insert(column);
        scanResult_.clear();
        const QString wanted = indexKey(key);
        for (int id = 0; id < rowCount(); ++id) {
            if (!rows_[id].deleted && mayEqual(rows_[id].values.value(column), key, wanted))
                scanResult_.push_back(id);
        }
        return scanResult_;
    }
    if (!indexes_.contains(column)) {
        auto& index = indexes_[column];
        index.reserve(rowCount());
        for (int id = 0; id < rowCount(); ++id) {
            if (!rows_[id].deleted)
                index[indexKey(rows_[id].values.value(column))].push_back(id);
        }
    }
    const auto& index = indexes_[column];
    auto it = index.constFind(indexKey(key));
    return it == index.cend() ? none : *it;
}

// A quick test that keeps every value whose index key would equal `wanted`.
bool RowStore::mayEqual(const QVariant& value, const QVariant& key, const QString& wanted)
{
    if (value.metaType().id() == QMetaType::QString && key.metaType().id() == QMetaType::QString)
        return value.toString().compare(key.toString(), Qt::CaseInsensitive) == 0;
    return indexKey(value) == wanted;
}

void RowStore::indexRow(int id)
{
    for (auto it = indexes_.begin(); it != indexes_.end(); ++it)
        it.value()[indexKey(rows_[id].values.value(it.key()))].push_back(id);
}

void RowStore::unindexRow(int id)
{
    for (auto it = indexes_.begin(); it != indexes_.end(); ++it) {
        auto bucket = it.value().find(indexKey(rows_[id].values.value(it.key())));
        if (bucket == it.value().end())
            continue;
        auto& ids = bucket.value();
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
}

void RowStore::addListener(RowStoreListener* listener)
{
    listeners_.push_back(listener);
}

void RowStore::removeListener(RowStoreListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

} // namespace jet
