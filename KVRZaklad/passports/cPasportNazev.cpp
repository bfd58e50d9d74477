/*
 * Checks a caption and stores it. Chyba holds the rules and Odmitni shows its message; Uloz does
 * not apply them, so the check has to come before it. Uloz writes the tree row, looks up which
 * detail row belongs to it and writes the same name there, and a single Commit makes both stand.
 */
#include "KVRZaklad/passports/cPasportNazev.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/passports/QuietTrap.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbVariant.h"

QString cPasportNazev::Chyba(const QString& Nazev)
{
    if (Nazev.trimmed().isEmpty())
        return QStringLiteral("Název pasportu musí být uveden !");
    // The length counts blanks at the ends, unlike the test above: 50 letters and a trailing space
    // make 51 and are refused.
    if (Nazev.size() > kDelka)
        return QStringLiteral("Název pasportu může mít nejvýše %1 znaků !").arg(kDelka);
    return {};
}

bool cPasportNazev::Odmitni(const QString& Nazev)
{
    const QString chyba = Chyba(Nazev);
    if (!chyba.isEmpty())
        prompt::msgBox(chyba, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Název pasportu"));
    return !chyba.isEmpty();
}

bool cPasportNazev::Uloz(const std::shared_ptr<cConnection>& Connection, int ID, const QString& Nazev)
{
    if (!Connection)
        return false;
    EntityTransaction transaction(Connection);
    // Logged only: the caller says that the change was not recorded.
    const bool ok = QuietTrap(QStringLiteral("KVRZaklad.cPasportNazev.Uloz"), [&] {
        jet::Database& database = BulkDatabase::Of(Connection);
        const QVariant nazev = Nazev.isEmpty() ? QVariant() : QVariant(Nazev);
        EntityCheck::Require(database.execute(QStringLiteral("UPDATE Pasporty SET Caption = ? WHERE ID = ?;"), {nazev, ID},
                                              jet::Dialect::Ado),
                             database.lastError());
        auto rows = database.query(QStringLiteral("SELECT PasportType, PasportSource FROM Pasporty WHERE ID = ?;"),
                                   jet::Dialect::Ado, {ID});
        EntityCheck::Require(rows != nullptr, database.lastError());
        // Leaving the lambda here is no failure: without a detail row to follow, the transaction
        // is still committed.
        if (!rows->next() || vb::isNullOrEmpty(rows->value(1)))
            return;
        const int typ = vb::Nz(rows->value(0), 0).toInt();
        // PasportSource is kept apart because the query is closed before the next UPDATE; it is
        // the ID in the detail table, not the passport's own.
        const QVariant radek = rows->value(1);
        rows.reset();
        const QString tabulka = typ == kvrTypPasportuByt ? QStringLiteral("PasportyByty")
            : typ == kvrTypPasportuProstor               ? QStringLiteral("PasportyProstory")
                                                         : QString();
        if (!tabulka.isEmpty())
            EntityCheck::Require(database.execute(QStringLiteral("UPDATE %1 SET Nazev = ? WHERE ID = ?;").arg(tabulka),
                                                  {nazev, radek}, jet::Dialect::Ado),
                                 database.lastError());
    });
    // Commit is tried only when no statement raised.
    return ok && transaction.Commit();
}
