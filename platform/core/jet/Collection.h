#pragma once
// A DAO collection: items by position or by name (letter case ignored, as Jet does). A
// missing item gives null and records 3265 on the database the collection belongs to.
#include "platform/core/jet/Database.h"

#include <QList>
#include <memory>

namespace jet {

template <class T>
class Collection {
public:
    explicit Collection(std::weak_ptr<Database> db = {}) : db_(std::move(db)) {}
    virtual ~Collection() = default;

    int Count() const
    {
        sync();
        return int(items_.size());
    }
    std::shared_ptr<T> Item(int index) const
    {
        sync();
        if (index < 0 || index >= items_.size()) {
            notFound();
            return nullptr;
        }
        return items_.at(index);
    }
    std::shared_ptr<T> Item(const QString& name) const
    {
        sync();
        const int i = find(name);
        if (i < 0) {
            notFound();
            return nullptr;
        }
        return items_.at(i);
    }
    bool contains(const QString& name) const
    {
        sync();
        return find(name) >= 0;
    }
    QList<std::shared_ptr<T>> items() const
    {
        sync();
        return items_;
    }

protected:
    // Whether the name is there; records 3265 when it is not.
    bool requireItem(const QString& name) const
    {
        if (contains(name))
            return true;
        notFound();
        return false;
    }

    // Appends an item whose name is new: through `store` when the collection belongs to the
    // file, else to the list. `exists` is the error of a name that is there already.
    template <class Store>
    bool appendNamed(const std::shared_ptr<T>& item, const Error& exists, bool stored, Store&& store)
    {
        if (!item)
            return fail(err::ObjectNotSet, QStringLiteral("Object variable not set."));
        if (find(item->Name()) >= 0)
            return fail(exists.number, exists.description);
        if (stored)
            return store();
        items_.append(item);
        return true;
    }

    // Removes a named item: through `store` when the collection belongs to the file.
    template <class Store>
    bool removeNamed(const QString& name, bool stored, Store&& store)
    {
        if (!requireItem(name))
            return false;
        if (stored)
            return store();
        items_.removeAt(find(name));
        return true;
    }

    // Collections that mirror the schema bring their items up to date here.
    virtual void sync() const {}
    virtual void notFound() const { fail(err::FieldNotFound, QStringLiteral("Item not found in this collection.")); }

    int find(const QString& name) const
    {
        for (int i = 0; i < items_.size(); ++i)
            if (items_.at(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    bool fail(int number, const QString& text) const
    {
        if (auto db = db_.lock())
            db->fail(number, text);
        return false;
    }
    std::shared_ptr<Database> database() const { return db_.lock(); }

    std::weak_ptr<Database> db_;
    mutable QList<std::shared_ptr<T>> items_;
};

} // namespace jet
