#include "KVRZaklad/payments/cPredpisyPlatby.h"

#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cPredpisyPlatbyZapis.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vberror/VbError.h"

#include <QSet>

bool cPredpisyPlatby::LoadData(int Predpis, int Platba)
{
    if (Predpis == 0 && Platba == 0) {
        modMain::WriteLog(Where(QStringLiteral("LoadData")) + QStringLiteral(": není zadán předpis ani platba"), true, 48);
        return false;
    }
    m_LoadPredpis = Predpis;
    m_LoadPlatba = Platba;
    return cEntityCollectionBase::LoadData(0);
}

void cPredpisyPlatby::LoadRows(cADODBRecordset& rs)
{
    QStringList terms;
    if (m_LoadPredpis != 0)
        terms << QStringLiteral("((PredpisyPlatby.Predpis)=%1)").arg(m_LoadPredpis);
    if (m_LoadPlatba != 0)
        terms << QStringLiteral("((PredpisyPlatby.Platba)=%1)").arg(m_LoadPlatba);
    ReadRows(rs, QStringLiteral("SELECT * FROM PredpisyPlatby WHERE (") + terms.join(QStringLiteral(" AND "))
                     + QStringLiteral(") ORDER BY PredpisyPlatby.ID;"));
}

bool cPredpisyPlatby::QuickInsert()
{
    return modMain::Trap(Where(QStringLiteral("QuickInsert")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        // Rolled back by its end unless committed: a failed link leaves none of the batch.
        EntityTransaction transaction(Connection());
        const QString sql = cPredpisyPlatbyItem::InsertSQL();
        for (const auto& link : *this)
            EntityCheck::Require(database.execute(sql, Typed(link)->InsertValues(), jet::Dialect::Ado),
                                 database.lastError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

bool cPredpisyPlatby::AktualizujPredpisy()
{
    return modMain::Trap(Where(QStringLiteral("AktualizujPredpisy")), false, [&] {
        if (Count() == 0)
            return true;
        jet::Database& database = BulkDatabase::Of(Connection());
        EntityTransaction transaction(Connection());
        QSet<int> done;
        for (const auto& link : *this) {
            const int predpis = Typed(link)->Predpis();
            if (done.contains(predpis))
                continue;
            done.insert(predpis);
            cPredpisyPlatbyZapis::AktualizujPredpis(database, predpis);
        }
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

void cPredpisyPlatby::setPlatba(int value)
{
    for (const auto& link : *this)
        Typed(link)->setPlatba(value);
}
