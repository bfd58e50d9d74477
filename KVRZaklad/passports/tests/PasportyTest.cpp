/*
 * Checks the ordered list of passports, first filled by hand and then from the database. The tests
 * in memory build nodes with Passport, put them in with AddAll and log the raised events as texts,
 * so the order of items and of events can be compared with literal lists. The database tests use
 * loaders that replace the list's content, and methods that renumber a level and write the numbers
 * to the table. What a refused or failed call leaves in the list is part of the contract and is
 * checked beside the message it shows.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/TestHome.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/QueryDefs.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>

namespace passporttest {

namespace {

using PasportPtr = cPasporty::Ptr;

// An empty caption is replaced by P and the ID, as in P5 for ID 5, so a passport without a caption
// has to be made by setting it afterwards. The default parent is Null, meaning none.
PasportPtr Passport(int id, int poradi, const QString& caption = QString(), const QVariant& parent = QVariant())
{
    auto passport = std::make_shared<cPasport>();
    passport->setID(id);
    passport->setPoradi(poradi);
    passport->setCaption(caption.isEmpty() ? QStringLiteral("P%1").arg(id) : caption);
    passport->setParentID(parent);
    return passport;
}

QStringList Captions(const cPasporty& list)
{
    QStringList captions;
    for (const PasportPtr& passport : list)
        captions << passport->Caption().toString();
    return captions;
}

QList<int> Poradi(const cPasporty& list)
{
    QList<int> numbers;
    for (const PasportPtr& passport : list)
        numbers << passport->Poradi();
    return numbers;
}

// The events of a list as "NewRecord:<caption>:<before caption or ->", "ItemRemoved:..", "Cleared".
std::shared_ptr<QStringList> Events(cPasporty& list)
{
    // The handlers share ownership of the log, so it stays valid for as long as the list can raise
    // events.
    auto events = std::make_shared<QStringList>();
    // An empty pointer is logged as a dash, which for NewRecord means that the passport was put at
    // the end.
    const auto name = [](const PasportPtr& p) { return p ? p->Caption().toString() : QStringLiteral("-"); };
    list.NewRecord.Connect([events, name](const PasportPtr& item, const PasportPtr& before) {
        *events << QStringLiteral("NewRecord:%1:%2").arg(name(item), name(before));
    });
    list.ItemRemoved.Connect(
        [events, name](const PasportPtr& item) { *events << QStringLiteral("ItemRemoved:") + name(item); });
    list.Cleared.Connect([events] { *events << QStringLiteral("Cleared"); });
    return events;
}

void AddAll(cPasporty& list, const QList<PasportPtr>& passports)
{
    for (const PasportPtr& passport : passports)
        list.Add(passport, passport->Key());
}

} // namespace

TEST(PasportyListTest, ReorderPutsANewPassportAfterItsEquals)
{
    cPasporty list;
    AddAll(list, {Passport(1, 1), Passport(2, 2), Passport(3, 2), Passport(4, 3)});
    // Connected after the first passports are in, so that the log holds only what the test does
    // next.
    const auto events = Events(list);
    // With reordering on, the number decides and the given Before is ignored. Number 2 goes behind
    // P2 and P3, which also have 2, and in front of P4 with 3, so the event names P4.
    list.Add(Passport(5, 2), QStringLiteral("ID5"), true, Passport(1, 1));
    EXPECT_EQ(Captions(list), (QStringList{"P1", "P2", "P3", "P5", "P4"}));
    // No passport has a number above 9, so this one goes to the end and its event has no
    // successor.
    list.Add(Passport(6, 9), QStringLiteral("ID6"), true);
    EXPECT_EQ(Captions(list).last(), QStringLiteral("P6"));
    EXPECT_EQ(*events, (QStringList{"NewRecord:P5:P4", "NewRecord:P6:-"}));
}

TEST(PasportyListTest, AddBeforeAPassportAndRefusals)
{
    cPasporty list;
    AddAll(list, {Passport(1, 1), Passport(2, 2)});
    const auto events = Events(list);
    // Without reordering the number plays no part: 0 does not move the passport to the front, it
    // lands just before ID2.
    list.Add(Passport(3, 0), QStringLiteral("ID3"), false, list.Item(QStringLiteral("ID2")));
    EXPECT_EQ(Captions(list), (QStringList{"P1", "P3", "P2"}));
    // A key already held and a Before that is not held are reported and change nothing.
    list.Add(Passport(3, 0, QStringLiteral("znovu")), QStringLiteral("id3"));
    // This Before is a new object with an ID that the list does not hold, so there is no place to
    // insert at.
    list.Add(Passport(4, 0), QStringLiteral("ID4"), false, Passport(9, 0));
    EXPECT_EQ(Captions(list), (QStringList{"P1", "P3", "P2"}));
    EXPECT_EQ(*events, (QStringList{"NewRecord:P3:P2"}));
    // One message for each refusal; neither call raises an error to the caller.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasporty.Add")));
}

TEST(PasportyListTest, ClearRaisesRemovalsThenCleared)
{
    cPasporty list;
    AddAll(list, {Passport(1, 1), Passport(2, 2), Passport(3, 3)});
    const auto events = Events(list);
    // Removing a key that is not held raises no event, as the log below starts with P1.
    list.Remove(QStringLiteral("ID9"));
    list.Clear();
    // Each passport is announced in list order before the final Cleared, so a listener can let go
    // of them one by one.
    EXPECT_EQ(*events, (QStringList{"ItemRemoved:P1", "ItemRemoved:P2", "ItemRemoved:P3", "Cleared"}));
    EXPECT_EQ(list.Count(), 0);
    // Also a passport held under a key of its own goes.
    list.Add(Passport(7, 1), QStringLiteral("jiný"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PasportyListTest, EventsOffRaisesNothing)
{
    cPasporty list;
    const auto events = Events(list);
    // Switching events off silences additions, single removals and clearing alike.
    list.setEnableEvents(false);
    AddAll(list, {Passport(1, 1), Passport(2, 2)});
    list.Remove(1);
    list.Clear();
    EXPECT_TRUE(events->isEmpty());
}

TEST(PasportyListTest, LookupsByIDAndPoradi)
{
    cPasporty list;
    AddAll(list, {Passport(1, 2), Passport(2, 1), Passport(3, 1)});
    // FindItem takes an ID and Item a position. They meet here only because the passports were
    // added in the order of their IDs.
    EXPECT_EQ(list.FindItem(3), list.Item(3));
    EXPECT_FALSE(list.FindItem(8));
    // Two passports share the number 1, and the first in list order wins. A number that is not
    // present gives an empty pointer.
    EXPECT_EQ(list.ItemByPoradi(1), list.Item(QStringLiteral("ID2")));
    EXPECT_FALSE(list.ItemByPoradi(5));
    // A position past the end gives an empty pointer here, unlike in the collection of values,
    // which raises an error.
    EXPECT_FALSE(list.Item(4));
}

TEST(PasportyListTest, FullPathThroughHeldAncestors)
{
    cPasporty list;
    // Parents are given by ID, so the chain runs from 3 to 2 to 1. The last passport names the
    // parent 99, which is not in the list.
    AddAll(list,
           {Passport(1, 1, QStringLiteral("Dům")), Passport(2, 1, QStringLiteral("Patro"), 1),
            Passport(3, 1, QStringLiteral("Byt"), 2), Passport(4, 1, QStringLiteral("Sám"), 99)});
    list.Item(3)->setNajemceCaption(QStringLiteral("Novák Jan"));
    EXPECT_EQ(list.FullPath(QStringLiteral("ID3")), QStringLiteral("Dům / Patro / Byt (Novák Jan)"));
    list.setPasShowNajemce(false);
    EXPECT_EQ(list.FullPath(3), QStringLiteral("Dům / Patro / Byt"));
    // The walk ends at the first ancestor that is not held, so the path is just the passport's own
    // caption. An unknown key gives an empty text.
    EXPECT_EQ(list.FullPath(QStringLiteral("ID4")), QStringLiteral("Sám"));
    EXPECT_EQ(list.FullPath(QStringLiteral("ID8")), QString());
    // A cycle of parents ends the walk.
    list.Item(1)->setParentID(3);
    // The parents now run 3, 2, 1 and back to 3. The walk must stop there without adding the flat
    // a second time, or it would not end.
    EXPECT_EQ(list.FullPath(QStringLiteral("ID3")), QStringLiteral("Dům / Patro / Byt"));
    // A Null caption makes the path fail. The caller gets a marker text to display and the user
    // one message, which also shows that the unknown key and the cycle above were passed over
    // silently.
    list.Item(4)->setCaption(QVariant());
    EXPECT_EQ(list.FullPath(QStringLiteral("ID4")), QStringLiteral("#chyba"));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasporty.FullPath")));
}

TEST_F(PassportTest, LoadersFillTheListInTheirOrder)
{
    cPasporty list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadRootLevel());
    EXPECT_EQ(Captions(list), (QStringList{"Dům Jabloňová 7", "Skupina Sever"}));
    EXPECT_EQ(list.Item(1)->Key(), QStringLiteral("ID%1").arg(ids.dum2));
    // Loaded passports receive the list's connection, so they can load and save by themselves.
    EXPECT_EQ(list.Item(1)->Connection(), connection);

    ASSERT_TRUE(list.NactiDomy());
    // Dům Lipová 1 lies inside a group and was therefore missing at the root level. This loader
    // takes buildings wherever they hang.
    EXPECT_EQ(Captions(list), (QStringList{"Dům Jabloňová 7", "Dům Lipová 1"}));

    ASSERT_TRUE(list.NactiObjekty(ids.dum1));
    // The units are collected across the floors of the building, and the floors themselves are
    // left out.
    EXPECT_EQ(Captions(list), (QStringList{"Byt 1", "Byt 2", "Obchod"}));
    EXPECT_EQ(list.Item(QStringLiteral("ID%1").arg(ids.byt2))->NajemceCaption().toString(),
              QStringLiteral("Novák Jan"));
    EXPECT_EQ(list.Item(QStringLiteral("ID%1").arg(ids.byt1))->NajemceCaption().toString(), QString());
    // The list holds only units now, so the path finds no ancestors and consists of the unit and
    // its tenant.
    EXPECT_EQ(list.FullPath(QStringLiteral("ID%1").arg(ids.byt2)), QStringLiteral("Byt 2 (Novák Jan)"));

    const int prazdny = InsertPasport(*connection, 3, QVariant(), kvrTypPasportuDum, QStringLiteral("Nový dům"), 3);
    // A building without units is a success with an empty list, not a failure, and shows no
    // message.
    ASSERT_TRUE(list.NactiObjekty(prazdny));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(PassportTest, LoaderOfABrokenQueryFailsWithAnEmptyList)
{
    cPasporty list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadRootLevel());
    // The stored query is deleted so that the loader must fail. The list was filled beforehand, so
    // its being empty afterwards shows that a failed load does not leave the old content behind.
    ASSERT_TRUE(jet::Database::open(connection->FileName())->queryDefs().Delete(QStringLiteral("sqlPasportyDomy")));
    kvrtest::prompt().clear();
    EXPECT_FALSE(list.NactiDomy());
    EXPECT_EQ(list.Count(), 0);
    ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("KVRZaklad.cPasporty.NactiDomy")));
}

TEST_F(PassportTest, NactiPasportyDleUrovneNumbersTheLevel)
{
    const int patro3 = InsertPasport(*connection, 4, ids.dum2, 4, QStringLiteral("3. patro"), 5);
    // Both new floors have the number 5 and the higher one is inserted first, so neither number
    // nor order of insertion can put them right.
    const int patro2 = InsertPasport(*connection, 4, ids.dum2, 4, QStringLiteral("2. patro"), 5);
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET Poradi = 7 WHERE ID=%1;").arg(ids.patro21));
    cPasporty list;
    list.setConnection(connection);
    QVariant level;
    // The ID names a member of the level, not the parent. The method loads that passport with its
    // siblings and hands back the parent's ID through level.
    ASSERT_TRUE(list.NactiPasportyDleUrovne(patro3, level));
    EXPECT_EQ(level.toInt(), ids.dum2);
    // Sorting goes by number and then by caption: two floors with 5, then the one with 7. They are
    // renumbered 1, 2 and 3 without gaps, and the queries below confirm that this also reached the
    // table.
    EXPECT_EQ(Captions(list), (QStringList{"2. patro", "3. patro", "1. patro"}));
    EXPECT_EQ(Poradi(list), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID=%1;").arg(patro2)).toInt(), 1);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID=%1;").arg(patro3)).toInt(), 2);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID=%1;").arg(ids.patro21)).toInt(),
              3);

    // Moving a passport down: swap with its neighbour and write both.
    const PasportPtr first = list.ItemByPoradi(1);
    // Both passports are fetched before either number changes. After the first setPoradi both
    // would carry 2, and a search by number could return the wrong one.
    const PasportPtr second = list.ItemByPoradi(2);
    first->setPoradi(2);
    second->setPoradi(1);
    // UpdatePoradi writes the number of one passport, so a swap needs two calls.
    list.UpdatePoradi(first->Key());
    list.UpdatePoradi(second->Key());
    ASSERT_TRUE(list.NactiPasportyDleUrovne(patro3, level));
    EXPECT_EQ(Captions(list), (QStringList{"3. patro", "2. patro", "1. patro"}));
    EXPECT_NE(vb::ErrorNumberOf([&] { list.UpdatePoradi(QStringLiteral("ID999")); }), 0);
}

TEST_F(PassportTest, NactiPasportyDleUrovneOfTheTopLevel)
{
    cPasporty list;
    list.setConnection(connection);
    // Starts with a number so that the Null below proves the method has set it. Null means that
    // the level has no parent.
    QVariant level = 5;
    ASSERT_TRUE(list.NactiPasportyDleUrovne(ids.skupina, level));
    EXPECT_TRUE(vb::isNull(level));
    EXPECT_EQ(Captions(list), (QStringList{"Dům Jabloňová 7", "Skupina Sever"}));
    EXPECT_EQ(list.Item(1)->NajemceCaption().toString(), QString());

    EXPECT_FALSE(list.NactiPasportyDleUrovne(4242, level));
    EXPECT_TRUE(vb::isNull(level));
    // After an unknown ID the list keeps its two passports, in contrast to NactiDomy, which is
    // left empty when it fails.
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(
        kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasporty.NactiPasportyDleUrovne")));
}

TEST_F(PassportTest, SetriditAbecedneNumbersByCaption)
{
    cPasporty list;
    list.setConnection(connection);
    // This method takes the parent's ID, while the loader below takes a member's. With false the
    // captions are numbered in descending order, so Byt 2 comes first; the result is checked by
    // loading the level again.
    ASSERT_TRUE(list.SetriditAbecedneNaUrovni(ids.patro11, false));
    QVariant level;
    ASSERT_TRUE(list.NactiPasportyDleUrovne(ids.byt1, level));
    EXPECT_EQ(Captions(list), (QStringList{"Byt 2", "Byt 1"}));
    ASSERT_TRUE(list.SetriditAbecedneNaUrovni(ids.patro11, true));
    ASSERT_TRUE(list.NactiPasportyDleUrovne(ids.byt1, level));
    EXPECT_EQ(Captions(list), (QStringList{"Byt 1", "Byt 2"}));
    // A Null parent stands for the top level.
    ASSERT_TRUE(list.SetriditAbecedneNaUrovni(QVariant(), true));
    ASSERT_TRUE(list.LoadRootLevel());
    EXPECT_EQ(Captions(list), (QStringList{"Dům Jabloňová 7", "Skupina Sever"}));
}

} // namespace passporttest
