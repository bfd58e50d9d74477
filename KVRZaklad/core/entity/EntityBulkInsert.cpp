/*
 * Stores new items through one batched INSERT, then works out their IDs from the last one given
 * and hands them back to the items. The order matters: flush, read the last ID, compare GUIDs, and
 * only then call Inserted, so a failure before that leaves the items new.
 */
#include "KVRZaklad/core/entity/EntityBulkInsert.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Translator.h"
#include "platform/core/vberror/VbError.h"

#include <optional>

namespace {

// The GUID of the row with that ID; empty when there is none.
QString BulkInsertGuid(jet::Database& database, const EntityShape& shape, qint64 id)
{
    const auto row = database.queryNative(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?;")
                                              .arg(jet::sql::quoteIdentifier(shape.GuidColumn), jet::sql::quoteIdentifier(shape.Table)),
                                          {id});
    EntityCheck::Require(row != nullptr, database.lastError());
    return row->next() ? row->value(0).toString() : QString();
}

} // namespace

namespace EntityBulkInsert {

void Store(cConnection& Connection, const QList<std::shared_ptr<cEntityItem>>& Items)
{
    if (Items.isEmpty())
        return;
    jet::Database& database = BulkDatabase::Of(Connection);
    const EntityShape& shape = Items.first()->Shape();
    // Created from the first item's columns. Later items pass only values, so all must give the
    // same columns in the same order.
    std::optional<BulkStatement> insert;
    for (const auto& item : Items) {
        QStringList columns;
        QVariantList values;
        item->InsertColumns(columns, values);
        if (!insert)
            insert.emplace(BulkStatement::Insert(database, shape.Table, columns));
        insert->Run(std::move(values));
    }
    insert->Flush();
    // The statements ran one after another on this table alone: their rows hold the IDs up to
    // the last one inserted, in the items' order.
    const qint64 last = database.lastInsertId();
    // With last 120 and 5 items the first is 116.
    const qint64 first = last - Items.size() + 1;
    // Comparing the stored GUIDs at both ends confirms that the computed range belongs to these
    // items before any item takes an ID from it.
    if (BulkInsertGuid(database, shape, first) != Items.first()->RowGUID()
        || BulkInsertGuid(database, shape, last) != Items.last()->RowGUID())
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("Nové řádky tabulky %1 nedostaly čísla po sobě.").arg(shape.Table));
    for (qsizetype i = 0; i < Items.size(); ++i)
        Items.at(i)->Inserted(Connection, int(first + i));
}

} // namespace EntityBulkInsert
