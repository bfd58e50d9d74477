#pragma once
// The events of any record collection, in the order raised, as "DataLoad",
// "NewRecord:<name>:<name of BeforeItem or ->", "ItemChanged:<name>", ..., an item named by
// the value of one of its columns.
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace passporttest {

template <class Collection>
std::shared_ptr<QStringList> RecordEvents(Collection& collection, const QString& nameColumn)
{
    auto events = std::make_shared<QStringList>();
    auto label = [nameColumn](const auto& item) {
        return item ? item->Value(nameColumn).toString() : QStringLiteral("-");
    };
    collection.DataLoad.Connect([e = events.get()] { *e << QStringLiteral("DataLoad"); });
    collection.NewRecord.Connect([e = events.get(), label](const auto& item, const auto& before) {
        *e << QStringLiteral("NewRecord:%1:%2").arg(label(item), label(before));
    });
    collection.ItemChanged.Connect([e = events.get(), label](const auto& item) { *e << "ItemChanged:" + label(item); });
    collection.ItemDeleted.Connect([e = events.get(), label](const auto& item) { *e << "ItemDeleted:" + label(item); });
    collection.ItemRemoved.Connect([e = events.get(), label](const auto& item) { *e << "ItemRemoved:" + label(item); });
    collection.Cleared.Connect([e = events.get()] { *e << QStringLiteral("Cleared"); });
    return events;
}

} // namespace passporttest
