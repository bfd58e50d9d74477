/*
 * Loads, generates and stores the protocols of one building for one period, with their readings,
 * meters and residents records. Loading parks its arguments in m_Load for LoadRows, which builds
 * each protocol and fills the child collections asked for. VytvorProtokoly instead builds
 * protocols in memory from the meters in service, and UlozNoveProtokoly stores them. UlozDavku
 * stores an edited batch in the order protocols, meters, readings, residents, because later rows
 * refer to the IDs of earlier ones. Both of these saves run in one transaction and need a
 * connection set beforehand.
 */
#include "KVRZaklad/costs/cMeridlaProtokoly.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vberror/VbError.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QHash>

namespace {

} // namespace

bool cMeridlaProtokoly::LoadData(int Pasport_objekt, const QString& ObdobiOd, const QString& ObdobiDo,
                                 bool LoadHodnoty, bool LoadMeridla, bool LoadOsoby)
{
    // LoadRows receives nothing but a recordset, so the selection has to be in m_Load before the
    // base class starts the load.
    m_Load = {Pasport_objekt, ObdobiOd, ObdobiDo, LoadHodnoty, LoadMeridla, LoadOsoby};
    return cEntityCollection::LoadData();
}

void cMeridlaProtokoly::LoadRows(cADODBRecordset& rs)
{
    const cUtils& utils = modMain::Utils();
    // The inner join leaves out a protocol whose unit is absent from sqlPasporFullPath. Both
    // periods are filled in by one two-argument arg() call, so a % sign inside the first text
    // cannot be taken for the place of the second.
    const QString sql =
        QStringLiteral("SELECT MeridlaProtokoly.*, sqlPasporFullPath.Objekt, sqlPasporFullPath.Podlazi"
                       " FROM MeridlaProtokoly INNER JOIN sqlPasporFullPath ON MeridlaProtokoly.Pasport = sqlPasporFullPath.ID"
                       " WHERE (((MeridlaProtokoly.Pasport_objekt)=%1)"
                       " AND ((MeridlaProtokoly.ObdobiOd)=%2)"
                       " AND ((MeridlaProtokoly.ObdobiDo)=%3))"
                       " ORDER BY sqlPasporFullPath.PodlaziPoradi, sqlPasporFullPath.Poradi;")
            .arg(m_Load.Pasport_objekt)
            .arg(utils.SQLStringNull(m_Load.ObdobiOd), utils.SQLStringNull(m_Load.ObdobiDo));
    EntityRows::Open(rs, Connection(), sql, adoOpenForwardOnly, adoLockOptimistic);
    while (!rs.isEOF()) {
        const TypedPtr protocol = cEntityCollection::CreateItem();
        if (protocol->LoadData(rs)) {
            protocol->setObjekt(EntityRows::Text(rs, QStringLiteral("Objekt")));
            protocol->setPodlazi(EntityRows::Text(rs, QStringLiteral("Podlazi")));
            LoadChildren(*protocol, m_Load.LoadHodnoty, m_Load.LoadMeridla, m_Load.LoadOsoby);
            Add(protocol, protocol->Key());
        }
        // Stands outside the condition, so that a row the item refuses is passed over and the loop
        // still reaches the end.
        EntityRows::MoveNext(rs);
    }
}

// Each child collection gets the connection before it loads. Readings are selected by the
// protocol's ID, while meters and residents are selected by its unit, so two protocols of one unit
// each hold their own copies of those.
void cMeridlaProtokoly::LoadChildren(cMeridlaProtokolyItem& protocol, bool LoadHodnoty, bool LoadMeridla,
                                     bool LoadOsoby) const
{
    if (LoadHodnoty) {
        protocol.Hodnoty()->setConnection(Connection());
        protocol.Hodnoty()->LoadData(0, protocol.ID());
    }
    if (LoadMeridla) {
        protocol.Meridla()->setConnection(Connection());
        protocol.Meridla()->LoadData(protocol.Pasport(), 0);
    }
    if (LoadOsoby) {
        protocol.Osoby()->setConnection(Connection());
        protocol.Osoby()->LoadData(protocol.Pasport());
    }
}

// The protocols need their IDs before this runs, since the readings are inserted with them. It
// opens no transaction here; UlozNoveProtokoly calls it inside its own.
bool cMeridlaProtokoly::UlozOdecty()
{
    return modMain::Trap(QStringLiteral("cMeridlaProtokoly.UlozOdecty"), false, [&] {
        for (const ItemPtr& protocol : Items())
            Typed(protocol)->Hodnoty()->QuickInsert();
        return true;
    });
}

cMeridlaProtokoly::TypedPtr cMeridlaProtokoly::FindItem(int ID, int HodnotaID) const
{
    for (const ItemPtr& held : Items()) {
        const TypedPtr protocol = Typed(held);
        // A HodnotaID other than 0 wins and ID is then ignored: FindItem(5, 12) returns the
        // protocol holding reading 12, whatever that protocol's ID. That search sees just the
        // readings loaded into memory.
        if (HodnotaID != 0 ? protocol->Hodnoty()->FindItem(HodnotaID) != nullptr : protocol->ID() == ID)
            return protocol;
    }
    return nullptr;
}

// Readings stored after the day (a later year read already) are no previous state of it.
QHash<int, float> cMeridlaProtokoly::LatestValues(const QDate& Pred) const
{
    QHash<int, float> latest;
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection(),
                     QStringLiteral("SELECT MeridlaHodnoty.Meridlo, MeridlaHodnoty.Hodnota, MeridlaHodnoty.Odecet"
                                    " From MeridlaHodnoty WHERE MeridlaHodnoty.Odecet < %1"
                                    " ORDER BY MeridlaHodnoty.Meridlo, MeridlaHodnoty.Odecet DESC;")
                         .arg(modMain::Utils().SQLDate(Pred, true)),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        const int meter = EntityRows::Long(rs, QStringLiteral("Meridlo"));
        // Rows of a meter come newest first, so the first one seen is kept and the older ones are
        // skipped. With 120 read in 2022 and 150 in 2023, a day in 2024 gets 150. A reading dated
        // on the day itself is excluded by the query, and a meter without an earlier reading has
        // no entry.
        if (!latest.contains(meter))
            latest.insert(meter, EntityRows::Single(rs, QStringLiteral("Hodnota")));
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return latest;
}

// Returns a protocol that is not yet added to the collection; the caller does that. The date is
// set while there are no readings, so the caller must date the readings it creates itself.
cMeridlaProtokoly::TypedPtr cMeridlaProtokoly::NewProtocol(int unit, int PasportDomu, int TypProtokolu,
                                                           const QDate& DatumOdectu, const QString& ObdobiOd,
                                                           const QString& ObdobiDo) const
{
    const TypedPtr protocol = cEntityCollection::CreateItem();
    protocol->setPasport(unit);
    protocol->setPasport_objekt(PasportDomu);
    protocol->setTypProtokolu(TypProtokolu);
    protocol->setObdobiOd(ObdobiOd);
    protocol->setObdobiDo(ObdobiDo);
    protocol->setDatumOdectu(DatumOdectu);
    protocol->Hodnoty()->setConnection(Connection());
    cPocetObyvatel osoby;
    osoby.setConnection(Connection());
    osoby.LoadData(unit);
    // The head counts are those in force on the reading date. When no record is valid that day,
    // both keep the defaults of the shape, 0.
    if (const auto valid = osoby.GetValid(DatumOdectu)) {
        const auto& record = static_cast<const cPocetObyvatelItem&>(*valid);
        protocol->setOsoby_pocatek(float(record.PocetObyvatel()));
        protocol->setOsoby_vytah(float(record.OsobyVytah()));
    }
    return protocol;
}

void cMeridlaProtokoly::VytvorProtokoly(int PasportDomu, int TypProtokolu, const QDate& DatumOdectu,
                                        const QString& ObdobiOd, const QString& ObdobiDo, bool PovolPrazdne)
{
    // The recordset and the protocol under construction live outside the trapped block, so that
    // the recordset can be closed after an error as well.
    cADODBRecordset rs;
    TypedPtr protocol;
    modMain::Trap(QStringLiteral("cMeridlaProtokoly.VytvorProtokoly"), [&] {
        const QString datum = modMain::Utils().SQLDate(DatumOdectu, true);
        // A meter removed before the protocol's day has nothing to read: its final reading
        // was taken at the removal. One removed on the day is read that day.
        const QString select = PovolPrazdne
            ? QStringLiteral("SELECT sqlPasporFullPath.DumID, Meridla.ID, sqlPasporFullPath.ID AS Pasport, Meridla.Montaz, "
                             "Meridla.Demontaz, Meridla.Urceni FROM sqlPasporFullPath LEFT JOIN Meridla ON sqlPasporFullPath.ID = Meridla.Pasport")
            : QStringLiteral("SELECT sqlPasporFullPath.DumID, Meridla.ID, Meridla.Pasport, Meridla.Montaz, "
                             "Meridla.Demontaz, Meridla.Urceni FROM sqlPasporFullPath INNER JOIN Meridla ON sqlPasporFullPath.ID = Meridla.Pasport");
        // For a reading on 31 December, a meter removed on 30 December is left out and one removed
        // on 31 December is kept. A meter with no Montaz date fails the comparison and is left out
        // too.
        QString where = QStringLiteral(" Where (((sqlPasporFullPath.DumID) = %1) And ((Meridla.Montaz) <= %2)"
                                       " And ((Meridla.Demontaz) Is Null Or (Meridla.Demontaz) >= %3))")
                            .arg(PasportDomu)
                            .arg(datum, datum);
        // Lets in the rows that the left join made for units without a meter. A unit whose meters
        // were all removed before the day has rows with a meter ID, so it matches neither branch
        // and gets no protocol even with PovolPrazdne.
        if (PovolPrazdne)
            where += QStringLiteral(" OR (((sqlPasporFullPath.DumID)=%1) AND ((Meridla.ID) Is Null))").arg(PasportDomu);
        const QString sql = select + where
            + QStringLiteral(" ORDER BY sqlPasporFullPath.PodlaziPoradi, sqlPasporFullPath.Poradi, Meridla.Urceni, Meridla.Montaz;");
        // One query fetches the previous states for all meters, in place of one query per meter in
        // the loop below.
        const QHash<int, float> latest = LatestValues(DatumOdectu);
        EntityRows::Open(rs, Connection(), sql, adoOpenForwardOnly, adoLockReadOnly);
        int unit = 0;
        while (!rs.isEOF()) {
            // With PovolPrazdne this column is taken from sqlPasporFullPath, because
            // Meridla.Pasport would be Null for a unit without a meter.
            const int pasport = EntityRows::Long(rs, QStringLiteral("Pasport"));
            // A change of unit closes one protocol and opens the next, which relies on the rows of
            // a unit being adjacent. Rows for units 11, 11, 12 give a protocol with two readings,
            // added when 12 appears, and a second one that is added after the loop. The starting
            // value 0 must not be the ID of a unit.
            if (pasport != unit) {
                if (protocol)
                    Add(protocol, protocol->Key());
                protocol = NewProtocol(pasport, PasportDomu, TypProtokolu, DatumOdectu, ObdobiOd, ObdobiDo);
                unit = pasport;
            }
            const QVariant meter = EntityRows::ColumnValue(rs, QStringLiteral("ID"));
            // Null comes from the left join alone: the protocol of such a unit stays without
            // readings.
            if (!vb::isNull(meter)) {
                const auto reading = protocol->Hodnoty()->CreateItem();
                reading->setMeridlo(vb::CLng(meter));
                reading->setOdecet(DatumOdectu);
                reading->setObdobiOd(ObdobiOd);
                reading->setObdobiDo(ObdobiDo);
                // A meter that has not been read before the day starts from 0.
                reading->setPredchozi(latest.value(vb::CLng(meter), 0.0f));
                reading->setHodnota(0.0f);
                protocol->Hodnoty()->Add(reading, reading->Key());
            }
            EntityRows::MoveNext(rs);
        }
        // The last unit has no following row to trigger its Add; with no rows at all there is
        // nothing to add.
        if (protocol)
            Add(protocol, protocol->Key());
        protocol.reset();
    });
    rs.CloseMe();
}

bool cMeridlaProtokoly::UlozNoveProtokoly()
{
    return modMain::Trap(QStringLiteral("cMeridlaProtokoly.UlozNoveProtokoly"), false, [&] {
        // An empty batch counts as stored, even when no connection is set.
        if (Count() == 0)
            return true;
        if (!Connection())
            throw vb::VbError(vb::err::ObjectNotSet);
        EntityTransaction transaction(Connection());
        // SaveData must come first: it gives the protocols their IDs, which IDAssigned passes on
        // to the readings. A refusal leaves the block before Commit is reached.
        if (!SaveData(QString(), nullptr, true) || !UlozOdecty())
            return false;
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

namespace {

// The items of many collections of one entity stored on one recordset of their rows (batch
// mode), so that a batch of protocols reads the table once, not once a protocol.
template <class Collection>
class ProtokolySpolecne : public Collection {
public:
    template <class Items>
    static bool Uloz(const std::shared_ptr<cConnection>& connection, const QString& sql, const Items& kolekce)
    {
        // The temporary collection holds the same item objects as the protocols' own collections,
        // so whatever the save changes in an item is seen there too.
        ProtokolySpolecne vse;
        vse.setConnection(connection);
        vse.setEnableEvents(false);
        for (const auto& collection : kolekce)
            for (const auto& item : collection->Items())
                vse.Add(item, item->Key());
        if (vse.Count() == 0)
            return true;
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        rs.OpenRecordset(sql, adoOpenDynamic, vse.Shape().BatchLock ? adoLockBatchOptimistic : adoLockOptimistic);
        // A failed open is recognised by the recordset's state, so it has to be tested before any
        // row is stored.
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        const bool saved = vse.SaveOn(rs, QString(), nullptr, true);
        rs.CloseMe();
        return saved;
    }
};

// Builds the inside of an SQL In list: 3 and 7 give "3,7". An empty list gives "0", because In ()
// is not valid SQL.
QString ProtokolySeznam(const QList<int>& ids)
{
    QStringList texts;
    for (const int id : ids)
        texts << QString::number(id);
    return texts.isEmpty() ? QStringLiteral("0") : texts.join(u',');
}

} // namespace

bool cMeridlaProtokoly::UlozDavku()
{
    const bool saved = modMain::Trap(QStringLiteral("cMeridlaProtokoly.UlozDavku"), false, [&] {
        if (!Connection())
            throw vb::VbError(vb::err::ObjectNotSet);
        EntityTransaction transaction(Connection());
        if (!SaveData(QString(), nullptr, true))
            return false;
        // Collected after the protocols are saved. Taken earlier, a new protocol would contribute
        // an ID that is not yet that of its row, and the query for readings would look for the
        // wrong Protokol.
        QList<int> protokoly, jednotky;
        QList<std::shared_ptr<cMeridla>> meridla;
        QList<std::shared_ptr<cMeridlaHodnoty>> hodnoty;
        for (const ItemPtr& held : Items()) {
            const TypedPtr protocol = Typed(held);
            protokoly << protocol->ID();
            jednotky << protocol->Pasport();
            meridla << protocol->Meridla();
            hodnoty << protocol->Hodnoty();
        }
        // Meters go before readings, since a reading names its meter by ID. The || stops at the
        // first refusal, so no readings are tried after refused meters.
        if (!ProtokolySpolecne<cMeridla>::Uloz(
                Connection(), QStringLiteral("SELECT * FROM Meridla WHERE Pasport In (%1) ORDER BY ID;").arg(ProtokolySeznam(jednotky)),
                meridla)
            || !ProtokolySpolecne<cMeridlaHodnoty>::Uloz(
                Connection(),
                QStringLiteral("SELECT * FROM MeridlaHodnoty WHERE Protokol In (%1) ORDER BY ID;").arg(ProtokolySeznam(protokoly)),
                hodnoty))
            return false;
        // Comes last but inside the same transaction, because a residents record is linked by the
        // protocol's ID.
        for (const ItemPtr& held : Items()) {
            if (!UlozOsoby(*Typed(held)))
                return false;
        }
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    // Done outside the trapped block, so it also follows an error. The records may carry IDs and
    // end dates from the abandoned transaction; once cleared, UlozOsoby finds none and loads them
    // from the table.
    if (!saved) {
        for (const ItemPtr& held : Items())
            Typed(held)->Osoby()->Clear();
    }
    return saved;
}

void cMeridlaProtokoly::ZmenObdobi(const QString& ObdobiOd, const QString& ObdobiDo)
{
    // Reaches just the readings in memory: a protocol loaded without LoadHodnoty changes its own
    // periods while its stored readings keep theirs.
    for (const ItemPtr& held : Items()) {
        const TypedPtr protocol = Typed(held);
        protocol->setObdobiOd(ObdobiOd);
        protocol->setObdobiDo(ObdobiDo);
        // A reading closes the month of its date, whatever period the protocol settles.
        for (const auto& item : protocol->Hodnoty()->Items()) {
            const auto reading = cMeridlaHodnoty::Typed(item);
            reading->setObdobiOd(ObdobiOd);
            reading->setObdobiDo(ObdobiDo);
        }
    }
}

// The residents record linked to the protocol follows its change of persons: made or rewritten
// from the change (ending the unit's older open records), or removed with the change.
bool cMeridlaProtokoly::UlozOsoby(cMeridlaProtokolyItem& protocol) const
{
    const auto osoby = protocol.Osoby();
    if (!osoby->Connection())
        osoby->setConnection(Connection());
    // Records already held are used as they are; an empty collection is read first, so that an
    // existing linked record is found rather than made twice.
    if (osoby->Count() == 0)
        osoby->LoadData(protocol.Pasport());
    auto linked = osoby->FindItem(0, protocol.ID());
    const QString obdobi = protocol.Osoby_zmena_obdobi();
    if (!obdobi.isEmpty()) {
        // "202403" gives 1 March 2024. The length test matters beside the date test: "2024-03"
        // would yield the same valid date from its first four and last two characters, yet it is
        // refused.
        const QDate start(obdobi.left(4).toInt(), obdobi.right(2).toInt(), 1);
        if (obdobi.size() != 6 || !start.isValid())
            throw vb::VbError(vb::err::TypeMismatch);
        const bool novy = !linked;
        if (novy) {
            linked = osoby->CreateItem();
            linked->setPasport(protocol.Pasport());
            linked->setProtokol(protocol.ID());
        }
        linked->setPocetObyvatel(protocol.Osoby_zmena_stav());
        linked->setOsobyVytah(protocol.Osoby_zmena_vytah());
        linked->setPlatiOd(QDateTime(start, QTime(0, 0)));
        // The linked record is made open-ended on every save with a change, even if it had an end
        // date before.
        linked->setPlatiDo(QVariant());
        // A record just created is handed over as an object, while one already held is saved by
        // its key.
        if (!(novy ? osoby->SaveData(QString(), linked, false) : osoby->SaveData(linked->Key(), nullptr, false)))
            return false;
        osoby->CommitOlder(linked, false);
        return StarsiUkonceny(protocol, start);
    }
    if (!linked)
        return true;
    // Read before the delete, as it is needed afterwards to find the record that this one had
    // ended.
    const QVariant start = linked->PlatiOd();
    if (!osoby->DeleteRecord(linked->Key()))
        return false;
    if (!cTimeBoundedItem::IsDate(start))
        return true;
    // Only the record that the removed change had ended opens again.
    const QDate konec = vb::CDate(start).date().addDays(-1);
    // A change starting on 1 March 2024 had ended its predecessor on 29 February 2024, so the
    // first record ending that day gets its end removed. A record with another end date is left
    // alone, and finding none is no failure.
    for (const ItemPtr& item : osoby->Items()) {
        const auto zaznam = cPocetObyvatel::Typed(item);
        if (cTimeBoundedItem::IsDate(zaznam->PlatiDo()) && vb::CDate(zaznam->PlatiDo()).date() == konec) {
            zaznam->setPlatiDo(QVariant());
            return osoby->SaveData(zaznam->Key(), nullptr, false);
        }
    }
    return true;
}

// Ending the older records reports no failure of its own: the data file must hold none of the
// unit's records still open from before the change.
bool cMeridlaProtokoly::StarsiUkonceny(const cMeridlaProtokolyItem& protocol, const QDate& PlatiOd) const
{
    // Uses the connection of the running transaction, so it sees the end dates just written. The
    // comparison is strict, which keeps the new record, starting on PlatiOd itself, out of the
    // count. One older open record is enough to refuse the whole batch.
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection(),
                     QStringLiteral("SELECT Count(ID) AS Pocet FROM PocetObyvatel WHERE (((Pasport)=%1) AND ((PlatiDo) Is Null)"
                                    " AND ((PlatiOd)<%2));")
                         .arg(protocol.Pasport())
                         .arg(modMain::Utils().SQLDate(PlatiOd, true)),
                     adoOpenForwardOnly, adoLockReadOnly);
    const int open = EntityRows::Long(rs, QStringLiteral("Pocet"));
    rs.CloseMe();
    return open == 0;
}
