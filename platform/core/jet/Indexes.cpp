#include "jet/Indexes.h"

#include "jet/Schema.h"

namespace jet {

bool Indexes::Append(const std::shared_ptr<Index>& index)
{
    const Error exists{err::IndexExists, QStringLiteral("Index '%1' already exists.").arg(index ? index->Name() : QString())};
    return appendNamed(index, exists, bound(), [&] {
        const bool ok = database()->schema().createIndex(table_, index->info());
        Refresh();
        return ok;
    });
}

bool Indexes::Delete(const QString& name)
{
    return removeNamed(name, bound(), [&] {
        const bool ok = database()->schema().dropIndex(table_, name);
        Refresh();
        return ok;
    });
}

void Indexes::Refresh()
{
    if (!bound())
        return;
    items_.clear();
    if (const TableInfo* table = database()->schema().table(table_))
        for (const auto& index : table->indexes)
            items_.append(std::make_shared<Index>(index));
}

QList<IndexInfo> Indexes::infos() const
{
    QList<IndexInfo> list;
    for (const auto& i : items_)
        list.append(i->info());
    return list;
}

void Indexes::bindTo(std::weak_ptr<Database> db, const QString& table)
{
    db_ = std::move(db);
    table_ = table;
    Refresh();
}

} // namespace jet
