// The sample's Pohoda payments: the agenda linked to the stand-in file, payments of its
// invoices in every state the import window shows, and a second run adding nothing.
#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/payments/cPohodaUhrady.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Links a fresh sample agenda to its Pohoda file and follows the payments through to the import
// engine. The helper reads a single count from a file that it opens just for that query. The test
// runs PripojPohoduUhrady twice, comparing the count of payments after each run, then loads them
// with cPohodaUhrady and checks which states come out.
int PohodaUhradyCount(const QString& file, const QString& sql)
{
    const auto db = jet::Database::open(file);
    auto rows = db ? db->query(sql, jet::Dialect::Ado) : nullptr;
    // A count can't be negative, so -1 tells a failed open or query from an empty table.
    return rows && rows->next() ? rows->value(0).toInt() : -1;
}

TEST(SamplePohodaUhrady, LinksTheAgendaAndListsPaymentsOfEveryState)
{
    qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    ASSERT_TRUE(samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) << qPrintable(error);
    const QString peers = samplegen::SlozkaPartneru(path);
    ASSERT_TRUE(QDir().mkpath(peers));
    ASSERT_TRUE(samplegen::PripojPohoduUhrady(path, peers, &error)) << qPrintable(error);

    auto dao = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(dao->Init(path));
    cPropertyFields settings;
    ASSERT_TRUE(settings.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true));
    // The agenda itself says where the Pohoda file is; the counts below go to this path and not to
    // an assumed one.
    const QString data = settings.Value(QStringLiteral("POHODA")).toString();
    dao->CloseDatabase();
    EXPECT_EQ(QFileInfo(data).fileName(), QStringLiteral("Pohoda.mdb"));
    const int payments = PohodaUhradyCount(data, QStringLiteral("SELECT Count(*) FROM Uhrady"));
    // Four different states are expected at the end and a payment has one state, so at least four
    // payments are needed.
    EXPECT_GT(payments, 3);
    // Every invoice paid is a prescription's.
    EXPECT_EQ(PohodaUhradyCount(path, QStringLiteral("SELECT Count(*) FROM Predpisy WHERE PohodaFA Is Not Null")),
              PohodaUhradyCount(data, QStringLiteral("SELECT Count(*) FROM FA")));

    ASSERT_TRUE(samplegen::PripojPohoduUhrady(path, peers, &error)) << qPrintable(error);
    // The second run over the same agenda and folder must leave the number of payments as it was.
    EXPECT_EQ(PohodaUhradyCount(data, QStringLiteral("SELECT Count(*) FROM Uhrady")), payments);

    auto agenda = std::make_shared<cConnection>();
    agenda->setFileName(path);
    auto pohoda = std::make_shared<cConnection>();
    pohoda->setFileName(data);
    cPohodaUhrady uhrady;
    uhrady.setConnection(pohoda);
    // The engine works over two files: payments are read from the Pohoda file, while prescriptions
    // and received payments come from the agenda. Swapping the connections would look for the
    // tables in the wrong file.
    uhrady.Predpisy().setConnection(agenda);
    uhrady.PrijatePlatby().setConnection(agenda);
    ASSERT_TRUE(uhrady.LoadData());
    EXPECT_EQ(uhrady.Count(), payments);
    QSet<int> states;
    // A set drops repeated states, so the comparison doesn't depend on how many payments share
    // one. It fails on a missing state as well as on an unexpected one.
    for (const auto& item : uhrady.Items())
        states.insert(item->Stav());
    EXPECT_EQ(states, (QSet<int> {kvrPohodaUhrada_OK, kvrPohodaUhrada_VicePredpisu, kvrPohodaUhrada_ZadnyPredpis,
                                  kvrPohodaUhrada_VyssiUhrada}));
    // Both connections are closed before folder goes out of scope and removes the files.
    agenda->CloseConnection();
    pohoda->CloseConnection();
}

} // namespace
