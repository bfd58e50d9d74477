// The tenants of a unit: the time-bounded rule (the tenant valid on a date, ending the older
// tenancy when a new one starts) and what the tenant record reads and writes.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>
#include <optional>

using namespace personstest;

namespace {

// Adds a third person to the shared fixture, so that a unit can change hands twice, and the
// helpers the tests use to record a tenancy and ask who holds it.
class NajemceTest : public PersonsTest {
protected:
    void SetUp() override
    {
        // The base must run first, since the insert below needs its open connection and clean
        // tables.
        PersonsTest::SetUp();
        cerny = InsertRow(*connection, QStringLiteral("Najemnici"),
                          {{QStringLiteral("TypPoplatnika"), 1},
                           {QStringLiteral("Prijmeni"), QStringLiteral("Černý")},
                           {QStringLiteral("Jmeno"), QStringLiteral("Karel")}});
    }

    // A new tenancy saved as the tenancy window saves it, then the older ones ended.
    std::shared_ptr<cNajemceItem> Change(cNajemce& najemce, int osoba, const QDate& od)
    {
        // The item is saved before the older ones are ended, in that order, because CommitOlder
        // measures them against its start. If an older tenancy is still open, CommitOlder asks a
        // question, so a test must queue the answer before calling this.
        auto item = najemce.CreateItem();
        item->setNajemnik(osoba);
        item->setPlatiOd(od);
        item->setPlatiDo(vb::Null());
        EXPECT_TRUE(najemce.SaveData(QString(), item));
        najemce.CommitOlder(item);
        return item;
    }

    static QString Valid(cNajemce& najemce, const QDate& date)
    {
        // A day without a tenant gives "-", so a table of expected names can hold that case as
        // well.
        const auto item = najemce.GetValid(date);
        return item ? item->Nazev() : QStringLiteral("-");
    }

    // ID of the person Černý Karel, set anew for each test.
    int cerny = 0;
};

} // namespace

TEST_F(NajemceTest, TenantChangingTwiceInAYear)
{
    // Novák's tenancy is open-ended, so each of the two changes below finds exactly one older
    // tenancy to end.
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.novak}});
    auto najemce = Loaded<cNajemce>(ids.byt1);
    // Two answers are queued because both changes ask: the first ends Novák, the second Dvořák.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // The name is given by hand because the items stay in memory, where the cases below look for
    // the tenant by name. The reloaded collection gets it from the register of persons.
    Change(*najemce, ids.dvorak, QDate(2026, 5, 1))->setNazev(QStringLiteral("Dvořák Petr"));
    Change(*najemce, cerny, QDate(2026, 9, 1))->setNazev(QStringLiteral("Černý Karel"));

    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Ukončit platnost předchozích záznamů ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Nájemce"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].buttons, prompt::Buttons::YesNoCancel);
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Question);
    // An older tenancy ends on the day before the new one starts: a start on 1.5. gives 30.4., a
    // start on 1.9. gives 31.8. The days therefore neither overlap nor leave a gap.
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo = #04/30/2026#")), 1);
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo = #08/31/2026#")), 1);
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo Is Null")), 1);   // Černý

    // The same answers in memory and from a fresh load.
    cNajemce reloaded;
    reloaded.setConnection(connection);
    ASSERT_TRUE(reloaded.LoadData(ids.byt1));
    const struct {
        QDate date;
        QString tenant;
    } cases[] = {
        {QDate(2025, 12, 31), QStringLiteral("-")},
        {QDate(2026, 1, 1), QStringLiteral("Novák Jan")},
        {QDate(2026, 4, 30), QStringLiteral("Novák Jan")},
        {QDate(2026, 5, 1), QStringLiteral("Dvořák Petr")},
        {QDate(2026, 5, 2), QStringLiteral("Dvořák Petr")},
        {QDate(2026, 8, 31), QStringLiteral("Dvořák Petr")},
        {QDate(2026, 9, 1), QStringLiteral("Černý Karel")},
        {QDate(2026, 9, 2), QStringLiteral("Černý Karel")},
        {QDate(2027, 12, 31), QStringLiteral("Černý Karel")},
    };
    // The collection changed in memory must agree with the freshly loaded one. The cases sit on
    // both sides of each change, and the last one checks that an open end reaches into later
    // years.
    for (cNajemce* collection : {najemce.get(), &reloaded}) {
        for (const auto& c : cases)
            EXPECT_EQ(Valid(*collection, c.date), c.tenant) << c.date.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(reloaded.ActiveNajemceItem(), QStringLiteral("Černý Karel"));
    // A tenancy without an end shows only its start in the caption; one with an end shows both
    // dates.
    EXPECT_EQ(reloaded.ActiveNajemceForPasport(), QStringLiteral("Černý Karel (1.9.2026)"));
    // Items are counted from 1 in order of their start, so this is Novák's tenancy. Its end,
    // 30.4.2026, belongs to the period 202604.
    EXPECT_EQ(reloaded.Item(1)->PlatiDoObdobi(), QStringLiteral("202604"));
}

// Runs the same set of tenancies through each answer and through the call that does not ask. Yes
// and not asking must have the same effect, and so must No and Cancel.
TEST_F(NajemceTest, CommitOlderAskedOnceOrNotAtAll)
{
    struct Case {
        const char* name;
        std::optional<prompt::Answer> answer;   // none: not asked, the older ones end
        int ended;
    };
    // Two tenancies are older and still open, so either both end or neither does; one question
    // covers them together.
    const Case cases[] = {
        {"Yes", prompt::Answer::Yes, 2},
        {"No", prompt::Answer::No, 0},
        {"Cancel", prompt::Answer::Cancel, 0},
        {"not asked", std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows and the recorded questions of the previous
        // case have to go before the next is set up.
        Execute(*connection, QStringLiteral("DELETE FROM Najemce WHERE Pasport = %1;").arg(ids.byt1));
        kvrtest::prompt().clear();
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.novak}});
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.dvorak}});
        // Neither one that already ended nor one starting with the new one is touched.
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 3, 1), QDate(2025, 3, 31), {{QStringLiteral("Najemnik"), cerny}});
        // This one starts on 1.7.2026 just like the new tenancy, so it is not older and stays
        // open.
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 7, 1), QDate(), {{QStringLiteral("Najemnik"), cerny}});
        auto najemce = Loaded<cNajemce>(ids.byt1);
        // Recording starts before the save, so the count of ItemChanged further down also shows
        // that saving the new tenancy raises none; only the ended ones do.
        const auto events = RecordEvents(*najemce);
        auto nova = najemce->CreateItem();
        nova->setNajemnik(ids.novak);
        nova->setPlatiOd(QDate(2026, 7, 1));
        ASSERT_TRUE(najemce->SaveData(QString(), nova));
        if (c.answer)
            kvrtest::prompt().answer(*c.answer);
        // The second argument says whether to ask. With false the older tenancies end at once, and
        // no answer may be left waiting in the queue.
        najemce->CommitOlder(nova, c.answer.has_value());

        EXPECT_EQ(kvrtest::prompt().shown().size(), c.answer ? 1u : 0u);
        // The new start is 1.7.2026, so the ended ones carry 30.6.2026: two rows after Yes or
        // without a question, none after No or Cancel.
        EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo = #06/30/2026#")), c.ended);
        EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo = #03/31/2025#")), 1);
        EXPECT_EQ(events->count(QStringLiteral("ItemChanged")), c.ended);
        // Novák and Dvořák both cover 30.6.2026, whether they were ended on that day or left open.
        // The later start wins, 1.1.2026 over 1.1.2025, so the tenant is the same in every case.
        EXPECT_EQ(Valid(*najemce, QDate(2026, 6, 30)), QStringLiteral("Dvořák Petr"));
    }
}

TEST_F(NajemceTest, NoQuestionWhenNothingOlderIsOpen)
{
    // The older tenancy already ends on the day before the new one starts, which leaves
    // CommitOlder nothing to end.
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 1, 1), QDate(2025, 12, 31), {{QStringLiteral("Najemnik"), ids.novak}});
    auto najemce = Loaded<cNajemce>(ids.byt1);
    // No answer is queued on purpose: the list of questions checked next has to stay empty.
    Change(*najemce, ids.dvorak, QDate(2026, 1, 1));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    // The new tenancy was placed after the older one.
    EXPECT_EQ(najemce->ActiveNajemce()->Najemnik(), ids.dvorak);
}

TEST_F(NajemceTest, ReadsTheNameAndWritesOnlyTheTenancy)
{
    // The row's ID is kept so that the checks below can read the stored columns directly, past the
    // collection.
    const int row = InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 1, 1), QDate(),
                                {{QStringLiteral("Najemnik"), ids.novak}});
    // A tenancy of a person no longer in the register is not loaded.
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 2, 1), QDate(), {{QStringLiteral("Najemnik"), 99999}});
    auto najemce = Loaded<cNajemce>(ids.byt1);
    // Two rows are stored for the unit, but only the one whose person exists is loaded.
    ASSERT_EQ(najemce->Count(), 1);
    auto item = najemce->Item(1);
    EXPECT_EQ(item->Nazev(), QStringLiteral("Novák Jan"));
    // The stored note is Null and reads as an empty text; the save below must not turn it into
    // one.
    EXPECT_EQ(item->Poznamka(), QString());

    // Four values are changed, but only the tenant and the end may reach the row. The name belongs
    // to the person and the unit to the collection, so neither is written through a tenancy.
    item->setNazev(QStringLiteral("Někdo jiný"));
    item->setPasport(ids.byt2);
    item->setNajemnik(ids.dvorak);
    item->setPlatiDo(QDate(2026, 12, 31));
    // Called with a key alone, SaveData saves the item that the collection already holds under it.
    ASSERT_TRUE(najemce->SaveData(item->Key()));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Pasport FROM Najemce WHERE ID = %1;").arg(row)).toInt(), ids.byt1);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Najemnik FROM Najemce WHERE ID = %1;").arg(row)).toInt(), ids.dvorak);
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Poznamka FROM Najemce WHERE ID = %1;").arg(row))));
    cNajemce reloaded;
    reloaded.setConnection(connection);
    reloaded.LoadData(ids.byt1);
    // The name now follows the new person ID; the text set by hand above was stored nowhere.
    EXPECT_EQ(reloaded.Item(1)->Nazev(), QStringLiteral("Dvořák Petr"));
    EXPECT_EQ(reloaded.ActiveNajemceForPasport(), QStringLiteral("Dvořák Petr (1.1.2026 - 31.12.2026)"));

    // The row deleted meanwhile: False, and nothing shown.
    Execute(*connection, QStringLiteral("DELETE FROM Najemce WHERE ID = %1;").arg(row));
    EXPECT_FALSE(najemce->SaveData(item->Key()));
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST_F(NajemceTest, BatchSavedTenancyIsFoundByItsRowGuid)
{
    cNajemce najemce;
    najemce.setConnection(connection);
    // Nothing is loaded here. The unit's ID alone is enough for the texts of an empty unit and for
    // saving a new tenancy to it.
    najemce.setPasport(ids.byt1);
    EXPECT_EQ(najemce.ActiveNajemceItem(), QStringLiteral("objekt není obsazen"));
    EXPECT_EQ(najemce.ActiveNajemceForPasport(), QStringLiteral("objekt není obsazen"));
    EXPECT_EQ(najemce.ActiveNajemce(), nullptr);

    auto item = najemce.CreateItem();
    item->setNajemnik(ids.novak);
    item->setPlatiOd(QDate(2026, 3, 1));
    // The third argument asks for a batch save. Through the collection the item still gets its ID
    // and stops being new.
    ASSERT_TRUE(najemce.SaveData(QString(), item, true));
    EXPECT_GT(item->ID(), 0);
    EXPECT_FALSE(item->NewRecord());

    // Saved by the item itself in a batch: no ID yet, the next save finds it by RowGUID.
    auto druhy = najemce.CreateItem();
    druhy->setNajemnik(ids.dvorak);
    druhy->setPlatiOd(QDate(2026, 4, 1));
    {
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        // The batch lock keeps the new row in the recordset until UpdateBatch sends it, so
        // SaveData cannot learn the ID at that point.
        rs.OpenRecordset(QStringLiteral("SELECT * FROM Najemce ORDER BY ID;"), adoOpenDynamic, adoLockBatchOptimistic);
        ASSERT_TRUE(druhy->SaveData(rs, true));
        ASSERT_TRUE(rs.UpdateBatch(adoAffectAll));
        rs.CloseMe();
    }
    EXPECT_EQ(druhy->ID(), 0);
    // The item joins the collection under its own key although its ID is still 0; the save that
    // follows looks it up by that key.
    najemce.Add(druhy, druhy->Key(), true);
    druhy->setPoznamka(QStringLiteral("po dávce"));
    ASSERT_TRUE(najemce.SaveData(druhy->Key()));
    // The note in the table proves that the row was found without an ID.
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("Poznamka = 'po dávce'")), 1);
}

// Two connections to one file play two stations. The one that read first holds an outdated copy,
// and saving it whole would put the open end back over the stored 30.4.2026.
TEST_F(NajemceTest, ATenancyEndedAtAnotherStationIsNotReopenedByOneThatReadItBefore)
{
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.novak}});
    auto jinde = std::make_shared<cConnection>();
    jinde->setFileName(kvrtest::path(QStringLiteral("KVR.MDB")));
    ASSERT_TRUE(jinde->Connection());
    // This station has to load before the other one makes its change, otherwise it would already
    // know the end date.
    cNajemce tam;
    tam.setConnection(jinde);
    tam.setPasport(ids.byt1);
    ASSERT_TRUE(tam.LoadData(0));

    auto zde = Loaded<cNajemce>(ids.byt1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    Change(*zde, ids.dvorak, QDate(2026, 5, 1));
    // Drops the question about ending the older tenancy, so that the count at the end covers only
    // what the refused save shows.
    kvrtest::prompt().clear();

    tam.Item(1)->setPoznamka(QStringLiteral("smlouva"));
    // Only the note was changed, yet the save is refused as a whole because the row differs from
    // what was read.
    EXPECT_FALSE(tam.SaveData(tam.Item(1)->Key()));
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo = #04/30/2026#")), 1);
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("PlatiDo Is Null AND Najemnik = %1").arg(ids.dvorak)), 1);
    // Both tenancies are still without a note, so nothing of the refused save was stored.
    EXPECT_EQ(Rows(QStringLiteral("Najemce"), QStringLiteral("Poznamka Is Null")), 2);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

// The unit's card names the tenant who rents it on the day, as the month's run does, though a
// month's replacement recorded inside the tenancy is the latest record.
TEST_F(NajemceTest, TheCardNamesTheTenantOfTheDayInsideAnotherTenancy)
{
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 1, 1), QDate(2026, 12, 31), {{QStringLiteral("Najemnik"), ids.novak}});
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 3, 1), QDate(2026, 3, 31), {{QStringLiteral("Najemnik"), ids.dvorak}});
    auto najemce = Loaded<cNajemce>(ids.byt1);
    // On 15.3. both tenancies cover the day and the later start wins; on 1.4. the replacement is
    // over and Novák is named again. Before the first start nobody is named, although later
    // tenancies exist.
    const struct {
        QDate den;
        std::optional<int> cekany;
    } pripady[] = {{QDate(2024, 12, 31), std::nullopt}, {QDate(2026, 3, 15), ids.dvorak}, {QDate(2026, 4, 1), ids.novak}};
    for (const auto& p : pripady) {
        const auto jmenovany = najemce->JmenovanyKeDni(p.den);
        // The tenant is wrapped in an optional, so that "nobody" and a person's ID can be compared
        // in one line.
        EXPECT_EQ(jmenovany ? std::optional<int>(jmenovany->Najemnik()) : std::nullopt, p.cekany)
            << p.den.toString(Qt::ISODate).toStdString();
    }
}

// What the passport stores and its value row shows after a one-day record of another person
// inside an open tenancy: the open tenant after the day, the one-day tenant on it, a tenant
// recorded ahead before his day, and the last tenant once every tenancy has ended.
TEST_F(NajemceTest, ThePassportNamesTheTenantOfTodayOrOneRecordedAhead)
{
    // Novák's tenancy is open, while Dvořák's starts later and lasts one day. The latest start
    // alone would therefore name Dvořák long after he left.
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.novak}});
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 3, 15), QDate(2026, 3, 15), {{QStringLiteral("Najemnik"), ids.dvorak}});
    auto najemce = Loaded<cNajemce>(ids.byt1);
    const struct {
        QDate dnes;
        int cekany;
    } pripady[] = {{QDate(2026, 3, 15), ids.dvorak}, {QDate(2026, 3, 16), ids.novak}, {QDate(2026, 12, 31), ids.novak}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dnes.toString(Qt::ISODate).toStdString());
        // ActiveNajemceForPasport takes no date and goes by the current day, so the clock is set
        // to the day that NazvanyKeDni is given. Only then can the two be compared.
        vb::setFixedNow(QDateTime(p.dnes, QTime(9, 0)));
        const auto nazvany = najemce->NazvanyKeDni(p.dnes);
        ASSERT_TRUE(nazvany);
        EXPECT_EQ(nazvany->Najemnik(), p.cekany);
        EXPECT_EQ(najemce->ActiveNajemceForPasport(), cTimeBoundedCollectionBase::CaptionWithValidity(*nazvany));
    }
    // From here on the day is passed as an argument, so the fixed clock is given up and does not
    // reach other tests.
    vb::setFixedNow(QDateTime());
    // A tenant recorded ahead is named before his day; nobody when every tenancy has ended.
    Execute(*connection, QStringLiteral("DELETE FROM Najemce"));
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2025, 1, 1), QDate(2026, 12, 31), {{QStringLiteral("Najemnik"), ids.novak}});
    InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2027, 1, 1), QDate(2027, 6, 30), {{QStringLiteral("Najemnik"), ids.dvorak}});
    auto dalsi = Loaded<cNajemce>(ids.byt1);
    ASSERT_TRUE(dalsi->NazvanyKeDni(QDate(2026, 12, 30)));
    // Novák's tenancy still runs on 30.12.2026, yet Dvořák's, which starts two days later, is the
    // one named. NazvanyKeDni thus differs from GetValid, which looks for a tenancy covering the
    // day.
    EXPECT_EQ(dalsi->NazvanyKeDni(QDate(2026, 12, 30))->Najemnik(), ids.dvorak);
    // On the day after the last end there is neither a running tenancy nor one ahead, so the
    // result is null.
    EXPECT_EQ(dalsi->NazvanyKeDni(QDate(2027, 7, 1)), nullptr);
}
