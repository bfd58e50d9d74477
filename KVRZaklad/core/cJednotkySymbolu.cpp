#include "KVRZaklad/core/cJednotkySymbolu.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <utility>

void cJednotkySymbolu::Nacti(jet::Database& Data)
{
    m_Jednotky.clear();
    // The passport types of a flat and of a space.
    for (const auto& [table, type] : {std::pair{QStringLiteral("PasportyByty"), 2}, std::pair{QStringLiteral("PasportyProstory"), 3}}) {
        auto rows = Data.query(QStringLiteral("SELECT Pasporty.ID, %1.VariabilniSymbol FROM Pasporty INNER JOIN %1 ON "
                                              "Pasporty.PasportSource = %1.ID WHERE Pasporty.PasportType = ? AND "
                                              "%1.VariabilniSymbol Is Not Null ORDER BY Pasporty.ID;")
                                   .arg(table),
                               jet::Dialect::Ado, {type});
        EntityCheck::Require(rows != nullptr, Data.lastError());
        while (rows->next())
            if (const QString vs = rows->value(1).toString(); !vs.isEmpty())
                m_Jednotky[vs].append(rows->value(0).toInt());
        EntityCheck::Require(!rows->error(), rows->error());
    }
}

QList<int> cJednotkySymbolu::Jednotky(int Pasport, const QString& VS) const
{
    if (Pasport != 0)
        return {Pasport};
    return VS.isEmpty() ? QList<int>() : m_Jednotky.value(VS);
}
