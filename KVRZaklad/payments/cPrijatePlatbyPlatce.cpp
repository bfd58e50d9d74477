// cPrijatePlatby: the payer of a payment found by its variable symbol.
#include "KVRZaklad/payments/cPrijatePlatby.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>

namespace {

// The first value of the first row, 0 when none.
int PlatcePrvniID(jet::Database& database, const QString& sql, const QVariantList& values)
{
    auto rows = database.query(sql, jet::Dialect::Ado, values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows->next() ? vb::Nz(rows->value(0), 0).toInt() : 0;
}

} // namespace

cPrijatePlatby::Platce cPrijatePlatby::VyhledejPlatce(cPredpisy& Predpisy, const QString& VS, const QDate& Datum) const
{
    Platce platce;
    if (VS.isEmpty())
        return platce;
    if (!Predpisy.Connection())
        Predpisy.setConnection(Connection());
    if (Predpisy.NactiNeuhrazene(VS, 0, 0, QString()) && Predpisy.Count() > 0) {
        const auto first = cPredpisy::Typed(Predpisy.Items().front());
        if (!first->Nazev().isEmpty()) {
            platce.DumID = first->DumID();
            platce.Pasport = first->Pasport();
            platce.NajemnikID = first->Najemnik();
            platce.Nazev = first->Nazev();
            return platce;
        }
    }
    modMain::Trap(Where(QStringLiteral("VyhledejPlatce")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        platce.NajemnikID =
            PlatcePrvniID(database, QStringLiteral("SELECT ID FROM Najemnici WHERE VariabilniSymbol = ? ORDER BY ID;"), {VS});
        if (platce.NajemnikID != 0)
            return true;
        const int byt = PlatcePrvniID(database,
                                      QStringLiteral("SELECT Pasporty.ID FROM Pasporty INNER JOIN PasportyByty ON "
                                                     "Pasporty.PasportSource = PasportyByty.ID WHERE Pasporty.PasportType = 2 "
                                                     "AND PasportyByty.VariabilniSymbol = ? ORDER BY Pasporty.ID;"),
                                      {VS});
        if (byt == 0)
            return true;
        platce.NajemnikID =
            Datum.isValid()
                ? PlatcePrvniID(database,
                                QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ? AND PlatiOd <= ? "
                                               "ORDER BY PlatiOd DESC;"),
                                {byt, Datum})
                : PlatcePrvniID(database, QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ?;"), {byt});
        return true;
    });
    return platce;
}
