// The sample's DOUBLE stage: the stand-in folder beside the agenda, the agenda's link to its
// company of this year, the program's DOUBLE folder, and an account on every prescription.
#include "KVR/session/cPropertyFields.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds the small sample agenda, runs PripojDouble on it and checks what that leaves in three
// places: the registry store, the folder of DBF files and the agenda itself. The agenda is read
// twice, first through cPropertyFields for the link settings and then, once the dao is closed, by
// plain SQL for prescriptions lacking an account.
TEST(SampleDoubleTest, TheSampleIsLinkedToItsStandInDouble)
{
    qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
    const QString path = kvrtest::path(QStringLiteral("Ukazka.mdb"));
    QString error;
    ASSERT_TRUE(samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)) << error.toStdString();
    const QString folder = samplegen::SlozkaPartneru(path);
    // The folder is made here, before PripojDouble is given it.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(samplegen::PripojDouble(path, folder, &error)) << error.toStdString();

    const QString doublePath = folder + QStringLiteral("/DOUBLE");
    EXPECT_EQ(registry::Store::instance().getString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), QString()),
              doublePath);
    // Two files lie in the root and the rest in F1, the same name that the link of the year must
    // start with below.
    for (const char* file : {"CONFIG.DBF", "F1.DBF", "F1/DOKLADY.DBF", "F1/ICO.DBF", "F1/POH1.DBF", "F1/UCT2.DBF"})
        EXPECT_TRUE(QFileInfo::exists(doublePath + u'/' + QString::fromLatin1(file))) << file;

    auto dao = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(dao->Init(path));
    cPropertyFields settings;
    ASSERT_TRUE(settings.Init(QStringLiteral("ParametryKVR"), 0, dao, cPropertyFields::TableShared, true));
    const int year = QDate::currentDate().year();
    EXPECT_EQ(settings.Value(QStringLiteral("DOUBLEJOIN")).toInt(), 1);
    EXPECT_EQ(settings.Value(QStringLiteral("DOUBLECODEPAGE")).toInt(), 1);
    EXPECT_EQ(settings.Value(QStringLiteral("DOUBLEACTIVE")).toInt(), year);
    // The setting's name carries the year: in 2026 it is DOUBLE2026, and its value begins with the
    // company's folder and a bar.
    EXPECT_TRUE(settings.Value(QStringLiteral("DOUBLE%1").arg(year)).toString().startsWith(QStringLiteral("F1|")));
    dao->CloseDatabase();

    const auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    // Counts the prescriptions without an account, so the expected result is 0 and a single missed
    // row fails the test.
    auto missing = db->query(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE BankovniUcet IS NULL;"), jet::Dialect::Ado);
    ASSERT_TRUE(missing && missing->next());
    EXPECT_EQ(missing->value(0).toInt(), 0);
}

} // namespace
