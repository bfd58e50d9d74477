/*
 * Saves edits of a single prescription, removes a payment's link to it, and works out what remains
 * to be paid. Both writing methods run inside modMain::Trap and an EntityTransaction, so their
 * steps are committed together or not at all. The amount due is always the total less the sum of
 * the links in PredpisyPlatby, counted afresh from the table.
 */
#include "KVRZaklad/prescriptions/cPredpisKarta.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityReread.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/WriteConflict.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "platform/core/vb/VbConvert.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// The first column of the first row; a null variant without rows.
QVariant PredpisyKartaScalar(jet::Database& database, const QString& sql, const QVariantList& values)
{
    std::unique_ptr<jet::Statement> rows = database.query(sql, jet::Dialect::Ado, values);
    // A query that failed stops here, so a null result means no row or a Null value and not an
    // error.
    EntityCheck::Require(rows != nullptr, database.lastError());
    return rows->next() ? rows->value(0) : QVariant();
}

vb::Currency PredpisyKartaUhrazeno(jet::Database& database, int Predpis)
{
    const QVariant paid = PredpisyKartaScalar(
        database, QStringLiteral("SELECT Sum(Uhrada) FROM PredpisyPlatby WHERE Predpis = ?;"), {Predpis});
    // Sum over no rows is Null, which here means that nothing has been paid.
    return paid.isNull() ? vb::Currency() : vb::CCur(paid);
}

} // namespace

// Precteny is the prescription as it was read, Upraveny as the user left it. The stored row is
// compared with the first, and only the differences between the two are written.
bool cPredpisKarta::UlozUpravy(const cPredpisyItem& Precteny, const cPredpisyItem& Upraveny) const
{
    return modMain::Trap(QStringLiteral("cPredpisKarta.UlozUpravy"), false, [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        EntityTransaction transaction(m_Connection);
        const QVariantList id{Precteny.ID()};
        // Asked before the columns are compared, so a deleted prescription is reported as deleted
        // and not as a write conflict.
        if (EntityReread::Number(m_Connection, QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ID = ?;"), id) == 0)
            EntityReread::Refuse(QStringLiteral("Předpis mezitím odstranil jiný uživatel. Změny nebyly uloženy."));
        // Null and an empty text count as equal, otherwise an unfilled column would look like
        // someone else's change.
        const auto text = [](const QVariant& value) { return value.isNull() ? QString() : value.toString(); };
        const auto ulozeny = [&](const char* column) {
            return EntityReread::Value(m_Connection, QStringLiteral("SELECT %1 FROM Predpisy WHERE ID = ?;").arg(QLatin1String(column)),
                                       id);
        };
        // All three columns are checked, even those the user did not edit: if VS was read as 100
        // and is now 200, a change of the note alone is refused too.
        if (text(ulozeny("VS")) != Precteny.VS() || text(ulozeny("Poznamka")) != Precteny.Poznamka()
            || ulozeny("Potvrzeno").toBool() != Precteny.Potvrzeno())
            EntityReread::Refuse(jet::writeConflict().description);
        QStringList sloupce;
        QVariantList hodnoty;
        // The column and its value are added together, which keeps the question marks and the
        // values in the same order.
        const auto zmena = [&](const char* column, bool changed, const QVariant& value) {
            if (changed) {
                sloupce << QStringLiteral("%1 = ?").arg(QLatin1String(column));
                hodnoty << value;
            }
        };
        // An emptied text is stored as Null.
        const auto nebo = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
        zmena("VS", Upraveny.VS() != Precteny.VS(), nebo(Upraveny.VS()));
        zmena("Poznamka", Upraveny.Poznamka() != Precteny.Poznamka(), nebo(Upraveny.Poznamka()));
        zmena("Potvrzeno", Upraveny.Potvrzeno() != Precteny.Potvrzeno(), Upraveny.Potvrzeno());
        if (!sloupce.isEmpty()) {
            // The ID goes last, as its question mark stands after those of the SET list.
            hodnoty << Precteny.ID();
            EntityCheck::Require(database.execute(QStringLiteral("UPDATE Predpisy SET %1 WHERE ID = ?;").arg(sloupce.join(u", ")),
                                                  hodnoty, jet::Dialect::Ado),
                                 database.lastError());
        }
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return true;
    });
}

std::optional<vb::Currency> cPredpisKarta::OdstranVazbu(int Predpis, int Platba, const QString& Source) const
{
    // Filled only after the commit, so an empty result covers both a missing link and a failure.
    std::optional<vb::Currency> due;
    modMain::Trap(Source.isEmpty() ? QStringLiteral("cPredpisKarta.OdstranVazbu") : Source, false, [&] {
        jet::Database& database = BulkDatabase::Of(m_Connection);
        EntityTransaction transaction(m_Connection);
        // If the same payment is linked more than once, only the link with the lowest ID is
        // removed; the others still count as paid below.
        const QVariant link = PredpisyKartaScalar(
            database, QStringLiteral("SELECT Min(ID) FROM PredpisyPlatby WHERE Predpis = ? AND Platba = ?;"),
            {Predpis, Platba});
        if (link.isNull())
            return false;
        EntityCheck::Require(database.execute(QStringLiteral("DELETE FROM PredpisyPlatby WHERE ID = ?;"),
                                              {link.toInt()}, jet::Dialect::Ado),
                             database.lastError());
        // The payment's own reference is cleared only while it points to this prescription; one to
        // another prescription stays.
        EntityCheck::Require(
            database.execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = Null WHERE ID = ? AND PredpisID = ?;"),
                             {Platba, Predpis}, jet::Dialect::Ado),
            database.lastError());
        const QVariant celkem =
            PredpisyKartaScalar(database, QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?;"), {Predpis});
        // Counted after the link is gone: a total of 1000 with 400 still linked leaves 600 due. A
        // Null total counts as 0.
        const vb::Currency value = vb::CCur(celkem.isNull() ? QVariant(0) : celkem) - PredpisyKartaUhrazeno(database, Predpis);
        EntityCheck::Require(database.execute(QStringLiteral("UPDATE Predpisy SET KUhrade = ? WHERE ID = ?;"),
                                              {QVariant::fromValue(value), Predpis}, jet::Dialect::Ado),
                             database.lastError());
        EntityNotifier::Oznam(m_Connection, enmZmena::Predpis, Predpis, Platba);
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        due = value;
        return true;
    });
    return due;
}

// Uses the total given by the caller and writes nothing. Links above the total give a negative
// amount: 1000 less 1200 is -200.
std::optional<vb::Currency> cPredpisKarta::KUhradeDleVazeb(int Predpis, vb::Currency Celkem) const
{
    std::optional<vb::Currency> due;
    modMain::Trap(QStringLiteral("cPredpisKarta.KUhradeDleVazeb"), false, [&] {
        due = Celkem - PredpisyKartaUhrazeno(BulkDatabase::Of(m_Connection), Predpis);
        return true;
    });
    return due;
}
