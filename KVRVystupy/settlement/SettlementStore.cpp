#include "KVRVystupy/settlement/SettlementStore.h"

#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/modVystupy.h"
#include "platform/core/vb/VbError.h"

namespace SettlementStore {

bool UlozVyuctovani(cVyuctovani& Vyuctovani, const std::shared_ptr<cVyuctovaniItem>& Polozka)
{
    return modVystupy::Trap(QStringLiteral("SettlementStore.UlozVyuctovani"), false, [&] {
        const auto connection = Vyuctovani.Connection();
        if (!connection || !Polozka || !Polozka->Polozky())
            throw vb::VbError(vb::err::ObjectNotSet);
        // What was new is new again when the transaction goes back.
        const bool novy = Polozka->NewRecord();
        QList<std::shared_ptr<cEntityItem>> nove;
        for (const auto& item : Polozka->Polozky()->Items())
            if (item->NewRecord())
                nove << item;
        for (const auto& item : Polozka->Pomery()->Items())
            if (item->NewRecord())
                nove << item;
        SettlementTransaction transaction(connection);
        const auto zpet = [&] {
            transaction.Rollback();
            for (const auto& item : nove)
                item->setNewRecord(true);
            if (novy) {
                Vyuctovani.Remove(Polozka->Key());
                Polozka->setNewRecord(true);
            }
        };
        try {
            transaction.Begin();
            bool ok = (novy ? Vyuctovani.SaveData(QString(), Polozka) : Vyuctovani.SaveData(Polozka->Key()))
                && Polozka->Polozky()->SaveData(QString(), nullptr, true);
            if (ok)
                Polozka->Polozky()->QuickInsertZaznamy(connection);
            ok = ok && Polozka->Pomery()->SaveData();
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
