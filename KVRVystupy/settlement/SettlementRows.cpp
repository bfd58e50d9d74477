/*
 * Runs a query through a forward-only, read-only recordset and hands each row to the callback as a
 * list of values, in a single pass.
 */
#include "KVRVystupy/settlement/SettlementRows.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cFields.h"
#include "platform/core/vberror/VbError.h"

namespace SettlementRows {

void Read(const std::shared_ptr<cConnection>& connection, const QString& sql,
          const std::function<void(const QVariantList& values)>& row)
{
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, adoOpenForwardOnly, adoLockReadOnly);
    // Whether the query worked is read from the recordset's state, and its own error is raised
    // before the fields are touched.
    EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
    const auto fields = rs.Fields();
    const int count = fields->Count();
    // One list serves all rows and is overwritten each time, so a callback that needs values later
    // has to copy them.
    QVariantList values(count);
    while (!rs.isEOF()) {
        for (int i = 0; i < count; ++i)
            values[i] = fields->Item(i).Value();
        row(values);
        rs.MoveNext();
    }
    rs.CloseMe();
}

} // namespace SettlementRows
