/*
 * Connects the shared collection logic to the schema's index operations. The Index objects that
 * read() makes hold no database, so their setters change only the object; what reaches the file
 * goes through Append and Delete.
 */
#include "platform/core/jet/Indexes.h"

#include "platform/core/jet/Schema.h"

namespace jet {

bool Indexes::Append(const std::shared_ptr<Index>& index)
{
    // Built before the index is checked, hence the guard against a null pointer.
    const Error exists{err::IndexExists, QStringLiteral("Index '%1' already exists.").arg(index ? index->Name() : QString())};
    return appendNamed(index, exists, bound(),
                       [&] { return store([&](Database& db) { return db.schema().createIndex(table_, index->info()); }); });
}

bool Indexes::Delete(const QString& name)
{
    return removeNamed(name, bound(), [&] { return store([&](Database& db) { return db.schema().dropIndex(table_, name); }); });
}

QList<std::shared_ptr<Index>> Indexes::read(Database& db) const
{
    QList<std::shared_ptr<Index>> indexes;
    // A table the schema does not know yields an empty list, not an error.
    if (const TableInfo* table = db.schema().table(table_))
        for (const auto& index : table->indexes)
            indexes.append(std::make_shared<Index>(index));
    return indexes;
}

} // namespace jet
