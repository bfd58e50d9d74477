#include "KVRZaklad/persons/cOdstraneniOsoby.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"

namespace {

struct OdstraneniOdkaz {
    const char* Sql;
    const char* Zprava;
};

constexpr OdstraneniOdkaz kOdkazy[] = {
    {"SELECT Count(Najemce.Najemnik) AS Pocet From Najemce WHERE (((Najemce.Najemnik)=?));",
     "Záznam nelze odstranit. Existuje záznam v tabulce uživatelů bytových a nebytových prostor!"},
    {"SELECT Count(Predpisy.Najemnik) AS Pocet From Predpisy WHERE (((Predpisy.Najemnik)=?));",
     "Záznam nelze odstranit. Existuje záznam v tabulce předpisů!"},
    {"SELECT Count(PrijatePlatby.NajemnikID) AS Pocet From PrijatePlatby WHERE (((PrijatePlatby.NajemnikID)=?));",
     "Záznam nelze odstranit. Existuje záznam v tabulce přijatých plateb!"},
};

// The first reference that names the person; raises when a count cannot be read.
QString OdstraneniPrvniOdkaz(const std::shared_ptr<cConnection>& Connection, int ID)
{
    for (const OdstraneniOdkaz& odkaz : kOdkazy)
        if (EntityReread::Number(Connection, QString::fromLatin1(odkaz.Sql), {ID}) != 0)
            return QString::fromUtf8(odkaz.Zprava);
    return QString();
}

} // namespace

QString cOdstraneniOsoby::Blokace(int ID) const
{
    QString blokace = QString::fromUtf8(kOdkazy[0].Zprava);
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
