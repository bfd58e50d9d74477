// Two stations on one data file: a row changed or deleted at the other station since this one
// read it is not overwritten, while this station's own saves follow one another freely; what
// a transaction stored is told when it is in the file.
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/core/entity/EntityStoredValue.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

// The clerk reads the sentence first; the number follows.
const QString kRefusal = QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel.");

class EntityWriteConflictTest : public EntityTest {
protected:
    void SetUp() override
    {
        EntityTest::SetUp();
        InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2025"));
        // A second connection object on the same path plays the other station; it shares no items
        // with the first.
        other = std::make_shared<cConnection>();
        other->setFileName(kvrtest::path(QStringLiteral("data.mdb")));
        ASSERT_TRUE(other->Connection());
    }

    // The unit's rows as the other station loads them.
    std::unique_ptr<cPolozky> LoadedThere() const
    {
        // The items remember their rows as they stood at this load, so a test calls it before
        // either station saves.
        auto polozky = std::make_unique<cPolozky>();
        polozky->setConnection(other);
        polozky->setParentID(7);
        EXPECT_TRUE(polozky->LoadData());
        return polozky;
    }

    // Item counts from 1. The reference belongs to an item of the collection, so after Clear and a
    // new load it has to be fetched again.
    static cPolozkaItem& First(const cPolozky& polozky) { return *polozky.Item(1); }

    // Whether the last message shown was the refusal of a changed row.
    static bool Refused()
    {
        const auto& shown = kvrtest::prompt().shown();
        // Both the opening sentence and the error number have to be there, so a different failure
        // does not pass for a refusal.
        return !shown.empty() && shown.back().text.startsWith(kRefusal) && shown.back().text.contains(QStringLiteral(", chyba 3197)"));
    }

    std::shared_ptr<cConnection> other;
};

} // namespace

TEST_F(EntityWriteConflictTest, AChangeOfAnotherColumnMeanwhileRefusesTheSaveAndKeepsTheTypedValue)
{
    auto here = Loaded();
    // Both stations load before either writes; loaded after the save, this one would already hold
    // the new name and there would be no conflict.
    auto there = LoadedThere();
    First(*there).setNazev(QStringLiteral("tam"));
    ASSERT_TRUE(there->SaveData(First(*there).Key()));

    First(*here).setPoradi(5);
    // The stations changed different columns, Nazev there and Poradi here, and the save is still
    // refused: the row is compared as a whole.
    EXPECT_FALSE(here->SaveData(First(*here).Key()));
    EXPECT_TRUE(Refused());
    // The refused save wrote nothing, so Poradi is still 0 next to the other station's name.
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='tam' AND Poradi=0")), 1);
    EXPECT_EQ(First(*here).Poradi(), 5);
    // The item stays marked as changed, so what was typed is not lost and can be saved later.
    EXPECT_TRUE(First(*here).Changed());

    // Read again, the row takes the change on top of the other station's.
    here->Clear();
    ASSERT_TRUE(here->LoadData());
    // The item is fetched anew, since Clear dropped the one that was refused.
    First(*here).setPoradi(5);
    EXPECT_TRUE(here->SaveData(First(*here).Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='tam' AND Poradi=5")), 1);
}

// The mirror case: the first save wins whichever station makes it, and the late one keeps its own
// text in memory only.
TEST_F(EntityWriteConflictTest, TheSameFieldChangedAtBothStationsKeepsTheFirstSave)
{
    auto here = Loaded();
    auto there = LoadedThere();
    First(*here).setNazev(QStringLiteral("zde"));
    ASSERT_TRUE(here->SaveData(First(*here).Key()));

    First(*there).setNazev(QStringLiteral("tam"));
    EXPECT_FALSE(there->SaveData());
    EXPECT_TRUE(Refused());
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='zde'")), 1);
    EXPECT_EQ(First(*there).Nazev(), QStringLiteral("tam"));
}

TEST_F(EntityWriteConflictTest, OwnSavesFollowOneAnotherAndAStoredNewItemIsSavedAgain)
{
    auto here = Loaded();
    auto& item = First(*here);
    // After a save the item has to remember the row in the form the file gives back. The empty
    // name may come back as Null and the time without its 400 milliseconds; taken literally,
    // either would look like a foreign change and the next round would be refused.
    for (const QString& nazev : {QStringLiteral("jedna"), QString(), QStringLiteral("tri")}) {
        item.setNazev(nazev);
        item.setPlatiDo(QDateTime(QDate(2025, 3, 1), QTime(10, 15, 20, 400)));
        ASSERT_TRUE(here->SaveData(item.Key())) << nazev.toStdString();
    }
    auto novy = here->CreateItem();
    novy->setNazev(QStringLiteral("novy"));
    novy->setPlatiOd(QDate(2025, 6, 1));
    // Storing the new item also has to leave it knowing its row, because the next save goes to
    // that row by key.
    ASSERT_TRUE(here->SaveData(QString(), novy));
    novy->setPoradi(3);
    EXPECT_TRUE(here->SaveData(novy->Key()));
    // A refusal would have shown a message, so silence covers all the saves above.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='tri'")), 1);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='novy' AND Poradi=3")), 1);
}

TEST_F(EntityWriteConflictTest, ARowInsertedWithoutARecordsetIsSavedAgainButNotOverAnotherStation)
{
    auto here = Loaded();
    auto novy = here->CreateItem();
    novy->setNazev(QStringLiteral("rychly"));
    novy->setPlatiOd(QDate(2025, 6, 1));
    // Insert writes the row directly, outside the collection, and the item still has to remember
    // what it stored.
    ASSERT_TRUE(novy->Insert(*connection));
    // SaveData looks an item up by key, so it must be in the collection first.
    here->Add(novy, novy->Key());
    novy->setPoradi(2);
    ASSERT_TRUE(here->SaveData(novy->Key()));

    // The other station sets Poradi to 9 while this one remembers 2, and that difference refuses
    // the next save.
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE Polozky SET Poradi = 9 WHERE Nazev = 'rychly'")));
    novy->setNazev(QStringLiteral("zde"));
    EXPECT_FALSE(here->SaveData(novy->Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='rychly' AND Poradi=9")), 1);
}

TEST_F(EntityWriteConflictTest, ARowDeletedAtTheOtherStationIsNotWrittenAgain)
{
    auto here = Loaded();
    // The row disappears after it was loaded, so the save finds nothing to update. It must be
    // refused; inserting the row again would undo the other station's deletion.
    ASSERT_TRUE(other->Execute(QStringLiteral("DELETE FROM Polozky")));
    First(*here).setNazev(QStringLiteral("zde"));
    EXPECT_FALSE(here->SaveData(First(*here).Key()));
    EXPECT_EQ(CountRows(*connection), 0);
    EXPECT_EQ(First(*here).Nazev(), QStringLiteral("zde"));
    EXPECT_TRUE(First(*here).Changed());
}

// An item remembers the row it last read or stored, and that memory has to follow the transaction:
// a rollback restores it, and a commit keeps it.
TEST_F(EntityWriteConflictTest, ASaveRolledBackAroundItLeavesTheItemAsLoaded)
{
    auto here = Loaded();
    auto& item = First(*here);
    {
        // The block ends without Commit, and leaving it rolls the save back.
        EntityTransaction transaction(connection);
        item.setNazev(QStringLiteral("zpet"));
        ASSERT_TRUE(here->SaveData(item.Key()));
    }
    // The file is back at "prvni". Had the item gone on remembering "zpet", the next save would
    // see a foreign change.
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='prvni'")), 1);
    // The row holds what was read: saved again, the value goes in.
    EXPECT_TRUE(here->SaveData(item.Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='zpet'")), 1);

    // Committed inside an outer transaction that commits too: the next save is an own one.
    {
        EntityTransaction outer(connection);
        {
            EntityTransaction inner(connection);
            item.setNazev(QStringLiteral("vnoreny"));
            ASSERT_TRUE(here->SaveData(item.Key()));
            // The inner commit settles nothing by itself; the row is in the file once the outer
            // one commits as well.
            ASSERT_TRUE(inner.Commit());
        }
        ASSERT_TRUE(outer.Commit());
    }
    // The item must now remember "vnoreny" as stored, or this save would be refused.
    item.setPoradi(4);
    EXPECT_TRUE(here->SaveData(item.Key()));

    // Rolled back, and then changed at the other station: still refused.
    {
        EntityTransaction transaction(connection);
        item.setNazev(QStringLiteral("zase"));
        ASSERT_TRUE(here->SaveData(item.Key()));
    }
    // After the rollback the item remembers Poradi 4 and the file now says 8. The rollback must
    // not switch the check off, so the save is refused.
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE Polozky SET Poradi = 8")));
    EXPECT_FALSE(here->SaveData(item.Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='vnoreny' AND Poradi=8")), 1);
}

// A dialog that stays open after a failed store saves the same items again: a row whose insert
// was rolled back is added anew, not sought.
TEST_F(EntityWriteConflictTest, ANewRowRolledBackMakesTheItemNewAgain)
{
    auto here = Loaded();
    auto novy = here->CreateItem();
    novy->setNazev(QStringLiteral("znovu"));
    novy->setPlatiOd(QDate(2025, 6, 1));
    // Two items because there are two ways to store: one through the collection's SaveData, the
    // other through its own Insert. The rollback has to reach both.
    auto rychly = here->CreateItem();
    rychly->setNazev(QStringLiteral("rychly"));
    {
        EntityTransaction transaction(connection);
        ASSERT_TRUE(here->SaveData(QString(), novy));
        ASSERT_TRUE(rychly->Insert(*connection));
        // Inside the transaction the item already has the number of its row, which is worthless
        // once the insert is undone.
        EXPECT_NE(novy->ID(), 0);
    }
    for (const auto& item : {novy, rychly}) {
        EXPECT_TRUE(item->NewRecord());
        EXPECT_EQ(item->ID(), 0);
        EXPECT_TRUE(item->Changed());
    }
    // What remains is the row from SetUp.
    EXPECT_EQ(CountRows(*connection), 1);
    // Saved by key this time: the item stayed in the collection through the rollback.
    ASSERT_TRUE(here->SaveData(novy->Key()));
    ASSERT_TRUE(rychly->Insert(*connection));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='znovu'")), 1);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='rychly'")), 1);
    EXPECT_FALSE(novy->NewRecord());
    EXPECT_NE(novy->ID(), 0);
}

// The transaction is declared first, so it rolls back at the end of the test, when the collection
// and its items are gone. Nothing is expected here beyond getting through that: the rollback must
// not touch an item that no longer lives.
TEST_F(EntityWriteConflictTest, AnItemGoneBeforeTheRollbackIsPassedBy)
{
    EntityTransaction transaction(connection);
    auto here = Loaded();
    First(*here).setNazev(QStringLiteral("pryc"));
    ASSERT_TRUE(here->SaveData());
    here.reset();
}

// A transaction's notices wait for the outermost commit and go in order, each once; an inner
// rollback drops its own only. Another connection's transaction holds none of them.
TEST_F(EntityWriteConflictTest, NoticesWaitForTheOutermostCommit)
{
    QList<EntityNotice> heard;
    // Declared after the list, so the listener goes first and nothing can be added to a list that
    // has been destroyed.
    QObject listener;
    QObject::connect(&EntityNotifier::Of(connection), &EntityNotifier::Zmena, &listener,
                     [&](enmZmena Druh, qint32 ID, qint32 Vazba) { heard << EntityNotice{Druh, ID, Vazba}; });
    {
        EntityTransaction outer(connection);
        EntityNotifier::Oznam(connection, enmZmena::Predpis, 1);
        {
            EntityTransaction dropped(connection);
            // Dropped with its own transaction, so number 2 is never heard.
            EntityNotifier::Oznam(connection, enmZmena::Predpis, 2);
        }
        {
            EntityTransaction inner(connection);
            EntityNotifier::Oznam(connection, enmZmena::Platba, 3, 1);
            // The same notice as the first one of the outer transaction, and it must not be heard
            // twice.
            EntityNotifier::Oznam(connection, enmZmena::Predpis, 1);
            ASSERT_TRUE(inner.Commit());
        }
        // The inner commit has passed its notices to the outer transaction, and nobody has heard
        // them yet.
        EXPECT_TRUE(heard.isEmpty());
        ASSERT_TRUE(outer.Commit());
    }
    // Of the four notices two arrive: Predpis 1 at its first place and Platba 3 after it.
    EXPECT_EQ(heard, (QList<EntityNotice>{{enmZmena::Predpis, 1}, {enmZmena::Platba, 3, 1}}));
    heard.clear();
    {
        // The open transaction belongs to the other connection, so the notice for this one is
        // delivered at once, before the block ends.
        EntityTransaction there(other);
        EntityNotifier::Oznam(connection, enmZmena::Revize, 4);
        EXPECT_EQ(heard, (QList<EntityNotice>{{enmZmena::Revize, 4}}));
    }
    {
        EntityTransaction rolledBack(connection);
        EntityNotifier::Oznam(connection, enmZmena::Revize, 5);
    }
    // The list still has just the notice from before: number 5 went with the rollback.
    EXPECT_EQ(heard, (QList<EntityNotice>{{enmZmena::Revize, 4}}));
}

// The save check compares the value an item holds with the one read from the file, which may come
// back in another type. Same has to accept what storing does to a value and still notice a real
// difference: too strict, and a station's own save is refused; too loose, and a foreign change is
// overwritten.
TEST(EntityStoredValueTest, ValuesCompareInTheFormTheyAreStoredIn)
{
    const EntityColumn text(QStringLiteral("T"), EntityType::Text);
    const EntityColumn textNull(QStringLiteral("N"), EntityType::TextNull);
    // A zero in this column counts as Null, so 0 matches Null while 1 does not.
    const EntityColumn zeroNull(QStringLiteral("Z"), EntityType::LongZeroNull);
    // Null stands for the start value here, so a held 3 matches Null. Numbers compare by value: 4
    // equals 4.0 but not 5.
    const EntityColumn withDefault(QStringLiteral("L"), EntityType::Long, 3);
    // Parts of a second are ignored, so 8:00:00.300 matches 8:00, and a date without a time
    // matches midnight.
    const EntityColumn date(QStringLiteral("D"), EntityType::Date);
    // The stored number is the float widened to double, which is not the same as the double 0.1.
    const EntityColumn single(QStringLiteral("S"), EntityType::Single);
    const EntityColumn money(QStringLiteral("C"), EntityType::Currency);
    // A column without a fixed type compares the number 5 and the text "5" as equal.
    const EntityColumn variant(QStringLiteral("V"), EntityType::Variant);
    // True may come back as -1, so the comparison goes by truth and not by number.
    const EntityColumn boolean(QStringLiteral("B"), EntityType::Boolean);
    const struct {
        // A reference, so the columns above have to outlive the table.
        const EntityColumn& column;
        QVariant held;
        QVariant stored;
        bool same;
    } cases[] = {
        {text, QString(), QVariant(), true},
        {text, QStringLiteral("a"), QStringLiteral("A"), false},
        {textNull, QString(), QVariant(), true},
        {textNull, vb::Empty(), QVariant(), true},
        {textNull, QStringLiteral("x"), QVariant(), false},
        {zeroNull, 0, QVariant(), true},
        {zeroNull, 1, QVariant(), false},
        {withDefault, 3, QVariant(), true},
        {withDefault, 4, 4.0, true},
        {withDefault, 4, 5, false},
        {date, QDate(2025, 1, 2), QDateTime(QDate(2025, 1, 2), QTime(0, 0)), true},
        {date, QDateTime(QDate(2025, 1, 2), QTime(8, 0, 0, 300)), QDateTime(QDate(2025, 1, 2), QTime(8, 0)), true},
        {date, QDate(2025, 1, 2), QDate(2025, 1, 3), false},
        {date, QDate(2025, 1, 2), QVariant(), false},
        {date, vb::Empty(), QVariant(), true},
        {single, 0.1f, double(0.1f), true},
        {single, 0.1f, 0.2, false},
        {money, QVariant::fromValue(vb::Currency(12)), 12.0, true},
        {money, QVariant::fromValue(vb::Currency(12)), 12.5, false},
        {variant, 5, QStringLiteral("5"), true},
        {variant, QStringLiteral("kuchyň"), QStringLiteral("kuchyň"), true},
        {variant, QStringLiteral("kuchyň"), QVariant(), false},
        {boolean, true, -1, true},
        {boolean, false, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntityStoredValue::Same(c.column, c.held, c.stored), c.same)
            << c.column.Name.toStdString() << ": " << c.held.toString().toStdString() << " / "
            << c.stored.toString().toStdString();
}
