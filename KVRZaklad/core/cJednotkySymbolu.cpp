/*
 * Finds which flats and spaces carry a variable symbol. Projdi runs the query for both kinds and
 * hands each row to a callback; Nacti uses it to fill the map for many lookups, while Nositele
 * asks the database for one symbol and leaves the map alone. Nacti must have succeeded before
 * Jednotky can resolve a symbol.
 */
#include "KVRZaklad/core/cJednotkySymbolu.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <QVariantList>

#include <utility>

void cJednotkySymbolu::Projdi(jet::Database& Data, const QString* VS, const std::function<void(int, const QString&)>& Kazda)
{
    // The passport types of a flat and of a space; the flats first, each kind in ID order.
    for (const auto& [table, type] : {std::pair{QStringLiteral("PasportyByty"), 2}, std::pair{QStringLiteral("PasportyProstory"), 3}}) {
        // The parameters follow the order of the question marks: the passport type first, then the
        // symbol if one is asked for.
        QVariantList params{type};
        if (VS)
            params << *VS;
        auto rows = Data.query(QStringLiteral("SELECT Pasporty.ID, %1.VariabilniSymbol FROM Pasporty INNER JOIN %1 ON "
                                              "Pasporty.PasportSource = %1.ID WHERE Pasporty.PasportType = ? AND %2 "
                                              "ORDER BY Pasporty.ID;")
                                   .arg(table, VS ? QStringLiteral("%1.VariabilniSymbol = ?").arg(table)
                                                  : QStringLiteral("%1.VariabilniSymbol Is Not Null").arg(table)),
                               jet::Dialect::Ado, params);
        EntityCheck::Require(rows != nullptr, Data.lastError());
        while (rows->next())
            Kazda(rows->value(0).toInt(), rows->value(1).toString());
        // The loop also ends when reading fails midway, so the error is checked afterwards;
        // otherwise a partial list would pass for a complete one.
        EntityCheck::Require(!rows->error(), rows->error());
    }
}

void cJednotkySymbolu::Nacti(jet::Database& Data)
{
    m_Jednotky.clear();
    Projdi(Data, nullptr, [this](int Pasport, const QString& VS) {
        if (!VS.isEmpty())
            m_Jednotky[VS].append(Pasport);
    });
}

QList<int> cJednotkySymbolu::Nositele(jet::Database& Data, const QString& VS)
{
    QList<int> nositele;
    Projdi(Data, &VS, [&nositele](int Pasport, const QString&) { nositele << Pasport; });
    return nositele;
}

QList<int> cJednotkySymbolu::Jednotky(int Pasport, const QString& VS) const
{
    if (Pasport != 0)
        return {Pasport};
    // An unknown symbol gives an empty list, which Patri takes as no restriction on the unit.
    return VS.isEmpty() ? QList<int>() : m_Jednotky.value(VS);
}
