#include "AccessFixture.h"
#include "TestHome.h"

#include "access/cDAODBServices.h"
#include "schema/cDatabaseCreate.h"
#include "upgrades/historic/cAgendaVerzeOld.h"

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

TEST_F(HistoricRevize13to15, Probe)
{
    EXPECT_EQ(upgrade(7), 15);
    for (const auto& shown : kvrtest::prompt().shown())
        ADD_FAILURE() << shown.text.toStdString();
    for (const QString& line : accesstest::logMessages())
        ADD_FAILURE() << line.toStdString();
}
