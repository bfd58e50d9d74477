/*
 * Goes from a connection through its ADO object to the open jet::Database, raising an error where
 * a link is missing instead of handing back null.
 */
#include "KVRZaklad/core/bulk/BulkDatabase.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vberror/VbError.h"

jet::Database& BulkDatabase::Of(const std::shared_ptr<cConnection>& connection)
{
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    return Of(*connection);
}

jet::Database& BulkDatabase::Of(cConnection& connection)
{
    const auto ado = connection.Connection();
    const auto database = ado ? ado->database() : nullptr;
    // Require raises here, so the dereference below is reached only with a database.
    if (!database)
        EntityCheck::Require(false, connection.CallError());
    return *database;
}
