/*
 * Lists protocol batches by grouping the rows of MeridlaProtokoly, and keeps one object per group
 * in m_Items. NactiDleObjektu refills that collection through Add, while DeleteRecord changes the
 * data file first and the collection only after the commit. ExistujeDavka asks the data file alone
 * and ignores what is held. Row keys are made with the row objects, so a key taken before a reload
 * finds nothing after it. Listeners follow the collection through its events and may be called
 * while a load or a delete is still running.
 */
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

// NewRecord goes out only when Frame returns true for the insertion, so listeners hear of a row
// after it is in m_Items.
void cMeridlaProtokolyPrehled::Add(const ItemPtr& Item, const QString& Key)
{
    if (modMain::Log().Frame(QStringLiteral("cMeridlaProtokolyPrehled.Add"), [&] { m_Items.Add(Item, Key); }))
        NewRecord.Raise(Item);
}

void cMeridlaProtokolyPrehled::Clear()
{
    // Emptying raises the single event Cleared and no ItemRemoved per row, so a listener that
    // tracks rows has to handle both events.
    m_Items.Clear();
    Cleared.Raise();
}

void cMeridlaProtokolyPrehled::Remove(const QVariant& Index)
{
    // The pointer is taken before the removal because it keeps the row alive for the listeners of
    // ItemRemoved. An unknown Index ends here without an event.
    const ItemPtr item = Item(Index);
    if (!item)
        return;
    m_Items.Remove(Index);
    ItemRemoved.Raise(item);
}

bool cMeridlaProtokolyPrehled::NactiDleObjektu()
{
    // The old rows go before the query runs. A failed load therefore leaves the collection empty,
    // or with the rows read up to the failure, and returns false without DataLoad.
    Clear();
    // Declared outside the trapped block so that it can be closed after a failure as well as after
    // success.
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cMeridlaProtokolyPrehled.NactiDleObjektu"), false, [&] {
        // Each group becomes one row: 12 protocols with the same building, type and periods give a
        // single row with Pocet 12. Dum and DatumOdectu are not grouped, so First picks one value
        // of the group. The inner join leaves out protocols whose building is not in
        // sqlPasportyDomy.
        EntityRows::Open(
            rs, m_Connection,
            QStringLiteral(
                "SELECT MeridlaProtokoly.Pasport_objekt, MeridlaProtokoly.TypProtokolu, First(sqlPasportyDomy.Dum) AS Dum, "
                "MeridlaProtokoly.ObdobiOd, MeridlaProtokoly.ObdobiDo, First(MeridlaProtokoly.DatumOdectu) AS DatumOdectu, "
                "Count(MeridlaProtokoly.ID) AS Pocet"
                " FROM MeridlaProtokoly INNER JOIN sqlPasportyDomy ON MeridlaProtokoly.Pasport_objekt = sqlPasportyDomy.DumID"
                " GROUP BY MeridlaProtokoly.Pasport_objekt, MeridlaProtokoly.TypProtokolu, MeridlaProtokoly.ObdobiOd, "
                "MeridlaProtokoly.ObdobiDo"
                " ORDER BY First(sqlPasportyDomy.Dum), MeridlaProtokoly.ObdobiOd, MeridlaProtokoly.ObdobiDo;"),
            adoOpenForwardOnly, adoLockReadOnly);
        while (!rs.isEOF()) {
            const auto row = std::make_shared<cMeridlaProtokolyPrehledItem>();
            row->setPasport_objekt(vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("Pasport_objekt"))));
            row->setPasport_nazev(vb::CStr(EntityRows::ColumnValue(rs, QStringLiteral("Dum"))));
            row->setTypProtokolu(vb::CInt(EntityRows::ColumnValue(rs, QStringLiteral("TypProtokolu"))));
            row->setObdobiOd(EntityRows::Text(rs, QStringLiteral("ObdobiOd")));
            row->setObdobiDo(EntityRows::Text(rs, QStringLiteral("ObdobiDo")));
            const QVariant datum = EntityRows::ColumnValue(rs, QStringLiteral("DatumOdectu"));
            row->setDatumOdectu(vb::isNull(datum) ? QString() : vb::CStr(datum));
            row->setPocet(EntityRows::Long(rs, QStringLiteral("Pocet")));
            // Add raises NewRecord for every row during the load, before DataLoad tells that the
            // list is complete.
            Add(row, row->Key());
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    // Raised after the recordset is closed, so a listener that queries the data file does not meet
    // it still open.
    if (loaded)
        DataLoad.Raise();
    return loaded;
}

cMeridlaProtokolyPrehled::ItemPtr cMeridlaProtokolyPrehled::CreateItem() const
{
    auto row = std::make_shared<cMeridlaProtokolyPrehledItem>();
    row->Protokoly()->setConnection(m_Connection);
    return row;
}

// Runs the statement on the rows of MeridlaProtokoly of the batch of the row.
void cMeridlaProtokolyPrehled::ExecuteForBatch(const QString& statement, const cMeridlaProtokolyPrehledItem& row) const
{
    const cUtils& utils = modMain::Utils();
    // The text starts with a space and ends with the semicolon, so the statement put before it
    // must have neither a WHERE nor a semicolon. The two periods go in through one arg call, which
    // replaces both places at once; a percent sign with a digit inside a period is then not taken
    // for a placeholder.
    const QString where = QStringLiteral(" WHERE (((MeridlaProtokoly.Pasport_objekt)=%1) AND ((MeridlaProtokoly.TypProtokolu)=%2)"
                                         " AND ((MeridlaProtokoly.ObdobiOd)=%3) AND ((MeridlaProtokoly.ObdobiDo)=%4));")
                              .arg(row.Pasport_objekt())
                              .arg(row.TypProtokolu())
                              .arg(utils.SQLStringNull(row.ObdobiOd()), utils.SQLStringNull(row.ObdobiDo()));
    // m_Connection is used without a test, so the caller has to make sure that it is set.
    EntityCheck::Require(m_Connection->Execute(statement + where, nullptr, -1), m_Connection->CallError());
}

bool cMeridlaProtokolyPrehled::DeleteRecord(const QString& Key, bool KeepValues)
{
    return modMain::Trap(QStringLiteral("cMeridlaProtokolyPrehled.DeleteRecord"), false, [&] {
        // The shared pointer keeps the row usable for both statements and through its removal from
        // the collection.
        const ItemPtr row = Item(Key);
        if (!row)
            throw vb::VbError(vb::err::InvalidProcedureCall);
        if (!m_Connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        // Both statements and the commit belong to this object. An error thrown on the way leaves
        // the block before Commit, and the row stays in the collection.
        EntityTransaction transaction(m_Connection);
        // The readings first: the data file keeps a protocol that readings still point to.
        ExecuteForBatch(KeepValues ? QStringLiteral("UPDATE MeridlaProtokoly INNER JOIN MeridlaHodnoty ON MeridlaProtokoly.ID = "
                                                    "MeridlaHodnoty.Protokol SET MeridlaHodnoty.Protokol = Null")
                                   : QStringLiteral("DELETE MeridlaHodnoty.* FROM MeridlaProtokoly INNER JOIN MeridlaHodnoty ON "
                                                    "MeridlaProtokoly.ID = MeridlaHodnoty.Protokol"),
                        *row);
        ExecuteForBatch(QStringLiteral("DELETE MeridlaProtokoly.Pasport_objekt, MeridlaProtokoly.* From MeridlaProtokoly"), *row);
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        // The row leaves memory only after the commit, so the list does not lose a batch that the
        // data file still has.
        Remove(Key);
        return true;
    });
}

// The protocol type is not part of the condition, so a batch of any type with the same building
// and periods counts. False also comes back when the query fails.
bool cMeridlaProtokolyPrehled::ExistujeDavka(int Pasport_objekt, const QString& ObdobiOd, const QString& ObdobiDo) const
{
    cADODBRecordset rs;
    bool exists = false;
    modMain::Trap(QStringLiteral("cMeridlaProtokolyPrehled.ExistujeDavka"), [&] {
        const cUtils& utils = modMain::Utils();
        EntityRows::Open(rs, m_Connection,
                         QStringLiteral("SELECT Count(ID) AS Pocet FROM MeridlaProtokoly WHERE (((Pasport_objekt)=%1)"
                                        " AND ((ObdobiOd)=%2) AND ((ObdobiDo)=%3));")
                             .arg(Pasport_objekt)
                             .arg(utils.SQLStringNull(ObdobiOd), utils.SQLStringNull(ObdobiDo)),
                         adoOpenForwardOnly, adoLockReadOnly);
        // Count without GROUP BY gives one row even when nothing matches, so the value is read
        // without a test for the end.
        exists = EntityRows::Long(rs, QStringLiteral("Pocet")) > 0;
    });
    rs.CloseMe();
    return exists;
}
