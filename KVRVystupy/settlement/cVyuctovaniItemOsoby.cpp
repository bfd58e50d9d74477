// The rebuild of a settlement's per-tenant rows: derived data, thrown away and made anew from
// the items in one transaction, so that a failure leaves the stored rows and the readings'
// links as they were.
#include "KVRVystupy/settlement/cVyuctovaniItem.h"

#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/settlement/enmVyuctovani.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRVystupy/core/modVystupy.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QSet>

namespace {

// Thrown when DeleteAll has refused (and reported) the deletion: the rebuild ends quietly.
struct VyuctovaniItemOsobyNesmazano { };

} // namespace

// Picks the rebuild by the stored method; both meter methods share one rebuild and tell themselves
// apart by the price.
bool cVyuctovaniItem::CreateOsobyItems(bool MaxSpeed, bool AutoReload)
{
    switch (Metoda()) {
    case kvrDruhSluzbyVyuctovani_Neurceno:
        return CreateOsoby_Neurceno(MaxSpeed, AutoReload);
    case kvrDruhSluzbyVyuctovani_Osoby:
        return CreateOsoby_Osoby(MaxSpeed, AutoReload);
    case kvrDruhSluzbyVyuctovani_MeridlaPomer:
    case kvrDruhSluzbyVyuctovani_MeridlaPrimo:
        return CreateOsoby_Meridla(MaxSpeed, AutoReload);
    case kvrDruhSluzbyVyuctovani_Plocha:
        return CreateOsoby_Plocha(MaxSpeed, AutoReload);
    case kvrDruhSluzbyVyuctovani_TeplaVoda:
        return CreateOsobyTUV(MaxSpeed, AutoReload);
    case kvrDruhSluzbyVyuctovani_FixniCastka:
    case kvrDruhSluzbyVyuctovani_Rovnomerne: {
        // A named variable is needed because the parameter is a non-const reference.
        qint16 tenths = kvrVyuctovaniServiceZaokrouhleni_Desetiny;
        return CreateOsoby_FixniRovnomerne(MaxSpeed, AutoReload, tenths);
    }
    default:
        // Nothing to rebuild counts as success, so a caller does not take such a method for a
        // failure.
        return true;
    }
}

bool cVyuctovaniItem::CreateOsoby_Neurceno(bool MaxSpeed, bool AutoReload)
{
    return VytvorOsoby(QStringLiteral("cVyuctovaniItem.CreateOsoby_Neurceno"), MaxSpeed, AutoReload,
                       [](const cVyuctovaniPolozkyItem& item) { return item.RozdelOsoby_Neurceno(); }, false);
}

bool cVyuctovaniItem::CreateOsoby_Osoby(bool MaxSpeed, bool AutoReload)
{
    return VytvorOsoby(QStringLiteral("cVyuctovaniItem.CreateOsoby_Osoby"), MaxSpeed, AutoReload,
                       [](const cVyuctovaniPolozkyItem& item) { return item.RozdelOsoby_Osoby(); }, false);
}

bool cVyuctovaniItem::CreateOsoby_Meridla(bool MaxSpeed, bool AutoReload)
{
    return VytvorOsoby(QStringLiteral("cVyuctovaniItem.CreateOsoby_Meridla"), MaxSpeed, AutoReload,
                       [this](const cVyuctovaniPolozkyItem& item) {
                           // With MeridlaPomer each item is charged the header's one price, with
                           // MeridlaPrimo the item's own unit price.
                           const vb::Currency cena = Metoda() == kvrDruhSluzbyVyuctovani_MeridlaPomer
                                                         ? Merne_naklady_voda()
                                                         : item.NaJednotku();
                           return item.RozdelOsoby_Meridla(Zaokrouhleni(), PravidlaRozdeleni(), cena);
                       },
                       true);
}

bool cVyuctovaniItem::CreateOsoby_Plocha(bool MaxSpeed, bool AutoReload)
{
    return VytvorOsoby(
        QStringLiteral("cVyuctovaniItem.CreateOsoby_Plocha"), MaxSpeed, AutoReload,
        [this](const cVyuctovaniPolozkyItem& item) {
            // m_Pomery is used without a test: VytvorOsoby returns early once m_Osoby is gone, and
            // CloseMe releases the collections together.
            return item.RozdelOsoby_Plocha(*m_Pomery, Zaokrouhleni(), PravidlaRozdeleni(), item.CenaPlochy(*this));
        },
        false,
        [this] {
            // Runs inside the transaction before the first item is split; coefficients already
            // held are used as they are.
            if (m_Pomery->Count() == 0)
                m_Pomery->LoadData();
        });
}

bool cVyuctovaniItem::CreateOsoby_FixniRovnomerne(bool MaxSpeed, bool AutoReload, qint16& PocetMist)
{
    // The split gets a copy, and the caller's variable is never written.
    const int mist = PocetMist;
    return VytvorOsoby(QStringLiteral("cVyuctovaniItem.CreateOsoby_FixniRovnomerne"), MaxSpeed, AutoReload,
                       [this, mist](const cVyuctovaniPolozkyItem& item) {
                           return item.RozdelOsoby_FixniRovnomerne(mist, PravidlaRozdeleni());
                       },
                       false);
}

bool cVyuctovaniItem::CreateOsobyTUV(bool MaxSpeed, bool AutoReload)
{
    return VytvorOsoby(QStringLiteral("cVyuctovaniItem.CreateOsobyTUV"), MaxSpeed, AutoReload,
                       [this](const cVyuctovaniPolozkyItem& item) {
                           // The prices are worked out from the header for each item whose tenant
                           // changed; items without a change do not reach this split.
                           return item.RozdelOsobyTeplaVoda(Zaokrouhleni(), PravidlaRozdeleni(), cVyuctovaniPolozkyItem::CenyTeplaVody(*this));
                       },
                       true);
}

enmPravidlaRozdeleni cVyuctovaniItem::PravidlaRozdeleni()
{
    // Without a connection the file's note cannot be read: held in memory only, the present rules.
    if (NewRecord() || ID() == 0 || !m_Osoby || !m_Osoby->Connection())
        return kvrPravidlaRozdeleni_Odecty;
    // Read once per header; IDAssigned and RowLoaded drop the value, since it belongs to one ID.
    if (!m_PravidlaRozdeleni)
        m_PravidlaRozdeleni = SettlementStore::PravidlaVyuctovani(m_Osoby->Connection(), ID());
    return *m_PravidlaRozdeleni;
}

int cVyuctovaniItem::Zaokrouhleni()
{
    return Service().Zaokrouhleni();
}

// Runs in the order delete, prepare, gather, store, commit. Any exception is reported by Trap
// under the given name and becomes false; a header already closed gives false without a report.
bool cVyuctovaniItem::VytvorOsoby(const QString& name, bool MaxSpeed, bool AutoReload, const Rozdeleni& rozdel,
                                  bool PropojitMeridla, const std::function<void()>& pred)
{
    if (!m_Osoby || !m_Polozky)
        return false;
    // The copied list shares ownership of the rows, so they outlive the clearing of the
    // collection.
    const QList<std::shared_ptr<cEntityItem>> drive = m_Osoby->Items();
    // The rows held before, back in memory as the rollback leaves them in the file.
    const auto vratit = [&] {
        // Cleared first, because a failure midway can leave some of the new rows in the
        // collection.
        m_Osoby->Clear();
        for (const auto& row : drive)
            m_Osoby->Add(row, row->Key());
    };
    return modVystupy::Trap(name, false, [&] {
        const auto connection = m_Osoby->Connection();
        // Thrown before the transaction exists, so there is nothing to roll back or put back.
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        // Declared outside the try so that both handlers can roll it back.
        SettlementTransaction transaction(connection);
        try {
            transaction.BeginNested();
            // Must come before the gathering, since the new rows are added to the same collection.
            if (!m_Osoby->DeleteAll())
                throw VyuctovaniItemOsobyNesmazano();
            if (pred)
                pred();
            m_Polozky->NactiChybejiciObdobi(connection);
            for (const auto& entry : m_Polozky->Items()) {
                const auto item = cVyuctovaniPolozky::Typed(entry);
                // Items still without periods are read one by one. The connection is lent only to
                // a collection that has none of its own.
                if (item->Obdobi().Count() == 0)
                    item->Obdobi().LoadData(0, item->Obdobi().Connection() ? nullptr : connection);
                // A changed tenant can give several rows, one per part of the split; otherwise the
                // item gives exactly one.
                if (item->Zmena_najemce()) {
                    const auto rows = rozdel(*item);
                    for (const auto& row : rows->Items())
                        m_Osoby->Add(row, row->Key());
                } else {
                    const auto row = item->VytvorOsobu(false);
                    m_Osoby->Add(row, row->Key());
                }
            }
            // Storing and linking belong before the commit, so that a failed link also undoes the
            // new rows.
            UlozOsoby(MaxSpeed, AutoReload, PropojitMeridla);
            transaction.Commit();
            return true;
        } catch (const VyuctovaniItemOsobyNesmazano&) {
            // DeleteAll has already reported the refusal, so this returns false instead of
            // rethrowing, which would report it twice.
            transaction.Rollback();
            vratit();
            return false;
        } catch (...) {
            // The file is rolled back first, then memory is put back to match; the rethrow lets
            // Trap report the error.
            transaction.Rollback();
            vratit();
            throw;
        }
    });
}

void cVyuctovaniItem::UlozOsoby(bool MaxSpeed, bool AutoReload, bool PropojitMeridla)
{
    if (!MaxSpeed) {
        // Require turns a false result into an exception, which is what brings VytvorOsoby to its
        // rollback.
        EntityCheck::Require(m_Osoby->SaveData(QString(), nullptr, true, false), m_Osoby->Connection()->CallError());
    } else {
        m_Osoby->QuickInsert();
        if (AutoReload) {
            // The rows in memory are replaced by those read from the file, which carry their
            // stored IDs.
            m_Osoby->Clear();
            EntityCheck::Require(m_Osoby->LoadData(ID()), m_Osoby->Connection()->CallError());
        } else if (PropojitMeridla) {
            // The links need the rows' stored IDs, which the quick insert does not read back.
            QHash<QString, int> ids;
            // Pairs stored and held rows by RowGUID. The hash compares text exactly, so both sides
            // must write the GUID the same way.
            SettlementRows::Read(m_Osoby->Connection(),
                                 QStringLiteral("SELECT ID, RowGUID FROM VyuctovaniOsoby WHERE Vyuctovani=%1;").arg(ID()),
                                 [&](const QVariantList& values) { ids.insert(values.at(1).toString(), vb::CLng(values.at(0))); });
            for (const auto& row : m_Osoby->Items()) {
                // A GUID not found gives 0, which is never taken as a stored ID; the rebuild then
                // fails rather than link readings to row 0.
                const int id = ids.value(row->RowGUID());
                EntityCheck::Require(id != 0, m_Osoby->Connection()->CallError());
                row->NewID(id);
            }
        }
    }
    // Comes last because each link is the stored ID of a row, known only after the branches above.
    if (PropojitMeridla)
        PropojMeridla();
}

void cVyuctovaniItem::PropojMeridla()
{
    // Readings in memory may still point to the rows just deleted. Set to 0 they count as free,
    // which the test for Osoba() == 0 below relies on.
    for (const auto& entry : m_Polozky->Items()) {
        for (const auto& reading : cVyuctovaniPolozky::Typed(entry)->Meridla().Items())
            cVyuctovaniMeridla::Typed(reading)->setOsoba(0);
    }
    m_Polozky->NactiChybejiciMeridla(m_Osoby->Connection());
    // A month's record goes to the first row holding the month that has no record of that meter
    // and month yet: a part of a month (a tenant of fewer days) comes before the month's tenant's
    // row, and so does its record.
    QSet<QString> prirazene;
    for (const auto& entry : m_Osoby->Items()) {
        const auto row = cVyuctovaniOsoby::Typed(entry);
        const auto item = m_Polozky->FindPasport(row->Pasport());
        // A row whose unit has no item here has no readings to take.
        if (!item)
            continue;
        if (item->Meridla().Count() == 0)
            item->Meridla().LoadData(0, m_Osoby->Connection());
        // Months are compared as upper-case text with both ends included, which is right only
        // while their text order is also their time order.
        const QString od = row->ObdobiOd().toUpper();
        const QString doKdy = row->ObdobiDo().toUpper();
        for (const auto& entry2 : item->Meridla().Items()) {
            const auto reading = cVyuctovaniMeridla::Typed(entry2);
            const QString obdobi = reading->Obdobi().toUpper();
            if (obdobi.isEmpty()) {
                // Each later row of the unit overwrites this, so the last one keeps the undated
                // reading.
                reading->setOsoba(row->ID());
                continue;
            }
            // The separator keeps neighbouring parts apart: without it "1" and "23" would give the
            // same key as "12" and "3".
            const QString klic = QStringList{QString::number(row->ID()), reading->Vyrobni_cislo(), reading->Popis(), obdobi}.join(u'\x1f');
            // Say two records of one meter and month meet two rows holding that month. The first
            // row takes the first record and its key then bars the second, which stays at 0 until
            // the next row takes it.
            if (obdobi >= od && obdobi <= doKdy && reading->Osoba() == 0 && !prirazene.contains(klic)) {
                reading->setOsoba(row->ID());
                prirazene.insert(klic);
            }
        }
    }
    // The items' own connection is preferred, with that of the rows as fallback. The update runs
    // for every item, including those no row matched.
    const auto connection = m_Polozky->Connection() ? m_Polozky->Connection() : m_Osoby->Connection();
    for (const auto& entry : m_Polozky->Items())
        cVyuctovaniPolozky::Typed(entry)->Meridla().UpdateOsoby(*connection);
}
