/*
 * Totals the lines of a prescription and stores them by three routes that share the values each
 * line builds. QuickInsert wraps InsertLines in its own transaction, QuickInsertInRun calls it
 * inside the caller's, and InsertLinesInto feeds a bulk statement. In the first two, a failure
 * leaves InsertLines as an exception and Trap turns it into the answer False.
 */
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"

#include "KVRZaklad/core/bulk/BulkStatement.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vberror/VbError.h"

vb::Currency cPredpisyPolozky::Soucet() const
{
    vb::Currency sum;
    for (const auto& line : *this)
        sum += Typed(line)->Castka();
    return sum;
}

void cPredpisyPolozky::PrevezmiPredpis(int value)
{
    // Sets the parent even when one is already held, which setPredpis would refuse. The held lines
    // still name the old prescription, so each is changed too.
    StoreParentID(value);
    for (const auto& line : *this)
        line->setParentID(value);
}

bool cPredpisyPolozky::QuickInsert(bool AutoReload)
{
    const bool stored = modMain::Trap(Where(QStringLiteral("QuickInsert")), false, [&] {
        // Rolled back by its end unless committed, so a failed line leaves no open transaction.
        EntityTransaction transaction(Connection());
        InsertLines();
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (!stored)
        return false;
    // The rows are committed by now, so False from LoadData means that the reload failed, not the
    // insert. Clearing first keeps the held lines from standing beside their stored versions.
    if (AutoReload) {
        Clear();
        return LoadData(0);
    }
    DataLoad.Raise();
    return true;
}

bool cPredpisyPolozky::QuickInsertInRun()
{
    const bool stored = modMain::Trap(Where(QStringLiteral("QuickInsert")), false, [&] {
        InsertLines();
        return true;
    });
    if (stored)
        DataLoad.Raise();
    return stored;
}

void cPredpisyPolozky::InsertLines()
{
    // Both checks run before the loop, so even an empty collection needs a connection with a
    // database.
    if (!Connection())
        throw vb::VbError(vb::err::ObjectNotSet);
    const auto database = Connection()->Connection() ? Connection()->Connection()->database() : nullptr;
    if (!database)
        EntityCheck::Require(false, Connection()->CallError());
    const QString sql = cPredpisyPolozkyItem::InsertSQL();
    for (const auto& line : *this)
        EntityCheck::Require(database->execute(sql, Typed(line)->InsertValues(), jet::Dialect::Ado),
                             database->lastError());
}

void cPredpisyPolozky::InsertLinesInto(BulkStatement& Insert) const
{
    for (const auto& line : *this)
        Insert.Run(Typed(line)->InsertValues());
}
