#include "KVRZaklad/payments/cUpominkyPredpisy.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"

bool cUpominkyPredpisy::LoadReminder(int Upominka)
{
    setUpominka(Upominka);
    return cEntityCollectionBase::LoadData(0);
}

void cUpominkyPredpisy::LoadRows(cADODBRecordset& rs)
{
    ReadRows(rs, QStringLiteral("SELECT * FROM UpominkyPredpisy WHERE (((UpominkyPredpisy.Upominka)=%1)) "
                                "ORDER BY UpominkyPredpisy.Polozka, UpominkyPredpisy.ID;")
                     .arg(m_Upominka));
}

void cUpominkyPredpisy::setUpominka(int value)
{
    m_Upominka = value;
    for (const auto& line : *this)
        Typed(line)->setUpominka(value);
}

bool cUpominkyPredpisy::QuickInsert(bool Reload)
{
    const bool stored = modMain::Trap(Where(QStringLiteral("QuickInsert")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        EntityTransaction transaction(Connection());
        const QString sql = cUpominkyPredpisyItem::InsertSQL();
        for (const auto& line : *this)
            EntityCheck::Require(database.execute(sql, Typed(line)->InsertValues(), jet::Dialect::Ado),
                                 database.lastError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (stored && Reload) {
        Clear();
        LoadReminder(m_Upominka);
    }
    return stored;
}

bool cUpominkyPredpisy::AktualizujPredpisy()
{
    return modMain::Trap(Where(QStringLiteral("AktualizujPredpisy")), false, [&] {
        if (Count() == 0)
            return true;
        jet::Database& database = BulkDatabase::Of(Connection());
        EntityTransaction transaction(Connection());
        const QString sql = QStringLiteral("UPDATE Predpisy SET Upominka = ? WHERE ID = ?;");
        for (const auto& line : *this)
            EntityCheck::Require(database.execute(sql, {Typed(line)->Poradi(), Typed(line)->Predpis()}, jet::Dialect::Ado),
                                 database.lastError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}
