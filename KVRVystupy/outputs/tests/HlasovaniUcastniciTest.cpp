/*
 * Loads, stores and deletes voting participants through cHlasovaniUcastnici, both on its own and
 * as part of a cHlasovaniSkupinyItem, and compares the collection with the table behind it. The
 * fixture supplies the connection, the SQL helpers and the unit number dum. A collection needs its
 * connection before it can load, and it does not take in a row it already holds. The last test
 * concerns only the error object that root objects share.
 */
#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/outputs/cHlasovaniSkupinyItem.h"
#include "KVRVystupy/outputs/cHlasovaniUcastnici.h"
#include "KVRVystupy/outputs/cKVRVystupy.h"
#include "KVRVystupy/testsupport/RevizeFixture.h"

using namespace revizetest;

namespace {

class HlasovaniUcastniciTest : public RevizeTest {
protected:
    // platiOd goes into the SQL without quotes, so callers pass a finished literal such as
    // #03/01/2026# or the word Null.
    void InsertRow(const QString& guid, int skupina, bool smazano, const QString& platiOd)
    {
        Execute(QStringLiteral("INSERT INTO HlasovaniUcastnici (RowGUID, Skupina, Pasport, PocetHlasu, Smazano, PlatiOd) "
                               "VALUES ('%1', %2, %3, 10, %4, %5);")
                    .arg(guid).arg(skupina).arg(dum).arg(smazano ? QStringLiteral("True") : QStringLiteral("False"), platiOd));
    }
};

} // namespace

TEST_F(HlasovaniUcastniciTest, LoadsTheGroupDeletedFirstThenByStart)
{
    // The insertion order differs from the expected one: the deleted row 2 comes first despite its
    // latest date, then row 3 with a Null start, then row 1. Row 4 belongs to group 8 and must
    // stay out.
    InsertRow(QStringLiteral("00000000000000000000000000000001"), 7, false, QStringLiteral("#03/01/2026#"));
    InsertRow(QStringLiteral("00000000000000000000000000000002"), 7, true, QStringLiteral("#05/01/2026#"));
    InsertRow(QStringLiteral("00000000000000000000000000000003"), 7, false, QStringLiteral("Null"));
    InsertRow(QStringLiteral("00000000000000000000000000000004"), 8, false, QStringLiteral("Null"));
    cHlasovaniUcastnici ucastnici;
    // Without a connection loading returns false, and the same object can still load once it has
    // one.
    EXPECT_FALSE(ucastnici.LoadData(7));
    ucastnici.setConnection(connection);
    int loads = 0;
    ucastnici.DataLoad.Connect([&] { ++loads; });
    ASSERT_TRUE(ucastnici.LoadData(7));
    EXPECT_TRUE(ucastnici.Loaded());
    ASSERT_EQ(ucastnici.Count(), 3);
    EXPECT_EQ(ucastnici.Item(1)->RowGUID(), QStringLiteral("00000000000000000000000000000002"));
    EXPECT_EQ(ucastnici.Item(2)->RowGUID(), QStringLiteral("00000000000000000000000000000003"));
    EXPECT_EQ(ucastnici.Item(3)->Key(), QStringLiteral("G00000000000000000000000000000001"));
    EXPECT_EQ(ucastnici.Item(1)->PocetHlasu(), 10);
    // Positions start at 1, and one past the count gives an empty pointer.
    EXPECT_FALSE(ucastnici.Item(4));
    // Loading again without Clear meets a row it holds: reported, no DataLoad.
    EXPECT_FALSE(ucastnici.LoadData(0));
    // The failed second load raised no event, and the three rows held before are still there.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(ucastnici.Count(), 3);
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cHlasovaniUcastnici.LoadData")));
}

TEST_F(HlasovaniUcastniciTest, NewParticipantJoinsOnlyWhenStored)
{
    cHlasovaniSkupinyItem skupina;
    skupina.setConnection(connection);
    skupina.setID(12);
    cHlasovaniUcastnici& ucastnici = skupina.Ucastnici();
    EXPECT_EQ(ucastnici.Skupina(), 12);
    int added = 0;
    ucastnici.NewRecord.Connect([&](const cEntityCollectionBase::ItemPtr&, const cEntityCollectionBase::ItemPtr&) { ++added; });

    auto item = std::make_shared<cHlasovaniUcastniciItem>();
    item->setSkupina(12);
    item->setPasport(dum);
    item->setPocetHlasu(25);
    // A null text has to reach the table as Null, which the condition on Poznamka below checks.
    item->setPoznamka(QString());
    // An empty key with an item stores a new record; further down, a key with a null item stores
    // the changes of one already held.
    ASSERT_TRUE(ucastnici.SaveData(QString(), item));
    EXPECT_NE(item->ID(), 0);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(Count(QStringLiteral("HlasovaniUcastnici"), QStringLiteral("Skupina=12 AND PocetHlasu=25 AND Poznamka Is Null")), 1);

    item->setPocetHlasu(30);
    item->setSmazano(true);
    ASSERT_TRUE(ucastnici.SaveData(item->Key(), nullptr));
    EXPECT_EQ(Count(QStringLiteral("HlasovaniUcastnici"), QStringLiteral("PocetHlasu=30 AND Smazano=True")), 1);

    auto wrong = std::make_shared<cHlasovaniUcastniciItem>();
    wrong->setSkupina(12);
    // A note of 70000 characters and a start that is no date: the record is refused, and neither
    // the collection nor the event count may change.
    wrong->setPoznamka(QString(70000, u'x'));
    wrong->setPlatiOd(QStringLiteral("není datum"));
    EXPECT_FALSE(ucastnici.SaveData(QString(), wrong));
    EXPECT_EQ(ucastnici.Count(), 1);
    EXPECT_EQ(added, 1);

    // An unknown key returns false and leaves the real row for the next call to delete.
    EXPECT_FALSE(ucastnici.DeleteRecord(QStringLiteral("Gneni")));
    ASSERT_TRUE(ucastnici.DeleteRecord(item->Key()));
    EXPECT_EQ(Count(QStringLiteral("HlasovaniUcastnici")), 0);
    EXPECT_EQ(ucastnici.Count(), 0);
}

TEST_F(HlasovaniUcastniciTest, AGroupWithoutConnectionHasParticipantsThatCannotLoad)
{
    cHlasovaniSkupinyItem skupina;
    EXPECT_FALSE(skupina.Ucastnici().LoadData(0));
    EXPECT_EQ(skupina.Key(), QStringLiteral("G") + skupina.RowGUID());
    skupina.setID(5);
    skupina.setID(6);
    // The participants took over the first ID set, 5; the later change to 6 reaches the group's
    // own ID but not them.
    EXPECT_EQ(skupina.Ucastnici().Skupina(), 5);
    EXPECT_EQ(skupina.ID(), 6);
}

TEST_F(HlasovaniUcastniciTest, ASecondRootObjectSharesTheErrorObject)
{
    const cKVRVystupy first;
    const auto errObject = modVystupy::ErrObject();
    const cKVRVystupy second;
    // Creating another root object must not replace the error object that the first one already
    // uses.
    EXPECT_EQ(modVystupy::ErrObject(), errObject);
}
