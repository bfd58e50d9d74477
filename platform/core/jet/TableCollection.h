#pragma once
// A collection that belongs to one table (its Fields or Indexes). Free until bound to a stored
// table; then every Append and Delete changes the file and the items are read again.
#include "platform/core/jet/Collection.h"
#include "platform/core/jet/SchemaTypes.h"

namespace jet {

template <class T, class Info>
class TableCollection : public Collection<T> {
public:
    // Binds the collection to a stored table and reads its items.
    void bindTo(std::weak_ptr<Database> db, const QString& table)
    {
        this->db_ = std::move(db);
        table_ = table;
        Refresh();
    }
    void Refresh()
    {
        if (bound())
            this->items_ = read(*this->database());
    }
    // Fills a free collection.
    void setItems(const QList<std::shared_ptr<T>>& items) { this->items_ = items; }
    // The items as the schema describes them.
    QList<Info> infos() const
    {
        QList<Info> list;
        for (const auto& item : this->items_)
            list.append(item->info());
        return list;
    }

protected:
    virtual QList<std::shared_ptr<T>> read(Database& db) const = 0;

    bool bound() const { return !table_.isEmpty() && !this->db_.expired(); }
    // Runs a change of the stored table, then reads the items again.
    template <class Change>
    bool store(Change&& change)
    {
        const bool ok = change(*this->database());
        Refresh();
        return ok;
    }

    QString table_;
};

} // namespace jet
