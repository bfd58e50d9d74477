/*
 * Moves the lines of one reminder between memory and the table UpominkyPredpisy, and writes their
 * ordinals back to Predpisy. The collection remembers one reminder ID, which filters the load and
 * is copied into the lines held. For a store, PodleSouboru first drops outdated lines and settles
 * the ordinals, and only then may QuickInsert and AktualizujPredpisy write them, so that both
 * tables get the same numbers. A failed check inside the trap makes the method answer false.
 */
#include "KVRZaklad/payments/cUpominkyPredpisy.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vberror/VbError.h"

#include <QStringList>
#include <limits>

bool cUpominkyPredpisy::LoadReminder(int Upominka)
{
    // Has to come before the load, because LoadRows gets no ID as a parameter and takes it from
    // m_Upominka.
    setUpominka(Upominka);
    return cEntityCollectionBase::LoadData(0);
}

void cUpominkyPredpisy::LoadRows(cADODBRecordset& rs)
{
    // The ID settles the order of lines that share the same Polozka.
    ReadRows(rs, QStringLiteral("SELECT * FROM UpominkyPredpisy WHERE (((UpominkyPredpisy.Upominka)=%1)) "
                                "ORDER BY UpominkyPredpisy.Polozka, UpominkyPredpisy.ID;")
                     .arg(m_Upominka));
}

void cUpominkyPredpisy::setUpominka(int value)
{
    // The member serves later loads, the loop the lines held now. A line added afterwards does not
    // get the ID from here, and InsertValues sends each line's own.
    m_Upominka = value;
    for (const auto& line : *this)
        Typed(line)->setUpominka(value);
}

bool cUpominkyPredpisy::QuickInsert(bool Reload)
{
    const bool stored = modMain::Trap(Where(QStringLiteral("QuickInsert")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        // Nothing is kept without the Commit below: if the third of five lines fails, the first
        // two are not stored either.
        EntityTransaction transaction(Connection());
        const QString sql = cUpominkyPredpisyItem::InsertSQL();
        for (const auto& line : *this)
            EntityCheck::Require(database.execute(sql, Typed(line)->InsertValues(), jet::Dialect::Ado),
                                 database.lastError());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // Reads back only after the commit. The answer tells whether the lines were stored, not how
    // the reload went.
    if (stored && Reload) {
        Clear();
        LoadReminder(m_Upominka);
    }
    return stored;
}

bool cUpominkyPredpisy::PodleSouboru(const QString& Komu, QStringList& Vynechane)
{
    return modMain::Trap(Where(QStringLiteral("PodleSouboru")), false, [&] {
        // Keys are gathered here and removed after the loop, since removing a line while iterating
        // would disturb the loop.
        QStringList pryc;
        for (const auto& held : *this) {
            const auto line = Typed(held);
            const QVariantList id{line->Predpis()};
            // Existence is asked first, so that the reads below have a row to read.
            if (EntityReread::Number(Connection(), QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ID = ?;"), id) == 0) {
                Vynechane << QStringLiteral("%1: předpis mezitím odstranil jiný uživatel.").arg(Komu);
                pryc << line->Key();
                continue;
            }
            const vb::Currency due =
                EntityReread::Amount(Connection(), QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?;"), id);
            // Compared only when the line carries the amount read by the run. With 500 then and
            // 200 now the line is left out and the message names 200.
            if (line->KUhradePriCteni() && due != *line->KUhradePriCteni()) {
                const QString obdobi =
                    EntityReread::Value(Connection(), QStringLiteral("SELECT Obdobi FROM Predpisy WHERE ID = ?;"), id).toString();
                // The period is text with the year first: "202601" is shown as 01/2026.
                Vynechane << QStringLiteral("%1: předpis za %2/%3 mezitím uhradil jiný uživatel, k úhradě zbývá %4 Kč.")
                                 .arg(Komu, obdobi.mid(4), obdobi.left(4), due.toLocalString(2, true));
                pryc << line->Key();
                continue;
            }
            const int upominka =
                EntityReread::Number(Connection(), QStringLiteral("SELECT Upominka FROM Predpisy WHERE ID = ?;"), id);
            // 32766 still gives 32767, the highest 16-bit value; 32767 throws. That skips the
            // removal below, so the collection keeps its lines.
            if (upominka >= std::numeric_limits<qint16>::max())
                throw vb::VbError(vb::err::Overflow);
            line->setPoradi(upominka + 1);
        }
        for (const QString& key : pryc)
            Remove(key);
        return true;
    });
}

bool cUpominkyPredpisy::AktualizujPredpisy()
{
    return modMain::Trap(Where(QStringLiteral("AktualizujPredpisy")), false, [&] {
        // No lines means nothing to mark, which counts as success and opens no transaction.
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
