/*
 * Loads the links of a prescription or payment and carries them through the saving of a payment.
 * setPlatba gives the links their payment, OverPredpisy checks them against the current database,
 * and QuickInsert stores them. AktualizujPredpisy works from the stored rows, so it has to follow
 * the storing. The failures of the bulk steps are trapped, whereas OverPredpisy lets its refusal
 * reach the caller.
 */
#include "KVRZaklad/payments/cPredpisyPlatby.h"

#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cPredpisyPlatbyZapis.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QSet>

bool cPredpisyPlatby::LoadData(int Predpis, int Platba)
{
    // With neither ID there would be no condition to put in the WHERE of LoadRows, so the call is
    // refused and logged.
    if (Predpis == 0 && Platba == 0) {
        modMain::WriteLog(Where(QStringLiteral("LoadData")) + QStringLiteral(": není zadán předpis ani platba"), true, 48);
        return false;
    }
    // LoadRows takes no IDs as arguments; they reach it through these members, which must be set
    // before the base class starts the load.
    m_LoadPredpis = Predpis;
    m_LoadPlatba = Platba;
    return cEntityCollectionBase::LoadData(0);
}

void cPredpisyPlatby::LoadRows(cADODBRecordset& rs)
{
    // Prescription 5 with payment 0 gives "WHERE (((PredpisyPlatby.Predpis)=5))"; with both IDs
    // the two terms are joined by AND.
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
        // The values come from the links as they stand, so each must already carry the ID of its
        // payment.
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
        // One recalculation covers all the links of a prescription, so one named by several links
        // is handled once.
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

void cPredpisyPlatby::OverPredpisy(int Platba) const
{
    // bere adds up what the held links take from each prescription; priVyberu holds what was shown
    // as due, the last link deciding where several name the same prescription.
    QHash<int, vb::Currency> bere;
    QHash<int, vb::Currency> priVyberu;
    for (const auto& held : *this) {
        const auto link = Typed(held);
        bere[link->Predpis()] += link->Uhrada();
        if (link->KUhradePriVyberu())
            priVyberu.insert(link->Predpis(), *link->KUhradePriVyberu());
    }
    const QString znovu = QStringLiteral(" Platba nebyla uložena; načtěte předpisy znovu a platbu přiřaďte.");
    for (auto it = bere.cbegin(); it != bere.cend(); ++it) {
        if (EntityReread::Number(Connection(), QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ID = ?;"), {it.key()}) == 0)
            EntityReread::Refuse(QStringLiteral("Předpis, kterému platba patří, mezitím odstranil jiný uživatel.") + znovu);
        // A link without a noted amount is checked just for the existence of its prescription.
        if (!priVyberu.contains(it.key()))
            continue;
        // What the other payments leave due: this payment's own stored links are being replaced.
        const vb::Currency zbyva =
            EntityReread::Amount(Connection(), QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?;"), {it.key()})
            - EntityReread::Amount(Connection(),
                                   QStringLiteral("SELECT Sum(Uhrada) FROM PredpisyPlatby WHERE Predpis = ? AND Platba <> ?;"),
                                   {it.key(), Platba});
        // Both conditions must hold. With 1000 Kč shown and 600 taken, 700 still due passes
        // although it fell, while 500 is refused. With 400 shown, 600 taken and 400 still due,
        // nothing has changed since the choice, so it passes.
        if (zbyva < priVyberu.value(it.key()) && zbyva < it.value()) {
            // The period is stored as year and month, so "202403" is shown as 03/2024.
            const QString o =
                EntityReread::Value(Connection(), QStringLiteral("SELECT Obdobi FROM Predpisy WHERE ID = ?;"), {it.key()}).toString();
            EntityReread::Refuse(
                QStringLiteral("Předpis za %1/%2 mezitím uhradil jiný uživatel: k úhradě zbývá %3 Kč, platba mu měla uhradit %4 Kč.")
                    .arg(o.mid(4), o.left(4), zbyva.toLocalString(2, true), it.value().toLocalString(2, true))
                + znovu);
        }
    }
}

void cPredpisyPlatby::setPlatba(int value)
{
    for (const auto& link : *this)
        Typed(link)->setPlatba(value);
}
