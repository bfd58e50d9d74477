#include "passports/PasportRecord.h"

#include "access/cADODBRecordset.h"
#include "core/cUtils.h"
#include "core/modMain.h"
#include "passports/PasportRows.h"
#include "passports/cPasport.h"
#include "vb/VbConvert.h"
#include "vb/VbError.h"
#include "vb/VbVariant.h"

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
        PasportRows::Open(rs, connection, RowSQL(table, id), adoOpenDynamic, adoLockOptimistic);
        const bool found = !rs.isEOF();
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
    return WithRow(connection, table, id, read);
}

bool Save(const std::shared_ptr<cConnection>& connection, const QString& table, int id, const QVariantList& columns,
          const QVariantList& values)
{
    return WithRow(connection, table, id,
                   [&](cADODBRecordset& rs) { PasportRows::Require(rs.Update(columns, values), rs); });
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

QString Text(cADODBRecordset& rs, const QString& column)
{
    const QVariant value = PasportRows::Field(rs, column);
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

int Long(cADODBRecordset& rs, const QString& column, int nullValue)
{
    return vb::CLng(modMain::Nz(PasportRows::Field(rs, column), nullValue));
}

float Single(cADODBRecordset& rs, const QString& column)
{
    return float(vb::CDbl(modMain::Nz(PasportRows::Field(rs, column), 0)));
}

QVariant TextValue(const QString& value)
{
    return modMain::Utils().StringNull(value);
}

void Relay(cEntityCollectionBase& collection, const std::weak_ptr<void>& alive, const EntityEvent<>* event)
{
    const auto raise = [alive, event] {
        if (!alive.expired())
            event->Raise();
    };
    collection.NewRecord.Connect([raise](const auto&, const auto&) { raise(); });
    collection.ItemChanged.Connect([raise](const auto&) { raise(); });
    collection.ItemDeleted.Connect([raise](const auto&) { raise(); });
}

} // namespace PasportRecord
