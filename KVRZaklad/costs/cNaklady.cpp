/*
 * Loads, finds, stores and deletes cost documents together with their lines. FindItem looks among
 * the held documents first and falls back on LoadData, which reads rows into the same collection.
 * SaveDocument and OdstranDoklad each put their statements on Naklady and NakladyPolozky into one
 * EntityTransaction. SaveDocument calls MuzeUlozit inside that transaction before anything is
 * written, and puts the objects back when a step fails. Errors inside modMain::Trap come back to
 * the caller as false.
 */
#include "KVRZaklad/costs/cNaklady.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/core/jet/WriteConflict.h"

// The cast relies on the collection holding nothing but cNakladyItem. The lines get the
// collection's connection, so they work in the same data file as their document.
void cNaklady::Adopt(cEntityItem& Item)
{
    static_cast<cNakladyItem&>(Item).Polozky()->setConnection(Connection());
}

QString cNaklady::SelectSQL(int ID, const QString& RowGUID) const
{
    // RowGUID wins when both are given, and an ID of 0 counts as not given. ID 5 with an empty
    // RowGUID selects the one row with ID 5; 0 with an empty RowGUID selects the whole table by
    // issue date.
    if (!RowGUID.isEmpty())
        return QStringLiteral("SELECT * FROM Naklady WHERE ((RowGUID)=%1);").arg(modMain::Utils().SQLStringNull(RowGUID));
    if (ID != 0)
        return QStringLiteral("SELECT * FROM Naklady WHERE ((ID)=%1);").arg(ID);
    return QStringLiteral("SELECT * FROM Naklady ORDER BY DatumVystaveni;");
}

bool cNaklady::LoadData(int ID, const QString& RowGUID)
{
    if (!Connection())
        return false;
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cNaklady.LoadData"), false, [&] {
        // A filled collection is not read again when neither ID nor RowGUID is given. The call
        // still succeeds and raises DataLoad.
        if (Count() == 0 || ID != 0 || !RowGUID.isEmpty())
            ReadRows(rs, SelectSQL(ID, RowGUID));
        return true;
    });
    rs.CloseMe();
    if (loaded && EnableEvents())
        DataLoad.Raise();
    return loaded;
}

cNaklady::TypedPtr cNaklady::FindItem(int ID, const QString& RowGUID, bool AutoLoad)
{
    // Counts how deep FindItem has called itself and resets the count on every way out, including
    // an exception.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { depth = 0; }
    } depth(m_FindDepth);
    // The tests for 0 and for empty text matter: without them a search by RowGUID alone would
    // return the first held document whose ID is 0.
    for (const ItemPtr& held : Items()) {
        if ((ID != 0 && held->ID() == ID) || (!RowGUID.isEmpty() && held->RowGUID() == RowGUID))
            return Typed(held);
    }
    // At most one load per search. The first call has depth 1 and may load; the repeated call has
    // depth 2, so it only looks through the held documents and returns null if the row was not in
    // the table. Without the depth test a missing document would load again without end.
    if (AutoLoad && m_FindDepth == 1 && LoadData(ID, RowGUID))
        return FindItem(ID, RowGUID, true);
    return nullptr;
}

cNaklady::TypedPtr cNaklady::CreateItem() const
{
    TypedPtr item = cEntityCollection::CreateItem();
    item->Polozky()->setConnection(Connection());
    return item;
}

bool cNaklady::SaveDocument(const QString& Key, const TypedPtr& NovaPolozka)
{
    const TypedPtr document = NovaPolozka ? NovaPolozka : Item(Key);
    // Without a document or a connection no transaction can be opened, so the inherited SaveData
    // decides the result.
    if (!document || !Connection())
        return SaveData(Key, NovaPolozka, false);
    // Both states are noted before the save because SaveData can change them, and the way back
    // after a failure depends on them. The list of new lines below serves the same purpose.
    const bool documentWasNew = document->NewRecord();
    const bool documentWasHeld = ItemAt(document->Key()) != nullptr;
    QList<cNakladyPolozky::TypedPtr> newLines;
    for (const auto& line : document->Polozky()->Items()) {
        if (line->NewRecord())
            newLines << cNakladyPolozky::Typed(line);
    }
    EntityTransaction transaction(Connection());
    // Another station's write kept the transaction from beginning: told once, nothing tried.
    const bool refused = transaction.IsRefused() && !modMain::Trap(QStringLiteral("cNaklady.SaveData"), false, [&] {
        // Require is given false on purpose: Trap then reports the connection's error and returns
        // false, which the negation turns into refused.
        EntityCheck::Require(false, Connection()->CallError());
        return true;
    });
    // The steps stop at the first failure. The document goes before its lines because a new
    // document gets its ID in the save and hands it to them in IDAssigned.
    const bool saved = !refused && MuzeUlozit(*document) && SaveData(NovaPolozka ? QString() : Key, NovaPolozka, false)
        && document->Polozky()->SaveData(QString(), nullptr, true)
        && modMain::Trap(QStringLiteral("cNaklady.SaveData"), false, [&] {
               EntityCheck::Require(transaction.Commit(), Connection()->CallError());
               return true;
           });
    if (saved) {
        // Only after the commit, since a failed save must leave the deleted lines marked.
        document->Polozky()->ZapomenSmazane();
        return true;
    }
    // Nothing of the document reached the data file: the objects say so again.
    if (documentWasNew) {
        document->setNewRecord(true);
        // A new document is taken out only if this save put it in; one that was held before stays
        // held.
        if (!documentWasHeld && ItemAt(document->Key()))
            Remove(document->Key());
    }
    document->Polozky()->UndoSave(newLines, documentWasNew);
    return false;
}

bool cNaklady::MuzeUlozit(const cNakladyItem& Doklad) const
{
    return modMain::Trap(QStringLiteral("cNaklady.SaveData"), false, [&] {
        const auto count = [&](const QString& sql) {
            cADODBRecordset rs;
            EntityRows::Open(rs, Connection(), sql, adoOpenStatic, adoLockReadOnly);
            const int n = rs.isEOF() ? 0 : EntityRows::Long(rs, QStringLiteral("Pocet"));
            rs.CloseMe();
            return n;
        };
        // A new document has no stored row yet, so only an existing one is looked up.
        if (!Doklad.NewRecord() && count(QStringLiteral("SELECT Count(*) AS Pocet FROM Naklady WHERE ID=%1;").arg(Doklad.ID())) == 0)
            EntityCheck::Require(false, jet::writeConflict());
        for (const auto& held : Doklad.Polozky()->Items()) {
            const auto line = cNakladyPolozky::Typed(held);
            // An item another station removed meanwhile is the document's own conflict.
            if (!line->Deleted() && !line->NewRecord()
                && count(QStringLiteral("SELECT Count(*) AS Pocet FROM NakladyPolozky WHERE ID=%1 AND Naklady=%2;")
                             .arg(line->ID())
                             .arg(Doklad.ID()))
                       == 0)
                EntityCheck::Require(false, jet::writeConflict());
            // A deleted line needs no node any more. A new line skips the check of its own row
            // above but not this one: if Pasport is 40 and no such row exists, the count is 0 and
            // the save is refused with the line's number and amount.
            if (line->Deleted() || count(QStringLiteral("SELECT Count(*) AS Pocet FROM Pasporty WHERE ID=%1;").arg(line->Pasport())) > 0)
                continue;
            jet::Error error;
            error.number = jet::err::RelationRefusedAdd;
            error.description = QStringLiteral("Položku č. %1 (%2 Kč) nelze uložit: objekt pasportu, ke kterému patří, mezitím "
                                               "odstranil jiný uživatel. Přiřaďte položku jinému objektu.")
                                    .arg(line->Poradi())
                                    .arg(line->Castka().toLocalString(2, true));
            EntityCheck::Require(false, error);
        }
        return true;
    });
}

bool cNaklady::OdstranDoklad(int ID)
{
    if (!Connection())
        return false;
    const bool deleted = modMain::Trap(QStringLiteral("cNaklady.OdstranDoklad"), false, [&] {
        EntityTransaction transaction(Connection());
        QVariant affected;
        // Lines go first, so that no line is left pointing to a missing document. Their number is
        // not checked, as a document may have none.
        EntityCheck::Require(Connection()->Execute(QStringLiteral("DELETE FROM NakladyPolozky WHERE Naklady=%1;").arg(ID), nullptr, -1),
                             Connection()->CallError());
        // The count of affected rows is taken here alone. If it is 0, the check below fails before
        // Commit and the deletion of the lines is not committed either.
        EntityCheck::Require(Connection()->Execute(QStringLiteral("DELETE FROM Naklady WHERE ID=%1;").arg(ID), &affected, -1),
                             Connection()->CallError());
        // Gone already: another station deleted it, and the clerk is told so.
        EntityCheck::Require(affected.toLongLong() == 1, jet::writeConflict());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (deleted) {
        // AutoLoad is false because the row has just been deleted; only a held copy matters.
        if (const auto held = FindItem(ID, QString(), false))
            Remove(held->Key());
    }
    return deleted;
}
