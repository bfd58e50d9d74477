// The Zelor payment stage of the sample's peers: once the sample is linked to a Zelor database,
// the latest period of SIPO payments posts without a question.
#include "KVRZaklad/accounting/cPrijatePlatbyExport.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Links a sample agenda to a freshly written Zelor database and posts its latest SIPO period
// through cPrijatePlatbyExport. PripojZelorPlatby runs once before the link exists, where it must
// change nothing, and once after it. The helper reads single values from either file, and the
// posted count is then compared with the closing message and with the rows in Zelor.
QVariant ZelorPlatbySampleValue(jet::Database& db, const QString& sql)
{
    auto row = db.query(sql);
    return row && row->next() ? row->value(0) : QVariant();
}

TEST(SampleZelorPlatby, LinkedSamplePostsItsLatestSipoPeriod)
{
    qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Ukazka.mdb"));
    const QString zelorPath = folder.filePath(QStringLiteral("Zelor.mdb"));
    QString error;
    ASSERT_TRUE(samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) << qPrintable(error);
    ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(zelorPath));
    // Not linked yet: the stage leaves everything as it is.
    ASSERT_TRUE(samplegen::PripojZelorPlatby(path, folder.path(), &error)) << qPrintable(error);
    {
        // The block releases this handle on the agenda before the stage is run on the same file
        // again.
        auto agenda = jet::Database::open(path);
        // Any earlier ZELOR setting goes first, so that the inserted row is the one left to be
        // read.
        ASSERT_TRUE(agenda->execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName='ZELOR';")));
        // The path is bound as a parameter, so quotes or backslashes in it can't break the
        // statement.
        ASSERT_TRUE(agenda->execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'ZELOR', 8, ?);"),
                                    {zelorPath}, jet::Dialect::Dao));
    }
    // The address book is still empty, which shows that the run without a link wrote no addresses
    // to Zelor.
    EXPECT_EQ(ZelorPlatbySampleValue(*jet::Database::open(zelorPath), QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), 0);
    ASSERT_TRUE(samplegen::PripojZelorPlatby(path, folder.path(), &error)) << qPrintable(error);

    auto agenda = jet::Database::open(path);
    // The latest period that has SIPO payments, which needn't be the latest period of the agenda.
    const QString obdobi = ZelorPlatbySampleValue(*agenda, QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby WHERE ImportSIPO")).toString();
    const int sipo = ZelorPlatbySampleValue(*agenda, QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ImportSIPO AND Obdobi='%1'").arg(obdobi)).toInt();
    // With no payments in the period the export would have nothing to post and the checks below
    // would say nothing.
    ASSERT_GT(sipo, 0);
    // After the stage no prescription of this period may lack its VS.
    EXPECT_EQ(ZelorPlatbySampleValue(*agenda, QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi='%1' AND VS Is Null").arg(obdobi)).toInt(), 0);

    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    cPrijatePlatbyExport engine;
    engine.setConnectionKVR(connection);
    engine.setZelorSource(zelorPath);
    engine.setObdobi(obdobi);
    engine.setOnlyNew(true);
    engine.setDokladovaRada(4);
    engine.setUcet(QStringLiteral("221000"));
    engine.setUserID(1);
    engine.ExportujPlatby();
    // Payers with one prescription in the period are posted; the picker is nobody's here.
    EXPECT_GT(engine.Exportovano(), 0);
    // Payments not posted must be reported as left out: of 10 SIPO payments with 7 posted, the
    // text has to say 7 and 3. The message is the last one shown, so nothing may prompt after it.
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nExportováno plateb: %1, vynecháno: %2.")
                                                    .arg(engine.Exportovano())
                                                    .arg(sipo - engine.Exportovano()));
    // One row in Zelor's ID table is expected for a posted payment, so the engine's own count is
    // checked against the file.
    EXPECT_EQ(ZelorPlatbySampleValue(*jet::Database::open(zelorPath), QStringLiteral("SELECT Count(*) FROM ID")).toInt(), engine.Exportovano());
    connection->CloseConnection();
}

} // namespace
