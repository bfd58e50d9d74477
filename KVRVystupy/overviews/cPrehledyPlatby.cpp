/*
 * Runs the caller's payment query and folds its rows into a hash keyed by unit and tenant, which
 * the overviews then ask while building their rows.
 */
#include "KVRVystupy/overviews/cPrehledyPlatby.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbConvert.h"

void cPrehledyPlatby::Nacti(const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    // Emptied first, so a repeated call does not add to the previous sums.
    m_Sumy.clear();
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection, Sql, adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        // Rows repeating a pair add up: 300 and 200 give 500.
        m_Sumy[Klic(EntityRows::Long(rs, QStringLiteral("Pasport")), EntityRows::Long(rs, QStringLiteral("Najemnik")))] +=
            Castka(rs, QStringLiteral("Uhrada"));
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

vb::Currency cPrehledyPlatby::Castka(cADODBRecordset& rs, const QString& Column)
{
    const QVariant value = EntityRows::ColumnValue(rs, Column);
    return value.isNull() ? vb::Currency() : vb::CCur(value);
}
