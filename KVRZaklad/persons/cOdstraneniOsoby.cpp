/*
 * Deletes one person's row from Najemnici, provided nothing refers to the person. Blokace and
 * Odstran both ask OdstraneniPrvniOdkaz, and only an empty string from it lets the deletion go on.
 * The answer of Blokace may be out of date by the time the clerk confirms, so Odstran opens its
 * transaction first and counts again before the DELETE.
 */
#include "KVRZaklad/persons/cOdstraneniOsoby.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/persons/cNajemnikOdstraneni.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"

namespace {

// What names the person, counted on the connection: inside the deleting transaction, what
// another station stored meanwhile counts too. A count that cannot be read keeps the person.
QString OdstraneniPrvniOdkaz(const std::shared_ptr<cConnection>& Connection, int ID)
{
    return cNajemnikOdstraneni::Blokace(
        [&Connection](const QString& Sql, int Id) -> std::optional<double> {
            // Caught here and not left to modMain::Trap: a failed count reaches
            // cNajemnikOdstraneni as an empty optional, so it ends in a reason to refuse.
            try {
                return EntityReread::Number(Connection, Sql, {Id});
            } catch (...) {
                return std::nullopt;
            }
        },
        ID);
}

} // namespace

QString cOdstraneniOsoby::Blokace(int ID) const
{
    // Preset before the trapped call: "" would mean that the person can be deleted, so an
    // exception must leave this refusal standing.
    QString blokace = QStringLiteral("Osobu nelze odstranit, počet záznamů, které ji uvádějí, nelze zjistit.");
    modMain::Trap(QStringLiteral("cOdstraneniOsoby.Blokace"), false, [&] {
        blokace = OdstraneniPrvniOdkaz(m_Connection, ID);
        return true;
    });
    return blokace;
}

bool cOdstraneniOsoby::Odstran(int ID, QString* Duvod) const
{
    return modMain::Trap(QStringLiteral("cOdstraneniOsoby.Odstran"), false, [&] {
        EntityTransaction transaction(m_Connection);
        if (const QString blokace = OdstraneniPrvniOdkaz(m_Connection, ID); !blokace.isEmpty()) {
            // Filled on a refusal only; after a database error the caller's text stays as it was.
            if (Duvod)
                *Duvod = QStringLiteral("Osobu mezitím použil jiný uživatel. ") + blokace;
            return false;
        }
        jet::Database& database = BulkDatabase::Of(m_Connection);
        EntityCheck::Require(database.execute(QStringLiteral("DELETE FROM Najemnici WHERE ID = ?;"), {ID}, jet::Dialect::Ado),
                             database.lastError());
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return true;
    });
}
