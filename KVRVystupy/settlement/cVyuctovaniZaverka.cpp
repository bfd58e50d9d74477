/*
 * Stores, loads and removes yearly-style closings that settle several settlements of one building
 * together. Creation runs from VytvorZaverku, which checks and rereads the settlements under a
 * transaction, to Zavri, which rebuilds the per-tenant rows, totals them per unit and tenant, and
 * writes the closing, its lines and its links. Removal runs from OdstranitZaverku through
 * DeleteRecord. The helpers at the top build the SQL and return totals keyed by unit and tenant,
 * so the separate queries can be matched in memory. Database and memory have to agree, so the
 * failure branches written out here put lock flags, the new-record flag and the lines back after a
 * rollback.
 */
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/VyuctovaniPrekryvy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>

namespace {

// Levels of the passport tree.
constexpr int kZaverkaUroven_Dum = 3;
constexpr int kZaverkaUroven_Podlazi = 4;
constexpr int kZaverkaUroven_Jednotka = 5;

// Packs both ids into one hash key: the unit fills the upper 32 bits, the tenant the lower. Unit 3
// with tenant 7 gives 3 * 4294967296 + 7 = 12884901895. The cast to quint32 keeps a negative
// tenant from sign-extending over the unit's half.
qint64 ZaverkaKlic(int pasport, int najemnik)
{
    return (qint64(pasport) << 32) | quint32(najemnik);
}

// The totals of a grouped query of Predpisy by unit and tenant.
QHash<qint64, vb::Currency> ZaverkaSoucty(const std::shared_ptr<cConnection>& connection, const QString& sql)
{
    // Columns are taken by position: unit, tenant, total. A Null in any of them counts as 0, so a
    // prescription without a tenant is filed under tenant 0. Pairs with no matching prescription
    // have no entry at all.
    QHash<qint64, vb::Currency> sums;
    SettlementRows::Read(connection, sql, [&](const QVariantList& values) {
        sums.insert(ZaverkaKlic(vb::CLng(vb::Nz(values.at(0), 0)), vb::CLng(vb::Nz(values.at(1), 0))),
                    vb::CCur(vb::Nz(values.at(2), 0)));
    });
    return sums;
}

// The where text continues straight after "(((Predpisy.Obdobi)", so it has to begin with an
// operator, as in "<=" and a literal, and leave exactly two brackets open for the closing "))".
// The tail from ZaverkaJednotky keeps that balance: it closes one bracket and opens one more than
// it closes.
QString ZaverkaPredpisy(const QString& select, const QString& from, const QString& where)
{
    return QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, ") + select + from + QStringLiteral(" WHERE (((Predpisy.Obdobi)")
        + where + QStringLiteral(")) GROUP BY Predpisy.Pasport, Predpisy.Najemnik ORDER BY Predpisy.Pasport, Predpisy.Najemnik;");
}

// What was paid on the unit and tenant's prescriptions of the periods the condition keeps.
QHash<qint64, vb::Currency> ZaverkaUhrady(const std::shared_ptr<cConnection>& connection, const QString& obdobi)
{
    // The period condition tests the prescription's period, not when the payment was made. Because
    // of the inner join, prescriptions nobody has paid anything on add no row.
    return ZaverkaSoucty(connection,
                         ZaverkaPredpisy(QStringLiteral("Sum(PredpisyPlatby.Uhrada) AS Uhrada"),
                                         QStringLiteral(" FROM Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID = PredpisyPlatby.Predpis"),
                                         obdobi));
}

// ") AND ((Predpisy.Pasport) IN (...)", the condition's tail that keeps the units.
QString ZaverkaJednotky(QStringList jednotky)
{
    // A unit comes in once per tenant, so 12, 12, 15 shrinks to IN (12,15). An empty list becomes
    // IN (0), since IN () is not valid SQL.
    jednotky.removeDuplicates();
    return QStringLiteral(") AND ((Predpisy.Pasport) IN (%1)").arg(jednotky.isEmpty() ? QStringLiteral("0") : jednotky.join(u','));
}

// Between includes both ends, so the first and the last period of the closing both count. The
// periods are compared as text.
QString ZaverkaRozsah(const cVyuctovaniZaverkaItem& zaverka)
{
    return QStringLiteral(" Between %1 And %2").arg(jet::textLiteral(zaverka.ObdobiOd()), jet::textLiteral(zaverka.ObdobiDo()));
}

// The tenants' totals of the building's units in the settlements, those right under the
// building included (the saved unit view lists only units under a floor).
QString ZaverkaNajemci(int dum, const QString& podminka)
{
    // A unit qualifies in one of two ways: its parent is the building itself, or its parent is a
    // floor whose parent is the building. Grouping by unit and tenant merges the rows of several
    // settlements into one, with costs and advances summed. The left join together with the last
    // condition keeps tenant 0, which has no entry in sqlNajemnici, but drops other tenants
    // missing there. The condition podminka must not be empty, or "AND ()" would break the
    // statement; VytvorZaverku refuses a closing without settlements beforehand.
    return QStringLiteral(
               "SELECT VyuctovaniOsoby.Pasport, VyuctovaniOsoby.Najemce, Max(VyuctovaniOsoby.Poradi) AS Poradi, "
               "Sum(VyuctovaniOsoby.Naklady) AS Naklady, Sum(VyuctovaniOsoby.Predepsano) AS Predepsano, "
               "First(Jednotky.Caption) AS Objekt, First(sqlNajemnici.Nazev) AS Nazev FROM Vyuctovani INNER JOIN "
               "(((VyuctovaniOsoby INNER JOIN Pasporty AS Jednotky ON VyuctovaniOsoby.Pasport = Jednotky.ID) "
               "INNER JOIN Pasporty AS Nadrazene ON Jednotky.ParentID = Nadrazene.ID) "
               "LEFT JOIN sqlNajemnici ON VyuctovaniOsoby.Najemce = sqlNajemnici.ID) ON Vyuctovani.ID = VyuctovaniOsoby.Vyuctovani "
               "WHERE (((Jednotky.Level)=%1) AND (((Nadrazene.Level)=%2 AND (Nadrazene.ID)=%4) OR ((Nadrazene.Level)=%3 AND "
               "(Nadrazene.ParentID)=%4)) AND (%5) AND ((sqlNajemnici.ID) Is Not Null OR (VyuctovaniOsoby.Najemce)=0)) "
               "GROUP BY VyuctovaniOsoby.Pasport, VyuctovaniOsoby.Najemce "
               "ORDER BY Max(VyuctovaniOsoby.Poradi);")
        .arg(kZaverkaUroven_Jednotka)
        .arg(kZaverkaUroven_Dum)
        .arg(kZaverkaUroven_Podlazi)
        .arg(dum)
        .arg(podminka);
}

// Ids and order numbers must be present: a Null raises an error here instead of turning into 0,
// which for a tenant would be a meaningful value.
int ZaverkaCislo(const QVariant& value)
{
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CLng(value);
}

} // namespace

cVyuctovaniZaverka::cVyuctovaniZaverka()
    : cSettlementCollection({})
{
}

// Hands this collection's connection to the lines of the item, but leaves one already set alone.
// The cast relies on the collection holding cVyuctovaniZaverkaItem objects only.
void cVyuctovaniZaverka::Adopt(cEntityItem& Item)
{
    auto& zaverka = static_cast<cVyuctovaniZaverkaItem&>(Item);
    if (!zaverka.Polozky().Connection())
        zaverka.Polozky().setConnection(Connection());
}

// Reads once: if the collection already has items, nothing is queried and the arguments have no
// effect, yet DataLoad still fires and the result is true. To load another selection the
// collection has to be emptied first. Pasport 0 reads the closings of all buildings and ignores
// both periods.
bool cVyuctovaniZaverka::LoadData(int Pasport, const QString& ObdobiOd, const QString& ObdobiDo)
{
    if (!Connection())
        return false;
    const bool read = Count() != 0 || modVystupy::Trap(QStringLiteral("cVyuctovaniZaverka.LoadData"), false, [&] {
        QString sql = QStringLiteral("SELECT VyuctovaniZaverka.* FROM VyuctovaniZaverka INNER JOIN Pasporty ON "
                                     "VyuctovaniZaverka.Pasport = Pasporty.ID");
        if (Pasport != 0)
            sql += QStringLiteral(" WHERE (((Pasport)=%1) AND ((ObdobiOd)=%2) AND ((ObdobiDo)=%3))")
                       .arg(QString::number(Pasport), jet::textLiteral(ObdobiOd), jet::textLiteral(ObdobiDo));
        sql += QStringLiteral(" ORDER BY Pasporty.Caption, VyuctovaniZaverka.ObdobiOd;");
        const auto reporting = modVystupy::Reporting();
        cADODBRecordset rs;
        ReadRows(rs, sql);
        return true;
    });
    if (read)
        Fire(DataLoad);
    return read;
}

// Deletes the closing's lines and links before the closing itself, all in one transaction. It does
// not unlock the settlements; OdstranitZaverku does the whole job and calls this inside its own
// transaction.
bool cVyuctovaniZaverka::DeleteRecord(const QString& Key)
{
    const TypedPtr zaverka = Item(Key);
    if (!zaverka)
        return false;
    const bool deleted = modVystupy::Trap(QStringLiteral("cVyuctovaniZaverka.DeleteRecord"), false, [&] {
        const auto connection = Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        const int id = zaverka->ID();
        SettlementTransaction transaction(connection);
        transaction.Begin();
        // Each statement has to succeed: Require gets the result along with the connection's
        // error, and a throw leaves the block before Commit.
        for (const QString& sql :
             {QStringLiteral("DELETE * FROM VyuctovaniZaverkaPolozky WHERE Zaverka=%1;").arg(id),
              QStringLiteral("DELETE * FROM VyuctovaniZaverkaVyuctovani WHERE Zaverka=%1;").arg(id),
              QStringLiteral("DELETE * FROM VyuctovaniZaverka WHERE (((VyuctovaniZaverka.ID)=%1));").arg(id)})
            EntityCheck::Require(connection->Execute(sql, nullptr, -1), connection->CallError());
        transaction.Commit();
        return true;
    });
    if (!deleted)
        return false;
    // Memory follows only after the rows are gone. The local pointer keeps the item alive past
    // Remove, so the event can still pass it on.
    Remove(Key);
    Fire(ItemDeleted, std::static_pointer_cast<cEntityItem>(zaverka));
    return true;
}

// Removes a closing together with its hold on the settlements: DeleteRecord clears the tables,
// then ZrusitZaverku works on the item. Both have to succeed before the outer transaction commits;
// otherwise the item is rebuilt in memory as it was.
bool cVyuctovaniZaverka::OdstranitZaverku(const QString& Key)
{
    const TypedPtr zaverka = Item(Key);
    if (!zaverka)
        return false;
    // Remembered up front so that the rollback branch can give the item its number back and reload
    // its lines by it.
    const int id = zaverka->ID();
    QList<std::shared_ptr<cVyuctovaniItem>> zamcene;
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverka.OdstranitZaverku"), false, [&] {
        const auto connection = Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        cVyuctovani& vyuctovani = zaverka->Vyuctovani();
        if (!vyuctovani.Connection())
            vyuctovani.setConnection(connection);
        // The links go with the closing: the settlements to unlock are read first.
        if (vyuctovani.Count() == 0 && !vyuctovani.LoadData(id))
            return false;
        // Only settlements locked now are noted, so a rollback does not lock one that was open
        // before.
        for (const auto& item : vyuctovani.Items())
            if (item->LockMe())
                zamcene << item;
        SettlementTransaction transaction(connection);
        transaction.Begin();
        // The order matters: ZrusitZaverku is not tried when the delete fails. When the delete
        // succeeds and ZrusitZaverku fails, DeleteRecord has already taken the item out of the
        // collection, which is why it may need adding again below.
        if (DeleteRecord(Key) && zaverka->ZrusitZaverku()) {
            transaction.Commit();
            return true;
        }
        transaction.Rollback();
        // The file holds the closing again: so does memory.
        if (!Item(Key))
            cEntityCollectionBase::Add(zaverka, Key);
        zaverka->setNewRecord(false);
        zaverka->NewID(id);
        zaverka->Polozky().Clear();
        zaverka->Polozky().LoadData(id);
        for (const auto& item : zamcene)
            item->setLockMe(true);
        return false;
    });
}

// Creates a closing from an item that is still new and has at least one settlement. The overlap
// check comes first, outside the transaction, and the first settlement that fails it ends the call
// with false. Everything after it either commits as a whole or is undone in both database and
// memory.
bool cVyuctovaniZaverka::VytvorZaverku(const std::shared_ptr<cVyuctovaniZaverkaItem>& ZaverkaItem)
{
    if (!ZaverkaItem)
        return false;
    cVyuctovaniZaverkaItem& zaverka = *ZaverkaItem;
    // A unit's advances of a month are paid back once: no settlement that another settles too.
    for (const auto& vyuctovani : zaverka.Vyuctovani().Items()) {
        if (!VyuctovaniPrekryvy::Overit(Connection(), *vyuctovani, QStringLiteral("Závěrka nebyla vytvořena.")))
            return false;
    }
    QList<std::pair<std::shared_ptr<cVyuctovaniItem>, bool>> zamky;
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverka.VytvorZaverku"), false, [&] {
        const auto connection = Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        if (!zaverka.NewRecord())
            throw vb::VbError(vb::err::InvalidProcedureCall,
                              QStringLiteral("Závěrka je již uložena, znovu ji vytvořit nelze."));
        if (zaverka.Vyuctovani().Count() == 0)
            throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Závěrka nemá žádné vyúčtování."));
        if (!zaverka.Polozky().Connection())
            zaverka.Polozky().setConnection(connection);
        // The lock flags are noted before Zavri sets them all to true, since the catch branch
        // needs the earlier values.
        for (const auto& vyuctovani : zaverka.Vyuctovani().Items())
            zamky.append({vyuctovani, vyuctovani->LockMe()});
        SettlementTransaction transaction(connection);
        try {
            transaction.Begin();
            // Read again under the write lock: another station's closing of the same settlements
            // meanwhile refuses this one, said once.
            for (const auto& vyuctovani : zaverka.Vyuctovani().Items()) {
                const QVariantList id{vyuctovani->ID()};
                const QString nazev = vyuctovani->Oznaceni().isEmpty() ? QString::number(vyuctovani->ID()) : vyuctovani->Oznaceni();
                // Existence is tested before the other values, so a deleted settlement gets its
                // own message rather than the one about a change.
                if (EntityReread::Number(connection, QStringLiteral("SELECT Count(*) FROM Vyuctovani WHERE ID = ?;"), id) == 0)
                    EntityReread::Refuse(QStringLiteral("Vyúčtování „%1“ mezitím odstranil jiný uživatel. Závěrka nebyla vytvořena.")
                                             .arg(nazev));
                // The stored closing number and lock must still equal those in memory. If a
                // settlement was loaded with Zaverka 0 and the table now says 8, another closing
                // has taken it and this one is refused.
                if (EntityReread::Number(connection, QStringLiteral("SELECT Zaverka FROM Vyuctovani WHERE ID = ?;"), id)
                        != vyuctovani->Zaverka()
                    || EntityReread::Value(connection, QStringLiteral("SELECT Lock FROM Vyuctovani WHERE ID = ?;"), id).toBool()
                        != vyuctovani->LockMe())
                    EntityReread::Refuse(QStringLiteral("Vyúčtování „%1“ mezitím uzavřel nebo změnil jiný uživatel. Závěrka nebyla "
                                                        "vytvořena; načtěte vyúčtování znovu.")
                                             .arg(nazev));
            }
            Zavri(ZaverkaItem);
            transaction.Commit();
            return true;
        } catch (...) {
            transaction.Rollback();
            // Nothing of the closing is stored: memory says so too.
            if (Item(zaverka.Key()) == ZaverkaItem)
                Remove(zaverka.Key());
            zaverka.setNewRecord(true);
            zaverka.Polozky().Clear();
            // Zavri may have rebuilt the per-tenant rows and set the locks before it failed. The
            // rows were rolled back in the database, so their copies in memory are dropped and
            // each settlement gets its own earlier lock value.
            for (const auto& [vyuctovani, zamek] : zamky) {
                vyuctovani->setLockMe(zamek);
                vyuctovani->Osoby()->Clear();
            }
            // Passed on to the surrounding Trap after the cleanup, so the failure is not swallowed
            // here.
            throw;
        }
    });
}

// Does the writing for VytvorZaverku and must run inside its open transaction, with the connection
// of the lines already set. It reports failure only by throwing, because the caller's catch branch
// is what rolls back and restores memory.
void cVyuctovaniZaverka::Zavri(const TypedPtr& ZaverkaItem)
{
    cVyuctovaniZaverkaItem& zaverka = *ZaverkaItem;
    const auto connection = Connection();
    const auto fail = [&] { throw vb::VbError(vb::err::InvalidProcedureCall, QStringLiteral("Závěrku se nepodařilo uložit.")); };
    // The per-tenant rows of every settlement made anew.
    QStringList podminka;
    for (const auto& vyuctovani : zaverka.Vyuctovani().Items()) {
        // The old rows have to go before new ones are made: the query below sums VyuctovaniOsoby,
        // so leftovers would be added to the costs and advances a second time.
        if (!vyuctovani->Osoby()->DeleteAll())
            fail();
        vyuctovani->Polozky()->LoadData(0, false);
        if (!vyuctovani->CreateOsobyItems(true, true))
            fail();
        // Settlements 4 and 9 end up as "(Vyuctovani.ID)=4 Or (Vyuctovani.ID)=9"; the query puts
        // brackets around the whole, so the Or does not loosen its other conditions.
        podminka << QStringLiteral("(Vyuctovani.ID)=%1").arg(vyuctovani->ID());
    }
    const QString sql = ZaverkaNajemci(zaverka.Pasport(), podminka.join(QStringLiteral(" Or ")));
    QList<std::shared_ptr<cVyuctovaniZaverkaPolozkyItm>> rows;
    QStringList jednotky;
    // The positions follow the SELECT list of ZaverkaNajemci, so a column added or moved there has
    // to be changed here too. Amounts and texts may be Null, but unit, tenant and order may not.
    SettlementRows::Read(connection, sql, [&](const QVariantList& values) {
        auto row = std::make_shared<cVyuctovaniZaverkaPolozkyItm>();
        row->setPasport(ZaverkaCislo(values.at(0)));
        row->setNajemce(ZaverkaCislo(values.at(1)));
        row->setPoradi(qint16(ZaverkaCislo(values.at(2))));
        row->setNaklady(vb::CCur(vb::Nz(values.at(3), 0)));
        row->setZalohy(vb::CCur(vb::Nz(values.at(4), 0)));
        row->setObjekt(vb::CStr(vb::Nz(values.at(5), QString())));
        // The spells the unit stood empty stand in the list as the owner's share.
        row->setNazev(row->Neobsazeno() ? cVyuctovaniZaverkaPolozkyItm::kNeobsazeno : vb::CStr(vb::Nz(values.at(6), QString())));
        rows << row;
        jednotky << QString::number(row->Pasport());
    });
    // The prescriptions and payments of the unit and tenant, every kind counted; read only for
    // the closing's units (the rows need no others).
    const QString doKdy = jet::textLiteral(zaverka.ObdobiDo());
    const QString vJednotkach = ZaverkaJednotky(jednotky);
    // Three totals with two different spans: predpisy covers only the periods of the closing,
    // while platby and pohledavky reach back through all periods up to its end. Arrears from
    // before the closing therefore enter the result.
    const auto predpisy = ZaverkaSoucty(connection, ZaverkaPredpisy(QStringLiteral("Sum(Predpisy.Celkem) AS Celkem"),
                                                                    QStringLiteral(" From Predpisy"),
                                                                    ZaverkaRozsah(zaverka) + vJednotkach));
    const auto platby = ZaverkaUhrady(connection, QStringLiteral("<=") + doKdy + vJednotkach);
    const auto pohledavky = ZaverkaSoucty(connection, ZaverkaPredpisy(QStringLiteral("Sum(Predpisy.Celkem) AS Celkem"),
                                                                      QStringLiteral(" From Predpisy"),
                                                                      QStringLiteral("<=") + doKdy + vJednotkach));
    for (const auto& row : rows) {
        // The key must be built the same way as in ZaverkaSoucty. A pair without an entry gets the
        // default Currency value from the hash.
        const qint64 klic = ZaverkaKlic(row->Pasport(), row->Najemce());
        row->setPredpisy(predpisy.value(klic));
        row->setPlatby(platby.value(klic));
        row->setPohledavky(pohledavky.value(klic));
        // Payments less prescriptions, plus advances less costs. With 11000 paid, 12000
        // prescribed, 9000 in advances and 8500 in costs it is 11000 - 12000 + 9000 - 8500 = -500:
        // the 500 left over from the advances covers only half of the 1000 in arrears. A positive
        // result is in the tenant's favour.
        row->setVysledek(row->Platby() - row->Pohledavky() + row->Zalohy() - row->Naklady());
        zaverka.Polozky().Add(row, row->Key());
    }
    // The closing is stored before its links, because they carry zaverka.ID().
    if (!cSettlementCollectionBase::SaveData(QString(), ZaverkaItem, false, false))
        fail();
    zaverka.Polozky().QuickInsert();
    for (const auto& vyuctovani : zaverka.Vyuctovani().Items()) {
        vyuctovani->setLockMe(true);
        EntityCheck::Require(connection->Execute(QStringLiteral("INSERT INTO VyuctovaniZaverkaVyuctovani (Vyuctovani, Zaverka) "
                                                                "VALUES (%1, %2);")
                                                     .arg(vyuctovani->ID())
                                                     .arg(zaverka.ID()),
                                                 nullptr, -1),
                             connection->CallError());
    }
    // Comes after the loop so that the settlements are saved with their locks already set.
    if (!zaverka.Vyuctovani().SaveData(QString(), nullptr, true))
        fail();
}

// Fills PlatbyObdobi on the lines already in memory and writes nothing to the database. Unlike the
// Platby that Zavri computes, it counts only payments on prescriptions from within the closing's
// own periods. Without lines the query runs on unit 0 and there is nothing to set.
bool cVyuctovaniZaverka::NactiPlatbyObdobi(cVyuctovaniZaverkaItem& Zaverka) const
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverka.NactiPlatbyObdobi"), false, [&] {
        const auto connection = Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        QStringList jednotky;
        for (const auto& entry : Zaverka.Polozky().Items())
            jednotky << QString::number(cVyuctovaniZaverkaPolozky::Typed(entry)->Pasport());
        const auto platby = ZaverkaUhrady(connection, ZaverkaRozsah(Zaverka) + ZaverkaJednotky(jednotky));
        for (const auto& entry : Zaverka.Polozky().Items()) {
            const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
            // Set on every line, including those with no payment found, so a value from an earlier
            // call does not linger.
            row->setPlatbyObdobi(platby.value(ZaverkaKlic(row->Pasport(), row->Najemce())));
        }
        return true;
    });
}
