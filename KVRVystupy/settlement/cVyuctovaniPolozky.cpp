/*
 * Works on all items of one settlement at once: loads them, fills in their months and meter
 * readings, totals them and stores the child rows. Loading passes through RowRead(), which can
 * read an item's months on the spot; otherwise the two NactiChybejici methods fetch the children
 * of many items by one joined query. QuickInsertZaznamy() writes only the children, so the items
 * have to be stored first for those rows to carry their ID.
 */
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRZaklad/core/entity/EntityBulkInsert.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>

namespace {

// Adds in double but rounds back to float at every step, so the order of the items can affect the
// last digits: at 16777216 a further 1 is lost, because the next float is 16777218.
float AddSingle(float sum, const QVariant& value)
{
    return float(double(sum) + double(vb::CSng(value)));
}

} // namespace

cVyuctovaniPolozky::cVyuctovaniPolozky()
    : cSettlementCollection({.RaisesItemSaved = true})
{
}

void cVyuctovaniPolozky::setMerna_jednotka(const QString& value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setMerna_jednotka(value);
}

void cVyuctovaniPolozky::setNaJednotku(vb::Currency value)
{
    for (const ItemPtr& item : Items())
        Typed(item)->setNaJednotku(value);
}

bool cVyuctovaniPolozky::LoadData(int VyuctovaniID, bool LoadObdobi)
{
    // Set before the base load, because RowRead() consults it for the rows as they are read. The
    // value stays until the next call of this method.
    m_LoadObdobi = LoadObdobi;
    return cSettlementCollectionBase::LoadData(VyuctovaniID);
}

void cVyuctovaniPolozky::RowRead(cSettlementItem& Item, cADODBRecordset&)
{
    auto& item = static_cast<cVyuctovaniPolozkyItem&>(Item);
    // The months get the connection even when they are not loaded now, so the collection already
    // has one for later use.
    item.Obdobi().setConnection(Connection());
    if (m_LoadObdobi)
        item.Obdobi().LoadData(item.ID());
}

namespace {

// The items whose `child` collection is empty get its rows by one read of the settlement's
// rows of that table, ordered by `order`; the others keep what they hold.
template <class Child>
void PolozkyNactiChybejici(const cVyuctovaniPolozky& polozky, const std::shared_ptr<cConnection>& connection,
                           Child& (cVyuctovaniPolozkyItem::*child)() const, const QString& order)
{
    using Row = typename Child::TypedPtr::element_type;
    QHash<int, cVyuctovaniPolozky::TypedPtr> prazdne;
    for (const auto& entry : polozky.Items()) {
        const auto item = cVyuctovaniPolozky::Typed(entry);
        // An item with ID 0 has no stored rows that could match it, so it is passed over.
        if (((*item).*child)().Count() == 0 && item->ID() != 0)
            prazdne.insert(item->ID(), item);
    }
    // The joined read runs from two such items up; with just one, that item is still empty on
    // return.
    if (prazdne.size() < 2)
        return;
    const QString table = Row::Shape().Table;
    cADODBRecordset rs;
    EntityRows::Open(rs, connection,
                     QStringLiteral("SELECT %1.* FROM %1 INNER JOIN VyuctovaniPolozky ON %1.Polozka = VyuctovaniPolozky.ID "
                                    "WHERE VyuctovaniPolozky.Vyuctovani=%2 ORDER BY %1.Polozka, %1.%3;")
                         .arg(table)
                         .arg(polozky.Vyuctovani())
                         .arg(order),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        auto row = std::make_shared<Row>();
        if (row->LoadData(rs)) {
            // The query returns the rows of all the settlement's items, so a row whose item was
            // not empty finds null here and is dropped. With items 5 and 7 empty and 6 filled, the
            // rows of 6 are read but not added a second time.
            if (const auto item = prazdne.value(row->Polozka()))
                ((*item).*child)().Add(row, row->Key());
        }
        // Stands outside the test, so a row that fails to load is skipped and the loop still
        // advances.
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
}

} // namespace

void cVyuctovaniPolozky::NactiChybejiciObdobi(const std::shared_ptr<cConnection>& connection)
{
    PolozkyNactiChybejici(*this, connection, &cVyuctovaniPolozkyItem::Obdobi, QStringLiteral("Obdobi"));
}

void cVyuctovaniPolozky::NactiChybejiciMeridla(const std::shared_ptr<cConnection>& connection)
{
    PolozkyNactiChybejici(*this, connection, &cVyuctovaniPolozkyItem::Meridla, QStringLiteral("ID"));
}

cVyuctovaniPolozky::TypedPtr cVyuctovaniPolozky::FindPasport(int Pasport) const
{
    for (const ItemPtr& item : Items()) {
        if (Typed(item)->Pasport() == Pasport)
            return Typed(item);
    }
    return nullptr;
}

// Counts differently from SumHodnoty(): with Mereno 2.5, Empty, and 4 on an item that has
// VynechatVypocet set, the sum is 2.5 here and 6.5 there.
float cVyuctovaniPolozky::SumMereno() const
{
    float sum = 0.0f;
    for (const ItemPtr& item : Items()) {
        const auto polozka = Typed(item);
        // Tested before Mereno is looked at, so a Null on a left-out item does not raise.
        if (polozka->VynechatVypocet())
            continue;
        const QVariant mereno = polozka->Mereno();
        if (vb::isNull(mereno))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        sum = AddSingle(sum, vb::isEmpty(mereno) ? QVariant(0) : mereno);
    }
    return sum;
}

void cVyuctovaniPolozky::SumHodnoty(vb::Currency& Predepsano, vb::Currency& Naklady, vb::Currency& Zaplaceno,
                                    float& Mereno) const
{
    // The caller's variables are cleared first, so their former contents stay out of the totals
    // and a collection without items gives zeros.
    Predepsano = Naklady = Zaplaceno = vb::Currency();
    Mereno = 0.0f;
    for (const ItemPtr& item : Items()) {
        const auto polozka = Typed(item);
        Predepsano += polozka->Predepsano();
        Naklady += polozka->Naklady();
        Zaplaceno += polozka->Zaplaceno();
        const QVariant mereno = polozka->Mereno();
        Mereno = AddSingle(Mereno, vb::isNullOrEmpty(mereno) ? QVariant(0) : mereno);
    }
}

void cVyuctovaniPolozky::QuickInsertZaznamy(const std::shared_ptr<cConnection>& connection)
{
    const auto reporting = modVystupy::Reporting();
    if (!connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    SettlementTransaction transaction(connection);
    // Declared outside the try block so that the handler can reach the rows already inserted.
    QList<ItemPtr> inserted;
    try {
        transaction.Begin();
        // Stored rows are updated one by one; the new ones of each table go in by many-row
        // inserts, in the items' order.
        QList<ItemPtr> noveObdobi;
        QList<ItemPtr> noveMeridla;
        for (const ItemPtr& item : Items()) {
            UlozZaznamy(*connection, Typed(item)->Obdobi().Items(), noveObdobi);
            UlozZaznamy(*connection, Typed(item)->Meridla().Items(), noveMeridla);
        }
        for (const QList<ItemPtr>* nove : {&noveObdobi, &noveMeridla}) {
            EntityBulkInsert::Store(*connection, *nove);
            // Noted only after Store() returns. If the readings then fail, the list holds the
            // months alone, and the handler marks those as new again.
            inserted << *nove;
        }
        transaction.Commit();
    } catch (...) {
        transaction.Rollback();
        // Their rows went with the rollback: a repeat has to insert them again.
        for (const ItemPtr& row : inserted)
            row->setNewRecord(true);
        throw;
    }
}

void cVyuctovaniPolozky::UlozZaznamy(cConnection& connection, const QList<ItemPtr>& rows, QList<ItemPtr>& nove)
{
    for (const ItemPtr& row : rows) {
        // Has to be asked before CreateInsertSQL(), which for a new reading would return an INSERT
        // and count the row as stored.
        if (row->NewRecord()) {
            nove << row;
            continue;
        }
        const QString sql = static_cast<cSettlementItem&>(*row).CreateInsertSQL();
        EntityCheck::Require(connection.Execute(sql, nullptr, 1), connection.CallError());
    }
}
