/*
 * Prepares both databases for a payment export and then times the export alone. It picks a period,
 * gives its prescriptions symbols where they lack them, and writes a firm for each payer and a
 * receivable line for each prescription into Zelor. The engine then posts the period's payments
 * there. The preparation must be committed before the export starts, and its changes to the agenda
 * stay.
 */
#include "tools/bench_windows/ZelorPlatbyBench.h"

#include "KVR/session/cAgenda.h"
#include "KVRZaklad/accounting/cPrijatePlatbyExport.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

// The period with the most SIPO payments; when none was read from SIPO, the latest period's
// payments are taken as such.
QString ZelorPlatbyObdobi(cDAODBServices& db)
{
    auto rs = db.OpenRecordset(QStringLiteral("SELECT Obdobi, Count(*) AS Pocet FROM PrijatePlatby WHERE ImportSIPO "
                                              "GROUP BY Obdobi ORDER BY Count(*) DESC"), 4);
    if (rs && !rs->isEOF())
        return rs->value(0).toString();
    rs = db.OpenRecordset(QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby"), 4);
    const QString obdobi = rs && !rs->isEOF() ? vb::CStr(rs->value(0)) : QString();
    // The mark is stored in the agenda, so once payments carry it a later run on the same file
    // finds them with the first query.
    db.Execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO = True WHERE Obdobi = ?"), {obdobi});
    return obdobi;
}

} // namespace

void MeasureZelorPlatby(cAgenda& agenda, const ZelorPlatbyMeasure& measure)
{
    const auto db = agenda.DAODataDB();
    if (!db)
        return;
    QTemporaryDir dir;
    QString zelorPath = vb::isNullOrEmpty(agenda.ZelorData().Source(0)) ? QString() : vb::CStr(agenda.ZelorData().Source(0));
    if (zelorPath.isEmpty()) {
        // Used when the agenda is linked to no Zelor database; the file disappears with the folder
        // when this function returns.
        zelorPath = dir.filePath(QStringLiteral("Zelor.mdb"));
        if (!kvrfixtures::WriteZelorDatabase(zelorPath))
            return;
    }
    const QString obdobi = ZelorPlatbyObdobi(*db);
    // Every prescription of the period with a symbol; every payer a firm and a receivable line.
    db->Execute(QStringLiteral("UPDATE Predpisy SET VS = Format(ID, '000000') & Mid(Obdobi, 5, 2) & Mid(Obdobi, 3, 2) "
                               "WHERE Obdobi = ? AND (VS Is Null OR VS = '')"),
                {obdobi});
    // Read after the symbols were filled in: prescription 42 of period 202603 without one gets
    // 000042, 03 and 26, that is 0000420326. The order by payer matters, because the loop below
    // detects a new payer by comparing with the previous row.
    auto predpisy = db->OpenRecordset(QStringLiteral("SELECT Najemnik, VS FROM Predpisy WHERE Obdobi = ? ORDER BY Najemnik"), 4, {obdobi});
    auto zelor = jet::Database::open(zelorPath);
    if (!predpisy || !zelor)
        return;
    // Zelor's own database keeps its document items by document; the stand-in has no such index
    // unless asked (KVR_BENCH_ZELOR_NOINDEX=1 measures without it).
    if (!qEnvironmentVariableIsSet("KVR_BENCH_ZELOR_NOINDEX"))
        zelor->executeNative(QStringLiteral("CREATE INDEX IF NOT EXISTS IDPolozkyDoklad ON IDPolozky (Doklad)"));
    // One transaction around all the inserts saves a commit for each row.
    zelor->beginTrans();
    int predchozi = 0;
    qint64 firma = 0;
    for (; !predpisy->isEOF(); predpisy->MoveNext()) {
        const QVariant payer = predpisy->value(0);
        const int najemnik = vb::isNullOrEmpty(payer) ? 0 : vb::CLng(payer);
        // A payer with three prescriptions gets one Adresar row and three lines in HlavniKniha.
        // Rows without a payer count as 0, which equals the starting value, so at the head of the
        // list they add no firm and keep firma at 0.
        if (najemnik != predchozi) {
            zelor->execute(QStringLiteral("INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES ('Plátce', 'Plátce', ?)"),
                           {najemnik}, jet::Dialect::Dao);
            // Must be read before the next insert into HlavniKniha, which would change the last
            // ID.
            firma = zelor->lastInsertId();
            predchozi = najemnik;
        }
        zelor->execute(QStringLiteral("INSERT INTO HlavniKniha (DokladovaRada, Ucet, MD, Firma, VS, TypDokladu) "
                                      "VALUES (2, '311000', 1000, ?, ?, 1)"),
                       {firma, predpisy->value(1)}, jet::Dialect::Dao);
    }
    zelor->commitTrans();

    cPrijatePlatbyExport engine;
    int celkem = 0;
    // The total is picked up from the engine's progress signal and stays 0 if no step is reported;
    // it is used just for the printed line.
    QObject::connect(&engine, &cPrijatePlatbyExport::ProcessStep, [&celkem](int, int total) { celkem = total; });
    engine.setConnectionKVR(agenda.DataDBConnection());
    engine.setZelorSource(zelorPath);
    engine.setObdobi(obdobi);
    engine.setOnlyNew(true);
    engine.setDokladovaRada(4);
    engine.setUcet(QStringLiteral("221000"));
    engine.setUserID(1);
    measure("Zelor payment export of a month's SIPO payments", [&] {
        engine.ExportujPlatby();
        return engine.Exportovano() > 0;
    });
    std::printf("  period %s: %d SIPO payments, %d posted, %d commits\n", qPrintable(obdobi), celkem, engine.Exportovano(),
                engine.Commits());
    // Releases the agenda's connection from the engine before the engine is destroyed.
    engine.setConnectionKVR(nullptr);
}
