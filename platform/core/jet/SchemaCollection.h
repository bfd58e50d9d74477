#pragma once
// A collection that mirrors part of the schema (TableDefs, Relations, QueryDefs): its items
// are read again whenever the schema has changed, and Refresh reads them at once.
#include "platform/core/jet/Collection.h"

namespace jet {

template <class T>
class SchemaCollection : public Collection<T> {
public:
    explicit SchemaCollection(std::weak_ptr<Database> db) : Collection<T>(std::move(db)) {}

    void Refresh()
    {
        version_ = 0;
        this->sync();
    }

protected:
    // The items as the schema holds them now.
    virtual QList<std::shared_ptr<T>> read(Database& db) const = 0;

    void sync() const override
    {
        auto db = this->database();
        if (!db || version_ == db->schemaVersion())
            return;
        version_ = db->schemaVersion();
        this->items_ = read(*db);
    }

    // The database, or null after recording "object not set" when the item is missing.
    std::shared_ptr<Database> target(const void* item) const
    {
        auto db = this->database();
        if (!item || !db) {
            this->fail(err::ObjectNotSet, QStringLiteral("Object variable not set."));
            return nullptr;
        }
        return db;
    }

private:
    mutable quint64 version_ = 0;
};

} // namespace jet
