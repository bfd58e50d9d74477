#pragma once
// What the flat and space records share: reading and updating their one detail row, and the
// unit collections they make on first use and whose changes they tell as their own events.
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/core/entity/EntityRadekKarty.h"
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>

class cADODBRecordset;
class cConnection;
class cPasport;

namespace PasportRecord {

// Reads the row of the table with that ID into `read`; False when there is none. Raises on
// failure; the recordset is closed on every path. A preload of the table in force serves the row.
bool Load(const std::shared_ptr<cConnection>& connection, const QString& table, int id,
          const std::function<void(cADODBRecordset&)>& read);
// Reads the row straight from the file (never from a preload); False when there is none.
bool Read(const std::shared_ptr<cConnection>& connection, const QString& table, int id,
          const std::function<void(cADODBRecordset&)>& read);
// Updates the columns of Values that the card changed against Precteno with one Update, inside
// the caller's transaction; False when there is no row and nothing was read. Raises the
// refusal when the row no longer holds what Precteno holds, or is gone.
bool Save(const std::shared_ptr<cConnection>& connection, const QString& table, int id, const EntityRadekKarty& Precteno,
          const EntityRadekKarty::Hodnoty& Values);
// The row ID the node names in PasportSource; raises without a node or for a Null source.
int SourceID(const std::shared_ptr<cPasport>& node);
// The node's ID; raises without a node.
int NodeID(const std::shared_ptr<cPasport>& node);


// Raises `event` (while the record lives) on every NewRecord, ItemChanged and ItemDeleted.
void Relay(cEntityCollectionBase& collection, const std::weak_ptr<void>& alive, const EntityEvent<>* event);

// Makes a unit collection on first use: connection, the node's ID through `bind`, a load
// with events off, then the relay of its changes.
template <class C, class Bind>
std::shared_ptr<C> Make(std::shared_ptr<C>& held, const std::shared_ptr<cConnection>& connection,
                        const std::shared_ptr<cPasport>& node, const std::weak_ptr<void>& alive,
                        const EntityEvent<>* event, Bind bind)
{
    if (held)
        return held;
    held = std::make_shared<C>();
    held->setConnection(connection);
    (held.get()->*bind)(NodeID(node));
    held->setEnableEvents(false);
    held->LoadData(0);
    held->setEnableEvents(true);
    Relay(*held, alive, event);
    return held;
}

} // namespace PasportRecord
