/*
 * Runs the older upgrade steps on a newly created data file and checks which revision they reach
 * from 7. SetUp builds and opens the file, upgrade hands that shared connection to the upgrader,
 * and the tests compare the revision it returns. With the query sqlNajemnici2 deleted first, the
 * run is expected to end at 12, otherwise at 15.
 */
#include "AccessFixture.h"
#include "TestHome.h"

#include "access/cDAODBServices.h"
#include "schema/cDatabaseCreate.h"
#include "upgrades/historic/cAgendaVerzeOld.h"
#include "jet/QueryDefs.h"
#include "jet/Database.h"
#include <QElapsedTimer>
#include <QDebug>

namespace {

class HistoricRevize13to15 : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString file = kvrtest::path(QStringLiteral("data.mdb"));
        cDatabaseCreate creator;
        jet::Error error;
        ASSERT_TRUE(creator.Create(file, &error)) << error.description.toStdString();
        db = std::make_shared<cDAODBServices>();
        db->Init(file);
    }

    int upgrade(int from)
    {
        cAgendaVerzeOld upgrade;
        upgrade.setDAODataDB(db);
        return upgrade.ProverVerziDatabaze(from);
    }

    std::shared_ptr<cDAODBServices> db;
};

} // namespace

TEST_F(HistoricRevize13to15, Probe2)
{
    QElapsedTimer t; t.start();
    qDebug() << db->QueryDefs()->contains(QStringLiteral("sqlNajemnici2")) << db->QueryDefs()->contains(QStringLiteral("sqlNajemnici"));
    // The deletion has to succeed before the upgrade starts, or the expected 12 would be tested
    // under the wrong condition.
    ASSERT_TRUE(db->QueryDefs()->Delete(QStringLiteral("sqlNajemnici2"))) << db->Database()->lastError().description.toStdString();
    EXPECT_EQ(upgrade(7), 12);
    qDebug() << "to 12" << t.elapsed();
    // A prompt that was shown counts as a failure and its text goes into the test output.
    for (const auto& shown : kvrtest::prompt().shown())
        ADD_FAILURE() << shown.text.toStdString();
}

TEST_F(HistoricRevize13to15, Probe)
{
    EXPECT_EQ(upgrade(7), 15);
    for (const auto& shown : kvrtest::prompt().shown())
        ADD_FAILURE() << shown.text.toStdString();
    for (const QString& line : accesstest::logMessages())
        ADD_FAILURE() << line.toStdString();
}
