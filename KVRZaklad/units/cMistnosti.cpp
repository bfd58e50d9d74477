/*
 * Numbers, totals, saves and deletes the rooms of one unit. UlozMistnost and DeleteRecord open a
 * transaction, change the room, let the PriZmene callback write what depends on it, and commit
 * last, so the room and the dependent data are stored together. When a step fails, they also bring
 * the collection back in line with the file. The totals are a snapshot: they change only when
 * VypoctiPlochyBytu runs.
 */
#include "KVRZaklad/units/cMistnosti.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityNewItem.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vberror/VbError.h"

#include <algorithm>

cMistnosti::TypedPtr cMistnosti::CreateItem() const
{
    // Gaps are not filled: rooms with Poradi 1, 2 and 5 give 6, and a unit without rooms starts at
    // 1.
    int highest = 0;
    for (const auto& item : *this)
        highest = std::max(highest, Typed(item)->Poradi());
    TypedPtr room = cEntityCollection<cMistnostiItem>::CreateItem();
    room->setPoradi(highest + 1);
    return room;
}

void cMistnosti::VypoctiPlochyBytu()
{
    // All results are cleared first, so repeated calls do not add up and a count cut short leaves
    // no old figures.
    m_Celkova_plocha = m_Podlahova_plocha = m_Zapocitatelna_tuv = m_Zapocitatelna_teplo = 0;
    m_ObytneMistnosti = 0;
    m_PocetMistnosti.fill(0);
    // A room of an unknown use ends the count; the sums already hold its areas.
    modMain::Trap(Where(QStringLiteral("VypoctiPlochyBytu")), [&] {
        for (const auto& item : *this) {
            const auto room = Typed(item);
            m_Celkova_plocha += room->Celkova_plocha();
            m_Podlahova_plocha += room->Podlahova_plocha();
            m_Zapocitatelna_tuv += room->Zapocitatelna_tuv();
            m_Zapocitatelna_teplo += room->Zapocitatelna_teplo();
            const int use = room->Pouziti();
            // The test guards the array index below. With rooms of use 2, 7 and 1 in that order,
            // the areas cover the first two, only the first is counted by use, and the third is
            // not reached.
            if (use < 0 || use >= int(m_PocetMistnosti.size()))
                throw vb::VbError(vb::err::SubscriptOutOfRange);
            if (use == kvrMistnostiPouziti_Obytna)
                ++m_ObytneMistnosti;
            // A habitable room is counted twice on purpose: in m_ObytneMistnosti and in the slot
            // of its use.
            ++m_PocetMistnosti[size_t(use)];
        }
    });
}

int cMistnosti::PocetMistnosti(int TypMistnosti) const
{
    if (TypMistnosti < 0 || TypMistnosti >= int(m_PocetMistnosti.size()))
        return 0;
    return m_PocetMistnosti[size_t(TypMistnosti)];
}

QStringList cMistnosti::MeridlaVMistnosti(const QString& Key) const
{
    QStringList meridla;
    const auto room = Item(Key);
    if (!room || !Connection())
        return meridla;
    modMain::Trap(Where(QStringLiteral("MeridlaVMistnosti")), [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        // The room's ID is bound as a parameter, and ordering by ID keeps the list stable between
        // calls.
        auto rows = database.query(QStringLiteral("SELECT Popis, VyrobniCislo FROM Meridla WHERE Mistnost = ? ORDER BY ID;"),
                                   jet::Dialect::Ado, {room->ID()});
        EntityCheck::Require(rows != nullptr, database.lastError());
        while (rows->next()) {
            const QString cislo = rows->value(1).toString().trimmed();
            // A serial number that is blank after trimming adds no brackets: "Voda" with " 123 "
            // gives "Voda (123)", with "  " just "Voda".
            meridla << rows->value(0).toString() + (cislo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(cislo));
        }
    });
    return meridla;
}

bool cMistnosti::DeleteRecord(const QString& Key)
{
    // This pointer keeps the room alive after the base deletion takes it out of the collection, so
    // it can be added again below.
    const auto room = Item(Key);
    // Without a room or a connection there are no meters to clear, and the base method alone
    // decides the answer.
    if (!room || !Connection())
        return cEntityCollection<cMistnostiItem>::DeleteRecord(Key);
    // A meter keeps no room that is gone: its room is cleared with the room's deletion or not at all.
    EntityTransaction transaction(Connection());
    const bool cleared = modMain::Trap(Where(QStringLiteral("DeleteRecord")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        EntityCheck::Require(database.execute(QStringLiteral("UPDATE Meridla SET Mistnost = Null WHERE Mistnost = ?;"),
                                              {room->ID()}, jet::Dialect::Ado),
                             database.lastError());
        return true;
    });
    // Meters are released before the room's row is deleted; a failure here returns before PriZmene
    // and Commit.
    if (!cleared || !cEntityCollection<cMistnostiItem>::DeleteRecord(Key))
        return false;
    // PriZmene runs after the deletion, so its callback sees the collection without the room, and
    // before Commit, so its writes belong to the same transaction.
    if (PriZmene() && transaction.Commit())
        return true;
    // The room left the collection though the file kept it: it is held again.
    Add(room, Key);
    return false;
}

bool cMistnosti::UlozMistnost(const TypedPtr& Mistnost, bool Nova)
{
    if (!Mistnost)
        return false;
    // The room and the unit's areas that follow from it: one write or none.
    EntityTransaction transaction(Connection());
    // The order matters: the callback runs only after the room was saved, and Commit only after
    // the callback agreed. A new room is passed as an item, an edited one is found by its key.
    if ((Nova ? SaveData(QString(), Mistnost) : SaveData(Mistnost->Key())) && PriZmene() && transaction.Commit())
        return true;
    // Only a new room is taken back; an edited one stays in the collection.
    if (Nova)
        EntityNewItem::TakeBack(*this, Mistnost);
    return false;
}

bool cMistnosti::PriZmene()
{
    // With no callback set there is nothing more to write and the change goes on. An error inside
    // the callback counts as false, so the caller does not commit.
    return !m_PriZmene || modMain::Trap(Where(QStringLiteral("PriZmene")), false, [&] { return m_PriZmene(*this); });
}
