/*
 * Runs the data corrections of cAgendaDataCorrections against a small system database and checks
 * the stored columns, the returned counts and the prompts shown. The fixture builds the tables and
 * logs in a user with the DataTools right; each test inserts its rows, queues the answer to the
 * question and calls a correction. A correction returns the number of records changed, or -1 when
 * it was declined, not permitted or failed. Several tests run the same correction twice, because a
 * second pass over corrected data must change nothing.
 */
#include "KVR/session/cAgendaDataCorrections.h"
#include "KVR/session/cUser.h"
#include "KVR/session/tests/RecordingFeedback.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>

using systemdbtest::Scalar;

namespace {

class DataCorrections : public ::testing::Test {
protected:
    // The order matters: the user's row must be in the database, and the database handed to the
    // user object, before Login can find user 2. The right is set last, on the logged-in user.
    void SetUp() override
    {
        db = systemdbtest::NewSystemDb();
        for (const char* ddl : {
                 "CREATE TABLE Pasporty (ID LONG, ParentID LONG, Caption TEXT(50))",
                 "CREATE TABLE DruhySluzeb (ID LONG, Pouziti LONG)",
                 "CREATE TABLE NajemneSlozky (ID LONG, Najemne LONG, Poradi LONG, DruhSluzby LONG, Pouziti LONG)",
                 "CREATE TABLE PredpisyPolozky (ID LONG, Predpis LONG, Poradi LONG, DruhSluzby LONG, Pouziti LONG)"})
            ASSERT_TRUE(db->Execute(QString::fromUtf8(ddl))) << ddl;
        systemdbtest::AddUser(*db, 2, QStringLiteral("Eva Malá"), QStringLiteral("eva"), QStringLiteral("x"));
        user.setDAODB(db);
        ASSERT_TRUE(user.Login(2, true));
        // Given and withdrawn as the user administration does: stored.
        user.setAutoUpdate(true);
        user.setRight(QStringLiteral("DataTools"), -1);
    }

    // Binds by position and names no columns, so the values must match the table's column order
    // and number. An empty QVariant stores a null.
    void insert(const QString& table, const QVariantList& values)
    {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')), values));
    }

    // Joins one column in ID order, whatever order the rows were inserted or numbered in. A null
    // reads as an empty string, so a null in the last row leaves a trailing comma. A recordset
    // that fails to open gives an empty string.
    QString column(const QString& table, const QString& name)
    {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(name, table), 4);
        QStringList values;
        for (; rs && !rs->isEOF(); rs->MoveNext())
            values << rs->value(name).toString();
        return values.join(u',');
    }

    // Runs the correction with Yes to its question.
    template <class F>
    int run(F correction)
    {
        // The answer has to be in place before the call, since the correction asks its question
        // while it runs.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        return correction();
    }

    std::shared_ptr<cDAODBServices> db;
    cUser user;
};

// The name is built by following ParentID upwards and putting each ancestor in front. Rows 5 and 6
// are each other's parent: from 5 the walk takes A, then B, meets 5 again and stops, giving "B /
// A". Row 7 points to a missing parent 99 and keeps its own name, while an unknown ID gives an
// empty string. None of these cases may raise a prompt.
TEST_F(DataCorrections, PasportNameWithAncestorsStopsOnCyclesAndMissingParents)
{
    insert(QStringLiteral("Pasporty"), {1, QVariant(), QStringLiteral("Skupina")});
    insert(QStringLiteral("Pasporty"), {2, 1, QStringLiteral("Dům 12")});
    insert(QStringLiteral("Pasporty"), {3, 2, QStringLiteral("1. patro")});
    insert(QStringLiteral("Pasporty"), {4, 3, QStringLiteral("Byt 5")});
    insert(QStringLiteral("Pasporty"), {5, 6, QStringLiteral("A")});
    insert(QStringLiteral("Pasporty"), {6, 5, QStringLiteral("B")});
    insert(QStringLiteral("Pasporty"), {7, 99, QStringLiteral("Sirotek")});
    cAgendaDataCorrections tools(db, &user);
    EXPECT_EQ(tools.PasportName(4, true), QStringLiteral("Skupina / Dům 12 / 1. patro / Byt 5"));
    EXPECT_EQ(tools.PasportName(4, false), QStringLiteral("Byt 5"));
    EXPECT_EQ(tools.PasportName(1, true), QStringLiteral("Skupina"));
    EXPECT_EQ(tools.PasportName(42, true), QString());
    EXPECT_EQ(tools.PasportName(5, true), QStringLiteral("B / A"));
    EXPECT_EQ(tools.PasportName(7, true), QStringLiteral("Sirotek"));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

// Numbering restarts within each definition or prescription. Only records whose number really
// changes are counted: three components (4 to 2, 2 to 1, 7 to 1), two items of prescription 20 (2
// to 1, 5 to 2) and one of 21 (the second 1 to 2), six in all. A prescription whose lowest number
// is 0 keeps starting at 0, the other starts at 1.
TEST_F(DataCorrections, RenumberingTwiceChangesNothingTheSecondTime)
{
    // rent components 2, 4 -> 1, 2; items 0, 2, 5 -> 0, 1, 2; items 1, 1, 3 -> 1, 2, 3
    const int components[][3] = {{1, 10, 4}, {2, 10, 2}, {3, 11, 7}};
    for (const auto& c : components)
        insert(QStringLiteral("NajemneSlozky"), {c[0], c[1], c[2], QVariant(), QVariant()});
    const int items[][3] = {{1, 20, 0}, {2, 20, 2}, {3, 20, 5}, {4, 21, 1}, {5, 21, 1}, {6, 21, 3}};
    for (const auto& i : items)
        insert(QStringLiteral("PredpisyPolozky"), {i[0], i[1], i[2], QVariant(), QVariant()});
    cAgendaDataCorrections tools(db, &user);
    EXPECT_EQ(run([&] { return tools.PoradovaCislaDefinicAPredpisu(); }), 6);
    EXPECT_EQ(column(QStringLiteral("NajemneSlozky"), QStringLiteral("Poradi")), QStringLiteral("2,1,1"));
    EXPECT_EQ(column(QStringLiteral("PredpisyPolozky"), QStringLiteral("Poradi")), QStringLiteral("0,1,2,1,2,3"));
    EXPECT_EQ(run([&] { return tools.PoradovaCislaDefinicAPredpisu(); }), 0);
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.contains(QStringLiteral("Aktualizováno 0 záznamů.")));
}

// The code comes from the service kind the row refers to. Component 1 goes from 0 to 3 and the
// prescription item from null to 5, which makes the count 2. Component 2 already has 5 and is not
// counted; component 3 names service 9, which does not exist, and keeps its 7.
TEST_F(DataCorrections, UseCodesCopiedOnceAndNoLeavesAllAlone)
{
    insert(QStringLiteral("DruhySluzeb"), {1, 3});
    insert(QStringLiteral("DruhySluzeb"), {2, 5});
    insert(QStringLiteral("NajemneSlozky"), {1, 10, 1, 1, 0});
    insert(QStringLiteral("NajemneSlozky"), {2, 10, 2, 2, 5});
    insert(QStringLiteral("NajemneSlozky"), {3, 10, 3, 9, 7});
    insert(QStringLiteral("PredpisyPolozky"), {1, 20, 1, 2, QVariant()});
    cAgendaDataCorrections tools(db, &user);

    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_EQ(tools.PriraditDruhySluzeb(), -1);
    EXPECT_EQ(kvrtest::prompt().texts().value(0),
              QStringLiteral("Provést aktualizaci přiřazení druhů použití plateb v definici nájemného podle definice "
                             "druhu použití plateb z nastavení druhů služeb ?\r\n\r\n"
                             "Podrobnější informace k aktualizaci a významu kódu použití najdete v nápovědě."));
    EXPECT_EQ(column(QStringLiteral("NajemneSlozky"), QStringLiteral("Pouziti")), QStringLiteral("0,5,7"));

    EXPECT_EQ(run([&] { return tools.PriraditDruhySluzeb(); }), 2);
    EXPECT_EQ(column(QStringLiteral("NajemneSlozky"), QStringLiteral("Pouziti")), QStringLiteral("3,5,7"));
    EXPECT_EQ(column(QStringLiteral("PredpisyPolozky"), QStringLiteral("Pouziti")), QStringLiteral("5"));
    EXPECT_EQ(run([&] { return tools.PriraditDruhySluzeb(); }), 0);
}

// The refusal returns -1, as a No does, and leaves the order number at 4, where a permitted run
// would have made it 1. The Yes queued by the helper makes no difference.
TEST_F(DataCorrections, WithoutTheRightNothingRuns)
{
    insert(QStringLiteral("NajemneSlozky"), {1, 10, 4, QVariant(), QVariant()});
    user.setRight(QStringLiteral("DataTools"), 0);
    cAgendaDataCorrections tools(db, &user);
    EXPECT_EQ(run([&] { return tools.PoradovaCislaDefinicAPredpisu(); }), -1);
    EXPECT_EQ(column(QStringLiteral("NajemneSlozky"), QStringLiteral("Poradi")), QStringLiteral("4"));
    EXPECT_EQ(kvrtest::prompt().shown().back().text, QStringLiteral("Nemáte oprávnění „Údržba databází“ !"));
}

} // namespace

namespace {

// Passport 2 goes back to tenant 21, because the newer tenancy of 22 ended yesterday. A tenancy
// ending today still counts, and a future one is taken where the unit has no other. Passport 5 has
// no tenancy, so its old 77 is emptied; that is a change too, hence the count of 5.
TEST_F(DataCorrections, CurrentTenantsAssignedOnce)
{
    // The new column goes to the end of the table, so from here on a passport row needs four
    // values.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN Najemce LONG")));
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE Najemce (ID LONG, Pasport LONG, Najemnik LONG, PlatiOd DATETIME, PlatiDo DATETIME)")));
    const QDate today = QDate::currentDate();
    for (int id = 1; id <= 5; ++id)
        insert(QStringLiteral("Pasporty"), {id, QVariant(), QStringLiteral("Byt %1").arg(id), id == 5 ? QVariant(77) : QVariant()});
    // 1: open tenancy; 2: latest ended yesterday inside an older open one, whose tenant has the
    // unit again; 3: ends today;
    // 4: starts in the future, open; 5: none (held an old tenant).
    insert(QStringLiteral("Najemce"), {1, 1, 11, today.addYears(-1), QVariant()});
    insert(QStringLiteral("Najemce"), {2, 2, 21, today.addYears(-2), QVariant()});
    insert(QStringLiteral("Najemce"), {3, 2, 22, today.addMonths(-1), today.addDays(-1)});
    insert(QStringLiteral("Najemce"), {4, 3, 31, today.addMonths(-1), today});
    insert(QStringLiteral("Najemce"), {5, 4, 41, today.addDays(10), QVariant()});
    cAgendaDataCorrections tools(db, &user);
    // Never passed to the correction, yet it receives the progress calls, so it must exist before
    // the run. Its log is checked ahead of the second run and so covers the first alone.
    kvrtest::RecordingFeedback feedback;
    EXPECT_EQ(run([&] { return tools.PriraditNajemceKPasportu(); }), 5);
    EXPECT_EQ(column(QStringLiteral("Pasporty"), QStringLiteral("Najemce")), QStringLiteral("11,21,31,41,"));
    // The progress bar counts the passports, one step each.
    EXPECT_EQ(feedback.log.first(), QStringLiteral("start 5"));
    EXPECT_EQ(feedback.log.count(QStringLiteral("step")), 5);
    EXPECT_EQ(feedback.log.last(), QStringLiteral("end"));
    EXPECT_EQ(run([&] { return tools.PriraditNajemceKPasportu(); }), 0);
}

// Records the argument of each call, with 0 for the update that takes none. The counts 3, 2 and 1
// differ so that a call reaching the wrong method shows in the result. The count is filled in even
// when ok is false, so a caller has to go by the returned bool.
struct FakePredpisy : IPredpisyBulkUpdates {
    bool ok = true;
    QList<int> calls;
    bool AktualizujUhradyVsech(int& n) override { calls << 0; n = 3; return ok; }
    bool AktualizujDatumySplatnosti(int day, int& n) override { calls << day; n = 2; return ok; }
    bool AktualizujBankovniUcet(int account, int& n) override { calls << account; n = 1; return ok; }
};

// Each correction hands its argument on unchanged and returns the count it gets back. After a No
// the list of calls still has three entries, so the update was not reached at all.
TEST_F(DataCorrections, PrescriptionUpdatesAskReportAndFail)
{
    FakePredpisy predpisy;
    cAgendaDataCorrections tools(db, &user);
    EXPECT_EQ(run([&] { return tools.UhradyPredpisuPodlePlateb(predpisy); }), 3);
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Aktualizace úhrad"));
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.endsWith(QStringLiteral("Aktualizováno 3 záznamů.")));
    EXPECT_EQ(run([&] { return tools.DoplnitDatumSplatnostiKPredpisum(predpisy, 15); }), 2);
    EXPECT_EQ(run([&] { return tools.DoplnitBankovniUcetKPredpisum(predpisy, 7); }), 1);
    EXPECT_EQ(predpisy.calls, (QList<int>{0, 15, 7}));

    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_EQ(tools.DoplnitBankovniUcetKPredpisum(predpisy, 7), -1);
    EXPECT_EQ(predpisy.calls.size(), 3);

    // The fake still sets a count of 2 here; the expected -1 shows that the failure outweighs it.
    predpisy.ok = false;
    EXPECT_EQ(run([&] { return tools.DoplnitDatumSplatnostiKPredpisum(predpisy, 15); }), -1);
    EXPECT_EQ(kvrtest::prompt().shown().back().text, QStringLiteral("Aktualizace nebyla provedena !"));
}

} // namespace
