// The Zelor payment stage of the sample's peers: for the latest period of the SIPO payments, each
// prescription a variable symbol and each payer a firm in the linked Zelor database with the
// receivable line of that symbol, as the prescription export leaves them; so that the payment
// export posts the period without a question. Runs after the Zelor stage has linked the agenda.
#include "tools/samplegen/lib/SamplePeers.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <QHash>

namespace samplegen {

namespace {

// First column of the first row. A failed query, an empty result and a stored Null all come back
// as a null value, so callers cannot tell them apart.
QVariant ZelorPlatbyHodnota(jet::Database& db, const QString& sql, const QVariantList& parameters = {})
{
    auto row = db.query(sql, jet::Dialect::Dao, parameters);
    return row && row->next() ? row->value(0) : QVariant();
}

bool ZelorPlatbyChyba(jet::Database& db, QString* error)
{
    if (error)
        *error = QStringLiteral("Platby pro ZELOR: %1").arg(db.lastError().description);
    return false;
}

} // namespace

// The Zelor file is found through the agenda's own setting, which is why the folder is not used.
// Only the Zelor writes are in a transaction: symbols already given to prescriptions stay in the
// agenda even if the Zelor part is rolled back.
bool PripojZelorPlatby(const QString& agendaPath, const QString& /*folder*/, QString* error)
{
    jet::Error opened;
    auto agenda = jet::Database::open(agendaPath, &opened);
    if (!agenda) {
        if (error)
            *error = opened.description;
        return false;
    }
    const QString zelorPath =
        ZelorPlatbyHodnota(*agenda, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE UserID=0 AND ValueName='ZELOR';")).toString();
    // Periods are year and month as text, so the greatest text is the latest month. Without SIPO
    // payments Max gives Null, hence an empty string that fails the length check below.
    const QString obdobi =
        ZelorPlatbyHodnota(*agenda, QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby WHERE ImportSIPO;")).toString();
    if (zelorPath.isEmpty() || obdobi.size() != 6)
        return true;   // not linked to Zelor: nothing to prepare
    auto zelor = jet::Database::open(zelorPath, &opened);
    if (!zelor) {
        if (error)
            *error = opened.description;
        return false;
    }
    // Month and year as in the Zelor stage: 202612 gives 1226. The length check above guarantees
    // the characters taken here.
    const QString suffix = obdobi.mid(4, 2) + obdobi.mid(2, 2);
    // The prescription with ID 57 gets 000057 & 1226 = 0000571226. Symbols already present are
    // kept, and the update must come before the query below, which copies the symbols into Zelor.
    if (!agenda->execute(QStringLiteral("UPDATE Predpisy SET VS = Format(ID, '000000') & ? WHERE Obdobi = ? AND (VS Is Null OR VS = '');"),
                         {suffix, obdobi}, jet::Dialect::Dao))
        return ZelorPlatbyChyba(*agenda, error);
    auto predpisy = agenda->query(QStringLiteral("SELECT Najemnik, VS FROM Predpisy WHERE Obdobi = ? AND Najemnik Is Not Null ORDER BY ID;"),
                                  jet::Dialect::Dao, {obdobi});
    if (!predpisy)
        return ZelorPlatbyChyba(*agenda, error);
    // Firm key by tenant, so that a tenant with several prescriptions in the period is looked up
    // or added once.
    QHash<int, qint64> firmy;
    zelor->beginTrans();
    while (predpisy->next()) {
        const int najemnik = predpisy->value(0).toInt();
        if (!firmy.contains(najemnik)) {
            // Min returns one row even when no firm matches, with Null in it. It also settles on
            // the oldest key where the Zelor stage has added the same tenant more than once.
            const QVariant existing =
                ZelorPlatbyHodnota(*zelor, QStringLiteral("SELECT Min(ID) FROM Adresar WHERE KVR_Record = ?;"), {najemnik});
            if (existing.isNull()) {
                // Persons go by surname and first name, other payers by their business name. Jet's
                // & treats a Null part as empty text, so a missing first name does not lose the
                // surname.
                const QString nazev = ZelorPlatbyHodnota(*agenda,
                                                         QStringLiteral("SELECT IIf(TypPoplatnika = 1, Prijmeni & ' ' & Jmeno, ObchJmeno) "
                                                                        "FROM Najemnici WHERE ID = ?;"),
                                                         {najemnik})
                                          .toString();
                if (!zelor->execute(QStringLiteral("INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES (?, ?, ?);"),
                                    {nazev.left(20), nazev.left(40), najemnik}, jet::Dialect::Dao)) {
                    zelor->rollbackTrans();
                    return ZelorPlatbyChyba(*zelor, error);
                }
                firmy.insert(najemnik, zelor->lastInsertId());
            } else {
                firmy.insert(najemnik, existing.toLongLong());
            }
        }
        // The series and account come from DokladoveRady: one line is added for each series of
        // Rada 1 on account 311000. If there is no such series, nothing is inserted and the
        // statement still succeeds. The parameters fill Firma and VS, in that order.
        if (!zelor->execute(QStringLiteral("INSERT INTO HlavniKniha (DokladovaRada, Ucet, MD, Firma, VS, TypDokladu) "
                                           "SELECT ID, Ucet, 0, ?, ?, 1 FROM DokladoveRady WHERE Rada = 1 AND Ucet = '311000';"),
                            {firmy.value(najemnik), predpisy->value(1)}, jet::Dialect::Dao)) {
            zelor->rollbackTrans();
            return ZelorPlatbyChyba(*zelor, error);
        }
    }
    // A failed commit is reported like a failed statement; the firms and ledger lines become
    // permanent together or not at all.
    return zelor->commitTrans() || ZelorPlatbyChyba(*zelor, error);
}

} // namespace samplegen
