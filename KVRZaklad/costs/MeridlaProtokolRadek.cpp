/*
 * Saves a row in two stages on one recordset: a new row is first inserted with just its keys and
 * found again to learn its ID, then both new and stored rows have their other fields filled by the
 * caller's callback and written by one more update. Failures leave as VbError exceptions, and Uloz
 * drops a pending edit before passing one on.
 */
#include "KVRZaklad/costs/MeridlaProtokolRadek.h"

#include "KVRdata/access/cFields.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

namespace MeridlaProtokolRadek {

namespace {

// The recordset's own error wins; the fallback number and text serve only when it reports number
// 0.
[[noreturn]] void FailRadek(const cADODBRecordset& Recordset, int fallback, const QString& text)
{
    const jet::Error& error = Recordset.CallError();
    throw vb::VbError(error.number ? error.number : fallback, error.number ? error.description : text);
}

void StoreRadek(cADODBRecordset& Recordset)
{
    if (!Recordset.Update())
        FailRadek(Recordset, 5, QStringLiteral("Invalid procedure call or argument"));
}

void FindRadek(cADODBRecordset& Recordset, const QString& Criteria, const EntityRowAsRead& AsRead = EntityRowAsRead())
{
    // The search runs forward from the current row, so without this move a match further up would
    // be missed.
    Recordset.MoveFirst();
    Recordset.Find(Criteria, 0, 1);
    // Tested before the general case, so a row whose read values are known ends in the refusal and
    // not in error 3021.
    if (Recordset.isEOF() && AsRead.Known())
        EntityRowAsRead::Refuse();   // deleted meanwhile
    if (Recordset.isEOF())
        throw vb::VbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

} // namespace

QVariant Hodnota(cADODBRecordset& Recordset, const QString& Column)
{
    if (Recordset.isEOF() || Recordset.isBOF())
        throw vb::VbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return Recordset.Fields()->Item(Column).Value();
}

void Zapis(cADODBRecordset& Recordset, const QString& Column, const QVariant& Value)
{
    if (!Recordset.Fields()->Item(Column).setValue(Value))
        FailRadek(Recordset, 3265, QStringLiteral("Item cannot be found in the collection."));
}

int Uloz(cADODBRecordset& Recordset, int ID, const QString& RowGUID, const QVariantMap& Klice,
         const EntityRowAsRead& AsRead, const QList<EntityColumn>& Sloupce,
         const std::function<void(cADODBRecordset&)>& ZapisPole)
{
    try {
        if (Recordset.State() == 0)
            throw vb::VbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
        if (ID == 0) {
            Recordset.AddNew();
            Zapis(Recordset, QStringLiteral("RowGUID"), RowGUID);
            for (auto it = Klice.cbegin(); it != Klice.cend(); ++it)
                Zapis(Recordset, it.key(), it.value());
            StoreRadek(Recordset);
            Recordset.Requery();
            // Until the ID is known, RowGUID is the only handle on the new row, so it has to be
            // unique in the recordset.
            FindRadek(Recordset, QStringLiteral("RowGUID='%1'").arg(RowGUID));
            ID = vb::CLng(Recordset.Fields()->Item(QStringLiteral("ID")).Value());
        } else {
            FindRadek(Recordset, QStringLiteral("ID=%1").arg(ID), AsRead);
            // Compared before ZapisPole runs, as afterwards the row would already hold the new
            // values.
            AsRead.RequireUnchanged(Sloupce, [&](const QString& Column) { return Hodnota(Recordset, Column); });
        }
        ZapisPole(Recordset);
        StoreRadek(Recordset);
    } catch (...) {
        if (Recordset.EditingRecord())
            Recordset.Cancel();
        throw;
    }
    return ID;
}

} // namespace MeridlaProtokolRadek
