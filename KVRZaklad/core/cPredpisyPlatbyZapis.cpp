/*
 * Keeps the column list, the INSERT text and the bound values of a payment link in one place, and
 * recomputes what remains due on a prescription. A caller runs AktualizujPredpis after changing
 * links, since it reads the stored rows.
 */
#include "KVRZaklad/core/cPredpisyPlatbyZapis.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/jet/Database.h"

QStringList cPredpisyPlatbyZapis::InsertColumns()
{
    return {QStringLiteral("RowGUID"), QStringLiteral("Predpis"), QStringLiteral("Platba"), QStringLiteral("Uhrada"),
            QStringLiteral("Poznamka")};
}

QString cPredpisyPlatbyZapis::InsertSQL()
{
    return QStringLiteral("INSERT INTO PredpisyPlatby (%1) VALUES (?, ?, ?, ?, ?);").arg(InsertColumns().join(QStringLiteral(", ")));
}

QVariantList cPredpisyPlatbyZapis::InsertValues(const QString& RowGUID, int Predpis, int Platba, vb::Currency Uhrada,
                                                const QString& Poznamka)
{
    // The order must match InsertColumns, and a new column also needs another question mark in
    // InsertSQL.
    return {RowGUID, Predpis, Platba, QVariant::fromValue(Uhrada), modMain::Utils().StringNull(Poznamka)};
}

void cPredpisyPlatbyZapis::AktualizujPredpis(jet::Database& Database, int Predpis)
{
    // The amount is recomputed from all links: 1000 with links of 300 and 200 leaves 500. Sum over
    // no links is Null, which Nz turns into 0.
    EntityCheck::Require(Database.execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Nz(Celkem, 0) - Nz((SELECT "
                                                         "Sum(PredpisyPlatby.Uhrada) FROM PredpisyPlatby WHERE "
                                                         "PredpisyPlatby.Predpis = ?), 0) WHERE Predpisy.ID = ?;"),
                                          {Predpis, Predpis}, jet::Dialect::Ado),
                         Database.lastError());
}
