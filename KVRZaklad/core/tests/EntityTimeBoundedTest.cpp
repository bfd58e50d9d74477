/*
 * Checks collections whose items are valid from one day to another: which item holds on a given
 * date, and how a new item ends the older ones. Rows are inserted into the file, loaded into a
 * collection and then changed through it, and the outcome is compared both in memory and in the
 * file. Ending older items asks the user, so a test that expects the question queues the answer
 * before the step that asks it. An open end is Null in PlatiDo.
 */
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

// The same entity where a start never given fails Add like a Null one.
const EntityShape& StrictShape()
{
    // Copies the ordinary shape once and changes a single setting, so the two stay alike in
    // everything else.
    static const EntityShape shape = [] {
        EntityShape strict = cPolozkaItem::Shape();
        strict.UnsetDateIsDayZero = false;
        return strict;
    }();
    return shape;
}

class cPrisnaItem : public cTimeBoundedItem {
public:
    cPrisnaItem() : cTimeBoundedItem(Shape()) {}
    static const EntityShape& Shape() { return StrictShape(); }
};

class cPrisne : public cTimeBoundedCollection<cPrisnaItem> {};

class EntityTimeBoundedTest : public EntityTest {
protected:
    // Saves a new item of the unit starting on `start` and asks to end the older ones.
    std::shared_ptr<cPolozkaItem> AddNew(cPolozky& polozky, const QDate& start)
    {
        auto item = polozky.CreateItem();
        item->setNazev(QStringLiteral("nova"));
        item->setPlatiOd(start);
        // Null leaves the end open.
        item->setPlatiDo(QVariant());
        // The empty key together with an item stores that item as a new one.
        EXPECT_TRUE(polozky.SaveData(QString(), item));
        // Called after the save, so the new item is already in the collection and has to be left
        // out when the older ones are ended.
        polozky.CommitOlder(item);
        return item;
    }

    QString NameValidOn(cPolozky& polozky, const QDate& date)
    {
        // No valid item gives a null pointer, shown as "-" so that it can stand in a table of
        // names.
        const auto item = polozky.GetValid(date);
        return item ? item->Nazev() : QStringLiteral("-");
    }

};

} // namespace

// Both rows are open, so from 1 July 2025 on both cover the date and the later start wins. On 30
// June "leden" still holds, and on the day before the first start nothing does.
TEST_F(EntityTimeBoundedTest, GetValidAtTheEdges)
{
    InsertRow(*connection, 7, QStringLiteral("leden"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("cervenec"), QStringLiteral("07/01/2025"));
    auto polozky = Loaded();
    const struct {
        QDate date;
        QString name;
    } cases[] = {
        {QDate(2024, 12, 31), QStringLiteral("-")},
        {QDate(2025, 1, 1), QStringLiteral("leden")},
        {QDate(2025, 6, 30), QStringLiteral("leden")},
        {QDate(2025, 7, 1), QStringLiteral("cervenec")},
        {QDate(2030, 1, 1), QStringLiteral("cervenec")},
    };
    // The date is written to the message because the failing line is the same for all cases.
    for (const auto& c : cases)
        EXPECT_EQ(NameValidOn(*polozky, c.date), c.name) << c.date.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(polozky->ActiveItem()->Nazev(), QStringLiteral("cervenec"));
}

// The last day belongs to the validity: on 30 June the short record holds, and on 1 July the open
// one around it holds again. In unit 8 there is no open record to fall back on, so the same day
// finds nothing.
TEST_F(EntityTimeBoundedTest, EndedShortRecordGivesWayToTheOpenOneItLiesIn)
{
    InsertRow(*connection, 7, QStringLiteral("otevreny"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("ukonceny"), QStringLiteral("03/01/2025"), QStringLiteral("06/30/2025"));
    InsertRow(*connection, 8, QStringLiteral("jediny"), QStringLiteral("01/01/2025"), QStringLiteral("06/30/2025"));
    auto polozky = Loaded();
    EXPECT_EQ(NameValidOn(*polozky, QDate(2025, 2, 28)), QStringLiteral("otevreny"));
    EXPECT_EQ(NameValidOn(*polozky, QDate(2025, 6, 30)), QStringLiteral("ukonceny"));
    EXPECT_EQ(NameValidOn(*polozky, QDate(2025, 7, 1)), QStringLiteral("otevreny"));
    auto jediny = Loaded(8);
    EXPECT_EQ(NameValidOn(*jediny, QDate(2025, 7, 1)), QStringLiteral("-"));

    // A collection that was never loaded and has no connection answers with null.
    cPolozky prazdne;
    EXPECT_EQ(prazdne.ActiveItem(), nullptr);
    EXPECT_EQ(prazdne.GetValid(QDate(2025, 1, 1)), nullptr);
}

// The new record starts on 1 July 2025, so "prvni" and "druhy" end the day before, on 30 June.
// "ukonceny" already has an end and keeps 28 February. "tentyz" starts on the same day as the new
// one, so it is not older and stays open.
TEST_F(EntityTimeBoundedTest, CommitOlderOnYesEndsEveryOlderOpenRecord)
{
    InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2024"));
    InsertRow(*connection, 7, QStringLiteral("druhy"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("ukonceny"), QStringLiteral("02/01/2025"), QStringLiteral("02/28/2025"));
    InsertRow(*connection, 7, QStringLiteral("tentyz"), QStringLiteral("07/01/2025"));
    auto polozky = Loaded();
    // Connected after the load, so the list begins with the new record.
    const auto events = RecordEvents(*polozky);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    AddNew(*polozky, QDate(2025, 7, 1));

    // Two records are to be ended, but there is one question for both.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Ukončit platnost předchozích záznamů ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Položky"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].buttons, prompt::Buttons::YesNoCancel);
    // The new record is announced first and the ended ones follow in load order. The "-" says that
    // no item comes after the new one: it is placed behind "tentyz", which has the same start.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("NewRecord:nova:-"), QStringLiteral("ItemChanged:prvni"),
                                    QStringLiteral("ItemChanged:druhy")}));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("PlatiDo = #06/30/2025#")), 2);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='ukonceny' AND PlatiDo = #02/28/2025#")), 1);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='tentyz' AND PlatiDo IS NULL")), 1);
    // The end 30 June 2025 read as a period of year and month.
    EXPECT_EQ(polozky->Item(1)->PlatiDoObdobi(), QStringLiteral("202506"));
}

TEST_F(EntityTimeBoundedTest, CommitOlderOnNoOrCancelChangesNothing)
{
    for (const auto answer : {prompt::Answer::No, prompt::Answer::Cancel}) {
        SCOPED_TRACE(int(answer));
        // The second round starts from an empty table; rows left by the first would spoil the
        // count of three below.
        ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE FROM Polozky")));
        InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2024"));
        InsertRow(*connection, 7, QStringLiteral("druhy"), QStringLiteral("01/01/2025"));
        auto polozky = Loaded();
        // Forgets the question of the previous round, so that the count is again 1.
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        AddNew(*polozky, QDate(2025, 7, 1));
        EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);   // asked once for both
        // The two older records and the new one: the new record is stored even when the answer is
        // Cancel, because AddNew saves before it asks.
        EXPECT_EQ(CountRows(*connection, QStringLiteral("PlatiDo IS NULL")), 3);
        EXPECT_TRUE(vb::isNull(polozky->Item(1)->PlatiDo()));
    }
}

// One row has ended and the other starts later than the new record, so there is nothing to end. No
// answer is queued, since no question may come. The two open rows at the end are "pozdejsi" and
// the new one.
TEST_F(EntityTimeBoundedTest, CommitOlderWithoutOlderOpenRecordAsksNothing)
{
    InsertRow(*connection, 7, QStringLiteral("ukonceny"), QStringLiteral("01/01/2024"), QStringLiteral("12/31/2024"));
    InsertRow(*connection, 7, QStringLiteral("pozdejsi"), QStringLiteral("01/01/2026"));
    auto polozky = Loaded();
    AddNew(*polozky, QDate(2025, 1, 1));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(CountRows(*connection, QStringLiteral("PlatiDo IS NULL")), 2);
}

TEST_F(EntityTimeBoundedTest, StrictEntityRefusesAnUnsetStart)
{
    cPrisne prisne;
    auto datovana = prisne.CreateItem();
    datovana->setPlatiOd(QDate(2025, 1, 1));
    // The third argument asks for a place by date, and that needs a start.
    prisne.Add(datovana, datovana->Key(), true);
    auto nezadana = prisne.CreateItem();
    prisne.Add(nezadana, nezadana->Key(), true);
    // The item without a start was turned away with one message and the collection stayed as it
    // was.
    EXPECT_EQ(prisne.Count(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    prisne.Add(nezadana, nezadana->Key());   // appended without ordering, no date needed
    EXPECT_EQ(prisne.Item(2), nezadana);
}

// SaveNew joins the steps that AddNew takes one by one: storing the item and ending the older ones
// succeed or fail as a whole.
TEST_F(EntityTimeBoundedTest, ANewRecordAndTheEndsOfTheOlderOnesAreStoredTogetherOrNotAtAll)
{
    InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2024"));
    InsertRow(*connection, 7, QStringLiteral("druhy"), QStringLiteral("01/01/2025"));
    auto polozky = Loaded();
    // The second older record cannot be ended: the new one must not stay stored without it.
    ASSERT_TRUE(connection->Connection()->database()->executeNative(QStringLiteral(
        "CREATE TRIGGER refuseEnd BEFORE UPDATE ON Polozky WHEN NEW.Nazev = 'druhy' BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    auto item = polozky->CreateItem();
    item->setNazev(QStringLiteral("nova"));
    item->setPlatiOd(QDate(2025, 7, 1));
    EXPECT_FALSE(polozky->SaveNew(item));
    // The insert was taken back as well: the file has its two rows, both still open.
    EXPECT_EQ(CountRows(*connection), 2);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("PlatiDo IS NULL")), 2);
    // The new item has left the collection too, otherwise memory would show a record that the file
    // does not have.
    EXPECT_EQ(polozky->Count(), 2);
    EXPECT_TRUE(vb::isNull(polozky->Item(1)->PlatiDo())) << "the ends in memory are put back";
    // Still marked as new, so the next attempt inserts it instead of looking for a row.
    EXPECT_TRUE(item->NewRecord());

    // Once the file takes it, the same item is stored with both ends, after one question.
    ASSERT_TRUE(connection->Connection()->database()->executeNative(QStringLiteral("DROP TRIGGER refuseEnd;")));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(polozky->SaveNew(item));
    // The failed attempt leaves no answer behind: the user is asked again, once.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(CountRows(*connection), 3);
    // Both older records now end on 30 June 2025, the day before the new start.
    EXPECT_EQ(CountRows(*connection, QStringLiteral("PlatiDo = #06/30/2025#")), 2);
    EXPECT_EQ(polozky->Count(), 3);
}
