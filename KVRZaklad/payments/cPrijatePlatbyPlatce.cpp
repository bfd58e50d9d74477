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

QString cPrijatePlatby::DokladPo(const QString& Doklad)
{
    int start = int(Doklad.size());
    while (start > 0 && Doklad.at(start - 1).isDigit() && Doklad.at(start - 1).unicode() < 128)
        --start;
    const QString cislice = Doklad.mid(start);
    if (cislice.isEmpty())
        return Doklad + u'1';
    // Digit by digit, so that a number longer than any integer still counts up.
    QString dalsi = cislice;
    int i = int(dalsi.size()) - 1;
    for (; i >= 0 && dalsi.at(i) == u'9'; --i)
        dalsi[i] = u'0';
    if (i >= 0)
        dalsi[i] = QChar(dalsi.at(i).unicode() + 1);
    else
        dalsi.prepend(u'1');
    return Doklad.left(start) + dalsi;
}

QString cPrijatePlatby::DalsiDoklad() const
{
    QString posledni;
    modMain::Trap(Where(QStringLiteral("DalsiDoklad")), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection());
        auto rows = database.query(QStringLiteral("SELECT TOP 1 Doklad FROM PrijatePlatby WHERE Doklad Is Not Null ORDER BY ID DESC;"),
                                   jet::Dialect::Ado, {});
        EntityCheck::Require(rows != nullptr, database.lastError());
        if (rows->next())
            posledni = vb::Nz(rows->value(0), QString()).toString().trimmed();
        return true;
    });
    return posledni.isEmpty() ? QStringLiteral("1") : DokladPo(posledni);
}
