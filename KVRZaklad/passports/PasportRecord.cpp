/*
 * Reads and updates single rows of a table by ID and passes on the changes of unit collections.
 * Load asks a preload first and falls back to the table; Read and Save go to the table at once,
 * all through WithRow. Save compares the row with what the card read before it writes.
 */
#include "KVRZaklad/passports/PasportRecord.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportJednotekPreload.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

namespace PasportRecord {

namespace {

QString RowSQL(const QString& table, int id)
{
    return QStringLiteral("SELECT * FROM %1 WHERE ((ID)=%2);").arg(table).arg(id);
}

// Runs `body` on the open row set of the row; the row set is closed on every path.
bool WithRow(const std::shared_ptr<cConnection>& connection, const QString& table, int id,
             const std::function<void(cADODBRecordset&)>& body)
{
    cADODBRecordset rs;
    try {
        EntityRows::Open(rs, connection, RowSQL(table, id), adoOpenDynamic, adoLockOptimistic);
        const bool found = !rs.isEOF();
        // An empty row set leaves the body uncalled, and the result tells the caller so.
        if (found)
            body(rs);
        rs.CloseMe();
        return found;
    } catch (...) {
        rs.CloseMe();
        throw;
    }
}

} // namespace

bool Load(const std::shared_ptr<cConnection>& connection, const QString& table, int id,
          const std::function<void(cADODBRecordset&)>& read)
{
    const EntityShape* shape = cPasportJednotekPreload::Shape(table);
    if (cEntityPreload* preload = shape ? cEntityPreload::Find(connection.get(), *shape) : nullptr) {
        // Serve may answer without calling back, which means the preload knows of no such row;
        // found then stays False and no query runs.
        bool found = false;
        if (preload->Serve(id, [&](cADODBRecordset& rs) {
                found = true;
                read(rs);
            }))
            return found;
    }
    return WithRow(connection, table, id, read);
}

bool Read(const std::shared_ptr<cConnection>& connection, const QString& table, int id,
          const std::function<void(cADODBRecordset&)>& read)
{
    return WithRow(connection, table, id, read);
}

bool Save(const std::shared_ptr<cConnection>& connection, const QString& table, int id, const EntityRadekKarty& Precteno,
          const EntityRadekKarty::Hodnoty& Values)
{
    const bool found = WithRow(connection, table, id, [&](cADODBRecordset& rs) {
        // The current values come from the same open row that is updated below, so the comparison
        // and the write see one row.
        const auto changed =
            Precteno.Zmeny(Values, true, [&](const QString& column) { return rs.Fields()->Item(column).Value(); });
        QVariantList columns;
        QVariantList values;
        for (const auto& [name, value] : changed) {
            columns << name;
            values << value;
        }
        // With no changed column nothing is written, yet the result is True because the row
        // exists.
        if (!columns.isEmpty())
            EntityRows::Require(rs.Update(columns, values), rs);
    });
    // Without a row there are no current values to ask for, hence the empty function. The call
    // raises when the card had read a row that is now gone.
    if (!found)
        Precteno.Zmeny(Values, false, {});
    return found;
}

int NodeID(const std::shared_ptr<cPasport>& node)
{
    if (!node)
        throw vb::VbError(vb::err::ObjectNotSet);
    return node->ID();
}

int SourceID(const std::shared_ptr<cPasport>& node)
{
    if (!node)
        throw vb::VbError(vb::err::ObjectNotSet);
    if (vb::isNull(node->PasportSource()))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CLng(node->PasportSource());
}


void Relay(cEntityCollectionBase& collection, const std::weak_ptr<void>& alive, const EntityEvent<>* event)
{
    // The lambda is copied into the handlers, which outlive this call. The event is a plain
    // pointer into the record, so alive must be checked before it is touched.
    const auto raise = [alive, event] {
        if (!alive.expired())
            event->Raise();
    };
    collection.NewRecord.Connect([raise](const auto&, const auto&) { raise(); });
    collection.ItemChanged.Connect([raise](const auto&) { raise(); });
    collection.ItemDeleted.Connect([raise](const auto&) { raise(); });
}

} // namespace PasportRecord
