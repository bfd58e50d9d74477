#include "KVRVystupy/inspections/cRevize.h"

#include "KVRVystupy/inspections/cRevizePolozky.h"
#include "KVRVystupy/core/modVystupy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityNewItem.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <functional>

namespace {

const QString kRevizePrehled = QStringLiteral("SELECT sqlRevizePrehled.* FROM sqlRevizePrehled");

void RequireConnection(const std::shared_ptr<cConnection>& connection)
{
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
}

void ExecuteOn(cConnection& connection, const QString& sql)
{
    EntityCheck::Require(connection.Execute(sql, nullptr, -1), connection.CallError());
}

} // namespace

qint16 cRevize::SkupinaDle(const QVariant& DatumPristi, const QDate& today)
{
    if (vb::isNullOrEmpty(DatumPristi))
        return 2;
    const QDate pristi = vb::CDate(DatumPristi).date();
    if (pristi < today)
        return 2;
    return vb::DateDiff(QStringLiteral("m"), today, pristi) <= 2 ? 1 : 3;
}

cRevize::TypedPtr cRevize::CreateItem(const QString& RowGUID) const
{
    TypedPtr item = Typed(CreateItemBase());
    item->NewID(0, RowGUID);
    item->Polozky().setConnection(Connection());
    return item;
}

void cRevize::Adopt(cEntityItem& Item)
{
    auto& device = static_cast<cRevizeItem&>(Item);
    device.Polozky().setConnection(Connection());
    if (!device.Osoba().isEmpty())
        m_Osoby.PridejOsobu(device.Osoba());
}

void cRevize::ReadDevices(const QString& sql)
{
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection(), sql, adoOpenForwardOnly, adoLockOptimistic);
    const QDate today = vb::Date();
    while (!rs.isEOF()) {
        const auto device = std::make_shared<cRevizeItem>();
        if (device->LoadData(rs)) {
            device->setNazevTypu(EntityRows::Text(rs, QStringLiteral("NazevTypu")));
            device->setNazevAdresa(EntityRows::Text(rs, QStringLiteral("NazevAdresa")));
            device->setSkupinaReport(SkupinaDle(device->DatumPristi(), today));
            Add(device, device->Key(), false);
        }
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

bool cRevize::LoadData(int RecordID, int Pasport)
{
    const auto reporting = modVystupy::Reporting();
    bool announce = false;
    const bool loaded = modVystupy::Trap(QStringLiteral("cRevize.LoadData"), false, [&] {
        if (!Connection())
            return false;
        if (Count() > 0 && RecordID == 0 && Pasport == 0) {
            announce = true;
            return true;
        }
        if (Pasport != 0 && RecordID == 0 && Count() > 0)
            Clear();
        QString sql = kRevizePrehled;
        if (RecordID != 0)
            sql += QStringLiteral(" WHERE ((sqlRevizePrehled.ID)=%1)").arg(RecordID);
        if (RecordID != 0 && Pasport != 0)
            sql += QStringLiteral(" AND ((sqlRevizePrehled.Pasport)=%1)").arg(Pasport);
        else if (Pasport != 0)
            sql += QStringLiteral(" WHERE ((sqlRevizePrehled.Pasport)=%1)").arg(Pasport);
        ReadDevices(sql + u';');
        announce = true;
        return true;
    });
    if (announce)
        Fire(DataLoad);
    return loaded;
}

bool cRevize::NactiBlizkeRevize()
{
    const auto reporting = modVystupy::Reporting();
    return modVystupy::Trap(QStringLiteral("cRevize.NactiBlizkeRevize"), false, [&] {
        RequireConnection(Connection());
        if (Count() > 0)
            Clear();
        ReadDevices(QStringLiteral("SELECT sqlRevizePrehled.*"
                                   " From sqlRevizePrehled"
                                   " WHERE (((DateDiff('m',Date(),[DatumPristi]))<=2 Or (DateDiff('m',Date(),[DatumPristi])) Is Null))"
                                   " OR (((sqlRevizePrehled.Alert)=True) AND ((sqlRevizePrehled.DatumAlert)<=Date()))"
                                   " ORDER BY sqlRevizePrehled.DatumPristi DESC , sqlRevizePrehled.Nazev;"));
        return true;
    });
}

void cRevize::NactiOdpovedneOsoby()
{
    const auto reporting = modVystupy::Reporting();
    if (!Connection())
        return;
    modVystupy::Trap(QStringLiteral("cRevize.NactiOdpovedneOsoby"), false, [&] {
        cADODBRecordset rs;
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT DISTINCT Revize.Osoba"
                                        " From Revize"
                                        " Where (((Revize.Osoba) Is Not Null And (Revize.Osoba) <> ''))"
                                        " ORDER BY Revize.Osoba;"),
                         adoOpenForwardOnly, adoLockOptimistic);
        while (!rs.isEOF()) {
            m_Osoby.PridejOsobu(EntityRows::Text(rs, QStringLiteral("Osoba")));
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
        m_Osoby.LoadData();
        return true;
    });
}

QHash<int, QString> cRevize::Objekty() const
{
    QHash<int, QString> objekty;
    QStringList ids;
    for (const auto& item : Items()) {
        const QString id = QString::number(Typed(item)->Pasport());
        if (!ids.contains(id))
            ids << id;
    }
    if (ids.isEmpty() || !Connection())
        return objekty;
    modVystupy::Trap(QStringLiteral("cRevize.Objekty"), false, [&] {
        const auto read = [&](const QString& sql, const std::function<QString(cADODBRecordset&)>& text) {
            cADODBRecordset rs;
            EntityRows::Open(rs, Connection(), sql.arg(ids.join(u',')), adoOpenForwardOnly, adoLockReadOnly);
            while (!rs.isEOF()) {
                const int id = EntityRows::Long(rs, QStringLiteral("ID"));
                if (!objekty.contains(id))
                    objekty.insert(id, text(rs));
                EntityRows::MoveNext(rs);
            }
            rs.CloseMe();
        };
        read(QStringLiteral("SELECT ID, Dum, Objekt FROM sqlPasporFullPath WHERE ID In (%1);"), [](cADODBRecordset& rs) {
            return EntityRows::Text(rs, QStringLiteral("Dum")) + QStringLiteral(" / ") + EntityRows::Text(rs, QStringLiteral("Objekt"));
        });
        read(QStringLiteral("SELECT ID, Caption FROM Pasporty WHERE ID In (%1);"),
             [](cADODBRecordset& rs) { return EntityRows::Text(rs, QStringLiteral("Caption")); });
        return true;
    });
    return objekty;
}

void cRevize::ClearSkupinaReport(qint16 SkupinaReport)
{
    RequireConnection(Connection());
    ExecuteOn(*Connection(), QStringLiteral("UPDATE Revize SET Revize.SkupinaReport = NULL"
                                            " WHERE ((Revize.SkupinaReport)=%1);").arg(SkupinaReport));
}

bool cRevize::SetSkupinaReport(qint16 SkupinaReport)
{
    const auto reporting = modVystupy::Reporting();
    return modVystupy::Trap(QStringLiteral("cRevize.SetSkupinaReport"), false, [&] {
        RequireConnection(Connection());
        EntityTransaction transaction(Connection());
        ClearSkupinaReport(SkupinaReport);
        for (const ItemPtr& item : Items()) {
            if (Typed(item)->SkupinaReport() == SkupinaReport)
                ExecuteOn(*Connection(), QStringLiteral("UPDATE Revize SET Revize.SkupinaReport = %1"
                                                        " WHERE ((Revize.ID) = %2);").arg(SkupinaReport).arg(item->ID()));
        }
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
}

bool cRevize::DeleteRecord(const QString& Key)
{
    const auto device = Item(Key);
    if (!device || !cVystupyCollectionBase::DeleteRecord(Key))
        return false;
    EntityNotifier::Oznam(Connection(), enmZmena::Revize, device->ID());
    return true;
}

bool cRevize::UlozKartu(const TypedPtr& Zarizeni)
{
    if (!Zarizeni)
        return false;
    const bool nova = Zarizeni->NewRecord();
    QList<ItemPtr> cekajici;
    for (const auto& polozka : Zarizeni->Polozky())
        if (polozka->NewRecord())
            cekajici << polozka;
    const bool stored = modVystupy::Trap(QStringLiteral("cRevize.UlozKartu"), false, [&] {
        RequireConnection(Connection());
        EntityTransaction transaction(Connection());
        const bool zarizeni = nova ? SaveData(QString(), Zarizeni, false) : SaveData(Zarizeni->Key(), nullptr, false);
        if (!zarizeni || (!cekajici.isEmpty() && !Zarizeni->Polozky().SaveData(QString(), nullptr, false)))
            return false;
        EntityNotifier::Oznam(Connection(), enmZmena::Revize, Zarizeni->ID());
        EntityCheck::Require(transaction.Commit(), Connection()->CallError());
        return true;
    });
    if (stored)
        return true;
    if (nova)
        EntityNewItem::TakeBack(*this, Zarizeni);
    for (const ItemPtr& polozka : cekajici)
        polozka->setNewRecord(true);
    return false;
}
