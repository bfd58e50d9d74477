/*
 * Writes a settlement's header, items, months and coefficients inside one transaction and puts the
 * objects in memory back when a step fails. Beside that it keeps, in ParametryKVR, the ID of the
 * first settlement stored under each newer set of rules. Those IDs work as thresholds: a
 * settlement's rules are found by comparing its own ID with them. This holds only while later
 * settlements get higher IDs.
 */
#include "KVRVystupy/settlement/SettlementStore.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

namespace SettlementStore {

namespace {

// The note of each set of rules after the original ones.
QString PravidlaNazev(enmPravidlaRozdeleni Pravidla)
{
    // The name is a stored key that contains the enum's number, so renumbering the enum would make
    // existing notes impossible to find.
    return Pravidla == kvrPravidlaRozdeleni_Zbytek ? QStringLiteral("VYUCTOVANIPRAVIDLA")
                                                   : QStringLiteral("VYUCTOVANIPRAVIDLA%1").arg(int(Pravidla));
}

// Notes the settlement for each set of rules that no stored settlement was made by yet.
void ZapisPravidla(const std::shared_ptr<cConnection>& connection, int ID)
{
    // One settlement can open several sets at once. With no notes yet, storing ID 41 writes 41 for
    // all three, so 41 counts as Odecty and 40 as Puvodni. A set already noted is skipped, which
    // keeps its first ID.
    for (const enmPravidlaRozdeleni pravidla :
         {kvrPravidlaRozdeleni_Zbytek, kvrPravidlaRozdeleni_Soucasne, kvrPravidlaRozdeleni_Odecty}) {
        if (PrvniVyuctovaniPravidel(connection, pravidla) != 0)
            continue;
        EntityCheck::Require(connection->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, "
                                                                "ValueLong) VALUES (0, %1, 3, %2);")
                                                     .arg(jet::textLiteral(PravidlaNazev(pravidla)))
                                                     .arg(ID),
                                                 nullptr, 1),
                             connection->CallError());
    }
}

} // namespace

int PrvniVyuctovaniPravidel(const std::shared_ptr<cConnection>& Connection, enmPravidlaRozdeleni Pravidla)
{
    int prvni = 0;
    SettlementRows::Read(Connection,
                         QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = %1;")
                             .arg(jet::textLiteral(PravidlaNazev(Pravidla))),
                         [&](const QVariantList& row) {
                             // The first value that is neither Null nor 0 wins; further rows of
                             // the same name are ignored.
                             if (prvni == 0 && !vb::isNullOrEmpty(row.at(0)))
                                 prvni = vb::CLng(row.at(0));
                         });
    return prvni;
}

enmPravidlaRozdeleni PravidlaVyuctovani(const std::shared_ptr<cConnection>& Connection, int ID)
{
    enmPravidlaRozdeleni pravidla = kvrPravidlaRozdeleni_Puvodni;
    // The sets must be listed in the order of their thresholds, because the search stops at the
    // first one not reached or not noted. With notes 10 and 25 and no third, ID 12 gives Zbytek,
    // 25 and 30 give Soucasne, and 9 stays Puvodni.
    for (const enmPravidlaRozdeleni dalsi :
         {kvrPravidlaRozdeleni_Zbytek, kvrPravidlaRozdeleni_Soucasne, kvrPravidlaRozdeleni_Odecty}) {
        const int prvni = PrvniVyuctovaniPravidel(Connection, dalsi);
        if (prvni == 0 || ID < prvni)
            break;
        pravidla = dalsi;
    }
    return pravidla;
}

bool UlozVyuctovani(cVyuctovani& Vyuctovani, const std::shared_ptr<cVyuctovaniItem>& Polozka)
{
    return modVystupy::Trap(QStringLiteral("SettlementStore.UlozVyuctovani"), false, [&] {
        const auto connection = Vyuctovani.Connection();
        if (!connection || !Polozka || !Polozka->Polozky())
            throw vb::VbError(vb::err::ObjectNotSet);
        // What was new is new again when the transaction goes back.
        const bool novy = Polozka->NewRecord();
        // The new items and coefficients are gathered before the first save, while NewRecord still
        // tells them from those already stored.
        QList<std::shared_ptr<cEntityItem>> nove;
        for (const auto& item : Polozka->Polozky()->Items())
            if (item->NewRecord())
                nove << item;
        for (const auto& item : Polozka->Pomery()->Items())
            if (item->NewRecord())
                nove << item;
        SettlementTransaction transaction(connection);
        // Rollback reaches the database only when the transaction was begun here. Inside a
        // caller's transaction the caller has to roll back after a false result, but the flags in
        // memory are restored here in both cases.
        const auto zpet = [&] {
            transaction.Rollback();
            for (const auto& item : nove)
                item->setNewRecord(true);
            // Only a new header was added to the collection by this save, so only a new one is
            // taken out again; a settlement stored earlier stays in it.
            if (novy) {
                Vyuctovani.Remove(Polozka->Key());
                Polozka->setNewRecord(true);
            }
        };
        try {
            transaction.Begin();
            // The header goes first, and every later step runs only while the ones before it
            // succeeded. A new header is passed as an object to be added, a stored one is found by
            // its key.
            bool ok = (novy ? Vyuctovani.SaveData(QString(), Polozka) : Vyuctovani.SaveData(Polozka->Key()))
                && Polozka->Polozky()->SaveData(QString(), nullptr, true);
            if (ok)
                Polozka->Polozky()->QuickInsertZaznamy(connection);
            ok = ok && Polozka->Pomery()->SaveData();
            // The note is written in the same transaction, so a rollback takes it back together
            // with the settlement it names. Saving a stored settlement again never sets a
            // threshold.
            if (ok && novy)
                ZapisPravidla(connection, Polozka->ID());
            if (!ok) {
                zpet();
                return false;
            }
            transaction.Commit();
            return true;
        } catch (...) {
            zpet();
            throw;
        }
    });
}

} // namespace SettlementStore
