#include "KVRZaklad/passports/cSymbolJednotky.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"

#include <utility>

QList<int> cSymbolJednotky::Nositele(jet::Database& Database, const QString& VS)
{
    QList<int> nositele;
    for (const auto& [tabulka, typ] : {std::pair{QStringLiteral("PasportyByty"), 2}, std::pair{QStringLiteral("PasportyProstory"), 3}}) {
        auto rows = Database.query(QStringLiteral("SELECT Pasporty.ID FROM Pasporty INNER JOIN %1 ON Pasporty.PasportSource = %1.ID "
                                                  "WHERE Pasporty.PasportType = %2 AND %1.VariabilniSymbol = ? ORDER BY Pasporty.ID;")
                                       .arg(tabulka)
                                       .arg(typ),
                                   jet::Dialect::Ado, {VS});
        EntityCheck::Require(rows != nullptr, Database.lastError());
        while (rows->next())
            nositele << rows->value(0).toInt();
    }
    return nositele;
}

QStringList cSymbolJednotky::Jine(const std::shared_ptr<cConnection>& Connection, const QString& VS, int Pasport)
{
    if (VS.trimmed().isEmpty())
        return {};
    jet::Database& database = BulkDatabase::Of(Connection);
    QStringList jine;
    for (const int id : Nositele(database, VS)) {
        if (id == Pasport)
            continue;
        auto rows = database.query(QStringLiteral("SELECT Objekt, Dum FROM sqlPasporFullPath WHERE ID = ?;"), jet::Dialect::Ado, {id});
        EntityCheck::Require(rows != nullptr, database.lastError());
        if (rows->next())
            jine << rows->value(0).toString() + QStringLiteral(" / ") + rows->value(1).toString();
    }
    return jine;
}
