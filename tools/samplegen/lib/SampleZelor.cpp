// The Zelor stage of the sample's peers: Zelor's accounting and system databases in the folder,
// the agenda linked to them, and a few receivables of an advance series with their invoices, as
// an earlier export of advance prescriptions leaves them.
#include "tools/samplegen/lib/SamplePeers.h"

#include "KVR/session/cPropertyFields.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QDir>
#include <QFile>

namespace samplegen {

namespace {

// The result is false in every case, so a caller can report and leave in one return statement;
// error may be null, and the text is then dropped.
bool SampleZelorFail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Stores the link in the agenda's ParametryKVR: the two database paths and the join switch. The
// payment stage later reads the ZELOR value back to find the accounting database, so the name and
// the full path must stay as written here.
bool SampleZelorLink(const QString& agendaPath, const QString& zelor, const QString& system)
{
    auto dao = std::make_shared<cDAODBServices>();
    if (!dao->Init(agendaPath))
        return false;
    cPropertyFields settings;
    if (!settings.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true))
        return false;
    settings.setValue(QStringLiteral("ZELOR"), zelor);
    settings.setValue(QStringLiteral("ZELORJOIN"), 1);
    settings.setValue(QStringLiteral("ZELOR_SYSTEM"), system);
    // The values set above reach the table only here; the result is kept so that the database can
    // be closed before it is returned.
    const bool stored = settings.UpdateInTable();
    dao->CloseDatabase();
    return stored;
}

// Advance receivables (series ZF) of the first rent prescriptions of the oldest period, each
// with its firm and its advance invoice.
bool SampleZelorAdvances(const QString& agendaPath, const QString& zelor)
{
    // The agenda is only read here and all writes go to Zelor, so the one transaction on Zelor
    // covers the whole step.
    const auto data = jet::Database::open(agendaPath);
    const auto db = jet::Database::open(zelor);
    if (!data || !db)
        return false;
    // Sorting by ID within the period settles ties, as Jet's TOP would otherwise return tied rows
    // beyond the six. If the oldest period has fewer than six rent prescriptions, the next period
    // fills the rest.
    auto rows = data->query(QStringLiteral(
        "SELECT TOP 6 Predpisy.Najemnik, Predpisy.Pasport, Predpisy.Obdobi, Predpisy.Celkem, Najemnici.Prijmeni, "
        "Najemnici.Jmeno FROM Predpisy INNER JOIN Najemnici ON Predpisy.Najemnik = Najemnici.ID "
        "WHERE Predpisy.TypPredpisu = 1 ORDER BY Predpisy.Obdobi, Predpisy.ID"));
    if (!rows || !db->beginTrans())
        return false;
    bool ok = true;
    int cislo = 0;
    while (ok && rows->next()) {
        ++cislo;
        const QString obdobi = rows->value(2).toString();
        // Six digits of number, then month and year: the first row of period 202501 gets 900001 +
        // 01 + 25 = 9000010125.
        const QString vs = QStringLiteral("%1").arg(900000 + cislo, 6, 10, QLatin1Char('0')) + obdobi.mid(4, 2) + obdobi.mid(2, 2);
        const QString nazev = rows->value(4).toString() + QLatin1Char(' ') + rows->value(5).toString();
        // KVR_Record holds the tenant's ID, by which the payment stage finds this firm again. The
        // firm is added per prescription, so a tenant with two rows here gets two firms.
        ok = db->execute(QStringLiteral("INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES (?, ?, ?)"),
                         {nazev.left(20), nazev, rows->value(0)}, jet::Dialect::Dao);
        // The key must be taken before the next insert replaces it. After a failed insert it is
        // not used, because ok stops the statements that follow.
        const qint64 firma = db->lastInsertId();
        ok = ok
            && db->execute(QStringLiteral("INSERT INTO Pohledavky (TypDokladu, DokladovaRada, PoradoveCislo, VariabilniSymbol, "
                                          "Firma, Popis, CastkaSDPH, Castka, KodKVR, KVRSign, Vystaveni) "
                                          "VALUES (1, 3, ?, ?, ?, 'zálohový předpis', ?, ?, ?, True, False)"),
                           {cislo, vs, firma, rows->value(3), rows->value(3), rows->value(1)}, jet::Dialect::Dao);
        const qint64 pohledavka = db->lastInsertId();
        // The invoice hangs on the receivable through its key and repeats its number, symbol and
        // firm. The amount and the sum still due both take the prescription's total, so nothing
        // counts as paid.
        ok = ok
            && db->execute(QStringLiteral("INSERT INTO Faktury (RowGUID, Typ, Zdroj, Pohledavka, DokladovaRada, PoradoveCislo, "
                                          "HKUcet, Firma, Zavazek, VS, Popis, Castka, KUhrade, KodKVR, KVRSign, KVRObdobi) "
                                          "VALUES (?, 1, 1, ?, 3, ?, '324000', ?, True, ?, 'zálohový předpis', ?, ?, ?, True, ?)"),
                           {NewGuidString(false), pohledavka, cislo, firma, vs, rows->value(3), rows->value(3),
                            rows->value(1), obdobi},
                           jet::Dialect::Dao);
    }
    // The series remembers the last number used, 6 after six rows, so that numbering can continue
    // behind these documents. Without any prescription it is set to 0.
    ok = ok && db->execute(QStringLiteral("UPDATE DokladoveRady SET Doklad = ? WHERE Kod = 'ZF'"), {cislo}, jet::Dialect::Dao);
    if (!ok) {
        db->rollbackTrans();
        return false;
    }
    return db->commitTrans();
}

} // namespace

// The agenda must already hold its prescriptions and tenants. Both Zelor files are made anew on
// each call, and the link is written last, so a failure in an earlier step does not point the
// agenda at half-filled databases.
bool PripojZelor(const QString& agendaPath, const QString& folder, QString* error)
{
    const QDir dir(folder);
    QDir().mkpath(folder);
    const QString zelor = dir.filePath(QStringLiteral("Zelor.mdb"));
    const QString system = dir.filePath(QStringLiteral("zelordta.mdb"));
    QFile::remove(zelor);
    QFile::remove(system);
    jet::Error written;
    // The second file is tried only when the first was written, so the error text belongs to the
    // one that failed.
    if (!kvrfixtures::WriteZelorDatabase(zelor, &written) || !kvrfixtures::WriteZelorSystemDatabase(system, &written))
        return SampleZelorFail(error, QStringLiteral("Nelze zapsat databáze ZELOR: %1").arg(written.description));
    if (!SampleZelorAdvances(agendaPath, zelor))
        return SampleZelorFail(error, QStringLiteral("Nelze zapsat zálohové pohledávky ZELOR."));
    if (!SampleZelorLink(agendaPath, zelor, system))
        return SampleZelorFail(error, QStringLiteral("Nelze propojit ukázku se systémem ZELOR."));
    return true;
}

} // namespace samplegen
