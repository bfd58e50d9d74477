/*
 * Moves one FondOprav row between a recordset and the item's fields, and guards a save against
 * changes made by others. LoadData and each successful SaveData record the row's values in
 * m_AsRead, and the next save compares the row found with them before it writes. An item with ID 0
 * is new: its row is added first, found again by RowGUID to learn the ID, and then written like an
 * existing one.
 */
#include "KVRZaklad/units/cFondOpravItem.h"

#include "KVRZaklad/core/entity/EntityShape.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/FondOpravLog.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cFields.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace {

// The columns a save writes, in the order of the values known of the row.
const QList<EntityColumn>& FondOpravColumns()
{
    // The order must match the value lists given to m_AsRead.Set, Pasport and then Poznamka,
    // because names and values are paired by position.
    static const QList<EntityColumn> columns{{QStringLiteral("Pasport"), EntityType::Long},
                                             {QStringLiteral("Poznamka"), EntityType::TextNull}};
    return columns;
}

} // namespace

cFondOpravItem::cFondOpravItem() : m_RowGUID(NewGuidString(false))
{
}

void cFondOpravItem::setPasport(qint32 value)
{
    m_Pasport = value;
    if (m_AllowChangeEvent)
        PropertyChanged.Raise(QStringLiteral("Pasport"));
}

void cFondOpravItem::setPoznamka(const QString& value)
{
    m_Poznamka = value;
    if (m_AllowChangeEvent)
        PropertyChanged.Raise(QStringLiteral("Poznamka"));
}

bool cFondOpravItem::LoadData(cADODBRecordset& Recordset)
{
    const bool allow = m_AllowChangeEvent;
    // Events are switched on for the load whatever the caller chose, so the setters below raise
    // PropertyChanged; the caller's setting returns after the trap, on success and failure alike.
    m_AllowChangeEvent = true;
    const bool done = fondoprav::Trap(QStringLiteral("cFondOpravItem.LoadData"), [&] {
        fondoprav::RequireOpen(Recordset);
        if (Recordset.isEOF())
            return false;
        const auto fields = Recordset.Fields();
        const QVariant guid = fields->Item(QStringLiteral("RowGUID")).Value();
        const QVariant pasport = fields->Item(QStringLiteral("Pasport")).Value();
        // Both Null checks come before the first setter, so a row refused here leaves the item's
        // values as they were.
        if (vb::isNull(guid) || vb::isNull(pasport))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        setID(vb::CLng(fields->Item(QStringLiteral("ID")).Value()));
        setRowGUID(vb::CStr(guid));
        setPasport(vb::CLng(pasport));
        setPoznamka(vb::Nz(fields->Item(QStringLiteral("Poznamka")).Value(), QString()).toString());
        m_AsRead.Set({m_Pasport, m_Poznamka});
        return true;
    });
    m_AllowChangeEvent = allow;
    return done;
}

bool cFondOpravItem::SaveData(cADODBRecordset& Recordset)
{
    const bool done = fondoprav::Trap(QStringLiteral("cFondOpravItem.SaveData"), [&] {
        fondoprav::RequireOpen(Recordset);
        if (m_ID != 0) {
            // Every row is sought from the first, whatever row the previous item stood on.
            Recordset.MoveFirst();
            Recordset.Find(QStringLiteral("ID=%1").arg(m_ID), 0, 1);
            RequireUnchanged(Recordset);
        } else {
            // The first store carries only RowGUID and Pasport. Requery then brings the new row
            // into view, and the GUID finds it, since the ID is not known yet. Poznamka follows in
            // the common write below.
            Recordset.AddNew();
            fondoprav::Write(Recordset, QStringLiteral("RowGUID"), m_RowGUID);
            fondoprav::Write(Recordset, QStringLiteral("Pasport"), m_Pasport);
            fondoprav::Store(Recordset);
            Recordset.Requery();
            Recordset.Find(QStringLiteral("RowGUID='%1'").arg(m_RowGUID), 0, 1);
            if (Recordset.isEOF())
                throw vb::VbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
            setID(vb::CLng(Recordset.Fields()->Item(QStringLiteral("ID")).Value()));
        }
        bool saved = false;
        if (!Recordset.isEOF()) {
            fondoprav::Write(Recordset, QStringLiteral("Pasport"), m_Pasport);
            // An empty note is stored as Null, which LoadData turns back into an empty string.
            fondoprav::Write(Recordset, QStringLiteral("Poznamka"),
                             m_Poznamka.isEmpty() ? QVariant() : QVariant(m_Poznamka));
            fondoprav::Store(Recordset);
            m_AsRead.Set({m_Pasport, m_Poznamka}, Recordset.MainConnection().get());
            saved = true;
        }
        // Raised even when no row was found and saved is false, so listeners cannot take it as
        // proof of a write.
        DataSaved.Raise();
        return saved;
    });
    // Runs after the trap, so an edit or AddNew broken off by an error is cancelled before the
    // next item uses the same recordset.
    if (Recordset.EditingRecord())
        Recordset.Cancel();
    return done;
}

void cFondOpravItem::RequireUnchanged(cADODBRecordset& Recordset) const
{
    // Nothing is known of the row when a new item got its ID but its second write failed. The next
    // save then finds the row by ID and writes without comparing.
    if (!m_AsRead.Known())
        return;
    // A row deleted meanwhile is not written again either.
    if (Recordset.isEOF())
        EntityRowAsRead::Refuse();
    m_AsRead.RequireUnchanged(FondOpravColumns(), [&](const QString& name) { return Recordset.Fields()->Item(name).Value(); });
}
